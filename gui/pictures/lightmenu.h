// The "Software Graphics" pop-up menu of a view picture's window: the
// lighting, the source the pointer aims, the specular power, grey scale,
// the grid lines, where the view picture goes (the screen or the
// "hximage.ps" raster image at a chosen resolution) and the window's own
// menu; and the pointer placement of a light, which asks for the view
// picture again by the command "tvv".
#pragma once

#include "core/types.h"

namespace hx {

// The output of the view picture: the screen, a grey or a colour image.
namespace lightout {
inline constexpr hxint screen = 0, grey = 1, colour = 2;
}

// Builds the menus on the first call (later calls bring their marks up to
// date from the settings), shows the main menu and carries out the entry
// chosen; returns its value. Nothing is shown without shading colours, or
// while the control panel's picture choice is a line drawing.
hxint lightmenu();
// Carries out entry v of the menus (21-25 lighting, 31-32 grey scale,
// 41-42 grid lines, 51 and 61-65 output, 71-76 specular power, 81-89 the
// window's menu); any other value does nothing.
void lightmenuact(hxint v);
// True when the lighting is on and a source (1 or 2) is chosen to rotate.
bool lightpickon();
// Aims the rotating source along (sin a, sin b cos a, cos a cos b) and
// appends the command "tvv", a line of its own.
void lightfromptr(double a, double b);
// The pointer light from a button press at screen pixel (x, y) of picture
// window n: the angles from its place in the window. A press that another
// client sent, or a window of width or height 0, does nothing; while the
// commands come from a command file the bell rings and nothing is
// appended.
void lightpointer(hxint n, hxint x, hxint y);

// The menu state for the tests: the output choice and the menus' slots
// (0 until built: specular power, lighting, grey, grid, resolution,
// output, main).
hxint lightoutput();
hxint lightmenuslot(hxint k);

// The per-run reset.
void lightmenureset();

}  // namespace hx
