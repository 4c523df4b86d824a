// The "Point List" window: the user's side of the point-list tool. Its
// scrolled list shows the store's points (x, y, z a row), "Confirm Point"
// with "Accept" takes the marked point, "Save" asks for a curve number and
// saves the list as a 3D curve, "Retrieve" loads a saved curve back; by the
// list mode the end derivatives of a spline (mode 1) or the two surfaces
// of an intersection curve (mode 3) are typed below the list. While it is
// open, picked points go into the list and the tool's marks are drawn in
// the physical window.
#pragma once

#include "core/types.h"

namespace hx {

// Request 0: the window's slot when it is open, else 0. Any other request
// opens it when it is closed (the panel built on first use, laid out for
// the list mode) and returns minus the new slot, or the slot when it was
// open already (0 when it cannot open).
hxint ptlistpanel(hxint request);
// The window's events (registered with the tool windows' dispatcher).
void ptlistevent(hxint code, hxint value, hxint x, hxint y);
// The menu items "SPLINE", "LP3" and "TWSURF": the list mode 1, 2 or 3 set
// and the window opened.
void ptlistopen(hxint mode);
// A picked point handed to the list (addpickpoint's point-list branch):
// marked, then, unless "Confirm Point" holds it (force's lowest bit clear)
// or a dialog is shown, stored into the current point (in insert mode
// after it, when it is complete). False when the window is not open.
bool ptlistpick(double x, double y, double z, hxint force);
// Whether the window is open with its "Surfaces to intersect" fields
// shown (list mode 3).
bool ptlistintshown();
// Surface s, picked or typed, put into the focused "Surfaces to intersect"
// field (the first when the second is not focused) and remembered, unless
// it is not a surface that can be selected. False when the fields are not
// shown, so that the pick goes to the other tools.
bool setintsurf(hxint s);
// What a save did to the window's fields: a polyline or intersection curve
// written blanks the derivative fields and switches "First End" and "Last
// End" off (derivatives true); a spline piece blanks the two surface
// fields (derivatives false). Nothing while the window is not open.
void ptlistsaved(bool derivatives);
// The listed point nearest to the pointer's ray in the physical window
// made current; its number (0 none).
hxint pickptlist(hxint x, hxint y);

// The window's items by their part (0 before the panel is built) and the
// window's place on the screen, for the callers that press them.
namespace ptlistitem {
inline constexpr hxint confirm = 1, accept = 2, retrieve = 3, quit = 4, save = 5, saveas = 6, number = 7,
                       saveok = 8, append = 9, cancel = 10, insmode = 11, firstcell = 12, retr = 13, retrnum = 14,
                       retrok = 15, surf1 = 16, surf2 = 17;
}
hxint ptlistwinitem(hxint part);
void ptlistorigin(hxint& x, hxint& y);

// The per-run reset, which registers the window with the tool windows'
// dispatcher and the tool windows' menu items ("SPLINE", "LP3", "TWSURF",
// "SPOTWELD" for the spot-weld node list and "SLICE" for the slicing
// tool) with the menus.
void ptlistwinreset();

}  // namespace hx
