// Points on two or three surfaces at once, and the kernels of their drivers.
#include "geometry/projection/projisect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/settings.h"
#include "core/units.h"
#include "core/workspace.h"
#include "geometry/surfaces/geomset.h"
#include "main/runstate.h"
#include "tests/geometry/srfentries.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

using hxtest::cylinder;
using hxtest::plane;
using hxtest::sphere;

struct Projisect : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(wainit(100000));
    setguiflag(0);
    geomsetreset();
    parmset(parm::nparts, 3);
  }
  void TearDown() override {
    setguiflag(1);
    geomsetreset();
  }
  std::vector<std::string> printed(const std::function<void()>& f) {
    int status = 0;
    return hxtest::capturestdout(
        [&] {
          f();
          (void)unitflush(termout);
        },
        status);
  }
};

TEST_F(Projisect, PlaneKernels) {
  Vec3 x{7, 7, 7};
  EXPECT_EQ(plane3x(x, {0, 0, 1}, {0, 0, 1}, {0, 0, 2}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}), 1);
  EXPECT_EQ(x.x, 7.0);
  // Nearly parallel planes meeting beyond about 3.16e17.
  EXPECT_EQ(plane3x(x, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1e-6, 0}, {0, 0, 0}, {0, 0, 1}), 0);
  EXPECT_EQ(plane3x(x, {0, 0, 0}, {1, 0, 0}, {1e18, 0, 0}, unit({1, 1e-3, 0}), {0, 0, 0}, {0, 0, 1}), 1);
  ASSERT_EQ(plane3x(x, {1, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 1, 0}, {0, 0, 3}, {0, 0, 1}), 0);
  EXPECT_EQ(x.x, 1.0);
  EXPECT_EQ(x.y, 2.0);
  EXPECT_EQ(x.z, 3.0);
  Vec3 f{5, 5, 5};
  EXPECT_EQ(planelinefoot(f, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}), 1);
  EXPECT_EQ(f.x, 5.0);
  ASSERT_EQ(planelinefoot(f, {4, 5, 6}, {0, 0, 1}, {0, 0, 1}, {2, 0, 0}, {1, 0, 0}), 0);
  EXPECT_NEAR(f.x, 2.0, 1e-15);
  EXPECT_NEAR(f.y, 5.0, 1e-15);
  EXPECT_NEAR(f.z, 1.0, 1e-15);
}

TEST_F(Projisect, CyclicPolishAndObjective) {
  const Srfentry two[2] = {plane({0, 0, 0}, {0, 0, 1}), plane({0, 0, 2}, {0, 0, 1})};
  Vec3 x{1, 1, 0.5};
  EXPECT_DOUBLE_EQ(projcycle(x, 100, two, 1e-9), 2.0);
  EXPECT_EQ(x.z, 2.0);  // on the last plane
  double f = -1.0;
  const Srfentry anchor[1] = {anchorentry({1, 2, 3}, 0.0)};
  EXPECT_EQ(srfdistsum(f, {5, 5, 5}, anchor), 0);
  EXPECT_EQ(f, 0.0);
  const Srfentry list[2] = {plane({0, 0, 0}, {0, 0, 1}), anchorentry({0, 0, 0}, 2.0)};
  EXPECT_EQ(srfdistsum(f, {0, 0, 3}, list), 0);
  EXPECT_DOUBLE_EQ(f, 9.0 + 4.0 * 9.0);
  // A failed projection ends the objective with its status.
  const Srfentry bad[1] = {sphere({0, 0, 0}, 1.0)};
  EXPECT_EQ(srfdistsum(f, {0, 0, 0}, bad), projfailed);
  // Started at the minimum the search makes no progress.
  const Srfentry three[3] = {plane({0, 0, 0}, {1, 0, 0}), plane({0, 0, 0}, {0, 1, 0}),
                             plane({0, 0, 0}, {0, 0, 1})};
  Vec3 dirs[3] = {{0.1, 0, 0}, {0, 0.1, 0}, {0, 0, 0.1}};
  Vec3 m{0, 0, 0};
  EXPECT_EQ(powellmin(m, dirs, three, 10, 1e-7), 2);
  // From elsewhere it finds the common point of the three planes.
  Vec3 dirs2[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 s{0.3, -0.2, 0.7};
  EXPECT_EQ(powellmin(s, dirs2, three, 10, 1e-10), 0);
  EXPECT_LT(norm(s), 1e-4);
}

TEST_F(Projisect, TwoSurfaces) {
  hxint nwarn = 0, bflag = -1;
  // Already on both planes, which cross at a right angle: unchanged, silent.
  Vec3 x{3, 0, 0};
  auto out = printed([&] {
    projsrf2(x, plane({0, 0, 0}, {0, 1, 0}), plane({0, 0, 0}, {0, 0, 1}), 20, 1.0, {1, 2, 3}, nwarn,
             bflag);
  });
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(x.x, 3.0);
  EXPECT_EQ(x.y, 0.0);
  EXPECT_EQ(bflag, 0);
  // Two crossing planes: the foot on their line.
  x = {1, 2, 3};
  projsrf2(x, plane({0, 0, 0}, {1, 0, 0}), plane({0, 0, 1}, {0, 1, 1}), 20, 1.0, {1, 2, 3}, nwarn, bflag);
  EXPECT_NEAR(x.x, 0.0, 1e-9);
  EXPECT_NEAR(x.y + x.z, 1.0, 1e-9);
  EXPECT_NEAR(x.y - x.z, 2.0 - 3.0, 1e-9);
  // A sphere of radius 2 and the plane z = 1: the circle of radius sqrt 3
  // (the iteration stops once both feet are within a few millionths of the
  // coordinates' size, a Newton step after which the error is squared).
  x = {3, 0, 2};
  projsrf2(x, sphere({0, 0, 0}, 2.0), plane({0, 0, 1}, {0, 0, 1}), 20, 1.0, {1, 2, 3}, nwarn, bflag);
  EXPECT_NEAR(x.x, std::sqrt(3.0), 1e-8);
  EXPECT_NEAR(x.y, 0.0, 1e-9);
  EXPECT_NEAR(x.z, 1.0, 1e-12);
  // Two cylinders crossing at a right angle.
  x = {0.5, 0.6, 0.7};
  projsrf2(x, cylinder({0, 0, 0}, {0, 0, 1}, 1.0), cylinder({0, 0, 0}, {1, 0, 0}, 1.0), 20, 1.0,
           {1, 2, 3}, nwarn, bflag);
  EXPECT_NEAR(x.x * x.x + x.y * x.y, 1.0, 1e-8);
  EXPECT_NEAR(x.y * x.y + x.z * x.z, 1.0, 1e-8);
  EXPECT_EQ(nwarn, 0);
  // A surface that cannot take the point: unchanged.
  x = {0, 0, 0};
  projsrf2(x, sphere({0, 0, 0}, 2.0), plane({0, 0, 1}, {0, 0, 1}), 20, 1.0, {-1, 0, 0}, nwarn, bflag);
  EXPECT_EQ(x.z, 0.0);
}

TEST_F(Projisect, ParallelPlanesAreReported) {
  hxint nwarn = 0, bflag = -1;
  Vec3 x{1, 1, 0.3};
  const auto out = printed([&] {
    projsrf2(x, plane({0, 0, 0}, {0, 0, 1}), plane({0, 0, 1}, {0, 0, 1}), 20, 1.0, {4, 5, 6}, nwarn,
             bflag);
  });
  EXPECT_EQ(x.z, 1.0);  // polished onto the second plane
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], " warning - numerical error when intersecting 2 surfaces");
  EXPECT_EQ(out[1], " warning   at node i=     4, j=     5, k=     6 in part      3");
  EXPECT_EQ(out[2], " warning   with approximate numerical error of   1.00000D+00");
  EXPECT_EQ(out[3], " warning   surfaces are nearly tangent");
  EXPECT_EQ(nwarn, 1);
  // No node, no warning.
  x = {1, 1, 0.3};
  EXPECT_TRUE(printed([&] {
                projsrf2(x, plane({0, 0, 0}, {0, 0, 1}), plane({0, 0, 1}, {0, 0, 1}), 20, 1.0, {},
                         nwarn, bflag);
              }).empty());
}

TEST_F(Projisect, ThreeSurfaces) {
  hxint nwarn = 0;
  const Srfentry px = plane({0, 0, 0}, {1, 0, 0}), py = plane({0, 0, 0}, {0, 1, 0}),
                 pz = plane({0, 0, 0}, {0, 0, 1});
  Vec3 x{1, 2, 3};
  auto out = printed([&] { projmulti(x, px, py, pz, 15, 1.0, {1, 1, 1}, nwarn); });
  EXPECT_TRUE(out.empty());
  EXPECT_LT(norm(x), 1e-5);
  // A sphere, a plane and a plane through the z axis: their common point.
  x = {1, 1, 1};
  projmulti(x, sphere({0, 0, 0}, 2.0), plane({0, 0, 1}, {0, 0, 1}), plane({0, 0, 0}, {1, -1, 0}), 15, 1.0,
            {}, nwarn);
  EXPECT_NEAR(x.x, std::sqrt(1.5), 1e-8);
  EXPECT_NEAR(x.y, std::sqrt(1.5), 1e-8);
  EXPECT_NEAR(x.z, 1.0, 1e-8);
  EXPECT_EQ(nwarn, 0);
  // Two parallel planes and a third across them have no common point: the
  // steps go to the middle of the parallel pair on the third plane, the
  // polish then takes the point onto the planes in turn, and the point is
  // reported as off (whatever the node).
  x = {0.3, 0.4, 5};
  out = printed([&] {
    projmulti(x, plane({0, 0, 0}, {1, 0, 0}), plane({1, 0, 0}, {1, 0, 0}), pz, 15, 1.0, {}, nwarn);
  });
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], " warning - numerical error when intersecting 3 surfaces");
  EXPECT_EQ(out[1], " warning   at node i=     0, j=     0, k=     0 in part      3");
  EXPECT_EQ(x.z, 0.0);
  EXPECT_GE(x.x, 0.0);
  EXPECT_LE(x.x, 1.0);
  // A failed projection ends the call with the point unchanged.
  x = {0, 0, 0};
  out = printed([&] { projmulti(x, sphere({0, 0, 0}, 2.0), px, py, 15, 1.0, {}, nwarn); });
  EXPECT_EQ(out, std::vector<std::string>{" warning - point at center of sphere not projected"});
  EXPECT_EQ(x.z, 0.0);
}

TEST_F(Projisect, Averaging) {
  Vec3 x{1, 2, 3};
  const Srfentry fail[1] = {sphere({1, 2, 3}, 1.0)};
  const auto out = printed([&] { projsrfavg(x, 5, fail); });
  EXPECT_EQ(out.size(), 1u);  // one sweep: nothing projected ends the call
  EXPECT_EQ(x.x, 1.0);
  const Srfentry two[2] = {plane({0, 0, 0}, {1, 0, 0}), plane({0, 0, 0}, {0, 1, 0})};
  projsrfavg(x, 1, two);
  EXPECT_EQ(x.x, 0.5);
  EXPECT_EQ(x.y, 1.0);
  EXPECT_EQ(x.z, 3.0);
}

TEST_F(Projisect, AccuracyLevel) {
  hxint nwarn = 0, bflag = 0;
  setacclevel(1000.0);
  Vec3 x{3, 0, 2};
  projsrf2(x, sphere({0, 0, 0}, 2.0), plane({0, 0, 1}, {0, 0, 1}), 20, 1.0, {}, nwarn, bflag);
  EXPECT_NEAR(x.x, std::sqrt(3.0), 1e-8);
  // The budget stops growing at the cap: a level of 1e9 still ends promptly.
  setacclevel(1e9);
  x = {1, 1, 0.3};
  projsrf2(x, plane({0, 0, 0}, {0, 0, 1}), plane({0, 0, 1}, {0, 0, 1}), 90, 1.0, {}, nwarn, bflag);
  EXPECT_TRUE(std::isfinite(x.z));
}

}  // namespace
