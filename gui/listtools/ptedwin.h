// The point-set editor's window "Point Set": a point file loaded and saved,
// the edit mode ("Add", "Remove", "Toggle" select points with the lasso,
// "Append/Edit Points" adds and moves them), "Undo", "Clear", "Filter
// View", the object edited (the surface or boundary 1 to 4), the boundary
// and surface fits with their tolerances and their saves as command text
// under a curve and a surface number.
#pragma once

#include "core/types.h"

namespace hx {

// Request 0: the window's slot when it is open, else 0. Any other request
// opens it when it is closed (the panel built on first use; the point set
// emptied, its fitted data dropped) and returns minus the new slot, or the
// slot when it was open already (0 when it cannot open).
hxint ptedpanel(hxint request);
// The window's events (registered with the tool windows' dispatcher and
// opened by the menu item "FIT").
void ptedevent(hxint code, hxint value, hxint x, hxint y);

// The object on in the panel (0 the surface, 1 to 4 a boundary; -1 while
// closed), whether the edit mode selects (1) or adds and moves points (0;
// -1 closed), the selection mode (1 Add, 2 Remove, 3 Toggle), the filter.
hxint ptedobject();
hxint ptedselmode();
hxint ptededitmode();
bool ptedfilter();

// The points drawn again with the next overlays of the picture.
void ptedoverlay();
// The editor emptied: its points, pending points and fitted data, the
// undo record and the current point.
void ptedclear();
// The boundary fit's tolerance last used (the surface fit's default).
double ptedboundtol();

// The window's items by their part (0 before the panel is built) and the
// window's place on the screen, for the callers that press them.
namespace pteditem {
inline constexpr hxint loadfield = 1, loadapply = 2, savefield = 3, saveapply = 4, add = 5, remove = 6,
                       toggle = 7, undo = 8, clear = 9, append = 10, filter = 11, surface = 12, bound1 = 13,
                       boundfit = 17, boundtol = 18, curvesave = 19, curvenum = 20, surffit = 21, surftol = 22,
                       surfsave = 23, surfnum = 24, panel = 25;
}
hxint ptedwinitem(hxint part);
void ptedorigin(hxint& x, hxint& y);

// The per-run reset, which registers the window with the tool windows'
// dispatcher, the points' redraw with the tools' requests and the points'
// reset.
void ptedwinreset();

}  // namespace hx
