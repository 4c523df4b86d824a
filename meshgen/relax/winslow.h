// The equipotential (Winslow) point of one interior node of a 3D part from
// its 18 nearest neighbours (the 6 face and 12 edge neighbours of the
// 3 x 3 x 3 block around it, corners excluded), cross-derivative terms
// included, without control terms.
//
// Neighbour order, offsets (di, dj, dk): 1 (0,-1,-1), 2 (1,0,-1),
// 3 (0,1,-1), 4 (-1,0,-1), 5 (0,0,-1), 6 (-1,-1,0), 7 (0,-1,0), 8 (1,-1,0),
// 9 (1,0,0), 10 (1,1,0), 11 (0,1,0), 12 (-1,1,0), 13 (-1,0,0), 14 (0,-1,1),
// 15 (1,0,1), 16 (0,1,1), 17 (-1,0,1), 18 (0,0,1).
#pragma once

#include <cmath>

namespace hx {

// The neighbour offsets in the order above (for the callers that gather).
inline constexpr int winslowoff[18][3] = {
    {0, -1, -1}, {1, 0, -1}, {0, 1, -1}, {-1, 0, -1}, {0, 0, -1}, {-1, -1, 0},
    {0, -1, 0},  {1, -1, 0}, {1, 0, 0},  {1, 1, 0},   {0, 1, 0},  {-1, 1, 0},
    {-1, 0, 0},  {0, -1, 1}, {1, 0, 1},  {0, 1, 1},   {-1, 0, 1}, {0, 0, 1}};

// The new point from the neighbours' coordinates n[c][m] (c = x, y, z;
// m = neighbour 1..18 at index m - 1). Each coordinate is S / D, or the
// plain mean of the neighbours' values where D is negligible against S (a
// degenerate neighbourhood): never a NaN from finite input.
inline void winslowkernel(const double n[3][18], double out[3]) {
  double t[3][3];
  for (int c = 0; c < 3; ++c) {
    t[0][c] = (n[c][8] - n[c][12]) * 0.5;
    t[1][c] = (n[c][10] - n[c][6]) * 0.5;
    t[2][c] = (n[c][17] - n[c][4]) * 0.5;
  }
  auto crossv = [](const double* a, const double* b, double* r) {
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
  };
  double r1[3], r2[3], r3[3];
  crossv(t[1], t[2], r1);
  crossv(t[2], t[0], r2);
  crossv(t[0], t[1], r3);
  auto dotv = [](const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  const double g11 = dotv(r1, r1), g22 = dotv(r2, r2), g33 = dotv(r3, r3);
  const double g12 = dotv(r1, r2) * 0.5, g13 = dotv(r1, r3) * 0.5, g23 = dotv(r2, r3) * 0.5;
  const double den = 2.0 * (g11 + g22 + g33);
  for (int c = 0; c < 3; ++c) {
    const double* p = n[c];
    const double num = g11 * (p[8] + p[12]) + g22 * (p[10] + p[6]) + g33 * (p[17] + p[4]) +
                       g12 * (p[9] - p[7] - p[11] + p[5]) + g13 * (p[14] - p[1] - p[16] + p[3]) +
                       g23 * (p[15] - p[2] - p[13] + p[0]);
    if (std::fabs(den) > 3.16e-18 * std::fabs(num)) {
      out[c] = num / den;
    } else {
      double s = 0.0;
      for (int m = 0; m < 18; ++m) s += p[m];
      out[c] = s / 18.0;
    }
  }
}

// The same with the neighbours in three arrays of 18 (x, y, z) and the
// result in x, y, z.
void winslowpt(const double xs[18], const double ys[18], const double zs[18], double& x,
               double& y, double& z);

}  // namespace hx
