// Projection of a point onto one defined surface with the surface normal
// there, first form: it projects onto plane surfaces only and refuses every
// other surface kind with an error. The projection subsystem's drivers
// replace it; the arguments stay.
#pragma once

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// q is p projected onto surface n and normal the unit surface normal there.
// An undefined surface leaves q = p with a zero normal; so does a surface of
// a kind not built yet, which is reported.
void projcurve(Vec3 p, hxint n, Vec3& q, Vec3& normal);

}  // namespace hx
