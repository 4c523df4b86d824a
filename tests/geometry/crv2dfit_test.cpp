// The smooth plane curve of chord-frame cubics: the fit's ends, its
// relaxation of the curvature jumps, and the evaluation along the chords.
#include "geometry/curves/crv2dfit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace hx;

TEST(Crv2dfit, CollinearPointsNeedNoAdjustment) {
  const double pts[6] = {0, 0, 1, 0, 2, 0};
  double th[3] = {0, 0, 0}, ph[2], len[2], R[3];
  const Crv2dfitstats s = crv2dfit(3, pts, 0, 0, 1e-9, th, ph, len, R, 20, 50);
  EXPECT_EQ(s.adjusted, 0);
  EXPECT_EQ(th[1], 0.0);
  // tan of the constant standing for pi is not quite 0.
  EXPECT_GT(std::fabs(R[1]), 1e-13);
  EXPECT_LT(std::fabs(R[1]), 1e-11);
  double u = 1.5, x, y, dx, dy;
  crv2deval(u, x, y, dx, dy, 3, pts, th, ph, len);
  EXPECT_NEAR(x, 1.5, 1e-12);
  EXPECT_NEAR(y, 0.0, 1e-11);
}

TEST(Crv2dfit, EndConditions) {
  // Two points with given slopes: one chord cubic, no relaxation.
  const double two[4] = {0, 0, 2, 0};
  double th[2] = {1.0, -1.0}, ph[1], len[1], R[2];
  Crv2dfitstats s = crv2dfit(2, two, 1, 1, 1e-9, th, ph, len, R, 20, 50);
  EXPECT_EQ(s.adjusted, 0);
  EXPECT_NEAR(th[0], std::atan(1.0), 1e-15);
  EXPECT_NEAR(th[1], std::atan(-1.0), 1e-15);
  double u = 0.5, x, y, dx, dy;
  crv2deval(u, x, y, dx, dy, 2, two, th, ph, len);
  EXPECT_NEAR(y, 0.5, 1e-12);  // v = u - u^2 / 2 at u = 1
  // A given angle of pi / 2 is the slope 1e9.
  double t2[2] = {1.5707963267948966, 0.0};
  (void)crv2dfit(2, two, 2, 0, 1e-9, t2, ph, len, R, 20, 50);
  EXPECT_NEAR(t2[0], std::atan(1e9), 1e-15);
  // The parameter is clamped and written back.
  u = -1.0;
  crv2deval(u, x, y, dx, dy, 2, two, th, ph, len);
  EXPECT_EQ(u, 0.0);
  u = 1.5;
  crv2deval(u, x, y, dx, dy, 2, two, th, ph, len);
  EXPECT_EQ(u, 1.0);
  EXPECT_NEAR(x, 2.0, 1e-15);
}

TEST(Crv2dfit, RelaxationMakesTheCurvatureContinuous) {
  // Points of a circle of radius 5: the fitted angles approach the circle's
  // tangents and every jump falls below the tolerance.
  std::vector<double> pts;
  for (int k = 0; k <= 6; ++k) {
    const double a = 0.2 * k;
    pts.insert(pts.end(), {5.0 * std::cos(a), 5.0 * std::sin(a)});
  }
  std::vector<double> th(7, 0.0), ph(6), len(6), R(7);
  const Crv2dfitstats s = crv2dfit(7, pts.data(), 0, 0, 1e-8, th.data(), ph.data(), len.data(), R.data(), 30, 500);
  EXPECT_LE(s.maxjump, 1e-8);
  EXPECT_EQ(s.unconverged, 0);
  for (int k = 2; k <= 5; ++k) {
    const double tangent = 0.2 * k - 0.5 * 3.141592653589793;  // mod pi
    EXPECT_NEAR(std::tan(th[static_cast<std::size_t>(k)] - tangent), 0.0, 1e-3) << k;
  }
  // An inner limit of 0 moves nothing; every adjustment misses.
  std::vector<double> t0(7, 0.0);
  const Crv2dfitstats z = crv2dfit(7, pts.data(), 0, 0, 1e-12, t0.data(), ph.data(), len.data(), R.data(), 0, 5);
  EXPECT_EQ(z.adjusted, 5);
  EXPECT_EQ(z.unconverged, 5);
  EXPECT_EQ(z.inner, 0);
}

}  // namespace
