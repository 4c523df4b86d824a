// Closest point of a bilinear patch (first form of the projection subsystem).
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/quadclosest.h"

namespace {

using namespace hx;

TEST(Quadclosest, FlatAndTwistedPatches) {
  const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1}, z[4] = {0, 0, 0, 0};
  struct Case {
    double p[3], s, t;
  } cases[] = {
      {{0.3, 0.6, 5}, 0.3, 0.6},
      {{2, 0.5, 0}, 1, 0.5},
      {{-1, -1, -1}, 0, 0},
      {{0.25, 3, 0.5}, 0.25, 1},
  };
  for (const auto& c : cases) {
    double cx, cy, cz, s = -1, t = -1;
    EXPECT_EQ(quadclosest(x, y, z, c.p[0], c.p[1], c.p[2], cx, cy, cz, s, t), 0);
    EXPECT_NEAR(s, c.s, 1e-12);
    EXPECT_NEAR(t, c.t, 1e-12);
    EXPECT_NEAR(cz, 0, 1e-12);
  }
  // A twisted patch: no point of a fine grid is nearer than the answer.
  const double tz[4] = {0, 1, 0, 1};
  const double points[3][3] = {{0.4, 0.3, 2.0}, {0.9, 0.1, -1.0}, {0.5, 0.5, 0.5}};
  for (const auto& p : points) {
    double cx, cy, cz, s, t;
    (void)quadclosest(x, y, tz, p[0], p[1], p[2], cx, cy, cz, s, t);
    const double d = std::hypot(cx - p[0], cy - p[1], cz - p[2]);
    double best = 1e300;
    for (int i = 0; i <= 400; ++i)
      for (int j = 0; j <= 400; ++j) {
        const double u = i / 400.0, v = j / 400.0;
        const double gx = u, gy = v, gz = u * (1 - v) + (1 - u) * v;
        best = std::fmin(best, std::hypot(gx - p[0], gy - p[1], gz - p[2]));
      }
    EXPECT_LE(d, best + 1e-12);
    EXPECT_GE(s, 0);
    EXPECT_LE(s, 1);
  }
}

TEST(Quadclosest, DistanceToHexFaces) {
  const double x[8] = {0, 1, 1, 0, 0, 1, 1, 0}, y[8] = {0, 0, 1, 1, 0, 0, 1, 1};
  const double z[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  EXPECT_NEAR(hexfacedist(x, y, z, 0.5, 0.5, 0.5), 0.5, 1e-14);
  EXPECT_NEAR(hexfacedist(x, y, z, 0.5, 0.5, 0.9), 0.1, 1e-14);
  EXPECT_NEAR(hexfacedist(x, y, z, 0.5, 0.5, 3), 2, 1e-14);
  EXPECT_NEAR(hexfacedist(x, y, z, 2, 2, 0.5), std::sqrt(2.0), 1e-14);
  EXPECT_EQ(hexfacedist(x, y, z, 1, 0.5, 0.5), 0);
}

}  // namespace
