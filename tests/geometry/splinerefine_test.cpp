// The exact refinement of spline surfaces defined by "sd": at accuracy 2 a
// point is put on the biquadratic B-spline z = (1 - x^2)(1 - y^2) itself,
// at accuracy 1 it stays on the sampled grid (a chord away from it).
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

struct Splinerefine : hxtest::Srfsession {
  void TearDown() override { setacclevel(1.0); }
};

TEST_F(Splinerefine, AccuracyTwoPutsThePointOnTheExactSpline) {
  file("sd 1 bsps 2 2 0 0 0 1 1 1 ; 0 0 0 1 1 1 ;\n"
       "-1 -1 0  0 -1 0  1 -1 0  -1 0 0  0 0 4  1 0 0  -1 1 0  0 1 0  1 1 0 ;\n;\n");
  ASSERT_EQ(srftype(1), 29);
  auto gap = [](Vec3 q) { return q.z - (1.0 - q.x * q.x) * (1.0 - q.y * q.y); };
  const Vec3 p{-0.58, -0.17, 0.8};
  Vec3 q = p, n;
  hxint nwarn = 100;
  setacclevel(1.0);
  ASSERT_EQ(projentry(q, n, srfentryof(1), projquiet, nwarn), 0);
  EXPECT_GT(std::abs(gap(q)), 1e-4);
  setacclevel(2.0);
  q = p;
  ASSERT_EQ(projentry(q, n, srfentryof(1), projquiet, nwarn), 0);
  EXPECT_NEAR(gap(q), 0.0, 1e-9);
  // The normal of the exact surface, and p - q along it.
  const Vec3 m = unit(Vec3{2 * q.x * (1 - q.y * q.y), 2 * q.y * (1 - q.x * q.x), 1});
  EXPECT_NEAR(std::abs(dot(n, m)), 1.0, 1e-6);
  EXPECT_NEAR(norm(cross(unit(p - q), m)), 0.0, 1e-6);
}

}  // namespace
