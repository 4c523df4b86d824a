// Curve constructions and point queries: the circle through three points in
// space ("arc3", "circent", the cylinder through three points), the bulge
// point between two 3D curves ("bulc"), and the point at a fraction of a 3D
// curve's length ("pptcd"). The commands read and report; these compute.
#pragma once

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// A circle: centre + cos a axis1 + sin a axis2, a from the start angle a1
// to the end angle a3 (degrees), the arc from a1 to a3 passing the middle
// point of the three it was made from; the axes have the radius' length.
struct Arc3 {
  Vec3 axis1, axis2, centre;
  double a1 = 0.0, a3 = 0.0;
};
// The circle through p[0], p[1], p[2]; 1 (arc untouched) when two points
// coincide or the three are collinear, else 0.
[[nodiscard]] hxint arc3pt(const Vec3 p[3], Arc3& arc);

// The "bulc" point of the given point p between 3D curves c1 and c2 with the
// aspect ratio (> 0), from the orientation setting of "orpt"; 1 (q
// untouched) when the two projections of p coincide.
[[nodiscard]] hxint bulgepoint(hxint c1, hxint c2, Vec3 p, double aspect, Vec3& q);

// The point at fraction t (0..1) of the length of 3D curve c (at least 2
// points); the last point when the curve has no length.
Vec3 crv3dpointat(hxint c, double t);

}  // namespace hx
