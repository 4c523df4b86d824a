// The B-spline kernels: spans, basis values, evaluation of polynomial and
// rational curves, knot insertion that keeps the curve, the pair sampling.
#include "geometry/curves/bspline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace hx;

// A clamped cubic of 5 control points with one interior knot.
const std::vector<double> knots = {0, 0, 0, 0, 0.4, 1, 1, 1, 1};
const std::vector<double> cps = {0, 0, 0, 1, 2, 0, 2, -1, 1, 4, 3, 0, 5, 0, 2};

TEST(Bspline, SpansAndBasis) {
  const double* t = knots.data();
  EXPECT_EQ(bsplspan(t, 9, 5, -1.0), 4);
  EXPECT_EQ(bsplspan(t, 9, 5, 0.0), 4);
  EXPECT_EQ(bsplspan(t, 9, 5, 0.4), 5);  // an interior knot starts its span
  EXPECT_EQ(bsplspan(t, 9, 5, 1.0), 5);
  double b[5];
  const double w0[1] = {0.0};
  EXPECT_EQ(bsplbasis(t, 9, w0, 5, 0.7, 1, b), 5);
  double s = 0.0;
  for (const double v : b) s += v;
  EXPECT_NEAR(s, 1.0, 1e-15);
  EXPECT_EQ(b[0], 0.0);
}

TEST(Bspline, EndsInterpolateAndEqualWeightsChangeNothing) {
  const std::vector<double> par = {0.0, 0.2, 0.4, 0.7, 1.0};
  std::vector<double> out(15), rout(15);
  bspleval(knots.data(), 9, nullptr, cps.data(), 3, 5, par.data(), 5, out.data());
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[12], 5.0);
  EXPECT_EQ(out[14], 2.0);
  const std::vector<double> w(5, 2.5);
  bspleval(knots.data(), 9, w.data(), cps.data(), 3, 5, par.data(), 5, rout.data());
  for (int i = 0; i < 15; ++i) EXPECT_NEAR(rout[i], out[i], 1e-14) << i;
  // The selected evaluation writes only the chosen entries.
  std::vector<double> x(5, 9.0), y(5, 9.0), z(5, 9.0);
  const char sel[5] = {0, 4, 0, 4, 0};
  bsplevalsel(knots.data(), 9, cps.data(), w.data(), 5, sel, 4, par.data(), x.data(), y.data(),
              z.data(), 5);
  EXPECT_EQ(x[0], 9.0);
  EXPECT_NEAR(x[1], out[3], 1e-14);
  EXPECT_NEAR(z[3], out[11], 1e-14);
}

TEST(Bspline, KnotInsertionKeepsTheCurve) {
  std::vector<double> t = knots, p = cps;
  hxint r = 9, n = 5;
  std::vector<double> par;
  for (int i = 0; i <= 20; ++i) par.push_back(i / 20.0);
  std::vector<double> before(3 * par.size()), after(3 * par.size());
  bspleval(t.data(), r, nullptr, p.data(), 3, n, par.data(), 21, before.data());
  ASSERT_EQ(bsplknotins(t, r, p, 3, n, 0.7), 0);
  ASSERT_EQ(bsplknotins(t, r, p, 3, n, 0.4), 0);  // the existing knot twice now
  EXPECT_EQ(r, 11);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(t[4], 0.4);
  EXPECT_EQ(t[5], 0.4);
  bspleval(t.data(), r, nullptr, p.data(), 3, n, par.data(), 21, after.data());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i], before[i], 1e-14) << i;
  EXPECT_EQ(bsplknotins(t, r, p, 3, n, 0.0), 1);
  EXPECT_EQ(bsplknotins(t, r, p, 3, n, 1.0), 1);
  EXPECT_EQ(r, 11);
  // Strided control points, every second point of a net's row, give the
  // points of the contiguous insertion and leave the others alone.
  std::vector<double> t1 = knots, p1 = cps, t2 = knots, net(2 * 3 * 6, 7.0);
  hxint r1 = 9, n1 = 5, r2 = 9, n2 = 5;
  ASSERT_EQ(bsplknotins(t1, r1, p1, 3, n1, 0.7), 0);
  for (int j = 0; j < 5; ++j)
    for (int c = 0; c < 3; ++c) net[static_cast<std::size_t>(6 * j + c)] = cps[static_cast<std::size_t>(3 * j + c)];
  ASSERT_EQ(bsplknotinss(t2, r2, net.data(), 3, n2, 2, 0.7), 0);
  EXPECT_EQ(t2, t1);
  for (int j = 0; j < 6; ++j)
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(net[static_cast<std::size_t>(6 * j + c)], p1[static_cast<std::size_t>(3 * j + c)]) << j;
      EXPECT_EQ(net[static_cast<std::size_t>(6 * j + 3 + c)], 7.0) << j;
    }
}

TEST(Bspline, PairSamplingEndsAtExactlyOne) {
  std::vector<double> par(7), a(21), b(21);
  bsplsamplepair(knots.data(), 9, cps.data(), cps.data(), 5, par.data(), a.data(), b.data(), 7);
  EXPECT_EQ(par[0], 0.0);
  EXPECT_EQ(par[6], 1.0);
  EXPECT_EQ(a[18], 5.0);
  EXPECT_EQ(b[20], 2.0);
  std::vector<double> mat(9 * 5);
  bsplbasismat(knots.data(), 9, nullptr, 5, par.data(), 7, 2, mat.data());
  for (int i = 0; i < 7; ++i) {
    double s = 0.0;
    for (int j = 0; j < 5; ++j) s += mat[static_cast<std::size_t>(j * 9 + i)];
    EXPECT_NEAR(s, 1.0, 1e-15) << i;
  }
}

}  // namespace

namespace bsplbasistest {

using namespace hx;

// The basis against values computed apart: the Bernstein polynomials of a
// single cubic span, the ends of a clamped vector, a double interior knot.
TEST(Bsplbasis, AgainstBernsteinAndRepeatedKnots) {
  const double t4[8] = {0, 0, 0, 0, 1, 1, 1, 1}, w0[1] = {0.0};
  for (const double u : {0.0, 0.3, 0.75, 1.0}) {
    double b[4];
    const hxint span = bsplbasis(t4, 8, w0, 4, u, 1, b);
    EXPECT_EQ(span, 4);
    const double v = 1.0 - u;
    const double want[4] = {v * v * v, 3 * u * v * v, 3 * u * u * v, u * u * u};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[i], want[i], 1e-15) << u;
  }
  const double t[10] = {0, 0, 0, 0, 0.5, 0.5, 1, 1, 1, 1};
  double b[12];
  // At the clamped ends the first and the last function are 1 (span k and n).
  EXPECT_EQ(bsplbasis(t, 10, w0, 6, 0.0, 2, b), 4);
  EXPECT_EQ(b[0], 1.0);
  EXPECT_EQ(b[2], 0.0);  // B(2) at stride 2
  EXPECT_EQ(bsplbasis(t, 10, w0, 6, 1.0, 1, b), 6);
  EXPECT_EQ(b[5], 1.0);
  for (const double u : {0.25, 0.5, 0.8}) {
    bsplbasis(t, 10, w0, 6, u, 1, b);
    double s = 0.0;
    for (int i = 0; i < 6; ++i) {
      EXPECT_TRUE(std::isfinite(b[i])) << u;
      s += b[i];
    }
    EXPECT_NEAR(s, 1.0, 1e-15) << u;
  }
  // At the double knot the curve interpolates control point 3 (degree 3,
  // multiplicity 2: continuity C1, basis (0, 0, 0.5, 0.5, 0, 0)).
  bsplbasis(t, 10, w0, 6, 0.5, 1, b);
  EXPECT_NEAR(b[2], 0.5, 1e-15);
  EXPECT_NEAR(b[3], 0.5, 1e-15);
}

}  // namespace bsplbasistest
