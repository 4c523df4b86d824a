// Points placed on surfaces under a further condition: a line that crosses
// a plane lands on it in one pass, one parallel to it or missing a sphere
// is not placed; the thickness between two parallel planes; a viewing ray
// onto a sphere and onto an undefined surface; the apex of the equilateral
// triangle on a plane.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/projection/placeline.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

struct Placeline : hxtest::Srfsession {};

TEST_F(Placeline, ALineMeetsAPlaneButNotAParallelPlaneOrAMissedSphere) {
  file("sd 1 plan 0 0 2 0 0 1 ;\nsd 2 sp 0 0 0 1 ;\n");
  Vec3 x;
  EXPECT_EQ(projsurfstart({1, 1, 0}, unit(Vec3{1, 0, 1}), x, srfentryof(1), 1e-9), 0);
  EXPECT_NEAR(norm(x - Vec3{3, 1, 2}), 0.0, 1e-12);
  EXPECT_EQ(projsurfstart({1, 1, 0}, {1, 0, 0}, x, srfentryof(1), 1e-9), 1);
  EXPECT_EQ(norm(x - Vec3{1, 1, 0}), 0.0);
  // Through the sphere's centre the line meets it; past it, never.
  EXPECT_EQ(projsurfstart({-3, 0, 0}, {1, 0, 0}, x, srfentryof(2), 1e-9), 0);
  EXPECT_NEAR(std::abs(x.x), 1.0, 1e-9);
  EXPECT_EQ(projsurfstart({-3, 0, 2}, {1, 0, 0}, x, srfentryof(2), 1e-9), 1);
}

TEST_F(Placeline, TheThicknessBetweenTwoPlanesAndAViewingRayOntoASphere) {
  // Surface 3 names surfaces 1 and 2 in its parameters 6 and 7.
  file("sd 1 plan 0 0 0 0 0 1 ;\nsd 2 plan 0 0 3 0 0 1 ;\nsd 3 plan 0 0 0 0 0 1 ;\n");
  double par[srfparmwords] = {};
  par[5] = 1.0, par[6] = 2.0;
  srfsetparms(3, par);
  Pairpoints pp;
  EXPECT_NEAR(projsrfpair({0.5, 0.5, 1.0}, {0, 0, 1}, 3, 1.0, pp), 3.0, 1e-12);
  EXPECT_NEAR(pp.first.z, 0.0, 1e-12);
  EXPECT_NEAR(pp.second.z, 3.0, 1e-12);
  hxint st = -1;
  EXPECT_NEAR(projsrfpairn({0, 0, 7}, {0, 0, -1}, 2, 1, 1.0, pp, st), 3.0, 1e-12);
  EXPECT_EQ(st, 0);
  // The ray along z through (0.3, 0.2): the planes x = 0.3 and y = 0.2.
  file("sd 4 sp 0 0 0 1 ;\n");
  Vec3 x{0.3, 0.2, 5.0};
  EXPECT_EQ(projsurftol(x, {0, 0, -1}, 4, {0.3, 0, 0}, {1, 0, 0}, {0, 0.2, 0}, {0, 1, 0}, 20), 0);
  // The three-surface driver stops within its tolerance of the ray.
  EXPECT_NEAR(x.x, 0.3, 1e-5);
  EXPECT_NEAR(x.y, 0.2, 1e-5);
  EXPECT_NEAR(norm(x), 1.0, 1e-9);
  Vec3 y{1, 2, 3};
  EXPECT_EQ(projsurftol(y, {0, 0, -1}, 9, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, 20), 2);
  EXPECT_EQ(norm(y - Vec3{1, 2, 3}), 0.0);
}

TEST_F(Placeline, TheApexOfTheEquilateralTriangleOnAPlane) {
  file("sd 1 plan 0 0 0 0 0 1 ;\n");
  const Vec3 x = trisrfapex({0, 0, 0}, {0, 0, 1}, {2, 0, 0}, {0, 0, 1}, 1);
  EXPECT_NEAR(x.x, 1.0, 2e-5);
  EXPECT_NEAR(x.y, std::sqrt(3.0), 2e-5);  // on the side of n1 x (p2 - p1) = +y
  EXPECT_NEAR(x.z, 0.0, 1e-9);
}

}  // namespace
