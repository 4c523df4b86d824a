// The X display layer, first form: what the core services, the command
// reader and the pictures use of it. No display is opened yet, so closing it,
// the cursors and the drawing calls do nothing, and no picture window is
// ready to be drawn in. The integer reader of its environment values is xenvint of
// core/ossvc.h.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

// Opens the display. The display layer is not built yet: the standard error
// stream hears so (" Hexmaker : Error : The X interface is not built yet:
// use "-nogui"", with the display that would be opened), and the run ends
// with an error through endrun.
void xopendisplay();
// Closes the display connection, once; later calls return at once.
void xdisplayclose();

// The display and the font to use instead of HXDISPLAY and HXFONT.
void xsetdisplayname(const char* text, hxint len);
void xsetfontname(const char* text, hxint len);
// The stored display name, else the value of HXDISPLAY (may be empty).
std::string xdisplayname();
// The stored font name, else HXFONT, else "9x15bold".
std::string xfontname();

// The busy cursor in every open window, and back to the default one.
void xbusycursor();
void xnormcursor();

// The drawing calls of the pictures (graphics/picout.h's Xpicture), in
// pixels of the current picture window: the pen, the line width, the window
// cleared, a filled polygon, a polyline; whether the picture window of a
// slot can be drawn in (0: no); the window's output flushed.
void xpenindex(hxint n);
void xlinewidth(hxint w);
void xclearwin();
void xpolyfill(const double* x, const double* y, hxint n);
void xpolyline(const double* x, const double* y, hxint n);
hxint xpicwinready(hxint slot);
void xpicflush(hxint mode);
// Whether a display is open (never yet), the image mode of the raster
// pictures (0: none), the image and window sizes in pixels, the width of a
// text in pixels of the window font.
bool xdisplayopen();
hxint ximgmode();
void ximgsize(hxint& w, hxint& h);
void xwinsize(hxint& w, hxint& h);
hxint xcharwidth(std::string_view text);
// The raster extent of the picture window (w - 1, 1 - h, 0, 1) and the line
// width last set.
void xrasterext(double e[4]);
hxint xgetlinewidth();

// The per-run reset of the state of this file (registered at start-up by
// gui/hooks).
void xdisplayreset();

}  // namespace hx
