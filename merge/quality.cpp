// Signed volumes of hexahedra by Gauss integration: see quality.h.
#include "merge/quality.h"

#include <cmath>

#include "core/runreset.h"

namespace hx {

namespace {

// Natural coordinates of the nodes of the 20-node hexahedron (the first
// eight are those of the 8-node one).
constexpr int nat[20][3] = {
    {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1},
    {-1, 1, 1},   {0, -1, -1}, {1, 0, -1}, {0, 1, -1},  {-1, 0, -1}, {0, -1, 1}, {1, 0, 1},
    {0, 1, 1},    {-1, 0, 1},  {-1, -1, 0}, {1, -1, 0}, {1, 1, 0},   {-1, 1, 0},
};

// Points and weights on the interval from -1 to 1; the weights add up to its length, 2. For any
// other n the arrays stay unset, so the caller must test the result.
bool gausspoints(hxint n, double pt[3], double wt[3]) {
  switch (n) {
    case 1:
      pt[0] = 0, wt[0] = 2;
      return true;
    case 2:
      pt[0] = -1 / std::sqrt(3.0), pt[1] = -pt[0], wt[0] = wt[1] = 1;
      return true;
    case 3:
      pt[0] = -std::sqrt(0.6), pt[1] = 0, pt[2] = std::sqrt(0.6);
      wt[0] = wt[2] = 5.0 / 9.0, wt[1] = 8.0 / 9.0;
      return true;
    default:
      return false;
  }
}

// Derivatives of the shape function of node k with respect to xi, eta, zeta.
void dshape8(int k, double r, double s, double t, double d[3]) {
  const double a = nat[k][0], b = nat[k][1], c = nat[k][2];
  // The shape function is (1 + a r)(1 + b s)(1 + c t) / 8, and each derivative drops its own
  // factor and keeps its sign. At the centre, node 0 gives -0.125 in all three directions.
  d[0] = 0.125 * a * (1 + b * s) * (1 + c * t);
  d[1] = 0.125 * b * (1 + a * r) * (1 + c * t);
  d[2] = 0.125 * c * (1 + a * r) * (1 + b * s);
}

void dshape20(int k, double r, double s, double t, double d[3]) {
  const double a = nat[k][0], b = nat[k][1], c = nat[k][2];
  if (k < 8) {
    const double r0 = a * r, s0 = b * s, t0 = c * t;
    // The corner function is (1 + r0)(1 + s0)(1 + t0)(r0 + s0 + t0 - 2) / 8. The product rule adds
    // 1 + r0 to the last factor, which gives 2 r0 + s0 + t0 - 1.
    d[0] = 0.125 * a * (1 + s0) * (1 + t0) * (2 * r0 + s0 + t0 - 1);
    d[1] = 0.125 * b * (1 + r0) * (1 + t0) * (r0 + 2 * s0 + t0 - 1);
    d[2] = 0.125 * c * (1 + r0) * (1 + s0) * (r0 + s0 + 2 * t0 - 1);
    return;
  }
  // A mid-side node has exactly one zero coordinate, and that is the direction its edge runs in.
  // The function is quadratic along the edge, here (1 - r * r)(1 + b s)(1 + c t) / 4, and linear
  // across it.
  if (a == 0) {
    d[0] = -0.5 * r * (1 + b * s) * (1 + c * t);
    d[1] = 0.25 * (1 - r * r) * b * (1 + c * t);
    d[2] = 0.25 * (1 - r * r) * (1 + b * s) * c;
  } else if (b == 0) {
    d[0] = 0.25 * a * (1 - s * s) * (1 + c * t);
    d[1] = -0.5 * s * (1 + a * r) * (1 + c * t);
    d[2] = 0.25 * (1 + a * r) * (1 - s * s) * c;
  } else {
    d[0] = 0.25 * a * (1 + b * s) * (1 - t * t);
    d[1] = 0.25 * (1 + a * r) * b * (1 - t * t);
    d[2] = -0.5 * t * (1 + a * r) * (1 + b * s);
  }
}

template <class Dshape>
void gaussvolume(int nn, Dshape dshape, hxint n, Realarr x, Realarr y, Realarr z,
                 const hxint* nodes, double& measure, hxint& net, hxint mode) {
  // Both results are zeroed before the test, so a refused mode or n returns zeros and not the
  // caller's old values.
  measure = 0;
  net = 0;
  double pt[3], wt[3];
  if (mode != 1 || !gausspoints(n, pt, wt)) return;
  for (hxint i = 0; i < n; ++i)
    for (hxint j = 0; j < n; ++j)
      for (hxint l = 0; l < n; ++l) {
        double jac[3][3] = {};
        for (int k = 0; k < nn; ++k) {
          double d[3];
          dshape(k, pt[i], pt[j], pt[l], d);
          const double c[3] = {x(nodes[k]), y(nodes[k]), z(nodes[k])};
          // Row a holds the derivatives of x, y and z with respect to natural direction a.
          for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) jac[a][b] += d[a] * c[b];
        }
        const double det = jac[0][0] * (jac[1][1] * jac[2][2] - jac[1][2] * jac[2][1]) -
                           jac[0][1] * (jac[1][0] * jac[2][2] - jac[1][2] * jac[2][0]) +
                           jac[0][2] * (jac[1][0] * jac[2][1] - jac[1][1] * jac[2][0]);
        // For a cube of side 1 each determinant is 1/8 and the weights add up to 8, so the measure
        // is 1.
        measure += wt[i] * wt[j] * wt[l] * det;
        // A determinant of exactly 0 counts as positive.
        net += det >= 0 ? 1 : -1;
      }
  // The majority of the points decides the sign: a cube of side 1 numbered inside out, with n = 2,
  // has net -8 and its -1 becomes 1. A tie leaves the sum as it is.
  if (net < 0) measure = -measure;
}

// Defined for its initializer, which registers the reset during static initialization.
const bool reset = runreset([] { merge::qualstate = Qualstate{}; });

}  // namespace

void hexgauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint nodes[8], double& measure,
              hxint& net, hxint mode) {
  // The nodes must be listed in the order of the first eight rows of nat, or the Jacobian is
  // wrong.
  gaussvolume(8, dshape8, n, x, y, z, nodes, measure, net, mode);
}

void hex20gauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint nodes[20], double& measure,
                hxint& net, hxint mode) {
  gaussvolume(20, dshape20, n, x, y, z, nodes, measure, net, mode);
}

}  // namespace hx
