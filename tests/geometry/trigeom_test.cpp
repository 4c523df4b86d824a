// The small geometry routines: a triangle's normal and facing angle, the
// theta-curve lookup, and the densifying of a 3-D polyline for the ruled
// surfaces.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/vec3.h"
#include "geometry/curves/polytools.h"
#include "geometry/facets/trigeom.h"

namespace {

using namespace hx;

TEST(Trigeom, NormalsPointAwayFromTheOriginsSideAndFacingAnglesUseTheirConstant) {
  const struct {
    Vec3 p1, p2, p3, normal;
  } cases[] = {
      // Through the origin's plane: (P3 - P2) x (P1 - P2) as it stands.
      {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, -1}},
      // At z = 5 either winding gives the normal away from the origin.
      {{1, 0, 5}, {0, 0, 5}, {0, 1, 5}, {0, 0, 1}},
      {{0, 1, 5}, {0, 0, 5}, {1, 0, 5}, {0, 0, 1}},
      {{0, 0, -2}, {0, 2, -2}, {2, 0, -2}, {0, 0, -1}},
      // A triangle of no area has no normal (no NaN).
      {{0, 0, 1}, {1, 1, 1}, {2, 2, 1}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    const Vec3 n = trinormal(c.p1, c.p2, c.p3);
    EXPECT_EQ(n.x, c.normal.x);
    EXPECT_EQ(n.y, c.normal.y);
    EXPECT_EQ(n.z, c.normal.z);
  }
  const Vec3 a{1, 0, 5}, b{0, 0, 5}, c{0, 1, 5};
  EXPECT_EQ(trifacing({0, 0, 1}, a, b, c), 0.0);
  EXPECT_EQ(trifacing({0, 0, 3}, a, b, c), 0.0);  // the dot product clamped
  EXPECT_NEAR(trifacing({0, 0, -1}, a, b, c), 180.0, 1e-6);
  // The right angle in the writers' degrees: 57.2957792130523, not 180 / pi.
  EXPECT_EQ(trifacing({1, 0, 0}, a, b, c), std::acos(0.0) * 57.2957792130523);
  EXPECT_LT(trifacing({1, 0, 0}, a, b, c), 90.0 - 1e-8);
  EXPECT_EQ(trifacing({1, 0, 0}, {0, 0, 1}, {1, 1, 1}, {2, 2, 1}), std::acos(0.0) * 57.2957792130523);
}

TEST(Trigeom, ThetaCurvesGiveTheirEndsOutsideAndInterpolateInside) {
  // Two words before the curve: its pairs from word 3.
  const std::vector<double> data = {-1, -1, 0, 1.0, 45, 2.0, 90, 4.0};
  const struct {
    double x, y;
  } cases[] = {{-10, 1.0}, {0, 1.0}, {22.5, 1.5}, {45, 2.0}, {67.5, 3.0}, {90, 4.0}, {100, 4.0}};
  for (const auto& c : cases) EXPECT_EQ(thetalookup(c.x, 3, 3, data), c.y) << c.x;
  // A single pair is both ends.
  EXPECT_EQ(thetalookup(50, 1, 5, data), 2.0);
  // Pairs that would lie past the data give 0.
  EXPECT_EQ(thetalookup(50, 4, 3, data), 0.0);
  EXPECT_EQ(thetalookup(50, 3, 0, data), 0.0);
}

std::vector<double> xs(const Polyline& p) {
  std::vector<double> x;
  for (const Vec3& q : p) x.push_back(q.x);
  return x;
}

TEST(Polydensify, OnlySegmentsAboveTheSquaredThresholdGetPointsEvenlySpaced) {
  // h = 0.5: squared lengths above 500 count, so the segment of 20 gets
  // nothing, those of 30 and 60 their m = 2 points each.
  Polyline p = {{0, 0, 0}, {30, 0, 0}, {50, 0, 0}, {110, 0, 0}};
  polydensify(p, 0.5, 2);
  EXPECT_EQ(xs(p), (std::vector<double>{0, 10, 20, 30, 50, 70, 90, 110}));
  // The step is the shortest significant segment when that is below h:
  // 6000 / 3000 = 2 pieces, one point.
  p = {{0, 0, 0}, {3000, 0, 0}, {9000, 0, 0}};
  polydensify(p, 4000.0, 5);
  EXPECT_EQ(xs(p), (std::vector<double>{0, 3000, 6000, 9000}));
  // Segments all as long as the step add nothing (h twice the mean length,
  // as the ruled surfaces pass it); nor do fewer than three points.
  p = {{0, 0, 0}, {3000, 0, 0}, {6000, 0, 0}, {9000, 0, 0}};
  polydensify(p, 6000.0, 10);
  EXPECT_EQ(p.size(), 4u);
  p = {{0, 0, 0}, {100, 0, 0}};
  polydensify(p, 0.001, 10);
  EXPECT_EQ(p.size(), 2u);
}

}  // namespace
