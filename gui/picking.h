// Picking and selection, first form: what the pictures ask of it. No window
// can be clicked in yet, the pick-label registry holds nothing and the
// outlines of the parts are not drawn.
#pragma once

#include <string_view>

namespace hx {

// Waits for a click in the physical picture window and gives its position;
// false (nothing set) while no window can be used.
bool clickpoint(std::string_view prompt, double& x, double& y);
// A new picture in the current window: its pick labels cleared.
void picklabelnew();
// The outline polylines of the mesh parts in the drawing area.
void drawoutlines(double x0, double y0, double w, double h);

}  // namespace hx
