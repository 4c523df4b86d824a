// The normal and facing angle of a triangle and the theta-curve lookup, by
// which the thermal deck writers find a shell corner's thickness from the
// angle at which the corner faces a direction.
#pragma once

#include <span>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// The unit normal (P3 - P2) x (P1 - P2), turned to point away from the
// origin's side (P2 . N >= 0); the zero vector for a triangle of no area.
Vec3 trinormal(Vec3 p1, Vec3 p2, Vec3 p3);
// The angle in degrees between the triangle's normal and the direction d
// (not made unit): arccos of their dot product, clamped to [-1, 1].
double trifacing(Vec3 d, Vec3 p1, Vec3 p2, Vec3 p3);
// The thickness y at angle x of a theta curve of n pairs (x, y), x
// ascending, from word s of data (word 1 at data[0]): the end values
// outside the angles, else linear in the first interval (xi, xi+1] that
// holds x. 0 for a curve whose pairs lie outside data.
double thetalookup(double x, hxint n, hxint s, std::span<const double> data);

}  // namespace hx
