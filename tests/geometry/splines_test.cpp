// The cubic spline kernels: natural and clamped ends, the not-given flag on
// the first component, the end-slope responses, the remembered interval and
// the adaptive polyline with its initial samples and its 5000-sample rule.
#include "geometry/curves/splines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/numkernels.h"

namespace {

using namespace hx;

const double nat[3] = {splnotgiven, splnotgiven, splnotgiven};

TEST(Splines, TwoNaturalEndsGiveTheChord) {
  const double t[2] = {0.0, 1.0}, p[6] = {0, 0, 0, 2, 4, 6};
  double d[6], u[6], q[3];
  splinexyz(t, p, 2, nat, nat, d, u);
  for (const double v : d) EXPECT_EQ(v, 0.0);
  Splinterval at;
  splintxyz(at, t, p, d, 2, 0.25, q);
  EXPECT_EQ(q[0], 0.5);
  EXPECT_EQ(q[2], 1.5);
  // At t(n) the last point; beyond it the last cubic extrapolates.
  splintxyz(at, t, p, d, 2, 1.0, q);
  EXPECT_EQ(q[1], 4.0);
  splintxyz(at, t, p, d, 2, 1.5, q);
  EXPECT_EQ(q[1], 6.0);
}

TEST(Splines, ClampedEndsAndTheFlagOnTheFirstComponent) {
  // y = x^3 on 0, 1, 2 with its own end slopes 0 and 12: the clamped spline
  // is the cubic itself.
  const double t[3] = {0, 1, 2}, p[9] = {0, 0, 0, 1, 1, 0, 2, 8, 0};
  const double s1[3] = {1, 0, 0}, sn[3] = {1, 12, 0};
  double d[9], u[9], q[3], dq[3];
  splinexyz(t, p, 3, s1, sn, d, u);
  EXPECT_NEAR(d[1], 0.0, 1e-14);
  EXPECT_NEAR(d[4], 6.0, 1e-14);
  EXPECT_NEAR(d[7], 12.0, 1e-14);
  Splinterval at;
  splintderiv(at, t, p, d, 3, 1.5, q, dq);
  EXPECT_NEAR(q[1], 3.375, 1e-14);
  EXPECT_NEAR(dq[1], 6.75, 1e-14);
  // (5e29, 0, 0) is a given slope: only a first component above 9.9e29
  // makes an end natural.
  const double big[3] = {5.0e29, 0, 0};
  splinexyz(t, p, 3, big, nat, d, u);
  EXPECT_NE(d[0], 0.0);
  splinexyz(t, p, 3, nat, nat, d, u);
  EXPECT_EQ(d[1], 0.0);
  EXPECT_EQ(d[7], 0.0);
}

TEST(Splines, EndSlopeResponsesAddToTheNaturalSpline) {
  const double t[4] = {0, 0.3, 0.7, 1}, p[12] = {0, 1, 0, 1, 0, 0, 2, 3, 0, 3, 1, 0};
  const double s1[3] = {0.5, -2, 0}, sn[3] = {1.5, 4, 0}, zero[3] = {0, 0, 0};
  double dc[12], d0[12], u[12], r1[4], r2[4], w[4];
  splinexyz(t, p, 4, s1, sn, dc, u);
  splinexyz(t, p, 4, zero, zero, d0, u);
  splend2nd(t, 4, 1.0, 0.0, r1, w);
  splend2nd(t, 4, 0.0, 1.0, r2, w);
  for (int i = 0; i < 4; ++i)
    for (int c = 0; c < 2; ++c)
      EXPECT_NEAR(dc[3 * i + c], d0[3 * i + c] + s1[c] * r1[i] + sn[c] * r2[i], 1e-12) << i << c;
}

TEST(Splines, TheRememberedIntervalRestartsForFewerKnots) {
  const double t[5] = {0, 1, 2, 3, 4}, p[15] = {};
  const double d[15] = {};
  double q[3];
  Splinterval at;
  splintxyz(at, t, p, d, 5, 2.5, q);
  EXPECT_EQ(at.lo, 3);
  splintxyz(at, t, p, d, 5, 2.7, q);
  EXPECT_EQ(at.lo, 3);
  splintxyz(at, t, p, d, 5, 3.2, q);  // the next interval
  EXPECT_EQ(at.lo, 4);
  splintxyz(at, t, p, d, 3, 0.5, q);
  EXPECT_EQ(at.lo, 1);
  EXPECT_EQ(at.hi, 2);
}

TEST(Splines, SamplerKeepsTheInitialSamplesOfAStraightLine) {
  // Equally spaced collinear points with chord-length knots: every midpoint
  // of the first pass is dropped.
  const hxint n = 6;
  std::vector<double> t(n), p(3 * n), d(3 * n), u(3 * n);
  for (hxint i = 0; i < n; ++i) {
    t[static_cast<std::size_t>(i)] = static_cast<double>(i) / (n - 1);
    p[static_cast<std::size_t>(3 * i)] = 2.0 * i;
    p[static_cast<std::size_t>(3 * i + 1)] = 1.0 * i;
  }
  splinexyz(t.data(), p.data(), n, nat, nat, d.data(), u.data());
  const std::vector<double> s = crv3dsample(t.data(), p.data(), d.data(), n, 1e-5, 0);
  ASSERT_EQ(s.size(), static_cast<std::size_t>(3 * (4 * (n - 1) + 1)));
  double g[3], w[3];
  gausslegendre(0, 1, g, w, 3);
  EXPECT_NEAR(s[3], 2.0 * g[0] / (n - 1) * (n - 1), 1e-12);
  EXPECT_EQ(s[s.size() - 3], 10.0);
}

TEST(Splines, SamplerRefinesACircleAndStopsBeforeFiveThousand) {
  // A quarter circle from five parameters: refined until every chord of the
  // kept samples lies within the tolerance (1e-5 of the box diagonal) of
  // the arc between them.
  Adaptsample a;
  a.eval = [](const std::vector<double>& u, const std::vector<char>& sel, std::vector<double>& q) {
    for (std::size_t i = 0; i < u.size(); ++i)
      if (sel[i]) q[3 * i] = std::cos(u[i]), q[3 * i + 1] = std::sin(u[i]), q[3 * i + 2] = 0.0;
  };
  std::vector<double> par, outpar, outxyz;
  for (int i = 0; i < 5; ++i) par.push_back(0.125 * 3.141592653589793 * i);
  adaptsample(a, par, 1e-5, outpar, outxyz);
  const std::size_t m = outpar.size();
  EXPECT_GT(m, 17u);
  EXPECT_LT(m, 5000u);
  const double tol = 1e-5 * std::sqrt(2.0);
  for (std::size_t i = 0; i + 1 < m; ++i)
    EXPECT_LE(1.0 - std::cos(0.5 * (outpar[i + 1] - outpar[i])), 2.0 * tol) << i;
  // 400 knots: one pass only, the first; 8n - 7 samples before the drop.
  const hxint big = 400;
  std::vector<double> tb(big), pb(3 * big), db(3 * big), ub(3 * big);
  for (hxint i = 0; i < big; ++i) {
    const double a = 2.0 * 3.141592653589793 * i / (big - 1);
    tb[static_cast<std::size_t>(i)] = static_cast<double>(i) / (big - 1);
    pb[static_cast<std::size_t>(3 * i)] = std::cos(7 * a);
    pb[static_cast<std::size_t>(3 * i + 1)] = std::sin(5 * a);
  }
  splinexyz(tb.data(), pb.data(), big, nat, nat, db.data(), ub.data());
  const std::vector<double> sb = crv3dsample(tb.data(), pb.data(), db.data(), big, 1e-9, 0);
  EXPECT_LE(sb.size() / 3, static_cast<std::size_t>(8 * big - 7));
  EXPECT_GE(sb.size() / 3, static_cast<std::size_t>(4 * (big - 1) + 1));
}

}  // namespace
