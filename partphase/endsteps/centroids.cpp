// The centroids of shells and hexahedra: see centroids.h.
#include "partphase/endsteps/centroids.h"

#include <cmath>

#include "core/elemgeom.h"
#include "input/coordsys.h"

namespace hx {

namespace {

// An angle brought to the turn nearest the reference: the angle of a
// converted point lies in (-90, 270], so whole turns truncated would leave
// a centroid just past the reference a turn short.
double nearangle(double t, double ref) { return t + std::round((ref - t) / 360.0) * 360.0; }

// The centroid of a solid of no volume against its size: the mean of its
// corners, which stays inside it. Volumes are compared with the cube of
// the largest extent.
bool flatsolid(const double* px, const double* py, const double* pz, int n, double vol) {
  double size = 0.0;
  for (const double* q : {px, py, pz}) {
    double lo = q[0], hi = q[0];
    // Comparisons in place of fmin and fmax calls: a NaN corner makes the
    // volume NaN, which counts as flat whatever the size.
    for (int k = 1; k < n; ++k) {
      if (q[k] < lo) lo = q[k];
      if (q[k] > hi) hi = q[k];
    }
    if (hi - lo > size) size = hi - lo;
  }
  return !(std::fabs(vol) > 3.16e-18 * size * size * size);
}
void cornermean(const double* px, const double* py, const double* pz, int n, double c[3]) {
  c[0] = c[1] = c[2] = 0.0;
  for (int k = 0; k < n; ++k) c[0] += px[k] / n, c[1] += py[k] / n, c[2] += pz[k] / n;
}

// The shape functions of the trilinear hexahedron and their derivatives at
// the 2 x 2 x 2 Gauss points, worked out once and laid out by corner, then
// by point, so that the eight points are summed side by side: the centroid
// of every transition brick and shell goes through them.
struct Gausstable {
  double N[8][8];     // corner, point
  double d[8][3][8];  // corner, direction, point
};
const Gausstable& gausstable() {
  static const Gausstable t = [] {
    static constexpr int sx[8] = {-1, 1, 1, -1, -1, 1, 1, -1}, sy[8] = {-1, -1, 1, 1, -1, -1, 1, 1},
                         sz[8] = {-1, -1, -1, -1, 1, 1, 1, 1};
    const double g = 1.0 / std::sqrt(3.0);
    Gausstable u{};
    for (int p = 0; p < 8; ++p) {
      const double r = sx[p] * g, s = sy[p] * g, t = sz[p] * g;
      for (int n = 0; n < 8; ++n) {
        const double a = 1 + sx[n] * r, b = 1 + sy[n] * s, e = 1 + sz[n] * t;
        u.N[n][p] = a * b * e / 8.0;
        u.d[n][0][p] = sx[n] * b * e / 8.0;
        u.d[n][1][p] = sy[n] * a * e / 8.0;
        u.d[n][2][p] = sz[n] * a * b / 8.0;
      }
    }
    return u;
  }();
  return t;
}

// The volume and the first moments of the trilinear hexahedron with corners
// px, py, pz (1-4 the bottom, 5-8 above) by the 2 x 2 x 2 Gauss rule; false
// when the volume is 0. Each point's sums run over the corners in order
// (the wider vectors sum the same terms in the same order: without fused
// multiply-adds their results are the same to the last bit).
__attribute__((target_clones("avx2", "default"))) bool moments(const double* px, const double* py, const double* pz, double c[3], double& vol) {
  const Gausstable& G = gausstable();
  double J[3][3][8] = {}, pt[3][8] = {};
  for (int n = 0; n < 8; ++n) {
    const double q[3] = {px[n], py[n], pz[n]};
    for (int i = 0; i < 3; ++i) {
      for (int p = 0; p < 8; ++p) pt[i][p] += G.N[n][p] * q[i];
      for (int k = 0; k < 3; ++k)
        for (int p = 0; p < 8; ++p) J[k][i][p] += G.d[n][k][p] * q[i];
    }
  }
  vol = 0.0;
  c[0] = c[1] = c[2] = 0.0;
  for (int p = 0; p < 8; ++p) {
    const double det = J[0][0][p] * (J[1][1][p] * J[2][2][p] - J[1][2][p] * J[2][1][p]) -
                       J[0][1][p] * (J[1][0][p] * J[2][2][p] - J[1][2][p] * J[2][0][p]) +
                       J[0][2][p] * (J[1][0][p] * J[2][1][p] - J[1][1][p] * J[2][0][p]);
    vol += det;
    for (int i = 0; i < 3; ++i) c[i] += det * pt[i][p];
  }
  return vol != 0.0;
}

}  // namespace

void shellcentroid(hxint kind, Realarr x, Realarr y, Realarr z, const hxint nodes[4], double& cx,
                   double& cy, double& cz, double thickfactor) {
  double nrm[4][3];
  facecornorm(x, y, z, nodes, nrm);
  double p[3][4];
  for (int k = 0; k < 4; ++k) {
    p[0][k] = x(nodes[k]);
    p[1][k] = y(nodes[k]);
    p[2][k] = z(nodes[k]);
  }
  double ref = 0.0;
  if (kind == 2) {
    ref = (p[1][0] + p[1][1] + p[1][2] + p[1][3]) / 4.0;
    cyl2cartloc(Realout(p[0]), Realout(p[1]), Realout(p[2]), 4);
  }
  auto first = [&] {
    cx = x(nodes[0]);
    cy = y(nodes[0]);
    cz = z(nodes[0]);
  };
  double diag = 0.0;
  for (int d = 0; d < 3; ++d)
    diag += (p[d][2] - p[d][0]) * (p[d][2] - p[d][0]) + (p[d][3] - p[d][1]) * (p[d][3] - p[d][1]);
  if (!(diag > 0.0)) return first();
  const double thick = thickfactor * std::sqrt(diag / 2.0);
  double h[3][8];
  for (int k = 0; k < 4; ++k)
    for (int d = 0; d < 3; ++d) {
      h[d][k] = p[d][k] - 0.5 * thick * nrm[k][d];
      h[d][k + 4] = p[d][k] + 0.5 * thick * nrm[k][d];
    }
  double c[3], vol = 0.0;
  (void)moments(h[0], h[1], h[2], c, vol);
  if (flatsolid(h[0], h[1], h[2], 8, vol)) {
    cornermean(p[0], p[1], p[2], 4, c);
    cx = c[0], cy = c[1], cz = c[2];
  } else {
    cx = c[0] / vol;
    cy = c[1] / vol;
    cz = c[2] / vol;
  }
  if (kind == 2) {
    tocylloc(Realout(&cx), Realout(&cy), Realout(&cz), 1);
    cy = nearangle(cy, ref);
  }
}

void hexcentroid(hxint kind, Realarr x, Realarr y, Realarr z, const hxint nodes[8], double& cx,
                 double& cy, double& cz) {
  double p[3][8];
  for (int k = 0; k < 8; ++k) {
    p[0][k] = x(nodes[k]);
    p[1][k] = y(nodes[k]);
    p[2][k] = z(nodes[k]);
  }
  double ref = 0.0;
  if (kind == 2) {
    for (int k = 0; k < 8; ++k) ref += p[1][k] / 8.0;
    cyl2cartloc(Realout(p[0]), Realout(p[1]), Realout(p[2]), 8);
  }
  double c[3], vol = 0.0;
  (void)moments(p[0], p[1], p[2], c, vol);
  if (flatsolid(p[0], p[1], p[2], 8, vol)) {
    cornermean(p[0], p[1], p[2], 8, c);
    vol = 1.0;
  }
  cx = c[0] / vol;
  cy = c[1] / vol;
  cz = c[2] / vol;
  if (kind == 2) {
    tocylloc(Realout(&cx), Realout(&cy), Realout(&cz), 1);
    cy = nearangle(cy, ref);
  }
}

}  // namespace hx
