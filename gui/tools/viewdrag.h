// Rotating, moving and zooming the view of a picture window by dragging
// with the middle button: the live view of the target (1 the physical
// window, 2 the computational one, or both) follows the pointer with the
// fast sketch drawn after each step; at the release the change goes to the
// command reader as command text ("r ... u ... rx 0 ;", "zf ... ;" and the
// redraw), so that it is journalled like a typed line. A rotated view
// stays as it is; a moved or zoomed one is put back at the release and the
// queued text repeats the change.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// The view of target t saved at the start of a drag, and put back (its
// derived terms recomputed). Other targets do nothing.
void dragviewsave(hxint t);
void dragviewrestore(hxint t);
// Turns the view of target t about its screen axis "X", "Y" or "Z" (either
// case) by degrees; any other axis only recomputes.
void dragrotate(char axis, double degrees, hxint t);
// Moves the picture of target t by (dx, dy) fractions of its drawing area:
// the pan of a fixed physical view, else the centre of rotation, which in
// the merge phase is then brought in depth to what lies under the picture
// centre.
void dragpan(double dx, double dy, hxint t);
// The zoom factor of target t times f.
void dragzoom(double f, hxint t);

// The rotation gain: degrees for a pointer movement of one drawing-area
// width at zoom s (180 below 1, 4 atan(1/s) in degrees, 720 / (pi s) above
// 100000).
double draggain(double s);
// A number of the view lines: 13 characters, 6 significant digits, fixed
// point from 0.1 below 10^6 (and for zero), else the exponent form.
std::string viewnum13(double v);
// The window prefix of target t: code 1, then "0" or "1" for the
// computational and the physical window (t 3: both).
std::string viewprefix(hxint t);
// The lines of a move by (dx, dy) and a zoom by f, the prefix of t first.
std::string movedragline(hxint t, double dx, double dy);
std::string zoomdragline(hxint t, double f);

// The drags, started by a press of the middle button (code 2, or 21 with
// Shift) at screen pixel (x, y) in the window of target t, until its
// release; the "Both" choice of the window control hands over to the both
// form. base is the zoom's factor for a drag of half the area's height.
void rotdrag(hxint t, hxint x, hxint y, hxint code);
void rotdragboth(hxint t, hxint x, hxint y, hxint code);
void movedrag(hxint t, hxint x, hxint y, hxint code);
void movedragboth(hxint t, hxint x, hxint y, hxint code);
void zoomdrag(hxint t, hxint y, hxint code, double base);
void zoomdragboth(hxint t, hxint y, hxint code, double base);

// The per-run reset of the saved drag views.
void viewdragreset();

}  // namespace hx
