// The text primitive of the pictures and the window questions of the
// redraw: a text goes to the current picture window in its text metrics
// (gui/pictures/picwins), and to the PostScript picture file while one is open, or
// to the raster image of a shaded picture while one is written.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// A text at window point (x, y); anchor mode 0 places its start there,
// mode 1 a font descent lower.
void drawtext(double x, double y, std::string_view text, hxint anchor);
// The bell of the display (none without one).
void beep();
// The character width and height in window units (12-point Courier on the
// 576-point picture while no window exists).
void charsize(double& w, double& h);
// Whether the current picture window is the main graphics window (the
// physical window); the X layer's empty hook (the drawing area of the
// pictures is gui/pictures/physwin's picviewport).
bool ismainwin();
void xnoop();

}  // namespace hx
