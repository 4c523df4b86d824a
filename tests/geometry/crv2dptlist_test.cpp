// The point-list routines of the 2D curves: the arc between two directions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/curves2d/crv2dptlist.h"

namespace {

using namespace hx;

double degof(const std::vector<double>& p, hxint j) {
  return std::atan2(p[static_cast<std::size_t>(2 * j + 1)], p[static_cast<std::size_t>(2 * j)]) *
         180.0 / 3.141592653589793;
}

TEST(Arcpts2d, QuarterInWholeDegrees) {
  std::vector<double> p = {7.0, 7.0};
  hxint count = 1;
  arcpts2d(1, 0, 0, 1, 0, 0, p, count);
  ASSERT_EQ(count, 93);
  ASSERT_EQ(p.size(), 186u);
  EXPECT_NEAR(degof(p, 1), 0.05, 1e-12);
  EXPECT_NEAR(degof(p, 2), 1.0, 1e-12);
  EXPECT_NEAR(degof(p, 90), 89.0, 1e-12);
  EXPECT_NEAR(degof(p, 91), 89.95, 1e-12);
  EXPECT_NEAR(degof(p, 92), 90.0, 1e-12);
  EXPECT_NEAR(std::hypot(p[100], p[101]), 1.0, 1e-15);
}

TEST(Arcpts2d, ShorterWayAndNothing) {
  // From 135 to -135 degrees through 180: 90 degrees of arc.
  std::vector<double> p;
  hxint count = 0;
  arcpts2d(-2, 2, -1, -1, 0, 0, p, count);
  ASSERT_EQ(count, 92);
  EXPECT_NEAR(degof(p, 45), 180.0, 1e-9);
  EXPECT_NEAR(std::hypot(p[0], p[1]), 2.0 * std::sqrt(2.0), 1e-15);
  for (hxint j = 0; j < count; ++j) EXPECT_LT(p[static_cast<std::size_t>(2 * j)], -1.9);
  arcpts2d(1, 1, 2, 2, 1, 1, p, count);  // radius 0
  arcpts2d(2, 1, 1, 1, 1, 1, p, count);  // the end at the centre
  EXPECT_EQ(count, 92);
}

}  // namespace
