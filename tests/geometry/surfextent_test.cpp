// The extent of the shown surfaces and the display grids of the unbounded
// ones: a plane, a cylinder and a cone alone, a cone grid across its apex,
// mode 0 without surfaces to place, the surfaces placed by
// surfextentshown.
#include "geometry/surfaces/surfextent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "core/runreset.h"
#include "core/vec3.h"
#include "geometry/surfaces/srfblocks.h"
#include "tests/geometry/blockfix.h"

namespace {

using namespace hx;

const double unitscale[3] = {1, 1, 1};

struct Extent : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(wainit(200000));
    runresetall();
  }
  // Surface n of the type with its parameters, display state and a display
  // record of m1 x m2 zero points.
  hxint define(hxint n, hxint type, std::initializer_list<double> p, hxint state, hxint m1,
               hxint m2) {
    const hxint pos = hxtest::blockgrow(blockhead + 3 * m1 * m2);
    blksetreal(pos, dispw::ncols, static_cast<double>(m1));
    blksetreal(pos, dispw::nrows, static_cast<double>(m2));
    srfgrow(n);
    srfsetword(n, srfword::type, type);
    srfsetword(n, srfword::offset, pos);
    srfsetword(n, srfword::display, state);
    double v[srfparmwords] = {};
    std::size_t k = 0;
    for (double x : p) v[k++] = x;
    srfsetparms(n, v);
    return pos;
  }
  static Vec3 point(hxint pos, hxint k) {
    const hxint np = blkcount(pos, dispw::ncols) * blkcount(pos, dispw::nrows);
    return {blkreal(pos, blockhead + k), blkreal(pos, blockhead + np + k),
            blkreal(pos, blockhead + 2 * np + k)};
  }
};

TEST_F(Extent, PlaneAloneIsASquareOfTheDiagonal) {
  const hxint pos = define(1, stype::plane, {1, 2, 3, 0, 0, 1}, 1, 3, 3);
  double lo[3] = {bigreal, bigreal, bigreal}, hi[3] = {-bigreal, -bigreal, -bigreal};
  EXPECT_TRUE(surfextent(lo, hi, 1, unitscale));
  // The point widened by 1 on every side (s = 2 for a box of one point);
  // the grid is a square of side L = 2 sqrt(3) round the point.
  const double L = 2.0 * std::sqrt(3.0);
  for (int a = 0; a < 3; ++a) EXPECT_NEAR(hi[a] - lo[a], a == 2 ? 2.0 : L, 1e-12) << a;
  EXPECT_NEAR(0.5 * (lo[0] + hi[0]), 1.0, 1e-12);
  for (hxint k = 1; k <= 9; ++k) EXPECT_NEAR(point(pos, k).z, 3.0, 1e-12) << k;
  const Vec3 c = point(pos, 5), a = point(pos, 1), b = point(pos, 9);
  EXPECT_NEAR(c.x, 1.0, 1e-12);
  EXPECT_NEAR(c.y, 2.0, 1e-12);
  EXPECT_NEAR(norm(b - a), std::sqrt(2.0) * L, 1e-12);
  EXPECT_NEAR(norm(point(pos, 3) - a), L, 1e-12);
  // The grid's box is kept with it.
  EXPECT_NEAR(blkreal(pos, dispw::xmin), 1.0 - 0.5 * L, 1e-12);
  EXPECT_NEAR(blkreal(pos, dispw::xmin + 5), 3.0, 1e-12);
}

TEST_F(Extent, CylinderAloneSpansItsRadius) {
  const hxint pos = define(1, stype::cylinder, {0, 0, 0, 0, 0, 1, 2}, 1, 3, 5);
  double lo[3] = {bigreal, bigreal, bigreal}, hi[3] = {-bigreal, -bigreal, -bigreal};
  EXPECT_TRUE(surfextent(lo, hi, 0, unitscale));
  for (int a = 0; a < 3; ++a) EXPECT_EQ(hi[a] - lo[a], 4.0);
  // Mode 0 with nothing to place leaves the grid as it was.
  EXPECT_EQ(point(pos, 1).x, 0.0);
  EXPECT_TRUE(surfextent(lo, hi, 1, unitscale));
  const double L = std::sqrt(48.0);
  for (hxint k = 1; k <= 15; ++k) {
    const Vec3 p = point(pos, k);
    EXPECT_NEAR(std::hypot(p.x, p.y), 2.0, 1e-12) << k;
  }
  EXPECT_NEAR(point(pos, 3).z - point(pos, 1).z, L, 1e-12);
  EXPECT_NEAR(point(pos, 1).z, -0.5 * L, 1e-12);
}

TEST_F(Extent, ConeGridHoldsItsApex) {
  // Apex at the origin, axis z, 45 degrees: four steps across -L/2 .. L/2
  // would miss t = 0 with an even count of columns.
  const hxint pos = define(1, stype::cone, {0, 0, 0, 0, 0, 1, 0, std::atan(1.0)}, 1, 4, 3);
  double lo[3] = {-1, -1, -1}, hi[3] = {1, 1, 1};
  EXPECT_TRUE(surfextent(lo, hi, 1, unitscale));
  bool apex = false;
  for (hxint k = 1; k <= 12; ++k) {
    const Vec3 p = point(pos, k);
    EXPECT_NEAR(std::hypot(p.x, p.y), std::fabs(p.z), 1e-12) << k;
    apex = apex || norm(p) == 0.0;
  }
  EXPECT_TRUE(apex);
}

TEST_F(Extent, NothingShownNothingChanged) {
  double lo[3] = {bigreal, bigreal, bigreal}, hi[3] = {-bigreal, -bigreal, -bigreal};
  const hxint pos = define(1, stype::plane, {1, 2, 3, 0, 0, 1}, 0, 3, 3);
  EXPECT_FALSE(surfextent(lo, hi, 1, unitscale));
  EXPECT_EQ(lo[0], bigreal);
  EXPECT_EQ(hi[2], -bigreal);
  EXPECT_EQ(point(pos, 1).x, 0.0);
}

TEST_F(Extent, ShownSurfacesArePlacedWithTheirGrids) {
  // A plane to be placed beside a shown sphere's box: the plane's grid is
  // made over that box, round the foot of its centre, and the plane becomes
  // shown; a shown cylinder's grid is not made again.
  const hxint sph = define(1, stype::sphere, {0, 0, 0, 1}, 1, 2, 2);
  for (int a = 0; a < 3; ++a) {
    blksetreal(sph, dispw::xmin + 2 * a, -1.0);
    blksetreal(sph, dispw::xmin + 1 + 2 * a, 1.0);
  }
  const hxint pos = define(2, stype::plane, {0, 0, 5, 0, 0, 1}, 2, 2, 2);
  const hxint cyl = define(3, stype::cylinder, {0, 0, 0, 0, 0, 1, 2}, 1, 3, 5);
  surfextentshown();
  EXPECT_EQ(srfentryword(2, srfword::display), 1);
  EXPECT_EQ(point(cyl, 1).x, 0.0);
  const double L = std::sqrt(12.0);
  EXPECT_NEAR(point(pos, 1).x, -0.5 * L, 1e-12);
  EXPECT_NEAR(point(pos, 4).y, 0.5 * L, 1e-12);
  EXPECT_NEAR(point(pos, 4).z, 5.0, 1e-12);
}

}  // namespace
