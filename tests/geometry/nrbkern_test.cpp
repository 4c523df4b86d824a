// The shared B-spline kernels and the NURBS surface evaluators: spans,
// basis rows against the recursive definition, the span rule at the ends
// and over repeated knots, points and first derivatives of surfaces whose
// shape is known in closed form (a cylinder of rational quarter circles, a
// bilinear patch) and of rational patches against a direct evaluation.
#include "geometry/iges/nrbkern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/curves/bspline.h"
#include "geometry/surfaces/bspsurf.h"

namespace {

using namespace hx;

// N(a, k)(x) by its recursive definition (half-open supports, 0/0 = 0).
double coxdeboor(const std::vector<double>& t, hxint a, hxint k, double x) {
  auto T = [&](hxint j) { return t[static_cast<std::size_t>(j - 1)]; };
  if (k == 1) return T(a) <= x && x < T(a + 1) ? 1.0 : 0.0;
  double r = 0.0;
  if (T(a + k - 1) > T(a)) r += (x - T(a)) / (T(a + k - 1) - T(a)) * coxdeboor(t, a, k - 1, x);
  if (T(a + k) > T(a + 1)) r += (T(a + k) - x) / (T(a + k) - T(a + 1)) * coxdeboor(t, a + 1, k - 1, x);
  return r;
}

// A surface and its evaluation block.
struct Surf {
  Nrbsize s;
  std::vector<double> tu, tv, w, p;  // p: x, y, z of each point, u fastest
  std::vector<double> block, scratch;
  void build() {
    block.assign(static_cast<std::size_t>(nrbblockwords(s)), -7.0);
    std::size_t o = 0;
    for (const auto* run : {&tu, &tv, &w, &p})
      for (const double x : *run) block[o++] = x;
    nrbderivnet(block.data(), s);
    scratch.assign(static_cast<std::size_t>(nrbscratchwords(s)), 0.0);
  }
  Nrbpt eval(double u, double v, hxint cu = -1, hxint cv = -1) {
    Nrbpt r;
    nrbevalblk(u, v, s, block.data(), scratch.data(), cu, cv, r);
    return r;
  }
  // The point by the definition, every control point summed.
  void direct(double u, double v, double q[3]) const {
    double sx = 0, sy = 0, sz = 0, sw = 0;
    for (hxint b = 1; b <= s.nv; ++b)
      for (hxint a = 1; a <= s.nu; ++a) {
        const std::size_t j = static_cast<std::size_t>(a - 1 + s.nu * (b - 1));
        const double f = coxdeboor(tu, a, s.ku, u) * coxdeboor(tv, b, s.kv, v) * (s.poly ? 1.0 : w[j]);
        sx += f * p[3 * j], sy += f * p[3 * j + 1], sz += f * p[3 * j + 2], sw += f;
      }
    q[0] = sx / sw, q[1] = sy / sw, q[2] = sz / sw;
  }
};

TEST(Knotspan, BisectionOverTheKnots) {
  const std::vector<double> t{0, 0, 0, 1, 2, 3, 3, 3};
  struct Case { hxint lo, hi; double x; hxint span; };
  const Case cases[] = {{1, 6, 0.0, 3}, {1, 6, 1.0, 4}, {1, 6, 2.5, 5}, {1, 6, 3.0, 5},
                        {1, 6, 0.5, 3}, {1, 6, 1.999, 4}, {1, 6, -4.0, 1}, {1, 6, 9.0, 5},
                        {3, 6, -1.0, 3}, {4, 5, 2.9, 4}, {2, 2, 7.0, 2}};
  for (const Case& c : cases) EXPECT_EQ(knotspan(t.data(), c.lo, c.hi, c.x), c.span) << c.x;
}

TEST(Bspbasis, RowsAreTheRecursiveDefinition) {
  // The quoted row: k = 3, x = 0.5 in span 3; the word behind it cleared.
  const std::vector<double> t{0, 0, 0, 1, 2, 3, 3, 3};
  double b[5] = {9, 9, 9, 9, 9};
  bspbasis(b, t.data(), 0.5, 3, 3, 8);
  EXPECT_DOUBLE_EQ(b[0], 0.25);
  EXPECT_DOUBLE_EQ(b[1], 0.625);
  EXPECT_DOUBLE_EQ(b[2], 0.125);
  EXPECT_EQ(b[3], 0.0);
  bspbasis(b, t.data(), 2.5, 4, 1, 8);
  EXPECT_EQ(b[0], 1.0);
  // Clamped, uniform and repeated interior knots, every order they allow.
  const std::vector<std::vector<double>> knots{
      {0, 0, 0, 0, 1, 2, 3, 3, 3, 3}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
      {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1}, {0, 0, 0, 0.25, 0.25, 0.7, 1, 1, 1}};
  for (const auto& kv : knots) {
    const hxint m = static_cast<hxint>(kv.size());
    for (hxint k = 1; k <= 4; ++k)
      for (hxint i = k; i <= m - k; ++i) {
        if (!(kv[static_cast<std::size_t>(i)] > kv[static_cast<std::size_t>(i - 1)])) continue;
        for (const double f : {0.0, 0.3, 0.77}) {
          const double x = kv[static_cast<std::size_t>(i - 1)] +
                           f * (kv[static_cast<std::size_t>(i)] - kv[static_cast<std::size_t>(i - 1)]);
          double row[6];
          bspbasis(row, kv.data(), x, i, k, m);
          double sum = 0.0;
          for (hxint c = 1; c <= k; ++c) {
            EXPECT_NEAR(row[c - 1], coxdeboor(kv, i - k + c, k, x), 1e-14) << k << " " << i << " " << x;
            sum += row[c - 1];
          }
          if (i >= 4 && i <= m - 4) {
            EXPECT_NEAR(sum, 1.0, 1e-14);  // inside the full-order domain
          }
        }
      }
  }
}

TEST(Bspbasis, DerivativesOfTheCubicBernsteinBasis) {
  // One span of clamped cubic knots: the Bernstein polynomials.
  const std::vector<double> k{0, 0, 0, 0, 1, 1, 1, 1};
  for (const double t : {0.0, 0.2, 0.5, 0.9}) {
    std::vector<std::vector<double>> d;
    bspbasis(k, 4, 3, t, 3, d);
    const double s = 1.0 - t;
    const double v[4] = {s * s * s, 3 * t * s * s, 3 * t * t * s, t * t * t};
    const double d1[4] = {-3 * s * s, 3 * s * s - 6 * t * s, 6 * t * s - 3 * t * t, 3 * t * t};
    const double d2[4] = {6 * s, -12 * s + 6 * t, 6 * s - 12 * t, 6 * t};
    const double d3[4] = {-6, 18, -18, 6};
    for (std::size_t j = 0; j < 4; ++j) {
      EXPECT_NEAR(d[0][j], v[j], 1e-15);
      EXPECT_NEAR(d[1][j], d1[j], 1e-14);
      EXPECT_NEAR(d[2][j], d2[j], 1e-13);
      EXPECT_NEAR(d[3][j], d3[j], 1e-12);
    }
  }
}

TEST(Nrbspan, NonEmptySpansOverTheControlPoints) {
  // k = 3, n = 6: clamped with a double interior knot.
  const std::vector<double> a{0, 0, 0, 1, 2, 2, 4, 4, 4};
  // Uniform (unclamped): the control range is t(3) .. t(7) = 2 .. 6.
  const std::vector<double> b{0, 1, 2, 3, 4, 5, 6, 7, 8};
  // The end knot repeated once more than the order: n = 6 with the last
  // function identically 0, its span empty.
  const std::vector<double> c{0, 0, 0, 1, 2, 3, 3, 3, 3};
  struct Case { const std::vector<double>* t; double x; hxint cache, span; };
  const Case cases[] = {
      {&a, 0.0, -1, 3},  {&a, 0.5, -1, 3}, {&a, 1.0, -1, 4}, {&a, 2.0, -1, 6},  // 5 is empty
      {&a, 3.9, -1, 6},  {&a, 4.0, -1, 6}, {&a, 7.0, -1, 6}, {&a, -3.0, -1, 3},  // the ends extended
      {&a, 1.5, 4, 4},   {&a, 1.5, 3, 4},  {&a, 1.5, 999, 4}, {&a, 1.5, -50, 4},  // caches
      {&a, 2.0, 5, 6},   {&a, 4.0, 6, 6},                                       // empty or ended
      {&b, 2.0, -1, 3},  {&b, 6.0, -1, 6}, {&b, 0.5, -1, 3}, {&b, 8.0, -1, 6},
      {&c, 3.0, -1, 5},  {&c, 2.5, 6, 5},  {&c, 0.0, -1, 3}};
  for (const Case& q : cases) EXPECT_EQ(nrbspan(q.t->data(), 3, 6, q.x, q.cache), q.span) << q.x;
}

TEST(Nrbsize, OrdersCountsAndBlockLayout) {
  EXPECT_TRUE(nrbsizeok({4, 3, 5, 4, false}));
  EXPECT_TRUE(nrbsizeok({1, 199, 1, 199, true}));
  EXPECT_FALSE(nrbsizeok({0, 3, 5, 4, false}));
  EXPECT_FALSE(nrbsizeok({4, 200, 5, 300, false}));
  EXPECT_FALSE(nrbsizeok({4, 3, 3, 4, false}));  // fewer points than the order
  EXPECT_FALSE(nrbsizeok({2, 2, 3000000000, 3000000000, false}));  // 12 F words overflow
  const Nrbsize s{4, 3, 5, 4, false};
  // nk = 9 + 7, F = 20.
  EXPECT_EQ(nrbknotcount(s), 16);
  EXPECT_EQ(nrbblockwords(s), 256);
  EXPECT_EQ(nrbblockwords({4, 3, 5, 4, true}), 216);
  EXPECT_EQ(nrbscratchwords(s), 18);
  EXPECT_EQ(nrbnetoffset(s, Nrbnet::dxu), 96);
  EXPECT_EQ(nrbnetoffset(s, Nrbnet::dzv), 196);
  EXPECT_EQ(nrbnetoffset(s, Nrbnet::dwv), 236);
}

// A cylinder of radius 1 and height 2: u a rational quadratic quarter
// circle, v a straight line.
Surf cylinder() {
  Surf c;
  c.s = {3, 2, 3, 2, false};
  c.tu = {0, 0, 0, 1, 1, 1};
  c.tv = {0, 0, 1, 1};
  const double h = std::sqrt(0.5);
  c.w = {1, h, 1, 1, h, 1};
  c.p = {1, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 2, 1, 1, 2, 0, 1, 2};
  c.build();
  return c;
}

TEST(Nrbeval, CylinderOfQuarterCircles) {
  Surf c = cylinder();
  const double h = std::sqrt(0.5);
  for (const double u : {0.0, 0.1, 0.5, 0.73, 1.0})
    for (const double v : {0.0, 0.4, 1.0}) {
      const Nrbpt r = c.eval(u, v);
      EXPECT_NEAR(r.x * r.x + r.y * r.y, 1.0, 1e-15) << u;
      EXPECT_NEAR(r.z, 2.0 * v, 1e-15);
      // The circle in closed form: x = (s^2 + 2 h u s) / D, y = (2 h u s
      // + u^2) / D, D = s^2 + 2 h u s + u^2, s = 1 - u.
      const double s = 1.0 - u, d = s * s + 2 * h * u * s + u * u;
      const double xn = s * s + 2 * h * u * s, yn = 2 * h * u * s + u * u;
      const double dd = -2 * s + 2 * h * (s - u) + 2 * u;
      const double xd = -2 * s + 2 * h * (s - u), yd = 2 * h * (s - u) + 2 * u;
      EXPECT_NEAR(r.x, xn / d, 1e-15);
      EXPECT_NEAR(r.y, yn / d, 1e-15);
      EXPECT_NEAR(r.xu, (xd * d - xn * dd) / (d * d), 1e-14);
      EXPECT_NEAR(r.yu, (yd * d - yn * dd) / (d * d), 1e-14);
      EXPECT_NEAR(r.zu, 0.0, 1e-15);
      // Tangent to the circle; at the ends 2 w1 / w0 |P1 - P0| = sqrt 2 long.
      EXPECT_NEAR(r.x * r.xu + r.y * r.yu, 0.0, 1e-14);
      if (u == 0.0 || u == 1.0) {
        EXPECT_NEAR(std::hypot(r.xu, r.yu), std::sqrt(2.0), 1e-14);
      }
      EXPECT_NEAR(r.xv, 0.0, 1e-15);
      EXPECT_NEAR(r.yv, 0.0, 1e-15);
      EXPECT_NEAR(r.zv, 2.0, 1e-15);
    }
}

TEST(Nrbeval, BilinearPatchAndItsExtension) {
  Surf b;
  b.s = {2, 2, 2, 2, false};
  b.tu = {0, 0, 1, 1};
  b.tv = {0, 0, 2, 2};
  b.w = {1, 1, 1, 1};
  const double P[4][3] = {{0, 0, 0}, {3, 0, 1}, {0, 2, -1}, {4, 5, 2}};  // (1,1) (2,1) (1,2) (2,2)
  for (const auto& q : P) b.p.insert(b.p.end(), q, q + 3);
  b.build();
  // Outside the range the one polynomial piece goes on: the same formula.
  for (const double u : {0.0, 0.25, 1.0, -0.5, 1.5})
    for (const double v : {0.0, 0.6, 2.0, 3.0}) {
      const double t = v / 2.0;
      const Nrbpt r = b.eval(u, v);
      const double got[3][3] = {{r.x, r.xu, r.xv}, {r.y, r.yu, r.yv}, {r.z, r.zu, r.zv}};
      for (int j = 0; j < 3; ++j) {
        const double pt = (1 - u) * (1 - t) * P[0][j] + u * (1 - t) * P[1][j] + (1 - u) * t * P[2][j] +
                          u * t * P[3][j];
        const double du = (1 - t) * (P[1][j] - P[0][j]) + t * (P[3][j] - P[2][j]);
        const double dv = 0.5 * ((1 - u) * (P[2][j] - P[0][j]) + u * (P[3][j] - P[1][j]));
        EXPECT_NEAR(got[j][0], pt, 1e-14) << u << " " << v;
        EXPECT_NEAR(got[j][1], du, 1e-14) << u << " " << v;
        EXPECT_NEAR(got[j][2], dv, 1e-14) << u << " " << v;
      }
    }
}

// A rational patch, cubic in u with interior knots of multiplicity 2 and
// ku - 1 = 3 (continuous), quadratic in v with one of multiplicity kv
// (a jump, the span on its right taken there); uneven weights unless
// wconst is given.
Surf patch(bool poly, double wconst) {
  Surf r;
  r.s = {4, 3, 9, 6, poly};
  r.tu = {0, 0, 0, 0, 0.3, 0.3, 0.6, 0.6, 0.6, 1, 1, 1, 1};
  r.tv = {0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1};
  for (hxint b = 1; b <= r.s.nv; ++b)
    for (hxint a = 1; a <= r.s.nu; ++a) {
      const double x = static_cast<double>(a), y = static_cast<double>(b);
      r.w.push_back(wconst > 0.0 ? wconst : 0.5 + 0.1 * static_cast<double>((a * 3 + b * 5) % 7));
      r.p.insert(r.p.end(), {x, y, std::sin(x) * std::cos(0.7 * y) + 0.1 * x * y});
    }
  r.build();
  return r;
}

TEST(Nrbeval, RationalPatchAgainstTheDefinition) {
  Surf r = patch(false, 0.0);
  ASSERT_TRUE(nrbdataok(r.block.data(), r.s));
  const double e = 1e-6;
  for (const double u : {0.0, 0.1, 0.3, 0.45, 0.6, 0.8, 0.999})
    for (const double v : {0.0, 0.2, 0.5, 0.7, 0.99}) {
      const Nrbpt q = r.eval(u, v);
      double p[3], pu[3], pv[3];
      r.direct(u, v, p);
      EXPECT_NEAR(q.x, p[0], 1e-13);
      EXPECT_NEAR(q.y, p[1], 1e-13);
      EXPECT_NEAR(q.z, p[2], 1e-13);
      // One-sided differences on the right: at a knot the span on the
      // right is the one evaluated.
      r.direct(u + e, v, pu);
      r.direct(u, v + e, pv);
      EXPECT_NEAR(q.xu, (pu[0] - p[0]) / e, 1e-4 * (1 + std::fabs(q.xu))) << u << " " << v;
      EXPECT_NEAR(q.yu, (pu[1] - p[1]) / e, 1e-4 * (1 + std::fabs(q.yu))) << u << " " << v;
      EXPECT_NEAR(q.zu, (pu[2] - p[2]) / e, 1e-4 * (1 + std::fabs(q.zu))) << u << " " << v;
      EXPECT_NEAR(q.xv, (pv[0] - p[0]) / e, 1e-4 * (1 + std::fabs(q.xv))) << u << " " << v;
      EXPECT_NEAR(q.yv, (pv[1] - p[1]) / e, 1e-4 * (1 + std::fabs(q.yv))) << u << " " << v;
      EXPECT_NEAR(q.zv, (pv[2] - p[2]) / e, 1e-4 * (1 + std::fabs(q.zv))) << u << " " << v;
    }
}

TEST(Nrbeval, ClampedEndsLieOnTheBoundaryCurves) {
  Surf r = patch(false, 0.0);
  const hxint nu = r.s.nu, nv = r.s.nv;
  for (const double v : {0.0, 0.25, 0.5, 0.8}) {
    // u = 1, the end knot: the curve of the last column of control points.
    double cx = 0, cy = 0, cz = 0, cw = 0;
    for (hxint b = 1; b <= nv; ++b) {
      const std::size_t j = static_cast<std::size_t>(nu - 1 + nu * (b - 1));
      const double f = coxdeboor(r.tv, b, 3, v) * r.w[j];
      cx += f * r.p[3 * j], cy += f * r.p[3 * j + 1], cz += f * r.p[3 * j + 2], cw += f;
    }
    const Nrbpt q = r.eval(1.0, v);
    EXPECT_NEAR(q.x, cx / cw, 1e-13);
    EXPECT_NEAR(q.y, cy / cw, 1e-13);
    EXPECT_NEAR(q.z, cz / cw, 1e-13);
    EXPECT_TRUE(std::isfinite(q.xu) && std::isfinite(q.xv));
  }
  // The corner (1, 1) is the last control point exactly.
  const Nrbpt q = r.eval(1.0, 1.0);
  const std::size_t last = static_cast<std::size_t>(3 * (nu * nv - 1));
  EXPECT_NEAR(q.x, r.p[last], 1e-14);
  EXPECT_NEAR(q.y, r.p[last + 1], 1e-14);
  EXPECT_NEAR(q.z, r.p[last + 2], 1e-14);
}

TEST(Nrbeval, EqualWeightsAndThePolynomialFlag) {
  // All weights 1, rational; the same flagged polynomial; and flagged
  // polynomial with weights of 2, which are taken as 1.
  Surf one = patch(false, 1.0), poly = patch(true, 1.0), two = patch(true, 2.0);
  for (const double u : {0.0, 0.31, 0.6, 1.0})
    for (const double v : {0.0, 0.5, 0.77, 1.0}) {
      const Nrbpt a = one.eval(u, v), b = poly.eval(u, v), c = two.eval(u, v);
      double p[3];
      poly.direct(u == 1.0 ? 0.9999999999999 : u, v == 1.0 ? 0.9999999999999 : v, p);
      EXPECT_NEAR(b.z, p[2], 1e-11);
      const double ga[9] = {a.x, a.y, a.z, a.xu, a.xv, a.yu, a.yv, a.zu, a.zv};
      const double gb[9] = {b.x, b.y, b.z, b.xu, b.xv, b.yu, b.yv, b.zu, b.zv};
      const double gc[9] = {c.x, c.y, c.z, c.xu, c.xv, c.yu, c.yv, c.zu, c.zv};
      for (int j = 0; j < 9; ++j) {
        EXPECT_NEAR(ga[j], gb[j], 1e-12 * (1 + std::fabs(gb[j]))) << j;
        EXPECT_EQ(gc[j], gb[j]) << j;
      }
    }
}

TEST(Nrbderivnet, ZeroOverAKnotOfFullMultiplicity) {
  // u knots with 0.5 of multiplicity ku = 3: the net entry across it has
  // t(a + 2) = t(a) and is 0; with multiplicity ku - 1 = 2 it is not.
  for (const int mult : {3, 2}) {
    Surf r;
    r.tu = mult == 3 ? std::vector<double>{0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1}
                     : std::vector<double>{0, 0, 0, 0.5, 0.5, 1, 1, 1};
    const hxint nu = static_cast<hxint>(r.tu.size()) - 3;
    r.s = {3, 2, nu, 2, false};
    r.tv = {0, 0, 1, 1};
    for (hxint b = 1; b <= 2; ++b)
      for (hxint a = 1; a <= nu; ++a) {
        r.w.push_back(1.0 + 0.5 * static_cast<double>(a % 2));
        r.p.insert(r.p.end(), {static_cast<double>(a * a), static_cast<double>(b), 1.0});
      }
    r.build();
    const Nrbview v = nrbviewof(r.block.data(), r.s);
    for (hxint b = 0; b < 2; ++b) {
      EXPECT_EQ(v.net(Nrbnet::dxu)[b * nu], 0.0);  // the first entry of each row
      EXPECT_EQ(v.net(Nrbnet::dwu)[b * nu], 0.0);
      // Entry a = 4: t(a + ku - 1) - t(a) = t(6) - t(4).
      const double d = r.tu[5] - r.tu[3];
      const std::size_t j = static_cast<std::size_t>(3 + b * nu), i = j - 1;
      const double want = d == 0.0 ? 0.0 : 2.0 * (r.p[3 * j] * r.w[j] - r.p[3 * i] * r.w[i]) / d;
      EXPECT_EQ(mult == 3, d == 0.0);
      EXPECT_DOUBLE_EQ(v.net(Nrbnet::dxu)[j], want);
      EXPECT_DOUBLE_EQ(v.net(Nrbnet::dwu)[j], d == 0.0 ? 0.0 : 2.0 * (r.w[j] - r.w[i]) / d);
    }
    // At the knot the derivative is the right-hand one.
    double p[3], q[3];
    r.direct(0.5, 0.3, p);
    r.direct(0.5 + 1e-7, 0.3, q);
    EXPECT_NEAR(r.eval(0.5, 0.3).xu, (q[0] - p[0]) / 1e-7, 1e-4 * std::fabs((q[0] - p[0]) / 1e-7));
  }
}

TEST(Nrbeval, OrderOneAndTheSpanCaches) {
  // Order 1 in u: a piecewise constant surface, no u derivative.
  Surf r;
  r.s = {1, 2, 3, 2, false};
  r.tu = {0, 1, 2, 3};
  r.tv = {0, 0, 1, 1};
  r.w = {1, 2, 1, 1, 2, 1};
  r.p = {0, 0, 0, 5, 0, 0, 9, 0, 0, 0, 1, 4, 5, 1, 4, 9, 1, 4};
  r.build();
  for (const double u : {0.5, 1.5, 2.5, 3.0}) {
    const Nrbpt q = r.eval(u, 0.25);
    EXPECT_DOUBLE_EQ(q.x, u < 1 ? 0.0 : u < 2 ? 5.0 : 9.0);
    EXPECT_DOUBLE_EQ(q.z, 1.0);
    EXPECT_EQ(q.xu, 0.0);
    EXPECT_EQ(q.zu, 0.0);
    EXPECT_DOUBLE_EQ(q.zv, 4.0);
  }
  // Whatever the caches hold, the result is the same; they come back as
  // the spans used.
  Surf c = patch(false, 0.0);
  const Nrbpt base = c.eval(0.45, 0.7);
  for (const hxint guess : {-1, 1, 4, 5, 7, 8, 40}) {
    hxint cu = guess, cv = guess;
    Nrbpt q;
    nrbevalblk(0.45, 0.7, c.s, c.block.data(), c.scratch.data(), cu, cv, q);
    EXPECT_EQ(q.x, base.x);
    EXPECT_EQ(q.zu, base.zu);
    EXPECT_EQ(q.zv, base.zv);
    EXPECT_EQ(cu, 6);  // t(6) = 0.3 <= 0.45 < t(7) = 0.6
    EXPECT_EQ(cv, 6);  // t(6) = 0.5 <= 0.7 < t(7) = 1
  }
}

TEST(Nrbdataok, KnotsAndWeightsAKernelCanUse) {
  Surf r = patch(false, 0.0);
  EXPECT_TRUE(nrbdataok(r.block.data(), r.s));
  std::vector<double> bad = r.block;
  bad[5] = 0.1;  // u knots 0.3 then 0.1: decreasing
  EXPECT_FALSE(nrbdataok(bad.data(), r.s));
  bad = r.block;
  bad[static_cast<std::size_t>(nrbknotcount(r.s) + 7)] = 0.0;  // a weight of 0
  EXPECT_FALSE(nrbdataok(bad.data(), r.s));
  Nrbsize p = r.s;
  p.poly = true;  // the weights are not used
  EXPECT_TRUE(nrbdataok(bad.data(), p));
  bad = r.block;
  for (std::size_t j = 0; j < 12; ++j) bad[j] = 0.5;  // a u domain of no length
  EXPECT_FALSE(nrbdataok(bad.data(), r.s));
}

}  // namespace
