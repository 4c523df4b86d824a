// The picture windows of the interface: the start-up makes the physical
// window (slot 9, viewport 1 inside its frame, gui/pictures/physwin) and the computational window
// (slot 8, icon name "IJK", viewport 2 inside its frame and index scales,
// gui/pictures/compwin) on their frames of the window layout; the pictures reach
// them through the drawing calls that the graphics core registers
// (graphics/devices/picout.h's Xpicture), and an exposed or resized window is drawn
// again by the redraw of its phase. The text of the pictures follows the
// window's text metrics (graphics/devices/winsvc.h). The picture windows of the
// window configuration file get their saved views (gui/pictures/picviews) before the
// physical window opens.
#pragma once

#include <string_view>

#include "core/types.h"
#include "graphics/shaded/lighting.h"

namespace hx {

// The views of the picture windows from the configuration file (after the
// display is open); the windows themselves are made when a part or the
// merge phase begins (phasebegins), the control phase has none.
void guiwindows();
// Makes the physical window at its place in the layout (the picture
// windows of the file follow it), or the computational window; false when
// it could not be made.
bool guiphyswin();
bool guicompwin();

// The drawing calls of the pictures, in pixels of the current picture
// window (y upwards).
bool picdisplayopen();
void picpen(hxint n);
void piclinewidth(hxint w);
hxint picgetlinewidth();
void picclear();
void picpolyfill(const double* x, const double* y, hxint n);
void picpolyline(const double* x, const double* y, hxint n);
void picsegments(const double* xy, hxint n);
// Whether slot's window can be drawn in (1) after making it the drawing
// target; an empty slot with an opener registered (the line-editing and
// 2D-curve windows) is opened first.
hxint picwinready(hxint slot);
using Picwinopener = void (*)();
void setpicwinopener(hxint slot, Picwinopener f);
void picflush(hxint mode);
hxint picimgmode();
void picimgsize(hxint& w, hxint& h);
void picwinsize(hxint& w, hxint& h);
hxint piccharwidth(std::string_view text);
void picrasterext(double e[4]);
// The display's colours for shading (gui/x11/xcolour's xcolorinfo).
void piccolorinfo(Colorinfo& c);

// The window services of the pictures (graphics/devices/winsvc.h).
void wintextmetrics(hxint kind);
bool wintextswitch(hxint v);
// The text primitive on the current picture window.
void wintext(double x, double y, std::string_view text, hxint anchor);
// The character size of the last text metrics.
void wincharsize(double& w, double& h);
// True while a picture window can show texts (the display is open).
bool wintextson();

// Record n was exposed or its size changed: its picture is drawn again.
void picredraw(hxint n);
void picresized(hxint n, hxint w, hxint h);

// The per-run reset (registered at start-up by gui/hooks).
void guipicreset();

}  // namespace hx
