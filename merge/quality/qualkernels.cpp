// Element quality kernels, first form: see qualkernels.h.
#include "merge/quality/qualkernels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/elemgeom.h"
#include "core/vec3.h"
#include "core/vecops.h"
#include "merge/quality/elemderiv.h"
#include "merge/quality/qualinfo.h"

namespace hx {

namespace {

constexpr double big = 3.16e18;

struct P3 {
  double x, y, z;
};
P3 pt(Xyz x, Xyz y, Xyz z, hxint p) { return {x[p], y[p], z[p]}; }
P3 sub(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 add(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 scale(P3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double len(P3 a) {
  const double s = dot(a, a);
  return s > 0.0 ? std::sqrt(s) : 0.0;
}

// The determinant of J by rows, expanded by cofactors along its first row.
inline double det3(const double J[9]) {
  return J[0] * (J[4] * J[8] - J[7] * J[5]) - J[1] * (J[3] * J[8] - J[6] * J[5]) +
         J[2] * (J[3] * J[7] - J[6] * J[4]);
}

// True when every entry of J is finite: a J that is not has no measure
// (NaN, as its determinant), which the statistics skip and count.
bool finite9(const double J[9]) {
  for (int k = 0; k < 9; ++k)
    if (!std::isfinite(J[k])) return false;
  return true;
}

// The singular values of J (by rows), largest first, by one-sided Jacobi
// rotations of its columns until every pair is orthogonal to the working
// precision (their norms are then the singular values, each to high
// relative accuracy); false when that takes more than 30 sweeps. |det J|,
// the product of the eigenvalues' moduli, comes with them.
bool jacspectrum(const double J[9], double& moduli, double s[3]) {
  double c[3][3];  // c[k] the column k of J
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k) c[k][r] = J[3 * r + k];
  constexpr int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  constexpr double tol = 4.0 * std::numeric_limits<double>::epsilon();
  bool orthogonal = false;
  for (int sweep = 0; sweep < 30 && !orthogonal; ++sweep) {
    orthogonal = true;
    for (const auto& pq : pairs) {
      double* a = c[pq[0]];
      double* b = c[pq[1]];
      const double alpha = a[0] * a[0] + a[1] * a[1] + a[2] * a[2];
      const double beta = b[0] * b[0] + b[1] * b[1] + b[2] * b[2];
      const double gamma = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
      // |gamma| <= tol sqrt(alpha beta), squared.
      if (gamma * gamma <= tol * tol * alpha * beta) continue;
      orthogonal = false;
      // tan of the rotation, the smaller root of t^2 + 2 zeta t - 1 with
      // zeta = (beta - alpha) / (2 gamma), in the form of one root and one
      // quotient; the form of zeta where the squares would overflow.
      const double h = beta - alpha, r2 = h * h + 4.0 * gamma * gamma;
      double t = 0.0;
      if (std::isfinite(r2)) {
        t = 2.0 * gamma / (std::fabs(h) + std::sqrt(r2));
        if (h < 0.0) t = -t;
      } else {
        const double zeta = h / (2.0 * gamma), az = std::fabs(zeta);
        t = (zeta >= 0.0 ? 1.0 : -1.0) / (az > 1e150 ? 2.0 * az : az + std::sqrt(1.0 + az * az));
      }
      const double cs = 1.0 / std::sqrt(1.0 + t * t), sn = cs * t;
      for (int r = 0; r < 3; ++r) {
        const double u = a[r], v = b[r];
        a[r] = cs * u - sn * v;
        b[r] = sn * u + cs * v;
      }
    }
  }
  if (!orthogonal) return false;
  for (int k = 0; k < 3; ++k) s[k] = std::sqrt(c[k][0] * c[k][0] + c[k][1] * c[k][1] + c[k][2] * c[k][2]);
  if (s[2] > s[1]) std::swap(s[1], s[2]);
  if (s[1] > s[0]) std::swap(s[0], s[1]);
  if (s[2] > s[1]) std::swap(s[1], s[2]);
  moduli = std::fabs(det3(J));
  return true;
}

// The per-point protocol: the point counted, its determinant stored and its
// sign counted; modes 3 and 16 store their measure instead (the failed
// point's marker for a failure or an exact 0).
inline void pointvalue(const double J[9], hxint mode, Gaussout& out, double det) {
  double v = det;
  if (mode == 3 || mode == 16) {
    v = mode == 3 ? reljac(J) : jacstiff(J);
    if (v == 0.0 || v <= -big) v = failedpoint;
  }
  if (out.count < 125) out.values[out.count] = v;
  ++out.count;
  out.balance += det >= 0.0 ? 1.0 : -1.0;
}

// The corners of the reference cube [-1, 1]^3 in corner order.
constexpr double cube[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                               {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};

// J by rows of the trilinear map of 8 points at (xi, eta, zeta) on [-1, 1]^3.
void hexjac(const P3 c[8], double xi, double eta, double zeta, double J[9]) {
  for (int k = 0; k < 9; ++k) J[k] = 0.0;
  for (int a = 0; a < 8; ++a) {
    const double fx = cube[a][0], fy = cube[a][1], fz = cube[a][2];
    const double d[3] = {0.125 * fx * (1 + eta * fy) * (1 + zeta * fz),
                         0.125 * fy * (1 + xi * fx) * (1 + zeta * fz),
                         0.125 * fz * (1 + xi * fx) * (1 + eta * fy)};
    for (int k = 0; k < 3; ++k) {
      J[k] += c[a].x * d[k];
      J[3 + k] += c[a].y * d[k];
      J[6 + k] += c[a].z * d[k];
    }
  }
}

// hexjac at the centre (0, 0, 0), where each derivative of a shape
// function is 0.125 times its corner's sign: the same sums, term by term,
// without the products that are 1 there.
void hexcentrejacobian(const P3 c[8], double J[9]) {
  for (int k = 0; k < 9; ++k) J[k] = 0.0;
  for (int a = 0; a < 8; ++a)
    for (int k = 0; k < 3; ++k) {
      const double d = 0.125 * cube[a][k];
      J[k] += c[a].x * d;
      J[3 + k] += c[a].y * d;
      J[6 + k] += c[a].z * d;
    }
}

// Gauss-Legendre rules on [-1, 1], orders 1 to 6: points, then weights.
constexpr double glx[6][6] = {
    {0.0},
    {-0.577350269189626, 0.577350269189626},
    {-0.774596669241483, 0.0, 0.774596669241483},
    {-0.861136311594053, -0.339981043584856, 0.339981043584856, 0.861136311594053},
    {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683, 0.906179845938664},
    {-0.932469514203152, -0.661209386466265, -0.238619186083197, 0.238619186083197,
     0.661209386466265, 0.932469514203152}};
constexpr double glw[6][6] = {
    {2.0},
    {1.0, 1.0},
    {0.555555555555556, 0.888888888888889, 0.555555555555556},
    {0.347854845137454, 0.652145154862546, 0.652145154862546, 0.347854845137454},
    {0.236926885056189, 0.478628670499366, 0.568888888888889, 0.478628670499366, 0.236926885056189},
    {0.17132449237917, 0.360761573048139, 0.467913934572691, 0.467913934572691, 0.360761573048139,
     0.17132449237917}};

// The Gauss rule of order m (1 to 5) over the hexahedron, points in the
// order k (xi) fastest, then j (eta), then i (zeta): each point's weight
// and the derivatives of the 8 trilinear shape functions there, made at
// compile time.
struct Hexrule {
  int points = 0;
  double w[125] = {};
  double d[125][8][3] = {};
};
constexpr Hexrule makehexrule(int m) {
  Hexrule r;
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < m; ++j)
      for (int k = 0; k < m; ++k) {
        const double xi = glx[m - 1][k], eta = glx[m - 1][j], zeta = glx[m - 1][i];
        r.w[r.points] = glw[m - 1][i] * glw[m - 1][j] * glw[m - 1][k];
        for (int a = 0; a < 8; ++a) {
          const double fx = cube[a][0], fy = cube[a][1], fz = cube[a][2];
          r.d[r.points][a][0] = 0.125 * fx * (1 + eta * fy) * (1 + zeta * fz);
          r.d[r.points][a][1] = 0.125 * fy * (1 + xi * fx) * (1 + zeta * fz);
          r.d[r.points][a][2] = 0.125 * fz * (1 + xi * fx) * (1 + eta * fy);
        }
        ++r.points;
      }
  return r;
}
constexpr Hexrule hexrules[5] = {makehexrule(1), makehexrule(2), makehexrule(3), makehexrule(4),
                                 makehexrule(5)};

// The signed volume of the rule of order M (the common orders 1 and 2,
// unrolled over their constant derivatives): every point's determinant in
// values, their weighted sum and their sign balance.
template <int M>
void signedvolume(const double cx[8], const double cy[8], const double cz[8], Gaussout& out) {
  constexpr const Hexrule& r = hexrules[M - 1];
  double sum = 0.0, balance = 0.0;
#pragma GCC unroll 8
  for (int p = 0; p < M * M * M; ++p) {
    double j0 = 0, j1 = 0, j2 = 0, j3 = 0, j4 = 0, j5 = 0, j6 = 0, j7 = 0, j8 = 0;
#pragma GCC unroll 8
    for (int a = 0; a < 8; ++a) {
      const double d0 = r.d[p][a][0], d1 = r.d[p][a][1], d2 = r.d[p][a][2];
      j0 += cx[a] * d0, j1 += cx[a] * d1, j2 += cx[a] * d2;
      j3 += cy[a] * d0, j4 += cy[a] * d1, j5 += cy[a] * d2;
      j6 += cz[a] * d0, j7 += cz[a] * d1, j8 += cz[a] * d2;
    }
    const double det = j0 * (j4 * j8 - j7 * j5) - j1 * (j3 * j8 - j6 * j5) + j2 * (j3 * j7 - j6 * j4);
    out.values[p] = det;
    sum += r.w[p] * det;
    balance += det >= 0.0 ? 1.0 : -1.0;
  }
  out.count = M * M * M;
  out.res1 = sum;
  out.balance = balance;
}

// The Jacobian at point p of rule r, by rows.
inline void pointjacobian(const Hexrule& r, int p, const double cx[8], const double cy[8],
                          const double cz[8], double J[9]) {
  double j0 = 0, j1 = 0, j2 = 0, j3 = 0, j4 = 0, j5 = 0, j6 = 0, j7 = 0, j8 = 0;
  for (int a = 0; a < 8; ++a) {
    const double* d = r.d[p][a];
    const double d0 = d[0], d1 = d[1], d2 = d[2];
    j0 += cx[a] * d0, j1 += cx[a] * d1, j2 += cx[a] * d2;
    j3 += cy[a] * d0, j4 += cy[a] * d1, j5 += cy[a] * d2;
    j6 += cz[a] * d0, j7 += cz[a] * d1, j8 += cz[a] * d2;
  }
  J[0] = j0, J[1] = j1, J[2] = j2, J[3] = j3, J[4] = j4, J[5] = j5, J[6] = j6, J[7] = j7, J[8] = j8;
}

struct Tript {
  double r, s, w;
};
// The symmetric triangle rules of degree 1 to 5 (Strang and Fix,
// Dunavant) on the unit triangle, weights summing to 1 (the solids take
// half of each).
constexpr double t3 = 1.0 / 3.0, t6 = 1.0 / 6.0;
constexpr Tript tri1[] = {{t3, t3, 1.0}};
constexpr Tript tri2[] = {{t6, t6, t3}, {t6, 2 * t3, t3}, {2 * t3, t6, t3}};
constexpr Tript tri3[] = {
    {t3, t3, -0.5625}, {0.2, 0.2, 25.0 / 48.0}, {0.2, 0.6, 25.0 / 48.0}, {0.6, 0.2, 25.0 / 48.0}};
constexpr double d4a = 0.445948490915965, d4b = 0.108103018168070, d4c = 0.091576213509771,
                 d4d = 0.816847572980459, d4w1 = 0.223381589678011, d4w2 = 0.109951743655322;
constexpr Tript tri4[] = {{d4a, d4a, d4w1}, {d4a, d4b, d4w1}, {d4b, d4a, d4w1},
                          {d4c, d4c, d4w2}, {d4c, d4d, d4w2}, {d4d, d4c, d4w2}};
constexpr double d5a = 0.470142064105115, d5b = 0.059715871789770, d5c = 0.101286507323456,
                 d5d = 0.797426985353087, d5w1 = 0.132394152788506, d5w2 = 0.125939180544827;
constexpr Tript tri5[] = {{t3, t3, 0.225},    {d5a, d5a, d5w1}, {d5a, d5b, d5w1}, {d5b, d5a, d5w1},
                          {d5c, d5c, d5w2}, {d5c, d5d, d5w2}, {d5d, d5c, d5w2}};

// The rule's order, 1 to 5 (6 for the solids), the order outside kept in.
int ruleorder(hxint order, int most) { return static_cast<int>(std::clamp<hxint>(order, 1, most)); }

// The edge tables of the kinds (list positions): (end, end, 0) for a
// linear edge, (end, end, mid-node) for a quadratic one, measured along its
// two segments.
struct Edges {
  const int (*e)[3];
  int n;
};
constexpr int faceedges3[][3] = {{1, 2, 0}, {2, 3, 0}, {3, 1, 0}};
constexpr int faceedges4[][3] = {{1, 2, 0}, {2, 3, 0}, {3, 4, 0}, {4, 1, 0}};
constexpr int faceedges6[][3] = {{1, 2, 4}, {2, 3, 5}, {3, 1, 6}};
constexpr int faceedges8[][3] = {{1, 2, 5}, {2, 3, 6}, {3, 4, 7}, {4, 1, 8}};
constexpr int solidedges4[][3] = {{1, 2, 0}, {2, 3, 0}, {3, 1, 0}, {1, 4, 0}, {2, 4, 0}, {3, 4, 0}};
constexpr int solidedges5[][3] = {{1, 2, 0}, {2, 3, 0}, {3, 4, 0}, {4, 1, 0},
                                  {1, 5, 0}, {2, 5, 0}, {3, 5, 0}, {4, 5, 0}};
constexpr int solidedges6[][3] = {{1, 2, 0}, {2, 3, 0}, {3, 1, 0}, {4, 5, 0}, {5, 6, 0},
                                  {6, 4, 0}, {1, 4, 0}, {2, 5, 0}, {3, 6, 0}};
constexpr int solidedges8[][3] = {{1, 2, 0}, {2, 3, 0}, {3, 4, 0}, {4, 1, 0}, {5, 6, 0}, {6, 7, 0},
                                  {7, 8, 0}, {8, 5, 0}, {1, 5, 0}, {2, 6, 0}, {3, 7, 0}, {4, 8, 0}};
constexpr int solidedges10[][3] = {{1, 2, 5}, {2, 3, 6}, {3, 1, 7}, {1, 4, 8}, {2, 4, 9}, {3, 4, 10}};
constexpr int solidedges13[][3] = {{1, 2, 9},  {2, 3, 10}, {3, 4, 11}, {4, 1, 12},
                                   {1, 5, 17}, {2, 5, 18}, {3, 5, 19}, {4, 5, 20}};
constexpr int solidedges15[][3] = {{1, 2, 7},  {2, 3, 8},  {3, 1, 9},  {4, 5, 13}, {5, 6, 14},
                                   {6, 4, 15}, {1, 4, 10}, {2, 5, 11}, {3, 6, 12}};
constexpr int solidedges20[][3] = {{1, 2, 9},   {2, 3, 10},  {3, 4, 11},  {4, 1, 12},
                                   {5, 6, 13},  {6, 7, 14},  {7, 8, 15},  {8, 5, 16},
                                   {1, 5, 17},  {2, 6, 18},  {3, 7, 19},  {4, 8, 20}};
Edges faceedges(hxint code) {
  switch (code) {
    case 3: return {faceedges3, 3};
    case 4: return {faceedges4, 4};
    case 6: return {faceedges6, 3};
    case 8:
    case 9: return {faceedges8, 4};
    default: return {nullptr, 0};
  }
}
Edges solidedges(hxint code) {
  switch (code) {
    case 4: return {solidedges4, 6};
    case 5: return {solidedges5, 8};
    case 6: return {solidedges6, 9};
    case 8: return {solidedges8, 12};
    case 10: return {solidedges10, 6};
    case 13: return {solidedges13, 8};
    case 15: return {solidedges15, 9};
    case 20:
    case 27: return {solidedges20, 12};
    default: return {nullptr, 0};
  }
}
// The distance between list positions a and b (the root only of a
// positive sum).
double seglen(Xyz x, Xyz y, Xyz z, const hxint* list, int a, int b) {
  const P3 d = sub(pt(x, y, z, list[b - 1]), pt(x, y, z, list[a - 1]));
  return len(d);
}
void edgerange(Xyz x, Xyz y, Xyz z, const hxint* list, Edges t, double& s, double& l) {
  s = big;
  l = -big;
  for (int k = 0; k < t.n; ++k) {
    const int* e = t.e[k];
    const double d = e[2] == 0 ? seglen(x, y, z, list, e[0], e[1])
                               : seglen(x, y, z, list, e[0], e[2]) + seglen(x, y, z, list, e[2], e[1]);
    s = std::min(s, d);
    l = std::max(l, d);
  }
}

// Tetrahedron rules in volume coordinates, orders 1 to 5 (Keast's rules of
// degree 1 to 5), weights summing to 1/6, the volume of the unit tetrahedron.
struct Tetpt {
  double a, b, c, w;
};
constexpr double k4a = 11.0 / 14.0, k4b = 1.0 / 14.0;
constexpr double k4c = 0.3994035761667992, k4d = 0.5 - k4c;
constexpr double k5a = 8.0 / 11.0, k5b = 1.0 / 11.0;
constexpr double k5c = 0.0665501535736642813, k5d = 0.5 - k5c;
constexpr double k2a = 0.5854101966249685, k2b = (1.0 - k2a) / 3.0;
constexpr double third = 1.0 / 3.0, sixth = 1.0 / 6.0;
constexpr Tetpt tet1[] = {{0.25, 0.25, 0.25, sixth}};
constexpr Tetpt tet2[] = {{k2a, k2b, k2b, 1.0 / 24.0}, {k2b, k2a, k2b, 1.0 / 24.0},
                          {k2b, k2b, k2a, 1.0 / 24.0}, {k2b, k2b, k2b, 1.0 / 24.0}};
constexpr Tetpt tet3[] = {{0.25, 0.25, 0.25, -2.0 / 15.0}, {0.5, sixth, sixth, 0.075},
                          {sixth, 0.5, sixth, 0.075},       {sixth, sixth, 0.5, 0.075},
                          {sixth, sixth, sixth, 0.075}};
constexpr double k4w1 = -74.0 / 5625.0, k4w2 = 343.0 / 45000.0, k4w3 = 56.0 / 2250.0;
constexpr Tetpt tet4[] = {{0.25, 0.25, 0.25, k4w1}, {k4a, k4b, k4b, k4w2}, {k4b, k4a, k4b, k4w2},
                          {k4b, k4b, k4a, k4w2},    {k4b, k4b, k4b, k4w2}, {k4c, k4c, k4d, k4w3},
                          {k4c, k4d, k4c, k4w3},    {k4c, k4d, k4d, k4w3}, {k4d, k4c, k4c, k4w3},
                          {k4d, k4c, k4d, k4w3},    {k4d, k4d, k4c, k4w3}};
constexpr double k5w1 = 0.0302836780970891856, k5w2 = 81.0 / 13440.0,
                 k5w3 = 0.0116452490860289742, k5w4 = 0.0109491415613864534;
constexpr Tetpt tet5[] = {{0.25, 0.25, 0.25, k5w1}, {0, third, third, k5w2}, {third, 0, third, k5w2},
                          {third, third, 0, k5w2},  {third, third, third, k5w2},
                          {k5a, k5b, k5b, k5w3},    {k5b, k5a, k5b, k5w3}, {k5b, k5b, k5a, k5w3},
                          {k5b, k5b, k5b, k5w3},    {k5c, k5c, k5d, k5w4}, {k5c, k5d, k5c, k5w4},
                          {k5d, k5c, k5c, k5w4},    {k5c, k5d, k5d, k5w4}, {k5d, k5d, k5c, k5w4},
                          {k5d, k5c, k5d, k5w4}};
struct Tetrule {
  const Tetpt* p;
  int n;
};
constexpr Tetrule tetrules[5] = {{tet1, 1}, {tet2, 4}, {tet3, 5}, {tet4, 11}, {tet5, 15}};

// The new order P1..P4 of a tetrahedron's corners by (best, second) corner:
// P3 the best, P4 the second, P1 and P2 the others in the order that keeps
// the orientation.
constexpr int tetorder[4][4][4] = {
    {{0, 0, 0, 0}, {3, 4, 1, 2}, {4, 2, 1, 3}, {2, 3, 1, 4}},
    {{4, 3, 2, 1}, {0, 0, 0, 0}, {1, 4, 2, 3}, {3, 1, 2, 4}},
    {{2, 4, 3, 1}, {4, 1, 3, 2}, {0, 0, 0, 0}, {1, 2, 3, 4}},
    {{3, 2, 4, 1}, {1, 3, 4, 2}, {2, 1, 4, 3}, {0, 0, 0, 0}}};

// The angle in degrees at corner p between its legs to a and b (0 for a
// leg of zero length).
double legangle(P3 a, P3 p, P3 b) {
  double angle = 0.0;
  hxint flag = 0;
  vtxangledeg(a.x, a.y, a.z, p.x, p.y, p.z, b.x, b.y, b.z, angle, flag);
  return angle;
}

// The renumbering of a tetrahedron (its first four entries the corners,
// then for the 10-node form the mid-nodes of the edges 1-2, 2-3, 3-1, 1-4,
// 2-4, 3-4): the corner most nearly right-angled (the smallest sum of
// |angle - 90| over its three face angles, the lowest number winning ties)
// becomes P3 and the next such corner P4; new entry k is old entry
// row[k] (from 1).
const int* tetrow(const P3 c[4]) {
  // P1-P4 then P5-P10 for each (best, second): P1 and P2 in the order that
  // keeps the orientation, each new mid-node the old one of the same pair.
  static constexpr int rows[4][4][10] = {
      {{}, {3, 4, 1, 2, 10, 8, 7, 6, 9, 5}, {4, 2, 1, 3, 9, 5, 8, 10, 6, 7}, {2, 3, 1, 4, 6, 7, 5, 9, 10, 8}},
      {{4, 3, 2, 1, 10, 6, 9, 8, 7, 5}, {}, {1, 4, 2, 3, 8, 9, 5, 7, 10, 6}, {3, 1, 2, 4, 7, 5, 6, 10, 8, 9}},
      {{2, 4, 3, 1, 9, 10, 6, 5, 8, 7}, {4, 1, 3, 2, 8, 7, 10, 9, 5, 6}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {{3, 2, 4, 1, 6, 9, 10, 7, 5, 8}, {1, 3, 4, 2, 7, 10, 8, 5, 6, 9}, {2, 1, 4, 3, 5, 8, 9, 6, 7, 10}, {}}};
  double dev[4];
  for (int k = 0; k < 4; ++k) {
    int o[3], m = 0;
    for (int j = 0; j < 4; ++j)
      if (j != k) o[m++] = j;
    dev[k] = std::fabs(legangle(c[o[0]], c[k], c[o[1]]) - 90.0) +
             std::fabs(legangle(c[o[0]], c[k], c[o[2]]) - 90.0) +
             std::fabs(legangle(c[o[1]], c[k], c[o[2]]) - 90.0);
  }
  int best = 0;
  for (int k = 1; k < 4; ++k)
    if (dev[k] < dev[best]) best = k;
  int second = best == 0 ? 1 : 0;
  for (int k = 0; k < 4; ++k)
    if (k != best && dev[k] < dev[second]) second = k;
  return rows[best][second];
}

// The renumbering of a wedge (corners 1-6, then for the 15-node form the
// mid-nodes 7-15) that makes the corner of its first triangle whose angle
// is nearest 90 degrees (the lowest number winning ties) corner 3, the
// right-angle corner of the reference triangle.
const int* wedgerow(const P3 c[3]) {
  static constexpr int rows[3][15] = {{2, 3, 1, 5, 6, 4, 8, 9, 7, 11, 12, 10, 14, 15, 13},
                                      {3, 1, 2, 6, 4, 5, 9, 7, 8, 12, 10, 11, 15, 13, 14},
                                      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
  int m = 0;
  double near = big;
  for (int k = 0; k < 3; ++k) {
    const double d = std::fabs(legangle(c[(k + 2) % 3], c[k], c[(k + 1) % 3]) - 90.0);
    if (d < near) near = d, m = k;
  }
  return rows[m];
}

void reorder(const P3* c, const int* row, int n, P3* r) {
  for (int k = 0; k < n; ++k) r[k] = c[row[k] - 1];
}

// J by rows of the linear tetrahedron P1..P4: columns P4 - P3, P1 - P3, P2 - P3.
void tetjac(const P3 p[4], double J[9]) {
  const P3 a = sub(p[3], p[2]), b = sub(p[0], p[2]), c = sub(p[1], p[2]);
  J[0] = a.x, J[1] = b.x, J[2] = c.x;
  J[3] = a.y, J[4] = b.y, J[5] = c.y;
  J[6] = a.z, J[7] = b.z, J[8] = c.z;
}

// J by rows of the 6-node wedge at (zeta, r, s): corners 1, 2, 3 at
// (r, s) = (1, 0), (0, 1), (0, 0) and zeta = -1, 4, 5, 6 above them at +1;
// columns d/dzeta, d/dr, d/ds.
void wedgejac(const P3 c[6], double zeta, double r, double s, double J[9]) {
  const double lam[3] = {r, s, 1.0 - r - s}, lo = 0.5 * (1.0 - zeta), hi = 0.5 * (1.0 + zeta);
  P3 dz{0, 0, 0};
  for (int a = 0; a < 3; ++a) dz = add(dz, scale(sub(c[a + 3], c[a]), 0.5 * lam[a]));
  const P3 dr = add(scale(sub(c[0], c[2]), lo), scale(sub(c[3], c[5]), hi));
  const P3 ds = add(scale(sub(c[1], c[2]), lo), scale(sub(c[4], c[5]), hi));
  J[0] = dz.x, J[1] = dr.x, J[2] = ds.x;
  J[3] = dz.y, J[4] = dr.y, J[5] = ds.y;
  J[6] = dz.z, J[7] = dr.z, J[8] = ds.z;
}

// One evaluation point of elgauss: its value by the protocol, and the sums
// of the mode.
inline void gausspoint(const double J[9], double w, hxint mode, Gaussout& out) {
  const double det = det3(J);
  pointvalue(J, mode, out, det);
  switch (mode) {
    case 1:
    case 6:
    case 8:
    case 9:
    case 10: out.res1 += w * det; break;
    case 2: out.res2 += w * std::fabs(det); break;
    case 18: {
      const double v = std::fabs(w) * det;
      out.res1 = std::min(out.res1, v);
      out.res2 = std::max(out.res2, v);
      break;
    }
    default: break;
  }
}

// Natural coordinates of the 27 nodes of the quadratic hexahedron forms:
// corners, bottom, top and vertical edge mid-nodes, then the centres of
// the faces xi = -1, xi = 1, eta = -1, eta = 1, zeta = -1, zeta = 1 and
// the body.
constexpr double hexnat[27][3] = {
    {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1},
    {-1, 1, 1},   {0, -1, -1}, {1, 0, -1}, {0, 1, -1},  {-1, 0, -1}, {0, -1, 1}, {1, 0, 1},
    {0, 1, 1},    {-1, 0, 1},  {-1, -1, 0}, {1, -1, 0}, {1, 1, 0},   {-1, 1, 0}, {-1, 0, 0},
    {1, 0, 0},    {0, -1, 0},  {0, 1, 0},   {0, 0, -1}, {0, 0, 1},   {0, 0, 0}};

// The derivatives of the 20-node serendipity shape function of node k at
// (xi, eta, zeta).
constexpr void hex20shape(int k, double xi, double eta, double zeta, double d[3]) {
  const double a = hexnat[k][0], b = hexnat[k][1], c = hexnat[k][2];
  if (k < 8) {
    const double r = a * xi, s = b * eta, t = c * zeta;
    d[0] = 0.125 * a * (1 + s) * (1 + t) * (2 * r + s + t - 1);
    d[1] = 0.125 * b * (1 + r) * (1 + t) * (r + 2 * s + t - 1);
    d[2] = 0.125 * c * (1 + r) * (1 + s) * (r + s + 2 * t - 1);
  } else if (a == 0) {
    d[0] = -0.5 * xi * (1 + b * eta) * (1 + c * zeta);
    d[1] = 0.25 * (1 - xi * xi) * b * (1 + c * zeta);
    d[2] = 0.25 * (1 - xi * xi) * (1 + b * eta) * c;
  } else if (b == 0) {
    d[0] = 0.25 * a * (1 - eta * eta) * (1 + c * zeta);
    d[1] = -0.5 * eta * (1 + a * xi) * (1 + c * zeta);
    d[2] = 0.25 * (1 + a * xi) * (1 - eta * eta) * c;
  } else {
    d[0] = 0.25 * a * (1 + b * eta) * (1 - zeta * zeta);
    d[1] = 0.25 * (1 + a * xi) * b * (1 - zeta * zeta);
    d[2] = -0.5 * zeta * (1 + a * xi) * (1 + b * eta);
  }
}

// The 1-D quadratic Lagrange function of the node at a (-1, 0, 1) and its
// derivative at t.
constexpr void lagrange(double a, double t, double& f, double& df) {
  if (a < 0) f = 0.5 * t * (t - 1), df = t - 0.5;
  else if (a > 0) f = 0.5 * t * (t + 1), df = t + 0.5;
  else f = 1 - t * t, df = -2 * t;
}
constexpr void hex27shape(int k, double xi, double eta, double zeta, double d[3]) {
  double f[3] = {}, df[3] = {};
  lagrange(hexnat[k][0], xi, f[0], df[0]);
  lagrange(hexnat[k][1], eta, f[1], df[1]);
  lagrange(hexnat[k][2], zeta, f[2], df[2]);
  d[0] = df[0] * f[1] * f[2];
  d[1] = f[0] * df[1] * f[2];
  d[2] = f[0] * f[1] * df[2];
}

// The points at which a quadratic hexahedron of 20 or 27 nodes is looked
// at for a fold: its nodes and the Gauss points of the rules of two and
// three points a direction (the analyses take either), with the shape
// functions' derivatives there, node by node, and the largest sum over the
// nodes of the sizes of a derivative at a point (how far the columns of the
// Jacobian there can lie from those of the affine map of the corners, for
// nodes that lie within 1 of its image of them). Made at compile time.
struct Foldpoints {
  int nodes = 0, count = 0;
  double d[27 + 8 + 27][27][3] = {};
  double most = 0.0;
};
constexpr Foldpoints makefoldpoints(int kind) {
  Foldpoints f;
  f.nodes = kind;
  auto add = [&](double xi, double eta, double zeta) {
    for (int a = 0; a < kind; ++a) (kind == 27 ? hex27shape : hex20shape)(a, xi, eta, zeta, f.d[f.count][a]);
    for (int k = 0; k < 3; ++k) {
      double sum = 0.0;
      for (int a = 0; a < kind; ++a) sum += f.d[f.count][a][k] < 0.0 ? -f.d[f.count][a][k] : f.d[f.count][a][k];
      f.most = sum > f.most ? sum : f.most;
    }
    ++f.count;
  };
  for (int a = 0; a < kind; ++a) add(hexnat[a][0], hexnat[a][1], hexnat[a][2]);
  for (const int m : {2, 3})
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < m; ++j)
        for (int k = 0; k < m; ++k) add(glx[m - 1][k], glx[m - 1][j], glx[m - 1][i]);
  return f;
}
constexpr Foldpoints foldpoints20 = makefoldpoints(20), foldpoints27 = makefoldpoints(27);

// The 15-node wedge at (zeta, r, s): corners 1-3 at zeta = -1 with area
// coordinates r, s, 1 - r - s, 4-6 above them; mid-nodes 7-9 on the edges
// 1-2, 2-3, 3-1, 10-12 on the joining edges, 13-15 on 4-5, 5-6, 6-4.
void wedge15shape(int k, double zeta, double r, double s, double d[3]) {
  const double lam[3] = {r, s, 1 - r - s};
  constexpr double dl[3][2] = {{1, 0}, {0, 1}, {-1, -1}};  // d lambda / d(r, s)
  const double q = 1 - zeta * zeta;
  if (k < 6) {
    const int a = k % 3;
    const double sg = k < 3 ? -1.0 : 1.0, l = lam[a];
    d[0] = sg * 0.5 * l * (2 * l - 1) + l * zeta;
    const double dlam = 0.5 * (4 * l - 1) * (1 + sg * zeta) - 0.5 * q;
    d[1] = dlam * dl[a][0];
    d[2] = dlam * dl[a][1];
  } else if (k >= 9 && k < 12) {
    const int a = k - 9;
    d[0] = -2 * zeta * lam[a];
    d[1] = q * dl[a][0];
    d[2] = q * dl[a][1];
  } else {
    const int e = k < 9 ? k - 6 : k - 12, a = e, b = (e + 1) % 3;
    const double f = k < 9 ? 1 - zeta : 1 + zeta;
    d[0] = (k < 9 ? -2.0 : 2.0) * lam[a] * lam[b];
    d[1] = 2 * f * (lam[a] * dl[b][0] + lam[b] * dl[a][0]);
    d[2] = 2 * f * (lam[a] * dl[b][1] + lam[b] * dl[a][1]);
  }
}

// The 10-node tetrahedron at volume coordinates (r, t, u): corner 1 has
// lambda r, 2 u, 3 t, 4 1 - r - t - u; mid-nodes 5-10 on the edges 1-2,
// 2-3, 3-1, 1-4, 2-4, 3-4.
void tet10shape(int k, double r, double t, double u, double d[3]) {
  const double lam[4] = {r, u, t, 1 - r - t - u};
  constexpr double dl[4][3] = {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-1, -1, -1}};
  if (k < 4) {
    const double f = 4 * lam[k] - 1;
    for (int c = 0; c < 3; ++c) d[c] = f * dl[k][c];
    return;
  }
  static constexpr int edge[6][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}};
  const int a = edge[k - 4][0], b = edge[k - 4][1];
  for (int c = 0; c < 3; ++c) d[c] = 4 * (lam[a] * dl[b][c] + lam[b] * dl[a][c]);
}

// J by rows of a quadratic solid at a natural point, on its (renumbered)
// nodes c: kinds 13 and 20 by the 20-node functions, 27, 15, 10.
void qjac(hxint kind, const P3* c, double p0, double p1, double p2, double J[9]) {
  for (int k = 0; k < 9; ++k) J[k] = 0.0;
  const int n = kind == 13 ? 20 : static_cast<int>(kind);
  for (int a = 0; a < n; ++a) {
    double d[3];
    switch (kind) {
      case 27: hex27shape(a, p0, p1, p2, d); break;
      case 15: wedge15shape(a, p0, p1, p2, d); break;
      case 10: tet10shape(a, p0, p1, p2, d); break;
      default: hex20shape(a, p0, p1, p2, d); break;
    }
    for (int k = 0; k < 3; ++k) {
      J[k] += c[a].x * d[k];
      J[3 + k] += c[a].y * d[k];
      J[6 + k] += c[a].z * d[k];
    }
  }
}

}  // namespace

bool qhexfolded(hxint kind, const Vec3* c, double sign) {
  const Foldpoints& f = kind == 27 ? foldpoints27 : foldpoints20;
  const int n = f.nodes;
  // From node 1, scaled by the largest extent: no product of three lengths
  // over- or underflows. Nodes at one point, or not finite: folded.
  // (A NaN is kept for good, where std::max would pass over it.)
  auto keep = [](double& most, double v) {
    if (most == most && !(v <= most)) most = v;
  };
  auto size = [](Vec3 v) { return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z); };
  double span = 0.0;
  for (int a = 1; a < n; ++a) keep(span, size(c[a] - c[0]));
  if (!(span > 0.0 && span <= std::numeric_limits<double>::max())) return true;
  const double s = 1.0 / span;
  Vec3 p[27];
  for (int a = 0; a < n; ++a) p[a] = s * (c[a] - c[0]);
  // The affine map of the corners (its columns those of the Jacobian of
  // the mean parallelepiped, on [-1, 1]^3), and the farthest any node lies
  // from its image there: the shape functions reproduce an affine map, so
  // that each column of the Jacobian at a point lies within that times
  // f.most of the map's (in length).
  Vec3 o, col[3];
  for (int k = 0; k < 8; ++k) {
    o = o + p[k];
    for (int j = 0; j < 3; ++j) col[j] = col[j] + hexnat[k][j] * p[k];
  }
  o = 0.125 * o;
  for (Vec3& v : col) v = 0.125 * v;
  double off = 0.0;  // (its square first: one root)
  for (int a = 0; a < n; ++a)
    keep(off, norm2(p[a] - o - hexnat[a][0] * col[0] - hexnat[a][1] * col[1] - hexnat[a][2] * col[2]));
  off = std::sqrt(off);
  const double a0 = norm(col[0]), a1 = norm(col[1]), a2 = norm(col[2]);
  const double r = off * f.most * (1.0 + 1e-12) + 1e-12 * (a0 + a1 + a2);
  if (clearoffold(sign, dot(col[0], cross(col[1], col[2])), a0, a1, a2, r)) return false;
  // Point by point: the determinant against the product of the columns'
  // lengths, squared so that no root is taken, as a corner of a linear
  // brick is judged; a NaN counts as a fold.
  for (int q = 0; q < f.count; ++q) {
    Vec3 j[3];
    for (int a = 0; a < n; ++a)
      for (int k = 0; k < 3; ++k) j[k] = j[k] + f.d[q][a][k] * p[a];
    const double t = dot(j[0], cross(j[1], j[2]));
    if (!((t * sign > 0.0) & (t * t > 1e-14 * norm2(j[0]) * norm2(j[1]) * norm2(j[2])))) return true;
  }
  return false;
}

namespace {

// The nodes of a quadratic solid of kind kind from its list, renumbered for
// the wedge and the tetrahedron by the corner selection: false for a kind
// that has no form.
bool qnodes(Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind, P3 r[27]) {
  if (kind != 10 && kind != 13 && kind != 15 && kind != 20 && kind != 27) return false;
  const int n = kind == 13 ? 20 : static_cast<int>(kind);
  P3 c[27];
  for (int a = 0; a < n; ++a) c[a] = pt(x, y, z, list[a]);
  if (kind == 15) reorder(c, wedgerow(c), 15, r);
  else if (kind == 10) reorder(c, tetrow(c), 10, r);
  else std::copy(c, c + n, r);
  return true;
}

// The results of elgauss and qelgauss before the first point.
void gaussstart(Gaussout& out, hxint mode) {
  out.count = 0;
  out.res2 = 0.0;
  out.balance = 0.0;
  out.res1 = mode == 18 ? big : 0.0;
  if (mode == 18) out.res2 = -big;
}

// The triangle rules by order.
constexpr const Tript* tris[5] = {tri1, tri2, tri3, tri4, tri5};
constexpr int trisizes[5] = {1, 3, 4, 6, 7};

// One node of the nodal kernels: a measure that fails is stored as 0.
void nodalslot(const double J[9], double& det, double& rel, double& stiff);

}  // namespace

double reljac(const double J[9]) {
  if (!finite9(J)) return std::numeric_limits<double>::quiet_NaN();
  double s[3], moduli = 0.0;
  if (!jacspectrum(J, moduli, s)) return -big;
  const double d = s[1] > 0.0 ? s[1] * s[1] * s[1] : s[0] * s[0] * s[0];
  if (d <= 0.0 || s[2] <= 1e-6 * s[0]) return -big;
  // The sign is that of det J: an inside-out point is negative even where
  // two eigenvalues are an imaginary pair (a rotation with a reflection).
  const double v = moduli / d;
  return det3(J) < 0.0 ? -v : v;
}

double jacstiff(const double J[9]) {
  if (!finite9(J)) return std::numeric_limits<double>::quiet_NaN();
  double s[3], moduli = 0.0;
  if (!jacspectrum(J, moduli, s)) return -big;
  if (s[2] <= 0.0 || s[2] <= 1e-6 * s[0]) return -big;
  const double v = s[0] / s[2];
  return det3(J) < 0.0 ? -v : v;
}

namespace {
void nodalslot(const double J[9], double& det, double& rel, double& stiff) {
  const double r = reljac(J), s = jacstiff(J);
  det = det3(J);
  rel = r <= -big ? 0.0 : r;
  stiff = s <= -big ? 0.0 : s;
}
}  // namespace

double elcentredet(Xyz x, Xyz y, Xyz z, const hxint* list, hxint n) {
  double J[9] = {};
  P3 c[27];
  const hxint m = n == 5 ? 8 : n == 13 ? 20 : n;
  switch (n) {
    case 4:
    case 5:
    case 6:
    case 8:
    case 10:
    case 13:
    case 15:
    case 20:
    case 27: break;
    default: return 0.0;
  }
  for (hxint a = 0; a < m; ++a) c[a] = pt(x, y, z, list[a]);
  switch (n) {
    case 4: tetjac(c, J); break;  // constant
    case 5:
    case 8: hexcentrejacobian(c, J); break;
    case 6: wedgejac(c, 0.0, third, third, J); break;
    // The 10-node tetrahedron at its centroid, where all four volume
    // coordinates are 1/4 (not at the centre of a face).
    case 10: qjac(10, c, 0.25, 0.25, 0.25, J); break;
    case 15: qjac(15, c, 0.0, third, third, J); break;
    default: qjac(n, c, 0.0, 0.0, 0.0, J); break;  // 13 and 20 by the 20-node functions, 27
  }
  return det3(J);
}

void elnodelayout(hxint* list, hxint n) {
  for (int a = 0; a < 4; ++a) std::swap(list[a], list[a + 4]);
  if (n == 20 || n == 27)
    for (int a = 8; a < 12; ++a) std::swap(list[a], list[a + 4]);
  if (n == 27) std::swap(list[24], list[25]);
}

namespace {

// The determinant of J, 0 where it is within 1e-5 of the largest of its
// six products.
double centretested(const double J[9]) {
  const double p[6] = {J[0] * J[4] * J[8], J[1] * J[5] * J[6], J[2] * J[3] * J[7],
                       J[2] * J[4] * J[6], J[0] * J[5] * J[7], J[1] * J[3] * J[8]};
  const double d = p[0] + p[1] + p[2] - p[3] - p[4] - p[5];
  double most = 0.0;
  for (const double t : p) most = std::max(most, std::fabs(t));
  return std::fabs(d) <= 1e-5 * most ? 0.0 : d;
}

// The tested centre Jacobian of the solid of kind the layout list takes:
// a hexahedron on the unit cube, a wedge and a tetrahedron after their
// corner selection, the quadratic forms at their centres.
double centrejacat(Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind) {
  P3 c[27], r[27];
  double J[9] = {};
  const hxint m = std::clamp<hxint>(kind, 0, 27);
  for (hxint a = 0; a < m; ++a) c[a] = pt(x, y, z, list[a]);
  switch (kind) {
    case 8:
      // d/dxi on [-1, 1] is half of d/du on [0, 1].
      hexcentrejacobian(c, J);
      for (double& v : J) v *= 2.0;
      break;
    case 6:
      reorder(c, wedgerow(c), 6, r);
      wedgejac(r, 0.0, third, third, J);
      break;
    case 4:
      reorder(c, tetrow(c), 4, r);
      tetjac(r, J);
      break;
    case 15:
      reorder(c, wedgerow(c), 15, r);
      qjac(15, r, 0.0, third, third, J);
      break;
    case 10:
      reorder(c, tetrow(c), 10, r);
      qjac(10, r, 0.25, 0.25, 0.25, J);
      break;
    case 20:
    case 27: qjac(kind, c, 0.0, 0.0, 0.0, J); break;
    default: return 0.0;
  }
  return centretested(J);
}

// The quadratic tail of qelcentrejac: a 13-node pyramid as the 20-node
// brick it came from, a triquadratic brick of 13 or 20 distinct nodes in its
// 27-node form.
double qcentrejac(Xyz x, Xyz y, Xyz z, hxint n, hxint list[27], hxint count) {
  hxint kind = count;
  if (count == 13 || (count == 20 && n == 27)) {
    kind = n == 27 ? 27 : 20;
    for (hxint a = 0; a < kind; ++a) list[a] = a + 1;
  }
  return centrejacat(x, y, z, list, kind);
}

}  // namespace

double elcentrejac(const double x8[8], const double y8[8], const double z8[8], hxint list[8],
                   hxint& count) {
  double x[9] = {}, y[9] = {}, z[9] = {};
  std::copy(x8, x8 + 8, x + 1);
  std::copy(y8, y8 + 8, y + 1);
  std::copy(z8, z8 + 8, z + 1);
  hxint classes[27], reps[27];
  (void)elcompactpart(1, x, y, z, 8, classes, reps, list, count);
  if (count == 5)
    for (hxint a = 0; a < 8; ++a) list[a] = a + 1;
  return centrejacat(x, y, z, list, count == 5 ? 8 : count);
}

double qelcentrejac(Xyz x, Xyz y, Xyz z, hxint n, hxint list[27], hxint& count) {
  hxint classes[27], reps[27];
  (void)elcompactpart(2, x, y, z, n, classes, reps, list, count);
  return qcentrejac(x, y, z, n, list, count);
}

double qelcentrejac(const Nodexyz& xyz, const hxint merged[20], Xyz x, Xyz y, Xyz z, hxint n,
                    hxint list[27], hxint& count) {
  (void)elcompactmerge(2, xyz, merged, list, count);
  return qcentrejac(x, y, z, n, list, count);
}

void elgauss(hxint order, Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind, hxint mode,
             Gaussout& out) {
  gaussstart(out, mode);
  const int m = mode == 6 ? 1 : ruleorder(order, 5);
  if (kind == 4 || kind == 6) {
    const int nc = static_cast<int>(kind);
    P3 c[6], r[6];
    for (int a = 0; a < nc; ++a) c[a] = pt(x, y, z, list[a]);
    if (kind == 4) {
      reorder(c, tetrow(c), 4, r);
      double J[9];
      tetjac(r, J);  // the same at every point
      const Tetrule& t = tetrules[m - 1];
      for (int p = 0; p < t.n; ++p) gausspoint(J, t.p[p].w, mode, out);
      return;
    }
    reorder(c, wedgerow(c), 6, r);
    for (int i = 0; i < m; ++i)
      for (int p = 0; p < trisizes[m - 1]; ++p) {
        const Tript& q = tris[m - 1][p];
        double J[9];
        wedgejac(r, glx[m - 1][i], q.r, q.s, J);
        // The face rules' weights sum to 1, the solid's triangle to 1/2.
        gausspoint(J, glw[m - 1][i] * 0.5 * q.w, mode, out);
      }
    return;
  }
  if (kind != 8 && kind != 5) return;
  const Hexrule& r = hexrules[m - 1];
  double cx[8], cy[8], cz[8];
  for (int a = 0; a < 8; ++a) {
    cx[a] = x[list[a]];
    cy[a] = y[list[a]];
    cz[a] = z[list[a]];
  }
  const int np = r.points;
  if ((mode == 1 || mode == 6 || (mode >= 8 && mode <= 10)) && m <= 2) {
    if (m == 1) signedvolume<1>(cx, cy, cz, out);
    else signedvolume<2>(cx, cy, cz, out);
    return;
  }
  if (mode == 1 || mode == 6 || (mode >= 8 && mode <= 10)) {
    // The signed volume: every point's determinant kept and counted.
    double sum = 0.0, balance = 0.0;
    for (int p = 0; p < np; ++p) {
      double J[9];
      pointjacobian(r, p, cx, cy, cz, J);
      const double det = det3(J);
      out.values[p] = det;
      sum += r.w[p] * det;
      balance += det >= 0.0 ? 1.0 : -1.0;
    }
    out.count = np;
    out.res1 = sum;
    out.balance = balance;
    return;
  }
  for (int p = 0; p < np; ++p) {
    double J[9];
    pointjacobian(r, p, cx, cy, cz, J);
    gausspoint(J, r.w[p], mode, out);
  }
}

void eljacnodes(Xyz x, Xyz y, Xyz z, const hxint* list, double* dets, double* rels,
                double* stiffs, hxint kind) {
  const auto slot = [&](int i, const double J[9]) { nodalslot(J, dets[i], rels[i], stiffs[i]); };
  P3 c[8], r[8];
  const int nc = kind == 4 || kind == 6 ? static_cast<int>(kind) : 8;
  if (kind != 4 && kind != 5 && kind != 6 && kind != 8) return;
  for (int a = 0; a < nc; ++a) c[a] = pt(x, y, z, list[a]);
  double J[9];
  switch (kind) {
    case 8:
      for (int a = 0; a < 8; ++a) {
        hexjac(c, cube[a][0], cube[a][1], cube[a][2], J);
        slot(a, J);
      }
      break;
    case 5:
      // The base corners, then the apex (all of list positions 5-8).
      for (int a = 0; a < 4; ++a) {
        hexjac(c, cube[a][0], cube[a][1], cube[a][2], J);
        slot(a, J);
      }
      hexjac(c, 0.0, 0.0, 1.0, J);
      slot(4, J);
      break;
    case 6: {
      static constexpr double at[6][3] = {{-1, 1, 0}, {-1, 0, 1}, {-1, 0, 0},
                                          {1, 1, 0},  {1, 0, 1},  {1, 0, 0}};
      reorder(c, wedgerow(c), 6, r);
      for (int a = 0; a < 6; ++a) {
        wedgejac(r, at[a][0], at[a][1], at[a][2], J);
        slot(a, J);
      }
      break;
    }
    default:
      reorder(c, tetrow(c), 4, r);
      tetjac(r, J);
      for (int a = 0; a < 4; ++a) slot(a, J);
      break;
  }
}

void qelgauss(hxint order, Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind, hxint mode,
              Gaussout& out) {
  gaussstart(out, mode);
  P3 c[27];
  if (!qnodes(x, y, z, list, kind, c)) return;
  const int m = mode == 6 ? 1 : ruleorder(order, 5);
  double J[9];
  if (kind == 10) {
    const Tetrule& t = tetrules[m - 1];
    for (int p = 0; p < t.n; ++p) {
      qjac(kind, c, t.p[p].a, t.p[p].b, t.p[p].c, J);
      gausspoint(J, t.p[p].w, mode, out);
    }
    return;
  }
  if (kind == 15) {
    for (int i = 0; i < m; ++i)
      for (int p = 0; p < trisizes[m - 1]; ++p) {
        const Tript& q = tris[m - 1][p];
        qjac(kind, c, glx[m - 1][i], q.r, q.s, J);
        gausspoint(J, glw[m - 1][i] * 0.5 * q.w, mode, out);
      }
    return;
  }
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < m; ++j)
      for (int k = 0; k < m; ++k) {
        qjac(kind, c, glx[m - 1][k], glx[m - 1][j], glx[m - 1][i], J);
        gausspoint(J, glw[m - 1][i] * glw[m - 1][j] * glw[m - 1][k], mode, out);
      }
}

void qeljacnodes(Xyz x, Xyz y, Xyz z, const hxint* list, double* dets, double* rels,
                 double* stiffs, hxint kind) {
  P3 c[27];
  if (!qnodes(x, y, z, list, kind, c)) return;
  static constexpr double wedgeat[15][3] = {
      {-1, 1, 0},  {-1, 0, 1},  {-1, 0, 0},  {1, 1, 0}, {1, 0, 1}, {1, 0, 0}, {-1, .5, .5}, {-1, 0, .5},
      {-1, .5, 0}, {0, 1, 0},   {0, 0, 1},   {0, 0, 0}, {1, .5, .5}, {1, 0, .5}, {1, .5, 0}};
  static constexpr double pyrat[13][3] = {
      {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {0, -1, -1}, {1, 0, -1},
      {0, 1, -1},   {-1, 0, -1}, {-1, -1, 0}, {1, -1, 0},  {1, 1, 0},   {-1, 1, 0}};
  static constexpr double tetat[10][3] = {{0, 1, 0},  {0, 0, 1},  {0, 0, 0},  {1, 0, 0},
                                          {0, .5, .5}, {0, 0, .5}, {0, .5, 0}, {.5, .5, 0},
                                          {.5, 0, .5}, {.5, 0, 0}};
  const int n = static_cast<int>(kind);
  for (int i = 0; i < n; ++i) {
    const double* at = kind == 15 ? wedgeat[i] : kind == 13 ? pyrat[i] : kind == 10 ? tetat[i] : hexnat[i];
    double J[9];
    qjac(kind, c, at[0], at[1], at[2], J);
    nodalslot(J, dets[i], rels[i], stiffs[i]);
  }
}

hxint elnodalslots(Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind, hxint slots[27]) {
  static constexpr int pyr13[13] = {1, 2, 3, 4, 5, 9, 10, 11, 12, 17, 18, 19, 20};
  static constexpr int tet10[10] = {3, 2, 4, 1, 6, 9, 10, 7, 5, 8};
  P3 c[4];
  const int corners = kind == 10 || kind == 4 ? 4 : 3;
  switch (kind) {
    case 4: case 5: case 8: case 20: case 27:
      for (hxint i = 0; i < kind; ++i) slots[i] = i + 1;
      return kind;
    case 13:
      for (int i = 0; i < 13; ++i) slots[i] = pyr13[i];
      return 13;
    case 6: case 10: case 15: {
      for (int a = 0; a < corners; ++a) c[a] = pt(x, y, z, list[a]);
      const int* row = kind == 10 ? tetrow(c) : wedgerow(c);
      for (hxint i = 0; i < kind; ++i) slots[i] = row[kind == 10 ? tet10[i] - 1 : i];
      return kind;
    }
    default: return 0;
  }
}

double elminedge(Xyz x, Xyz y, Xyz z, const hxint* list, hxint code) {
  double s = 0.0, l = 0.0;
  edgerange(x, y, z, list, faceedges(code), s, l);
  return s;
}

double qminedge(Xyz x, Xyz y, Xyz z, const hxint* list, hxint code) {
  double s = 0.0, l = 0.0;
  edgerange(x, y, z, list, solidedges(code), s, l);
  return s;
}

double tetminedge(Xyz x, Xyz y, Xyz z, const hxint* list) { return qminedge(x, y, z, list, 4); }

double quadedgeratio(Xyz x, Xyz y, Xyz z, const hxint* list) {
  double side[4] = {};
  double l = -big;
  for (int k = 0; k < 4; ++k) {
    side[k] = seglen(x, y, z, list, faceedges4[k][0], faceedges4[k][1]);
    l = std::max(l, side[k]);
  }
  if (l == 0.0) return 0.0;
  // A collapsed side is no side: the shortest of those that remain.
  double s = big;
  for (const double d : side)
    if (d > 3.16e-18 * l) s = std::min(s, d);
  return l / s;
}

double eledgeratio(Xyz x, Xyz y, Xyz z, const hxint* list, hxint code) {
  double s = 0.0, l = 0.0;
  edgerange(x, y, z, list, faceedges(code), s, l);
  // A nil edge is the worst ratio, as for the solids, not below the ideal 1.
  if (l == 0.0) return 0.0;
  return l * 3.16e-18 >= s ? big : l / s;
}

double qedgeratio(Xyz x, Xyz y, Xyz z, const hxint* list, hxint code) {
  double s = 0.0, l = 0.0;
  const bool known = code == 4 || code == 5 || code == 6 || code == 10 || code == 13 || code == 15;
  edgerange(x, y, z, list, solidedges(known ? code : code > 8 ? 20 : 8), s, l);
  if (l == 0.0) return 0.0;
  return l * 3.16e-18 >= s ? big : l / s;
}

hxint facedistinct(hxint order, Xyz x, Xyz y, Xyz z, hxint n, hxint* out) {
  if (order == 1 ? n < 4 : order != 2 || n < 8) return 0;
  const auto same = [&](int a, int b) { return x[a] == x[b] && y[a] == y[b] && z[a] == z[b]; };
  if (same(1, 3) || same(2, 4)) return 0;
  // The kept corners; a quadratic face keeps with each corner after the
  // first the mid-node of the edge that leads into it, and closes its
  // circuit with the mid-node of edge 3-4 when corner 4 is corner 1, of
  // edge 4-1 otherwise.
  int kept = 0;
  hxint mids[4] = {};
  for (int c = 1; c <= 4; ++c) {
    bool fresh = true;
    for (int k = 0; k < kept && fresh; ++k) fresh = !same(static_cast<int>(out[k]), c);
    if (!fresh) continue;
    if (kept > 0) mids[kept - 1] = c + 3;
    out[kept++] = c;
  }
  if (kept < 3) return 0;
  if (order == 1) return kept;
  mids[kept - 1] = same(4, 1) ? 7 : 8;
  for (int k = 0; k < kept; ++k) out[kept + k] = mids[k];
  // Nodes of the layout that coincide leave no usable face, as for the
  // quadratic solids (mid-nodes not yet placed all lie at one point).
  for (int a = 0; a < 2 * kept; ++a)
    for (int b = a + 1; b < 2 * kept; ++b)
      if (same(static_cast<int>(out[a]), static_cast<int>(out[b]))) return 0;
  if (kept == 3) return 6;
  if (n < 9) return 8;
  out[8] = 9;
  return 9;
}

// The pieces shared with the shell and angle kernels (elemderiv.h).
void solidjac(hxint kind, const Vec3* c, double p0, double p1, double p2, double J[9]) {
  P3 q[27];
  const int n = kind == 13 ? 20 : static_cast<int>(std::clamp<hxint>(kind, 0, 27));
  for (int a = 0; a < n; ++a) q[a] = {c[a].x, c[a].y, c[a].z};
  if (kind == 8) return hexjac(q, p0, p1, p2, J);
  if (kind == 6) return wedgejac(q, p0, p1, p2, J);
  qjac(kind, q, p0, p1, p2, J);
}
double jacdet(const double J[9]) { return det3(J); }
void jacpoint(const double J[9], hxint mode, Gaussout& out) { pointvalue(J, mode, out, det3(J)); }
const double* glpoints(int m) { return glx[ruleorder(m, 5) - 1]; }
const double* glweights(int m) { return glw[ruleorder(m, 5) - 1]; }
int tripoints(int m) { return trisizes[ruleorder(m, 5) - 1]; }
void tripoint(int m, int p, double& r, double& s, double& w) {
  const Tript& t = tris[ruleorder(m, 5) - 1][p];
  r = t.r;
  s = t.s;
  w = t.w;
}
const int* wedgecornerrow(const Vec3 c[3]) {
  const P3 q[3] = {{c[0].x, c[0].y, c[0].z}, {c[1].x, c[1].y, c[1].z}, {c[2].x, c[2].y, c[2].z}};
  return wedgerow(q);
}

Qualkernels qualkernelset() {
  return {elpyramid,   qelemnodes,   elcentredet,  elnodelayout, elgauss,     qelgauss,
          eljacobian,  qeljacobian,  elminedge,    qminedge,     eledgeratio, qedgeratio,
          elfaceangles, qelcornerang, cornerdev,   elfacewarp,   qfacewarp,   qshellwarp,
          quadwarp,    facedistinct, histlabels};
}

}  // namespace hx
