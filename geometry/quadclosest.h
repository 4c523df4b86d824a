// Closest point of a bilinear quadrilateral patch to a point, and the
// distance from a point to the faces of a hexahedron that the element
// geometry measures with it.
//
// quadclosest is a first form: the projection subsystem replaces it with its
// own closest-point numerics.
#pragma once

#include "core/types.h"

namespace hx {

// The point (cx, cy, cz) of the patch (1-s)(1-t) c1 + s(1-t) c2 + st c3 +
// (1-s)t c4 nearest to p, with its parameters s and t in [0, 1]. Status 0.
hxint quadclosest(const double x[4], const double y[4], const double z[4], double px, double py,
                  double pz, double& cx, double& cy, double& cz, double& s, double& t);

// Distance from p to the nearest of the six (bilinear) faces of a hexahedron
// (corners 1-4 below 5-8).
double hexfacedist(const double x[8], const double y[8], const double z[8], double px, double py,
                   double pz);

}  // namespace hx
