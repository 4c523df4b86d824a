// The circle through three points of a plane: its centre from the
// perpendicular bisectors, refined by correction steps.
#pragma once

#include "core/types.h"

namespace hx {

// The centre (uc, vc) of the circle through (u1, v1), (u2, v2), (u3, v3);
// flag 1 (uc, vc untouched) when the points are collinear, else 0.
[[nodiscard]] hxint circ3pt2d(double u1, double v1, double u2, double v2, double u3, double v3,
                              double& uc, double& vc);

}  // namespace hx
