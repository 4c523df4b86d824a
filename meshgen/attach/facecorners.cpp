// The orientation of a face region against four points: see facecorners.h.
#include "meshgen/attach/facecorners.h"

#include <cmath>

#include "input/coordsys.h"

namespace hx {

namespace {

// Finds which way round a grid face best fits four given points. The face's corners are read from
// the grid, made Cartesian if need be and mapped by M and t; the distances are then summed for
// eight pairings, and the code of the least sum is returned.
double dist(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

}  // namespace

hxint facecorners(const double c[12], const hxint box[6], hxint dim, const Nodegrid& g,
                  hxint coordkind, const double t[3], const double M[9], double& best,
                  double& second) {
  hxint S[4][3];
  const hxint i1 = box[0], j1 = box[1], k1 = box[2], i2 = box[3], j2 = box[4], k2 = box[5];
  // The corners are listed around the face, so neighbours in the list share a side and the
  // pairings are rotations of this ring in either sense.
  if (i1 == i2) {
    const hxint s[4][3] = {{i1, j1, k1}, {i1, j2, k1}, {i1, j2, k2}, {i1, j1, k2}};
    for (int a = 0; a < 4; ++a)
      for (int d = 0; d < 3; ++d) S[a][d] = s[a][d];
  } else if (j1 == j2) {
    const hxint s[4][3] = {{i1, j1, k1}, {i2, j1, k1}, {i2, j1, k2}, {i1, j1, k2}};
    for (int a = 0; a < 4; ++a)
      for (int d = 0; d < 3; ++d) S[a][d] = s[a][d];
  } else {
    const hxint s[4][3] = {{i1, j1, k1}, {i2, j1, k1}, {i2, j2, k1}, {i1, j2, k1}};
    for (int a = 0; a < 4; ++a)
      for (int d = 0; d < 3; ++d) S[a][d] = s[a][d];
  }
  double T[4][3];
  for (int a = 0; a < 4; ++a) {
    double p[3];
    for (int d = 0; d < 3; ++d) p[d] = g.get(d, g.at(S[a][0], S[a][1], S[a][2]));
    // The conversion works on the copy p, so the grid keeps its cylindrical values.
    if (coordkind == 2) cyl2cartloc(Realout(&p[0]), Realout(&p[1]), Realout(&p[2]), 1);
    for (int d = 0; d < 3; ++d)
      T[a][d] = M[3 * d] * p[0] + M[3 * d + 1] * p[1] + M[3 * d + 2] * p[2] + t[d];
  }
  static constexpr int pair[8][4] = {{0, 1, 2, 3}, {0, 3, 2, 1}, {1, 2, 3, 0}, {1, 0, 3, 2},
                                     {2, 3, 0, 1}, {2, 1, 0, 3}, {3, 0, 1, 2}, {3, 2, 1, 0}};
  best = second = bigreal;
  hxint code = 1;
  for (int o = 0; o < 8; ++o) {
    double D = 0.0;
    for (int m = 0; m < 4; ++m) D += dist(&c[3 * m], T[pair[o][m]]);
    if (dim == 2) {
      if (D < best) {
        code = o + 1;
        second = best;
        best = D;
      } else if (D < second) {
        second = D;
      }
    } else if (best - D > 1e-5 * D) {
      code = o + 1;
      second = best;
      best = D;
    } else if (second - D > 1e-5 * D && D - best > 1e-5 * best) {
      second = D;
    }
  }
  return code;
}

}  // namespace hx
