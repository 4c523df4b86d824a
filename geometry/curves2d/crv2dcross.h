// The crossings of two 2D curves taken as the polylines of their points:
// the segment crossing, the walk over both point lists into the
// intersection table, "it2dc" (the table only) and "lpil" (the first
// crossing appended to the current curve as a point).
#pragma once

#include "core/types.h"

namespace hx {

// The crossing of segment 1 (x1a, z1a)-(x1b, z1b) and segment 2 when it lies
// on both within the 2D curve tolerance (crv2dtol) of their parameters:
// flag 1 and the point (x, z); otherwise nothing is set.
void segcrossadd(double x1a, double x1b, double z1a, double z1b, double x2a, double x2b,
                 double z2a, double z2b, hxint& flag, double& x, double& z);

// Intersects the n1 points from element pos1 of array 10 with the n2 from
// pos2 into the intersection table (int2drec); found 1 when they cross, and
// then (x, z) the first crossing along curve 1, then along curve 2. Unless
// quiet, more than one crossing is told which was used.
void crv2dcross(hxint quiet, hxint pos1, hxint pos2, hxint n1, hxint n2, double& x, double& z,
                hxint& found);

void crv2dit2dc();
void crv2dlpil();

}  // namespace hx
