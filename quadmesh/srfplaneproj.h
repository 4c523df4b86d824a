// Placement of a point on a surface under two constraints: a sphere about a
// given point (a step of given length) and a plane through it, the three
// handed to the three-surface projection.
#pragma once

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// q is the point of surface s on the sphere of radius d about p that lies in
// the plane through p with normal unit(a x b), searched from p + d b (15
// iterations, tolerance 0.001); a zero a x b constrains nothing. The result
// is the point the search ends at, converged or not (the search warns when
// it stays off); a surface that cannot take the point leaves q at the start.
void srfplaneproj(Vec3 p, Vec3 a, Vec3 b, double d, hxint s, Vec3& q);

}  // namespace hx
