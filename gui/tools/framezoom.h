// The frame zoom of the picture windows: with "Frame" chosen for the
// middle button, a rubber-band rectangle dragged in XOR; at the release
// the move and zoom that make the rectangle fill the drawing area go to
// the command reader as one line ("r ... u ... zf ... rx 0 ;", or "zf ... r
// ... u ... rx 0; " for a fixed view) with the redraw, into the current
// picture window's child window when it has one.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// A number of the frame line: 11 characters, 4 significant digits, fixed
// point from 0.1 below 10^4 (and for zero), else the exponent form.
std::string framenum11(double v);
// The frame line without its prefix for the press and release corners
// (p0, p1) in an area of w x h from (ax0, ay0): zoom w / the larger side,
// the centre moved to the middle; the fixed-view form when pan is set,
// with the pan offsets (px, py). Empty for a frame without width or
// height.
std::string frameline(const double p0[2], const double p1[2], double ax0, double ay0, double w, double h,
                      bool pan, double px, double py);

// The child window of picture window w (0 none).
hxint winchild(hxint w);

// The frame zoom of the window of target t (1 physical, 2 computational)
// from a press at screen pixel (x, y) of the middle button (code 2 or 21)
// to its release; framezoomboth the same when the window choice is "Both".
void framezoom(hxint t, hxint x, hxint y, hxint code);
void framezoomboth(hxint t, hxint x, hxint y, hxint code);

}  // namespace hx
