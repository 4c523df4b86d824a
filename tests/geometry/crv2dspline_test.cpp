// The smooth 2D curve segments typed at the terminal, "csp2" and "fws2":
// their end conditions, the points they keep, their forms and how they join
// the curve, read back from the curve table.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/splines.h"
#include "geometry/curves2d/crv2dcmd.h"
#include "tests/geometry/crv2drun.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
constexpr double pi = std::numbers::pi;

struct Splines2d : crv2dtest::Crv2drun {
  static hxint nseg(hxint c) { return lddescword(c, lddesc::nseg); }
  static hxint npts(hxint c) { return lddescword(c, lddesc::npts); }
  // The point (x, y, z) and its derivative of the type 12 spline that is
  // segment k of curve c, at t.
  static void at(hxint c, hxint k, double t, double* q, double* dq) {
    const hxint n = static_cast<hxint>(form(c, k, 23));
    std::vector<double> w(static_cast<std::size_t>(7 * n));
    for (hxint j = 0; j < 7 * n; ++j) w[j] = form(c, k, 24 + j);
    Splinterval iv;
    splintderiv(iv, w.data() + 3 * n, w.data(), w.data() + 4 * n, n, t, q, dq);
  }
  static double tlen(hxint c, hxint w) { return std::hypot(ext(c, w), ext(c, w + 1)); }
};

TEST_F(Splines2d, NaturalSplineThroughThreePoints) {
  run("ld 1\ncsp2 00 0 0 1 1 2 0 ;");
  ASSERT_EQ(nseg(1), 1);
  EXPECT_EQ(type(1, 1), 12);
  const double words[] = {0, 0, 0, 1e30, 1e30, 0, 0, 0, 1e30, 1e30, 3};
  for (hxint k = 0; k < 11; ++k) EXPECT_EQ(form(1, 1, 13 + k), words[k]) << 13 + k;
  // Points (x, 0, z), then t = 0, 0.5, 1.
  EXPECT_EQ(form(1, 1, 24 + 3), 1.0);
  EXPECT_EQ(form(1, 1, 24 + 4), 0.0);
  EXPECT_EQ(form(1, 1, 24 + 5), 1.0);
  EXPECT_EQ(form(1, 1, 24 + 10), 0.5);
  EXPECT_EQ(form(1, 1, 24 + 11), 1.0);
  // One sample a point, every sample a parameter; the natural ends have
  // zero second derivatives.
  EXPECT_EQ(crv2dseg(1, 1).npts, npts(1));
  EXPECT_GT(npts(1), 9);
  EXPECT_EQ(form(1, 1, 24 + 12), 0.0);
  EXPECT_EQ(form(1, 1, 24 + 20), 0.0);
  EXPECT_EQ(px(1, npts(1)), 2.0);
  // The tangents are unit directions of travel, the 1e30 only in the form.
  EXPECT_NEAR(tlen(1, ldext::t0x), 1.0, 1e-12);
  // The natural spline leaves along (2, 3) and arrives along (2, -3).
  EXPECT_NEAR(ext(1, ldext::t0x), 2.0 / std::sqrt(13.0), 1e-3);
  EXPECT_NEAR(ext(1, ldext::t1z), -3.0 / std::sqrt(13.0), 1e-3);
  EXPECT_EQ(ext(1, ldext::p0x), 0.0);
  EXPECT_EQ(ext(1, ldext::p1x), 2.0);
  EXPECT_EQ(ext(1, ldext::xmax), 2.0);
  EXPECT_EQ(ext(1, ldext::zmax), 1.0);
}

TEST_F(Splines2d, GivenAndContinuedEnds) {
  // Given directions are derivatives along the chord length: times S.
  run("ld 1\ncsp2 11 1 0 1 0 0 0 1 1 2 0 ;");
  const double S = 2.0 * std::sqrt(2.0);
  EXPECT_DOUBLE_EQ(form(1, 1, 16), S);
  EXPECT_EQ(form(1, 1, 17), 0.0);
  EXPECT_DOUBLE_EQ(form(1, 1, 21), S);
  double q[3], dq[3];
  at(1, 1, 0.0, q, dq);
  EXPECT_NEAR(dq[0], S, 1e-12);
  EXPECT_NEAR(dq[2], 0.0, 1e-12);
  // A start continued from curve 5's first point, backwards along it, with
  // the magnitude typed: the typed point at that point is dropped.
  run("ld 5\nlp 0 0 1 0 ;\nld 6\ncsp2 20 5 2 0 0 -1 1 ;");
  EXPECT_EQ(form(6, 1, 13), 2.0);
  EXPECT_EQ(form(6, 1, 14), 5.0);
  EXPECT_EQ(form(6, 1, 15), 2.0);
  EXPECT_DOUBLE_EQ(form(6, 1, 16), -2.0 * std::sqrt(2.0));
  EXPECT_EQ(form(6, 1, 23), 2.0);
  EXPECT_EQ(form(6, 1, 24 + 3), -1.0);
  // An end that runs into curve 5's last point, which ends the spline.
  run("ld 7\ncsp2 03 5 1 0 2 ;");
  EXPECT_EQ(form(7, 1, 18), 3.0);
  EXPECT_EQ(form(7, 1, 23), 2.0);
  EXPECT_EQ(form(7, 1, 24 + 3), 1.0);
  EXPECT_DOUBLE_EQ(form(7, 1, 21), -std::sqrt(5.0));
  EXPECT_EQ(ext(7, ldext::p1x), 1.0);
}

TEST_F(Splines2d, OptionAndCurveErrorsChangeNothing) {
  run("ld 3\nlp 0 0 1 0 ;\nld 4\nlp 5 5 ;");
  const hxint before = walen(wa::seg2dalg);
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"csp2 30 4 1 0 0 1 1 ;", " error - cannot use present curve for tangent"},
      {"csp2 0a", " error - illegal spline option"},
      {"csp2 4", " error - illegal spline option"},
      {"fws2 40", " error - illegal spline option"},
      {"csp2 20 0", " error - 2D curve number must be non-negative"},
      {"csp2 02 9", " error - 2D curve number too large"},
      {"csp2 02 2", " error - 2D curve number  2 does not exist"},
      {"csp2 00 1 1 ;", " error - spline requires at least 2 points"},
      {"csp2 00 1 1 1 1 ;", " error - spline requires at least 2 points"},
      {"csp2 00 1 1 x", " error - illegal termination of list"},
      {"fws2 00 0 10 10", " error - convergence criteria must be positive"},
      {"fws2 00 1e-3 0 10", " error - number of iterations must be positive"},
      {"fws2 00 1e-3 10 -2", " error - number of iterations must be positive"},
  };
  for (const Case& c : cases) {
    const std::string out = run(c.line);
    EXPECT_TRUE(has(out, c.message)) << c.line << "\n" << out;
    EXPECT_EQ(nseg(4), 1) << c.line;
    EXPECT_EQ(npts(4), 1) << c.line;
  }
  EXPECT_EQ(walen(wa::seg2dalg), before);
  // One typed point is enough when the end comes from a curve.
  run("csp2 02 3 1 0 1 ;");
  EXPECT_EQ(type(4, nseg(4)), 12);
  EXPECT_EQ(form(4, nseg(4), 23), 2.0);
}

TEST_F(Splines2d, ClosedSplineMeetsItselfSmoothly) {
  run("ld 1\ncsp2 loop 1 0 0 1 -1 0 0 -1 ;");
  ASSERT_EQ(nseg(1), 1);
  EXPECT_EQ(form(1, 1, 13), -1.0);
  EXPECT_EQ(form(1, 1, 16), 1e30);
  const hxint n = static_cast<hxint>(form(1, 1, 23));
  ASSERT_EQ(n, 5);
  double q0[3], d0[3], q1[3], d1[3];
  at(1, 1, 0.0, q0, d0);
  at(1, 1, 1.0, q1, d1);
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(q0[c], q1[c], 1e-15);
    EXPECT_NEAR(d0[c], d1[c], 1e-12) << c;
    EXPECT_NEAR(form(1, 1, 24 + 4 * n + c), form(1, 1, 24 + 4 * n + 3 * (n - 1) + c), 1e-12) << c;
  }
  EXPECT_NEAR(d0[2], 2.0 * pi, 0.3);
  // A last typed point at the first closes the loop itself; a repeated
  // point is dropped.
  run("ld 2\ncsp2 loop 1 0 0 1 0 1 -1 0 0 -1 1 0 ;");
  EXPECT_EQ(form(2, 1, 23), 5.0);
}

TEST_F(Splines2d, JoinsTheCurveEnd) {
  // A spline from elsewhere: a connecting line first; one from the end:
  // its first sample is not listed twice.
  run("ld 1\nlp 0 0 1 0 ;\ncsp2 00 2 0 3 1 4 0 ;");
  ASSERT_EQ(nseg(1), 3);
  EXPECT_EQ(type(1, 2), 15);
  EXPECT_EQ(npts(1), 2 + crv2dseg(1, 3).npts);
  const hxint before = npts(1);
  run("csp2 00 4 0 5 -1 6 0 ;");
  EXPECT_EQ(nseg(1), 4);
  EXPECT_EQ(npts(1), before + crv2dseg(1, 4).npts - 1);
  EXPECT_EQ(ext(1, ldext::t0x), 1.0);
  EXPECT_EQ(ext(1, ldext::p0x), 0.0);
  EXPECT_EQ(ext(1, ldext::p1x), 6.0);
  EXPECT_NEAR(tlen(1, ldext::t1x), 1.0, 1e-12);
}

TEST_F(Splines2d, WilsonFowlerEnds) {
  run("ld 1\nfws2 11 1 0 1 0 1e-4 20 50 0 0 1 1 2 0 ;");
  ASSERT_EQ(nseg(1), 1);
  EXPECT_EQ(type(1, 1), 16);
  const double words[] = {2, 0, 1, 0, 2, 0, 1, 0, 1e-4};
  for (hxint k = 0; k < 9; ++k) EXPECT_EQ(form(1, 1, 13 + k), words[k]) << 13 + k;
  EXPECT_EQ(form(1, 1, 24), 3.0);
  // The given angles 0 at both ends, the points from word 25.
  EXPECT_EQ(form(1, 1, 25 + 6), 0.0);
  EXPECT_EQ(form(1, 1, 25 + 8), 0.0);
  EXPECT_EQ(form(1, 1, 25 + 2), 1.0);
  EXPECT_EQ(crv2dseg(1, 1).npts, npts(1));
  EXPECT_NEAR(ext(1, ldext::p1x), 2.0, 1e-12);
  EXPECT_NEAR(tlen(1, ldext::t1x), 1.0, 1e-12);
  // A start direction (0, 1): the angle pi / 2, a free end.
  run("ld 2\nfws2 10 0 1 1e-4 20 50 0 0 1 1 2 0 ;");
  EXPECT_EQ(form(2, 1, 13), 2.0);
  EXPECT_EQ(form(2, 1, 15), 0.0);
  EXPECT_EQ(form(2, 1, 16), 1.0);
  EXPECT_EQ(form(2, 1, 17), 0.0);
  EXPECT_EQ(form(2, 1, 19), 1e30);
  EXPECT_NEAR(form(2, 1, 25 + 6), pi / 2, 1e-8);
  // Closed: code 3 for the fit.
  run("ld 3\nfws2 loop 1e-4 20 50 1 0 0 1 -1 0 0 -1 ;");
  EXPECT_EQ(form(3, 1, 13), 3.0);
  EXPECT_EQ(form(3, 1, 17), 0.0);
  EXPECT_EQ(form(3, 1, 24), 5.0);
  EXPECT_NEAR(ext(3, ldext::p1x), 1.0, 1e-12);
}

TEST_F(Splines2d, WilsonFowlerFactorAboveTheCriterionIsReported) {
  const std::string out = run("ld 12\nfws2 00 1e-12 1 1 0 0 1 3 2 -3 3 3 4 0 ;");
  EXPECT_TRUE(has(out, " 2D curve     12 Wilson-Fowler factor ")) << out;
  EXPECT_EQ(nseg(12), 1);
  EXPECT_EQ(form(12, 1, 23), 1.0);
}

}  // namespace
