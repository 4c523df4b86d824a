// Re-projection of a moved node onto the surfaces attached at it.
#include "geometry/projection/projrelax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/workspace.h"
#include "geometry/surfaces/geomset.h"
#include "tests/geometry/srfentries.h"

namespace {

using namespace hx;

using hxtest::plane;

struct Projrelax : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(wainit(100000));
    geomsetreset();
  }
};

TEST_F(Projrelax, ByTheNumberOfSurfaces) {
  const Srfentry x0 = plane({0, 0, 0}, {1, 0, 0}), y0 = plane({0, 0, 0}, {0, 1, 0}),
                 z0 = plane({0, 0, 0}, {0, 0, 1}), d = plane({0, 0, 0}, {1, 1, 1});
  hxint nwarn = 10;
  // No surface: the node stays.
  Vec3 p{1, 2, 3};
  projsrflist(p, 1, {}, {}, 1.0, nwarn);
  EXPECT_EQ(p.z, 3.0);
  // One: its foot.
  const Srfentry one[1] = {z0};
  projsrflist(p, 1, one, {}, 1.0, nwarn);
  EXPECT_EQ(p.z, 0.0);
  EXPECT_EQ(p.y, 2.0);
  // Two: their line.
  p = {1, 2, 3};
  const Srfentry two[2] = {x0, y0};
  projsrflist(p, 1, two, {}, 1.0, nwarn);
  EXPECT_NEAR(p.x, 0.0, 1e-9);
  EXPECT_NEAR(p.y, 0.0, 1e-9);
  EXPECT_NEAR(p.z, 3.0, 1e-9);
  // Four planes through one point: the first trial already meets the fourth.
  p = {1, 2, 3};
  const Srfentry four[4] = {x0, y0, z0, d};
  projsrflist(p, 1, four, {}, 1.0, nwarn);
  EXPECT_LT(norm(p), 1e-5);
  EXPECT_LT(srfresid4(p, four, {}, nwarn), 1e-5);
  // Five: the mean over every three of them.
  p = {1, 2, 3};
  const Srfentry five[5] = {x0, y0, z0, d, plane({0, 0, 0}, {1, 2, -3})};
  projsrflist(p, 1, five, {}, 1.0, nwarn);
  EXPECT_LT(norm(p), 1e-4);
}

TEST_F(Projrelax, CylindricalPartsInTheirOwnCoordinates) {
  // The plane x = 1 for a node stored as (radius, angle in degrees, z).
  const Srfentry one[1] = {plane({1, 0, 0}, {1, 0, 0})};
  hxint nwarn = 10;
  Vec3 p{2, 30, 5};
  projsrflist(p, partcylindrical, one, {}, 1.0, nwarn);
  // (2 cos 30, 2 sin 30) = (1.732, 1) goes to (1, 1): radius sqrt 2, angle 45.
  EXPECT_NEAR(p.x, std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(p.y, 45.0, 1e-12);
  EXPECT_EQ(p.z, 5.0);
}

}  // namespace
