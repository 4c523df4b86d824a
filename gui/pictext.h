// Windows and text window, first form: the text primitive of the pictures.
// No picture window exists yet; a text drawn while a PostScript picture
// file is open goes into the file, and one drawn while a shaded picture is
// written as a raster image goes into that image instead.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// A text at window point (x, y); anchor mode 0 places its start there.
// Only anchor modes 0 and 1 reach the PostScript file.
void drawtext(double x, double y, std::string_view text, hxint anchor);
// A line of the command text window: the terminal output while no window
// exists.
void textwinputv(std::string_view text);
// The bell of the display (none without one).
void beep();
// The character width and height in window units (12-point Courier on the
// 576-point picture while no window exists).
void charsize(double& w, double& h);
// Whether the current picture window is the main graphics window (no
// window: false); its drawing area in pixels; the X layer's empty hook.
bool ismainwin();
void picviewport(double& x0, double& y0, double& w, double& h);
void xnoop();

}  // namespace hx
