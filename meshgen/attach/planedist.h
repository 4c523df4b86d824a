// Points spread evenly along a curve on a surface between two fixed ends:
// the curve in which a plane cuts the surface (planeedgedist), or the
// surface alone (srfedgedist).
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// pts[0] and pts[m - 1] are the ends. The points between start at equal
// steps on the chord and are moved on surface s, within the plane through
// pp with normal pn, until they lie at equal arc lengths along the cut
// (tolerance 0.0005 of the chord). Nothing moves when the ends coincide.
void planeedgedist(hxint s, Vec3 pp, Vec3 pn, std::vector<Vec3>& pts);
// The same on surface s without the plane.
void srfedgedist(hxint s, std::vector<Vec3>& pts);

}  // namespace hx
