// Spline surfaces of "sd" kept as grid records with their spline behind
// the grid: "bsps" and "nrbs" (a B-spline or NURBS surface given by its
// degrees, knots, weights and control points) and "csps" (the bicubic
// B-spline through a table of points, with optional derivatives across its
// boundaries). The type is 29, or 86 + k when the sampled grid has
// collapsed boundaries (k the collapse code).
//
// Behind the grid record (word 12 nb, word 27 E, word 28 the element before
// the definition block): the ni + nj parameters of the grid lines, then the
// definition block: the two orders, the two control point counts, the
// polynomial flag (1.0 when every weight is 1), 0, the distance of a
// "normal" operation, the knots of both directions, the weights, the
// control points as x, y, z triples (i fastest, untransformed), the first
// and last knots of both directions.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

// "bsps" (variant 1) and "nrbs" (2). Status 0; 1 a refused or ended input;
// 6 the sampling gave up (no message).
[[nodiscard]] hxint srfnrbs(hxint variant, hxint& offset, Srfentry& e);
// "csps". Status 0; 1 a refused or ended input; 6 the sampling gave up.
[[nodiscard]] hxint srfcsps(hxint& offset, Srfentry& e);

// The cubic B-spline (knots 0, 0, 0, t(1) .. t(n), 1, 1, 1) through the
// values at the parameters t: its n + 2 control values. An end whose
// derivative is given (d0, d1 not null) takes it, any other end is natural
// (no second derivative). The systems are solved in the least-squares
// sense by a modified Gram-Schmidt orthogonalisation.
std::vector<Vec3> bspcurveint(const std::vector<Vec3>& data, const std::vector<double>& t,
                              const Vec3* d0, const Vec3* d1);

// The sampler's first work size kept between runs ("bsps", "nrbs", "csps").
void splinesurfreset();

}  // namespace hx
