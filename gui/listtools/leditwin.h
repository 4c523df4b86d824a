// The "Line Editing" window of window slot 10: the x-y graph's polyline in
// a square plot (picture viewport 3), the strip of cells that stands for
// its point numbers, the ZOOM/DELETE range box, the INSERT and EDIT boxes
// with their entry fields, and the REFRESH/REST/END bar. Every change made
// to the polyline is queued as line-editing command text (leditcmd), which
// no command takes: the window's edits change its own points, not the
// stored 2D curve, and its first edit says so. The window opens when the
// graph selects viewport 3 while slot 10 is empty.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// The hit codes of the window's elements; 12 to 20 are displays and
// fields that the hit test never returns.
namespace leditcode {
inline constexpr hxint left = 1, right = 2, cells = 3, zoomfrom = 4, zoomto = 5, delfrom = 6, delto = 7,
                       del = 8, zoom = 9, insert = 10, edit = 11, insafter = 12, insnode = 13, insx = 14,
                       insy = 15, editnode = 16, oldx = 17, oldy = 18, newx = 19, newy = 20, end = 21,
                       refresh = 22, rest = 23;
}
// The entry mode: none at the start, deleted after a deletion (keys are
// ignored), insert and edit with their entry boxes.
namespace leditmode {
inline constexpr hxint none = 0, deleted = 8, insert = 10, edit = 11;
}

// The edit state (see the window's description in leditwin.cpp).
struct Leditstate {
  hxint n = 0, cur = 0, first = 0, last = 0, page = 1, capacity = 1, hover = 0;
  hxint rangemode = leditcode::zoom;
  hxint zoomfrom = 1, zoomto = 0, zoomanchor = 0, delfrom = 0, delto = 0, delanchor = 0;
  hxint mode = leditmode::none, insafter = 0, insnode = 0, editnode = 1;
  double oldx = 0.0, oldy = 0.0;
  hxint caretfield = 0, caretcol = 1;
  bool rangedrag = false;
  std::string tx, ty;  // the x and y field texts
  hxint lx = 0, ly = 0;
};
const Leditstate& leditstate();

// Called by the picture windows' readiness test for slot 10: the window
// made and laid out for the edit buffer's points.
void lineditlayout();
// The whole window again (resize non-zero: its scales first).
void lineditdraw(hxint resize);
// The window's events (screen positions, y upwards): buttons (state 1
// press, 0 release), keys (state the key), motion, leave (code 16, state
// 0), expose (code 0x200000, state the resize flag).
void lineditloop(hxint code, hxint state, hxint x, hxint y);
// The element under a point of the window in picture units (sub: -1 or 1
// for the lower or upper half of the cell bar).
hxint ledithit(double x, double y, hxint& sub);

// The strip's operations: point p made current (hover -1 forces the full
// update and is reset to 0), the bookkeeping of a new current point, a page
// back (-1) or on (1).
void leditsetcur(hxint p, hxint& hover);
void leditgoto(hxint p);
void leditpage(hxint d);
// The point under a pointer x of the cell bar (picture units).
hxint leditcellpoint(double x);
// The buttons' actions.
void leditzoom();
void leditdelete();

// The entry fields: the caret to field code (0 removes it), one key
// (done when it completed a point).
void leditcaret(hxint code);
void leditkey(hxint key, hxint& done);
// Point k of the edit buffer moved to (x, y) and the move queued: status 1
// for k outside 1 .. the point count.
[[nodiscard]] hxint leditmodpt(hxint k, double x, double y);
// Point k of the edit buffer (false outside 1 .. the count); the count.
bool leditgetpt(hxint k, double& x, double& y);
hxint leditcount();

// Whether the window is open; the screen position (as the main loop hands
// events over) of element code's centre, or of point k's cell in the
// strip, for the callers that press them (false while closed or for an
// element that is not on the window).
bool leditopen();
bool leditplace(hxint code, hxint& x, hxint& y);
bool leditcellplace(hxint k, hxint& x, hxint& y);

// The per-run reset, which registers the window with the tool windows'
// dispatcher and the picture windows' opener of slot 10.
void leditwinreset();

}  // namespace hx
