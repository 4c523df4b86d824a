// The point list's focus point (its current point) dragged in the physical
// window: it follows the pointer under the control panel's "Constrain to"
// choice, the list, its marks and the curve preview updated on the way;
// "Rotate" turns it about the press point.
#pragma once

#include "core/types.h"

namespace hx {

// The focus point: status 0 with its coordinates, 1 while the tool is
// closed or its current point is incomplete.
hxint ptlistfocusget(double& x, double& y, double& z);
// The current point moved (the list scrolled to it, its row and the marks
// drawn again); false while the window is closed or a cell refuses.
bool ptlistfocusset(double x, double y, double z);
// The drag from screen pixel (x, y) of the physical window.
void ptlistdrag(hxint x, hxint y);

}  // namespace hx
