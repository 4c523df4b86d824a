// The uniform smoothing stencil: see unifmstencil.h.
#include "meshgen/relax/unifmstencil.h"

#include <cmath>

namespace hx {

namespace {

// The six cofactors of the metric of the tangents a, b, c: alpha11, 22, 33,
// 12, 23, 13.
inline void metriccof(const double a[3], const double b[3], const double c[3], double m[6]) {
  const double g11 = a[0] * a[0] + a[1] * a[1] + a[2] * a[2];
  const double g22 = b[0] * b[0] + b[1] * b[1] + b[2] * b[2];
  const double g33 = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
  const double g12 = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  const double g13 = a[0] * c[0] + a[1] * c[1] + a[2] * c[2];
  const double g23 = b[0] * c[0] + b[1] * c[1] + b[2] * c[2];
  m[0] = g22 * g33 - g23 * g23;
  m[1] = g11 * g33 - g13 * g13;
  m[2] = g11 * g22 - g12 * g12;
  m[3] = g13 * g23 - g12 * g33;
  m[4] = g12 * g13 - g11 * g23;
  m[5] = g12 * g23 - g22 * g13;
}

// The derivatives of one coordinate at the cell centre: the mean of the
// cell's four edges in each direction.
inline void centrederiv(const double* c, double& dxi, double& deta, double& dzeta) {
  dxi = 0.25 * (c[1] - c[0] + c[2] - c[3] - c[4] + c[5] + c[6] - c[7]);
  deta = 0.25 * (c[2] - c[0] - c[1] + c[3] - c[4] - c[5] + c[6] + c[7]);
  dzeta = 0.25 * (c[4] - c[0] - c[1] - c[2] - c[3] + c[5] + c[6] + c[7]);
}

// The three edges of one coordinate at corner N (from 0), from the corner of
// lower index to the higher along each direction.
constexpr int edgeends[8][3][2] = {
    {{1, 0}, {3, 0}, {4, 0}}, {{1, 0}, {2, 1}, {5, 1}}, {{2, 3}, {2, 1}, {6, 2}},
    {{2, 3}, {3, 0}, {7, 3}}, {{5, 4}, {7, 4}, {4, 0}}, {{5, 4}, {6, 5}, {5, 1}},
    {{6, 7}, {6, 5}, {6, 2}}, {{6, 7}, {7, 4}, {7, 3}}};

// The corners (from 0) that take the six weights at corner N: the xi, eta,
// zeta neighbours and the xi-eta, xi-zeta, eta-zeta diagonals; and the
// signs s_xi, s_eta, s_zeta.
struct Cornerweights {
  int nb[6];
  double sxi, seta, szeta;
};
constexpr Cornerweights makeweights(int N) {
  // Offsets of the standard order.
  constexpr int off[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                             {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  auto index = [&](int di, int dj, int dk) {
    for (int c = 0; c < 8; ++c)
      if (off[c][0] == di && off[c][1] == dj && off[c][2] == dk) return c;
    return 0;
  };
  const int i = off[N][0], j = off[N][1], k = off[N][2];
  Cornerweights w{};
  w.nb[0] = index(1 - i, j, k);
  w.nb[1] = index(i, 1 - j, k);
  w.nb[2] = index(i, j, 1 - k);
  w.nb[3] = index(1 - i, 1 - j, k);
  w.nb[4] = index(1 - i, j, 1 - k);
  w.nb[5] = index(i, 1 - j, 1 - k);
  w.sxi = i == 0 ? 1.0 : -1.0;
  w.seta = j == 0 ? 1.0 : -1.0;
  w.szeta = k == 0 ? 1.0 : -1.0;
  return w;
}
constexpr Cornerweights cornerweights[8] = {makeweights(0), makeweights(1), makeweights(2),
                                            makeweights(3), makeweights(4), makeweights(5),
                                            makeweights(6), makeweights(7)};

}  // namespace

void unifmcell(const double cx[8], const double cy[8], const double cz[8], int N, Ustsum& s) {
  const int n = N - 1;
  double a[3], b[3], c[3];
  centrederiv(cx, a[0], b[0], c[0]);
  centrederiv(cy, a[1], b[1], c[1]);
  centrederiv(cz, a[2], b[2], c[2]);
  double al[6];
  metriccof(a, b, c, al);
  const auto& e = edgeends[n];
  const double ea[3] = {cx[e[0][0]] - cx[e[0][1]], cy[e[0][0]] - cy[e[0][1]], cz[e[0][0]] - cz[e[0][1]]};
  const double eb[3] = {cx[e[1][0]] - cx[e[1][1]], cy[e[1][0]] - cy[e[1][1]], cz[e[1][0]] - cz[e[1][1]]};
  const double ec[3] = {cx[e[2][0]] - cx[e[2][1]], cy[e[2][0]] - cy[e[2][1]], cz[e[2][0]] - cz[e[2][1]]};
  double be[6];
  metriccof(ea, eb, ec, be);
  const Cornerweights& cw = cornerweights[n];
  const double w[6] = {al[0] + be[0], al[1] + be[1], al[2] + be[2], cw.sxi * cw.seta * al[3],
                       cw.sxi * cw.szeta * al[5], cw.seta * cw.szeta * al[4]};
  for (int m = 0; m < 6; ++m) {
    const int q = cw.nb[m];
    s.sx += w[m] * cx[q];
    s.sy += w[m] * cy[q];
    s.sz += w[m] * cz[q];
    s.d += w[m];
  }
}

bool unifmresult(const Ustsum& s, Vec3& p) {
  const double d = std::fabs(s.d);
  constexpr double tiny = 3.16e-18;
  if (d <= tiny * std::fabs(s.sx) || d <= tiny * std::fabs(s.sy) || d <= tiny * std::fabs(s.sz))
    return false;
  p = {s.sx / s.d, s.sy / s.d, s.sz / s.d};
  return true;
}

bool unifmstencil(const Ucells& cells, Vec3& p) {
  if (cells.n <= 0) return false;
  Ustsum s;
  for (int c = 0; c < cells.n; ++c) unifmcell(cells.x[c], cells.y[c], cells.z[c], cells.corner[c], s);
  return unifmresult(s, p);
}

}  // namespace hx
