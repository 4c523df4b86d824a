// IGES surface evaluation: the surfaces of the other-surface table (114
// parametric spline surfaces, 118 ruled surfaces, 120 surfaces of
// revolution, 122 tabulated cylinders, 140 offset surfaces, a trimmed
// surface as the surface it trims) at a parameter pair (u, v) in 0..1, the
// point alone or moved along the normal, or the point with its two first
// partial derivatives.
#pragma once

#include "core/status.h"
#include "core/types.h"
#include "geometry/iges/nrbkern.h"

namespace hx {

// The point of surface n at (u, v). With d = 0 it is in the surface's
// definition space (its record's matrix not applied); with d not 0 it is
// the transformed point moved by d along the transformed normal. An offset
// surface (140) is moved by d when d is not 0, else by its own distance,
// along its base's normal with the orientation sign it determines at its
// first evaluation. The cache holds n, the record found and its type
// afterwards. A type without a rule is reported: failed, the outputs 0.
[[nodiscard]] Status igessrfeval(hxint n, double d, double u, double v, double& x, double& y, double& z);
// The point and its derivatives in u and v of surface n (n <= 0: the
// current surface of the cache, no lookup), transformed by the record's
// matrix: types 114, 118, 120 and 122; any other is reported and gives
// failed with the outputs 0.
[[nodiscard]] Status igessrfder(hxint n, double u, double v, Nrbpt& out);

}  // namespace hx
