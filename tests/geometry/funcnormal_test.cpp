// The exact normal of "function" surfaces: the paraboloid
// z = 0.1 (u^2 + v^2) placed by "mz 1", its normal and tangents at the point nearest one above
// it against the closed form; a point on the surface converging at once; a
// point beyond the boundary giving the grid search's status; the one-sided
// differences at the ends of the ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/surfaces/funcnormal.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

struct Funcnormal : hxtest::Srfsession {};

TEST_F(Funcnormal, TheParaboloidsNormalAndTangentsAtTheNearestPoint) {
  const std::string out = file("sd 1 function -1 1 -1 1 u ; v ; 0.1*(u*u+v*v) ; mz 1 ;\n");
  Funcsurf f;
  ASSERT_TRUE(funcsurfof(1, f)) << out;
  EXPECT_EQ(f.u.front(), -1.0);
  EXPECT_EQ(f.v.back(), 1.0);
  EXPECT_NEAR(norm(frameapply(f, 0.5, 0.25) - Vec3{0.5, 0.25, 1.03125}), 0.0, 1e-14);
  Vec3 pu, pv, n;
  // About a unit length above (0.3, 0.2) (the refinement steps by the
  // cosine of the angle to the tangents, in length units): the nearest
  // point (a, b) has p - S along the normal.
  const Vec3 p{0.3, 0.2, 2.0};
  ASSERT_EQ(funcnormal(1, p, pu, pv, n), 0);
  const double a = pu.x != 0.0 ? 5.0 * pu.z / pu.x : 0.0;  // pu = (1, 0, 0.2 a)
  const double b = pv.y != 0.0 ? 5.0 * pv.z / pv.y : 0.0;  // pv = (0, 1, 0.2 b)
  EXPECT_NEAR(pu.x, 1.0, 1e-5);
  EXPECT_NEAR(pu.y, 0.0, 1e-5);
  EXPECT_NEAR(pv.x, 0.0, 1e-5);
  EXPECT_NEAR(pv.y, 1.0, 1e-5);
  const Vec3 s{a, b, 1.0 + 0.1 * (a * a + b * b)};
  EXPECT_NEAR(norm(cross(unit(p - s), n)), 0.0, 1e-5);
  EXPECT_NEAR(norm(n - unit(Vec3{-0.2 * a, -0.2 * b, 1})), 0.0, 1e-5);
  EXPECT_GT(a, 0.25);  // the foot lies off (0.3, 0.2) towards the rim
  EXPECT_EQ(p.z, 2.0);
}

TEST_F(Funcnormal, APointOnTheSurfaceAndOneBeyondItsBoundary) {
  file("sd 1 function 0 1 0 1 u ; v ; u*v ; ;\n");
  Funcsurf f;
  ASSERT_TRUE(funcsurfof(1, f));
  // At its own point the direction to it is zero: both steps vanish and the
  // refinement stops at the fifth pass where it started.
  double u = 0.4, v = 0.6;
  Vec3 pu, pv, n;
  ASSERT_EQ(funcrefine(f, u, v, frameapply(f, 0.4, 0.6), pu, pv, n, 1e-20), 0);
  EXPECT_EQ(u, 0.4);
  EXPECT_EQ(v, 0.6);
  EXPECT_NEAR(norm(pu - Vec3{1, 0, 0.6}), 0.0, 1e-5);
  EXPECT_NEAR(norm(pv - Vec3{0, 1, 0.4}), 0.0, 1e-5);
  // At the ends the one-sided differences still give the tangents.
  u = 1.0, v = 0.0;
  ASSERT_EQ(funcrefine(f, u, v, frameapply(f, 1.0, 0.0), pu, pv, n, 1e-20), 0);
  EXPECT_NEAR(norm(pu - Vec3{1, 0, 0}), 0.0, 1e-5);
  EXPECT_NEAR(norm(pv - Vec3{0, 1, 1}), 0.0, 1e-5);
  // Beyond the side u = 1 the grid search answers -2, with its normal.
  EXPECT_EQ(funcnormal(1, {3.0, 0.5, 0.0}, pu, pv, n), -2);
  EXPECT_GT(norm(n), 0.5);
  // Not a function surface.
  file("sd 2 sp 0 0 0 1 ;\n");
  EXPECT_EQ(funcnormal(2, {3.0, 0.5, 0.0}, pu, pv, n), 1);
}

}  // namespace
