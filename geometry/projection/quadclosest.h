// Closest points of a bilinear quadrilateral and of a triangle: the cell
// kernels of the closest-point searches, of the projection onto the part's
// own mesh and of the quad mesher; and the distance from a point to the
// faces of a hexahedron that the element geometry measures with them.
#pragma once

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// The point of the cell with corners c[0..3] at the parameters (s, t):
// (1-s)(1-t) c1 + s(1-t) c2 + st c3 + (1-s)t c4.
Vec3 quadpoint(const Vec3 c[4], double s, double t);

// The parameters (s, t) in [0, 1] of the point of the bilinear cell c[0..3]
// nearest p, and the unit normal there along dS/ds x dS/dt. The cell's
// local frame is built from one corner (the next one when the frame is
// poor); two planar estimates, at most 4 Newton steps, then the nearest
// edge point when the answer lies outside the cell. Status 0, or 1 when
// every corner's frame fails (the outputs then mean nothing).
[[nodiscard]] hxint quadclosest(const Vec3 c[4], Vec3 p, Vec3& n, double& s, double& t);
// The quad mesher's form: also the parameters before the edge fallback
// (su, tu), a normal of its cell always (a frame whose normal vanishes
// fails), Newton to 1e-5 in at most 6 steps.
[[nodiscard]] hxint quadclosestu(const Vec3 c[4], Vec3 p, Vec3& n, double& s, double& t,
                                 double& su, double& tu);

// The point of the triangle c[0..2] nearest p, in place, with the unit
// normal along (c2 - c1) x (c3 - c1) and the area weights w1 (of corner 3,
// zero on edge 1-2), w2 (corner 1, edge 2-3), w3 (corner 2, edge 3-1).
// Status 0 inside, -1 on an edge or corner, 1 a degenerate triangle (two
// corners equal or collinear: nothing written) or a sliver (squared sine of
// the angle at corner 1 at most 1e-6: everything written).
[[nodiscard]] hxint triclosest(const Vec3 c[3], Vec3& p, Vec3& n, double w[3]);

// Distance from p to the nearest of the six (bilinear) faces of a hexahedron
// (corners 1-4 below 5-8).
double hexfacedist(const double x[8], const double y[8], const double z[8], double px, double py,
                   double pz);

}  // namespace hx
