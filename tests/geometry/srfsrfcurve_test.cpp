// The curve along which two surfaces meet: the checks, two planes (a
// straight line: its two ends), a plane through a cylinder (a circle), and
// the thinning of start points closer than the start scale.
#include "geometry/curves/srfsrfcurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/runmode.h"
#include "core/workspace.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/surftable.h"

namespace {

using namespace hx;

class Srfsrfcurve : public ::testing::Test {
 protected:
  void SetUp() override {
    setguiflag(0);
    ASSERT_TRUE(wainit(100000));
    geomsetreset();
    geometry::nsurf = 0;
    srfgrow(4);
    srfsetplane(1, {0, 0, 2}, {0, 0, 3});  // z = 2
    srfsetplane(2, {1, 0, 0}, {1, 1, 0});  // x + y = 1
    // Surface 3: the cylinder of radius 2 about the z axis.
    srfsetword(3, srfword::type, stype::cylinder);
    const double cyl[srfparmwords] = {0, 0, 0, 0, 0, 1, 2};
    srfsetparms(3, cyl);
    // Surface 4 stays undefined.
  }
  void TearDown() override { setguiflag(1); }
  std::vector<double> x = std::vector<double>(4000), y = x, z = x;
  void put(std::size_t j, double a, double b, double c) { x[j] = a, y[j] = b, z[j] = c; }
};

TEST_F(Srfsrfcurve, Checks) {
  hxint n = 1, st = -1;
  srfsrfcurve(1, 2, x.data(), y.data(), z.data(), n, 4000, st);
  EXPECT_EQ(st, srfcurvefewpoints);
  n = 2;
  srfsrfcurve(1, 4, x.data(), y.data(), z.data(), n, 4000, st);
  EXPECT_EQ(st, srfcurvenosurface);
  srfsrfcurve(9, 1, x.data(), y.data(), z.data(), n, 4000, st);
  EXPECT_EQ(st, srfcurvenosurface);
}

TEST_F(Srfsrfcurve, TwoPlanesGiveTheEndsOfTheirLine) {
  put(0, 0, 0, 0);
  put(1, 1, 0.2, 2.5);
  put(2, 2, -1, 7);
  hxint n = 3, st = -1;
  srfsrfcurve(1, 2, x.data(), y.data(), z.data(), n, 4000, st);
  EXPECT_EQ(st, srfcurvemade);
  ASSERT_EQ(n, 2);
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_NEAR(z[k], 2.0, 1e-9);
    EXPECT_NEAR(x[k] + y[k], 1.0, 1e-9);
  }
  EXPECT_NEAR(x[0], 0.5, 1e-6);
  EXPECT_NEAR(x[1], 2.0, 1e-6);
}

TEST_F(Srfsrfcurve, APlaneThroughACylinderGivesItsCircle) {
  // A quarter of the circle of radius 2 at z = 2, from rough start points.
  put(0, 2.2, 0, 1.9);
  put(1, 1.5, 1.5, 2.1);
  put(2, 0, 2.1, 2.0);
  hxint n = 3, st = -1;
  srfsrfcurve(1, 3, x.data(), y.data(), z.data(), n, 4000, st);
  EXPECT_EQ(st, srfcurvemade);
  ASSERT_GT(n, 5);
  for (hxint k = 0; k < n; ++k) {
    const auto q = static_cast<std::size_t>(k);
    EXPECT_NEAR(std::hypot(x[q], y[q]), 2.0, 2e-5) << k;  // the projections' tolerance
    EXPECT_NEAR(z[q], 2.0, 1e-9) << k;
  }
  // Dense enough: every chord's middle within a small part of the radius.
  for (hxint k = 0; k + 1 < n; ++k) {
    const auto q = static_cast<std::size_t>(k);
    EXPECT_GT(std::hypot(0.5 * (x[q] + x[q + 1]), 0.5 * (y[q] + y[q + 1])), 2.0 - 2e-3) << k;
  }
}

TEST_F(Srfsrfcurve, StartPointsCloserThanTheScaleAreThinned) {
  put(0, 0, 1, 0);
  put(1, 0.001, 0.999, 0);
  put(2, 0.002, 0.998, 0);
  put(3, 3, -2, 0);
  hxint n = 4, st = -1;
  srfsrfcurve(1, 2, x.data(), y.data(), z.data(), n, 4000, st);
  EXPECT_EQ(st, srfcurvemade);
  EXPECT_EQ(n, 2);
}

}  // namespace
