// Projection onto one surface with its normal, first form: planes only.
#include "meshgen/projcurve.h"

#include <gtest/gtest.h>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfnames.h"
#include "geometry/surftable.h"
#include "core/units.h"
#include "main/runstate.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

TEST(Projcurve, PlanesAndTheRest) {
  ASSERT_TRUE(wainit(100000));
  guiflag = 0;  // messages to the terminal output only
  nsurf = 0;
  srfgrow(3);
  srfsetplane(1, {1, 2, 3}, {0, 0, -4});
  srfsetplane(2, {0, 0, 0}, {1, 1, 0});
  wasetint(wa::surfptr, srfentrywords * 2 + 1, 11);  // surface 3: a cylinder
  struct Case {
    hxint surface;
    Vec3 p, q, normal;
    const char* message;
  } cases[] = {
      {1, {5, 6, 7}, {5, 6, 3}, {0, 0, -1}, nullptr},
      {2, {2, 0, 9}, {1, -1, 9}, {0.70710678118654746, 0.70710678118654746, 0}, nullptr},
      {4, {5, 6, 7}, {5, 6, 7}, {0, 0, 0}, nullptr},  // not a surface of the table
      {0, {5, 6, 7}, {5, 6, 7}, {0, 0, 0}, nullptr},
      {3,
       {5, 6, 7},
       {5, 6, 7},
       {0, 0, 0},
       " error - points cannot be projected onto surface 3 yet: only planes are built"},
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
    if (c.message) {
      ASSERT_EQ(out.size(), 1u);
      EXPECT_EQ(out[0], c.message);
    } else {
      EXPECT_TRUE(out.empty()) << out[0];
    }
  }
  guiflag = 1;
}

}  // namespace
