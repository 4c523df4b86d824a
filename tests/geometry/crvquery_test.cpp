// The circle through three points, the bulge point between two curves and
// the point at a fraction of a curve's length.
#include "geometry/curves/crvquery.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/workspace.h"
#include "geometry/curves/circ3pt.h"
#include "geometry/curves/curves3d.h"
#include "input/xform.h"

namespace {

using namespace hx;

TEST(Crvquery, Arc3ptHalfCircleAndDegenerateInput) {
  const Vec3 half[3] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
  Arc3 a;
  ASSERT_EQ(arc3pt(half, a), 0);
  EXPECT_NEAR(std::fabs(a.a3 - a.a1), 180.0, 1e-12);
  EXPECT_NEAR(norm(a.axis1), 1.0, 1e-15);
  EXPECT_NEAR(norm(a.centre), 0.0, 1e-15);
  // The arc passes the middle point.
  const double mid = 0.5 * (a.a1 + a.a3) * 3.141592653589793 / 180.0;
  const Vec3 m = a.centre + std::cos(mid) * a.axis1 + std::sin(mid) * a.axis2;
  EXPECT_NEAR(m.y, 1.0, 1e-14);
  // The start angle is the first point's.
  const double s = a.a1 * 3.141592653589793 / 180.0;
  EXPECT_NEAR((a.centre + std::cos(s) * a.axis1 + std::sin(s) * a.axis2).x, 1.0, 1e-14);
  const Vec3 same[3] = {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const Vec3 line[3] = {{0, 0, 0}, {1, 1, 1}, {3, 3, 3}};
  Arc3 b;
  b.a1 = 77.0;
  EXPECT_EQ(arc3pt(same, b), 1);
  EXPECT_EQ(arc3pt(line, b), 1);
  EXPECT_EQ(b.a1, 77.0);
  // Three points of a circle of radius 5 about (1, 2, 3) in a tilted plane;
  // a three-quarter arc keeps its sense through the middle point.
  const Vec3 c{1, 2, 3}, u = unit(Vec3{1, 1, 0}), v = unit(Vec3{-1, 1, 1});
  const Vec3 w = unit(v - dot(v, u) * u);
  auto at = [&](double deg) {
    const double r = deg * 3.141592653589793 / 180.0;
    return c + 5.0 * std::cos(r) * u + 5.0 * std::sin(r) * w;
  };
  const Vec3 tilt[3] = {at(10), at(200), at(280)};
  ASSERT_EQ(arc3pt(tilt, a), 0);
  EXPECT_NEAR(std::fabs(a.a3 - a.a1), 270.0, 1e-9);
  EXPECT_NEAR(norm(a.centre - c), 0.0, 1e-12);
  EXPECT_NEAR(norm(a.axis2), 5.0, 1e-12);
}

TEST(Crvquery, Circ3pt2dFindsTheCentreOrReportsCollinearPoints) {
  double uc = 9.0, vc = 9.0;
  ASSERT_EQ(circ3pt2d(3, 2, 1, 4, -1, 2, uc, vc), 0);
  EXPECT_NEAR(uc, 1.0, 1e-14);
  EXPECT_NEAR(vc, 2.0, 1e-14);
  EXPECT_EQ(circ3pt2d(0, 0, 1, 1, 2, 2, uc, vc), 1);
  EXPECT_NEAR(uc, 1.0, 1e-14);
}

struct Curvefixture : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(wainit(100000));
    curves3dreset();
    input::orient = Orient{};
  }
};

TEST_F(Curvefixture, PointAtAFractionOfTheLength) {
  const Vec3 two[2] = {{0, 0, 0}, {4, 0, 0}};
  ASSERT_TRUE(crv3dcreate(1, two));
  EXPECT_EQ(crv3dpointat(1, 0.5).x, 2.0);
  EXPECT_EQ(crv3dpointat(1, 0.0).x, 0.0);
  EXPECT_EQ(crv3dpointat(1, 1.0).x, 4.0);
  // A repeated point adds no length; the fraction runs over the rest.
  const Vec3 bent[4] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 3, 0}};
  ASSERT_TRUE(crv3dcreate(2, bent));
  const Vec3 p = crv3dpointat(2, 0.5);
  EXPECT_NEAR(p.x, 1.0, 1e-15);
  EXPECT_NEAR(p.y, 1.0, 1e-15);
  // No length at all: the last point.
  const Vec3 dot3[2] = {{2, 2, 2}, {2, 2, 2}};
  ASSERT_TRUE(crv3dcreate(3, dot3));
  EXPECT_EQ(crv3dpointat(3, 0.3).x, 2.0);
}

TEST_F(Curvefixture, BulgePointBetweenTwoParallelLines) {
  const Vec3 a[2] = {{0, 0, 0}, {10, 0, 0}};
  const Vec3 b[2] = {{0, 2, 0}, {10, 2, 0}};
  ASSERT_TRUE(crv3dcreate(1, a));
  ASSERT_TRUE(crv3dcreate(2, b));
  Vec3 q;
  // Aspect 0.5: halfway between the near foot and the chord middle moved
  // half the chord along d x T = (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
  ASSERT_EQ(bulgepoint(1, 2, {5, 0.5, 0}, 0.5, q), 0);
  EXPECT_NEAR(q.x, 5.0, 1e-15);
  EXPECT_NEAR(q.y, 0.5, 1e-15);
  EXPECT_NEAR(q.z, -0.5, 1e-15);
  // "orpt flip" turns the side round.
  Orient o;
  o.code = 2;
  input::orient = o;
  ASSERT_EQ(bulgepoint(1, 2, {5, 0.5, 0}, 0.5, q), 0);
  EXPECT_NEAR(q.z, 0.5, 1e-15);
  // Both curves through the point at the same place: no chord.
  ASSERT_TRUE(crv3dcreate(3, a));
  q = {7, 7, 7};
  EXPECT_EQ(bulgepoint(1, 3, {5, 0, 0}, 0.5, q), 1);
  EXPECT_EQ(q.x, 7.0);
}

}  // namespace
