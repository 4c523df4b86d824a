// Projection of a point onto one defined surface by number, with the unit
// surface normal there, for the callers that hold a surface number rather
// than an entry (the tape command, the quad mesher).
#pragma once

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// q is p projected onto surface n and normal the unit surface normal there.
// A surface that is not defined, or that cannot take the point, leaves q = p
// with a zero normal; nothing is reported.
void projcurve(Vec3 p, hxint n, Vec3& q, Vec3& normal);

}  // namespace hx
