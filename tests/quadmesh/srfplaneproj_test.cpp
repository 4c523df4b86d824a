// Placement on a surface under a plane constraint, first form: planes only.
#include "quadmesh/srfplaneproj.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfnames.h"
#include "geometry/surftable.h"
#include "core/units.h"
#include "main/runstate.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

TEST(Srfplaneproj, PointOnTheSphereInTheConstraintPlane) {
  ASSERT_TRUE(wainit(100000));
  guiflag = 0;  // messages to the terminal output only
  nsurf = 0;
  srfgrow(2);
  srfsetplane(1, {0, 0, 1}, {0, 0, 1});          // z = 1
  wasetint(wa::surfptr, srfentrywords + 1, 14);  // surface 2: a torus
  const double r = std::sqrt(0.5);
  struct Case {
    Vec3 p, a, b;
    double d;
    Vec3 q;
  } cases[] = {
      // The constraint plane x = 0 (normal a x b = +-x) meets z = 1 in the
      // y line; of its two points at distance 2 from p, the one on b's side.
      {{0, 0, 1}, {0, 0, 1}, {0, 1, 0}, 2, {0, 2, 1}},
      {{0, 0, 1}, {0, 0, 1}, {0, -1, 0}, 2, {0, -2, 1}},
      // A point off the surface: the sphere meets the line at distance 1.
      {{0, 0, 1 + std::sqrt(3.0)}, {0, 0, 1}, {0, 1, 0}, 2, {0, 1, 1}},
      // A slanted b: still the side nearer p + d b.
      {{3, 4, 1}, {0, 0, 1}, {r, r, 0}, 1, {3 + r, 4 + r, 1}},
      // The sphere misses the line: its point nearest p.
      {{0, 0, 5}, {0, 0, 1}, {0, 1, 0}, 2, {0, 0, 1}},
      // a x b along the surface normal: no line; the start projected.
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 2, {0, 2, 1}},
  };
  for (const Case& c : cases) {
    Vec3 q;
    srfplaneproj(c.p, c.a, c.b, c.d, 1, q);
    EXPECT_NEAR(q.x, c.q.x, 1e-14) << c.p.x << " " << c.p.z;
    EXPECT_NEAR(q.y, c.q.y, 1e-14) << c.p.x << " " << c.p.z;
    EXPECT_NEAR(q.z, c.q.z, 1e-14) << c.p.x << " " << c.p.z;
  }
  int status = 0;
  Vec3 q;
  const auto out = hxtest::capturestdout(
      [&] {
        srfplaneproj({0, 0, 1}, {0, 0, 1}, {0, 1, 0}, 2, 2, q);
      },
      status);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], " error - points cannot be placed on surface 2 yet: only planes are built");
  EXPECT_EQ(q.y, 2.0);  // left at the start of the search
  guiflag = 1;
}

}  // namespace
