// Moving a 2D curve in its plane: "lsca", "lscr" and "lscx", "lscz" scale
// it, "lrot" rotates it about the origin, "lt" and "ladv" translate it. The
// points change in place; each segment's form keeps its data and takes the
// change in its placement. The extent, end tangents and end points stay.
#pragma once

#include "core/types.h"

namespace hx {

// x scaled by sx, z by sz.
void crv2dscale(hxint n, double sx, double sz);
// Counter-clockwise from x towards z by a degrees.
void crv2drotate(hxint n, double a);
// Moved by (dx, dz).
void crv2dmove(hxint n, double dx, double dz);

void crv2dlsca();
void crv2dlscr();
void crv2dlscz();
void crv2dlrot();
void crv2dlt();

}  // namespace hx
