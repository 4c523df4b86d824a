// Picking and selection, first form: what the pictures ask of it. No window
// can be clicked in yet and the outlines of the parts are not drawn; the
// pick-label registry keeps the number labels each picture window shows
// (1023 labels and 4094 characters a window at most), for the picking to
// come.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// Waits for a click in the physical picture window and gives its position;
// false (nothing set) while no window can be used.
bool clickpoint(std::string_view prompt, double& x, double& y);
// A new picture in the current window: its pick labels cleared.
void picklabelnew();
// A label drawn in the current picture (its text up to the first blank):
// 0 when stored; 1 when there is no picture window, the text is empty, or
// the window's registry is full.
hxint picklabeladd(double x, double y, std::string_view text, hxint anchor, hxint kind);
// The labels the current window's registry holds.
hxint picklabelcount();
// The outline polylines of the mesh parts in the drawing area.
void drawoutlines(double x0, double y0, double w, double h);

// The per-run reset (registered at start-up by gui/hooks).
void pickingreset();

}  // namespace hx
