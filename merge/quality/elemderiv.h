// The pieces of the solid kernels that the shell and angle kernels share:
// the Jacobian of a solid at a natural point, the integration rules, the
// corner renumbering of a wedge and the per-point protocol of the Jacobian
// measures. The kernels themselves are in merge/quality/qualkernels.
#pragma once

#include "core/types.h"
#include "core/vec3.h"
#include "partphase/pictures/qualhooks.h"

namespace hx {

// J by rows (row = coordinate, column = parameter) of a solid of kind 8
// (trilinear hexahedron on [-1, 1]^3), 6 (wedge at (zeta, r, s): corners
// 1-3 at (r, s) = (1, 0), (0, 1), (0, 0) and zeta = -1, 4-6 above them),
// 10, 15, 20 or 27 (the quadratic forms: the 20-node functions for 20) at
// the natural point (p0, p1, p2), on its nodes c taken as they stand.
void solidjac(hxint kind, const Vec3* c, double p0, double p1, double p2, double J[9]);
// The determinant of J by rows, expanded by cofactors along its first row.
double jacdet(const double J[9]);
// The per-point protocol of a Jacobian mode: the point counted, its sign
// balanced and its value stored (det J, or in modes 3 and 16 the measure,
// the failed-point marker where it fails or is exactly 0).
void jacpoint(const double J[9], hxint mode, Gaussout& out);

// The Gauss-Legendre rule of order m (1 to 5) on [-1, 1]: its abscissae and
// weights, m of each.
const double* glpoints(int m);
const double* glweights(int m);
// The symmetric triangle rule of order m (1 to 5) in area coordinates
// (first, second), weights summing to 1: its point count, and point p.
int tripoints(int m);
void tripoint(int m, int p, double& r, double& s, double& w);

// The renumbering of a wedge (15 entries: new k is old row[k], from 1) that
// puts the corner of the triangle c whose angle is nearest 90 degrees at the
// reference's right angle, corner 3.
const int* wedgecornerrow(const Vec3 c[3]);

}  // namespace hx
