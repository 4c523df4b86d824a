// Placement of a point on a surface under a plane constraint, first form:
// it places points on plane surfaces only and refuses every other surface
// kind with an error. The quad mesher's constrained projections replace it
// with the iterating search; the arguments stay.
#pragma once

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// q is the point of surface s on the sphere of radius d about p that lies in
// the plane through p with normal unit(a x b), the one nearer the start of
// the search p + d b. When the sphere misses the line where that plane meets
// the surface, q is the line's point nearest p; when the plane does not cut
// the surface (or a x b is zero), q is the start projected onto it. An
// undefined surface, or one of a kind not built yet (reported), leaves q at
// the start.
void srfplaneproj(Vec3 p, Vec3 a, Vec3 b, double d, hxint s, Vec3& q);

}  // namespace hx
