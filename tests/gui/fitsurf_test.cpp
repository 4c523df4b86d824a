// The fitted surface from four boundary curves: the knot merge of opposite
// curves (the curves kept, as evaluated apart), the border of the net and
// the blend of its interior.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/curves/bspline.h"
#include "gui/tools/fitsurf.h"

namespace fitsurftest {

using namespace hx;

// A clamped cubic with the given interior knots through control points
// from f(k, n) (k = 0..n-1).
Bndcurve cubic(std::vector<double> inner, void (*f)(double, double*)) {
  Bndcurve c;
  c.knots = {0, 0, 0, 0};
  c.knots.insert(c.knots.end(), inner.begin(), inner.end());
  c.knots.insert(c.knots.end(), {1, 1, 1, 1});
  const auto n = static_cast<hxint>(c.knots.size()) - 4;
  for (hxint k = 0; k < n; ++k) {
    double p[3];
    f(static_cast<double>(k) / static_cast<double>(n - 1), p);
    c.pts.insert(c.pts.end(), p, p + 3);
  }
  return c;
}

void bottom(double u, double* p) { p[0] = 4 * u, p[1] = 0, p[2] = std::sin(3 * u); }
void right(double v, double* p) { p[0] = 4, p[1] = 3 * v, p[2] = std::sin(3.0) + v * v; }
void top(double w, double* p) { p[0] = 4 * (1 - w), p[1] = 3, p[2] = (std::sin(3.0) + 1) * (1 - w) + w; }  // back along v = 1
void left(double v, double* p) { p[0] = 0, p[1] = 3 * (1 - v), p[2] = (1 - v) * (1 - v); }  // back along u = 0

// A point of curve c at parameter u, evaluated apart.
void eval(const std::vector<double>& t, const std::vector<double>& pts, double u, double* out) {
  const auto r = static_cast<hxint>(t.size()), n = r - 4;
  bspleval(t.data(), r, nullptr, pts.data(), 3, n, &u, 1, out);
}

TEST(Fitsurf, MergeKeepsEveryBoundaryCurve) {
  const Bndcurve c[4] = {cubic({0.25, 0.5}, bottom), cubic({0.3}, right), cubic({0.5}, top), cubic({0.70000005, 0.9}, left)};
  const Fitsurf f = bndmerge(c, 3);
  // u: 0.25 from curve 1, 0.5 shared; v: 0.3 = 1 - 0.70000005 within 1e-7, 0.1 from curve 4.
  const std::vector<double> ku = {0, 0, 0, 0, 0.25, 0.5, 1, 1, 1, 1};
  EXPECT_EQ(f.ku, ku);
  ASSERT_EQ(f.mv, 10);
  EXPECT_NEAR(f.kv[4], 0.1, 1e-15);
  EXPECT_EQ(f.kv[5], 0.3);
  EXPECT_EQ(fitsurfsize(f), 4 + 10 + 10 + 3 * 6 * 6);
  const hxint m[4] = {10, 9, 9, 10};
  EXPECT_GE(bndsize(m, 3), fitsurfsize(f));
  // Each border row or column is its curve (3 and 4 reversed).
  auto row = [&](hxint j) {
    std::vector<double> p;
    for (hxint i = 1; i <= f.nu(); ++i) p.insert(p.end(), f.at(i, j), f.at(i, j) + 3);
    return p;
  };
  auto col = [&](hxint i) {
    std::vector<double> p;
    for (hxint j = 1; j <= f.nv(); ++j) p.insert(p.end(), f.at(i, j), f.at(i, j) + 3);
    return p;
  };
  for (const double u : {0.0, 0.1, 0.37, 0.5, 0.81, 1.0}) {
    double a[3], b[3];
    eval(f.ku, row(1), u, a), eval(c[0].knots, c[0].pts, u, b);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], 1e-12);
    eval(f.ku, row(f.nv()), u, a), eval(c[2].knots, c[2].pts, 1 - u, b);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], 1e-12);
    eval(f.kv, col(f.nu()), u, a), eval(c[1].knots, c[1].pts, u, b);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], 1e-6);  // curve 2's 0.3 stands for 0.29999995
    eval(f.kv, col(1), u, a), eval(c[3].knots, c[3].pts, 1 - u, b);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], 1e-6);
  }
  // The interior is 0 until blended.
  EXPECT_EQ(f.at(3, 3)[0], 0.0);
}

TEST(Fitsurf, BlendOfARectangleIsBilinear) {
  // A flat rectangle whose opposite borders have matching points: the
  // plain bilinearly blended patch of the border, here bilinear.
  const hxint nu = 5, nv = 4;
  std::vector<double> net(3 * nu * nv, 7.0);
  auto P = [&](hxint i, hxint j) { return net.data() + 3 * ((j - 1) * nu + (i - 1)); };
  auto exact = [&](hxint i, hxint j, double* p) {
    const double u = static_cast<double>(i - 1) / (nu - 1), v = static_cast<double>(j - 1) / (nv - 1);
    p[0] = 4 * u, p[1] = 3 * v, p[2] = 0.5 * u * v;
  };
  for (hxint j = 1; j <= nv; ++j)
    for (hxint i = 1; i <= nu; ++i)
      if (i == 1 || j == 1 || i == nu || j == nv) exact(i, j, P(i, j));
  std::vector<double> x(nu * nv), y(nu * nv), z(nu * nv);
  for (hxint k = 0; k < nu * nv; ++k) x[k] = net[3 * k], y[k] = net[3 * k + 1], z[k] = net[3 * k + 2];
  netblend(net.data(), nu, nv);
  gridblend(x.data(), y.data(), z.data(), nu, nv);
  for (hxint j = 2; j < nv; ++j)
    for (hxint i = 2; i < nu; ++i) {
      double e[3];
      exact(i, j, e);
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(P(i, j)[c], e[c], 1e-12) << i << "," << j;
      const hxint k = (j - 1) * nu + (i - 1);
      EXPECT_EQ(x[k], P(i, j)[0]);
      EXPECT_EQ(z[k], P(i, j)[2]);
    }
  // No interior: nothing changes.
  std::vector<double> thin(3 * 2 * 5, 1.5);
  netblend(thin.data(), 2, 5);
  for (const double v : thin) EXPECT_EQ(v, 1.5);
}

TEST(Fitsurf, NarrowPatchPullsTheBorderToItsChord) {
  // The left border (chord 4) is twice as long as the patch is wide across
  // column 2 (2): its middle point (-3, 1) is pulled halfway to the chord's
  // middle (0, 1). Every other border is no longer than its width.
  const hxint nu = 3, nv = 3;
  std::vector<double> net(27, 0.0);
  auto P = [&](hxint i, hxint j) { return net.data() + 3 * ((j - 1) * nu + (i - 1)); };
  const double pts[8][4] = {{1, 1, 0, -1}, {2, 1, 5, 0}, {3, 1, 10, 0}, {3, 2, 10, 1},
                            {3, 3, 10, 2}, {2, 3, 5, 2}, {1, 3, 0, 3}, {1, 2, -3, 1}};
  for (const auto& p : pts) {
    double* q = P(static_cast<hxint>(p[0]), static_cast<hxint>(p[1]));
    q[0] = p[2], q[1] = p[3];
  }
  netblend(net.data(), nu, nv);
  // 0.5 (-1.5) + 0.5 10 + 0.5 5 + 0.5 5 - 0.25 (0 + 10 + 0 + 10); unpulled 3.5.
  EXPECT_NEAR(P(2, 2)[0], 4.25, 1e-12);
  EXPECT_NEAR(P(2, 2)[1], 1.0, 1e-12);
}

}  // namespace fitsurftest
