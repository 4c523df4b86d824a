// The adaptive polylines of the 2D cubic and Wilson-Fowler curves: the
// initial samples, the refinement against the middle of the chord, the
// polar mode and the cap on the samples.
#include "geometry/curves2d/crv2dadapt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/curves/crv2dfit.h"
#include "geometry/curves/splines.h"

namespace {

using namespace hx;

// The natural spline's second derivatives through p at t.
std::vector<double> natural(const std::vector<double>& t, const std::vector<double>& p) {
  const hxint n = static_cast<hxint>(t.size());
  const double free[3] = {1e30, 1e30, 1e30};
  std::vector<double> d(3 * t.size()), u(3 * t.size());
  splinexyz(t.data(), p.data(), n, free, free, d.data(), u.data());
  return d;
}

TEST(Crv2dadapt, StraightEvenSplineKeepsItsInitialSamples) {
  const std::vector<double> t = {0, 1.0 / 3, 2.0 / 3, 1}, p = {0, 0, 0, 1, 0, 1, 2, 0, 2, 3, 0, 3};
  const std::vector<double> d = natural(t, p);
  Crv2dsamples s;
  crv2dcspsample(t.data(), p.data(), d.data(), 4, 1e-5, crv2dmode::plane, s);
  ASSERT_EQ(s.size(), 13);
  EXPECT_DOUBLE_EQ(s.par[1], (0.5 - std::sqrt(0.15)) / 3.0);
  EXPECT_EQ(s.x.front(), 0.0);
  EXPECT_NEAR(s.z.back(), 3.0, 1e-15);
  EXPECT_EQ(s.xmin, 0.0);
  EXPECT_NEAR(s.zmax, 3.0, 1e-15);
}

// On a straight line a spline whose speed varies deviates from the middle
// of its chords: it is refined all the same.
TEST(Crv2dadapt, UnevenSpeedIsRefined) {
  const std::vector<double> t = {0, 0.5, 1}, p = {0, 0, 0, 1, 0, 0, 3, 0, 0};
  const std::vector<double> d = natural(t, p);
  Crv2dsamples s;
  crv2dcspsample(t.data(), p.data(), d.data(), 3, 1e-5, crv2dmode::plane, s);
  EXPECT_GT(s.size(), 9);
  for (hxint i = 1; i < s.size(); ++i) EXPECT_LT(s.par[i - 1], s.par[i]);
  for (const double z : s.z) EXPECT_EQ(z, 0.0);
}

TEST(Crv2dadapt, PolarModeMapsRadiusAndAngle) {
  const double pi = std::numbers::pi;
  const std::vector<double> t = {0, 0.5, 1}, p = {1, 0, 0, 1, pi / 2, 0, 1, pi, 0};
  const std::vector<double> d = natural(t, p);
  Crv2dsamples s;
  crv2dcspsample(t.data(), p.data(), d.data(), 3, 1e-5, crv2dmode::polar, s);
  EXPECT_GT(s.size(), 9);
  EXPECT_EQ(s.x.front(), 1.0);
  EXPECT_NEAR(s.x.back(), -1.0, 1e-15);
  for (hxint i = 0; i < s.size(); ++i) {
    EXPECT_NEAR(std::hypot(s.x[i], s.z[i]), 1.0, 1e-14);
    EXPECT_GE(s.z[i], -1e-15);
  }
  EXPECT_NEAR(s.zmax, 1.0, 1e-12);
}

// A fine tolerance on a wiggly curve stops at the cap on the samples.
TEST(Crv2dadapt, RefinementIsCapped) {
  std::vector<double> t, p;
  for (int k = 0; k < 40; ++k) {
    t.push_back(k / 39.0);
    p.insert(p.end(), {double(k), 0.0, k % 2 ? 1.0 : -1.0});
  }
  const std::vector<double> d = natural(t, p);
  Crv2dsamples s;
  crv2dcspsample(t.data(), p.data(), d.data(), 40, 1e-15, crv2dmode::plane, s);
  EXPECT_GT(s.size(), 1000);
  EXPECT_LT(s.size(), 5000);
}

TEST(Crv2dadapt, WilsonFowlerSamples) {
  // Collinear points: the chord cubics are straight and evenly spaced.
  const double line[6] = {0, 0, 1, 0, 2, 0};
  double th[3] = {0, 0, 0}, ph[2], len[2], jump[3];
  crv2dfit(3, line, 0, 0, 1e-9, th, ph, len, jump, 20, 50);
  Crv2dsamples s;
  crv2dwfsample(line, th, ph, len, 3, 1e-5, crv2dmode::plane, s);
  ASSERT_EQ(s.size(), 9);
  EXPECT_EQ(s.par.back(), 2.0);
  EXPECT_NEAR(s.x.back(), 2.0, 1e-12);
  // A bent curve is refined; the polar mode takes x as the radius and z as
  // the angle.
  const double bent[6] = {1, 0, 1, 1, 1, 2};
  crv2dfit(3, bent, 0, 0, 1e-9, th, ph, len, jump, 20, 50);
  crv2dwfsample(bent, th, ph, len, 3, 1e-5, crv2dmode::polar, s);
  EXPECT_GT(s.size(), 9);
  EXPECT_EQ(s.x.front(), 1.0);
  EXPECT_NEAR(s.x.back(), std::cos(2.0), 1e-12);
  EXPECT_NEAR(s.z.back(), std::sin(2.0), 1e-12);
}

}  // namespace
