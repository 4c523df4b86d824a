// Projection onto one surface by number with its unit normal.
#include "meshgen/projcurve.h"

#include <gtest/gtest.h>

#include "core/runmode.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surftable.h"
#include "main/runstate.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

TEST(Projcurve, SurfacesByNumber) {
  ASSERT_TRUE(wainit(100000));
  setguiflag(0);  // messages to the terminal output only
  geometry::nsurf = 0;
  srfgrow(4);
  srfsetplane(1, {1, 2, 3}, {0, 0, -4});
  srfsetplane(2, {0, 0, 0}, {1, 1, 0});
  // Surface 3: a cylinder of radius 2 about the z axis through (1, 0, 0).
  srfsetword(3, srfword::type, stype::cylinder);
  const double cyl[srfparmwords] = {1, 0, 0, 0, 0, 1, 2};
  srfsetparms(3, cyl);
  struct Case {
    hxint surface;
    Vec3 p, q, normal;
  } cases[] = {
      {1, {5, 6, 7}, {5, 6, 3}, {0, 0, -1}},
      {2, {2, 0, 9}, {1, -1, 9}, {0.70710678118654746, 0.70710678118654746, 0}},
      {3, {5, 0, 7}, {3, 0, 7}, {1, 0, 0}},
      {3, {1, 0, 7}, {1, 0, 7}, {0, 0, 0}},  // on the axis: not projected, nothing said
      {4, {5, 6, 7}, {5, 6, 7}, {0, 0, 0}},  // not defined
      {9, {5, 6, 7}, {5, 6, 7}, {0, 0, 0}},  // not a surface of the table
      {0, {5, 6, 7}, {5, 6, 7}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Vec3 q, normal{9, 9, 9};
    int status = 0;
    const auto out = hxtest::capturestdout(
        [&] {
          projcurve(c.p, c.surface, q, normal);
          (void)unitflush(termout);
        },
        status);
    EXPECT_NEAR(q.x, c.q.x, 1e-15) << c.surface;
    EXPECT_NEAR(q.y, c.q.y, 1e-15) << c.surface;
    EXPECT_NEAR(q.z, c.q.z, 1e-15) << c.surface;
    EXPECT_NEAR(normal.x, c.normal.x, 1e-15) << c.surface;
    EXPECT_NEAR(normal.y, c.normal.y, 1e-15) << c.surface;
    EXPECT_NEAR(normal.z, c.normal.z, 1e-15) << c.surface;
    EXPECT_TRUE(out.empty()) << out[0];
  }
  setguiflag(1);
}

}  // namespace
