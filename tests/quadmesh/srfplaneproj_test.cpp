// Placement on a surface at a distance from a point, in a constraint plane.
#include "quadmesh/srfplaneproj.h"

#include "core/vecops.h"
#include "input/warnlimit.h"
#include "quadmesh/qmframe.h"
#include "quadmesh/qmregion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/runmode.h"
#include "core/units.h"
#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "main/runstate.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

TEST(Srfplaneproj, PointOnTheSphereInTheConstraintPlane) {
  ASSERT_TRUE(wainit(100000));
  setguiflag(0);  // messages to the terminal output only
  geometry::nsurf = 0;
  srfgrow(3);
  srfsetplane(1, {0, 0, 1}, {0, 0, 1});  // z = 1
  // Surface 2: the sphere of radius 5 about the origin.
  srfsetword(2, srfword::type, stype::sphere);
  const double sph[srfparmwords] = {0, 0, 0, 5};
  srfsetparms(2, sph);
  const double r = std::sqrt(0.5);
  struct Case {
    hxint s;
    Vec3 p, a, b;
    double d;
    Vec3 q;
  } cases[] = {
      // The constraint plane x = 0 (normal a x b = +-x) meets z = 1 in the
      // y line; of its two points at distance 2 from p, the one on b's side.
      {1, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}, 2, {0, 2, 1}},
      {1, {0, 0, 1}, {0, 0, 1}, {0, -1, 0}, 2, {0, -2, 1}},
      // A point off the surface: the sphere meets the line at distance 1.
      {1, {0, 0, 1 + std::sqrt(3.0)}, {0, 0, 1}, {0, 1, 0}, 2, {0, 1, 1}},
      // A slanted b: still the side nearer p + d b.
      {1, {3, 4, 1}, {0, 0, 1}, {r, r, 0}, 1, {3 + r, 4 + r, 1}},
      // A step of 5 along the great circle x = 0 of the sphere from its top.
      {2, {0, 0, 5}, {0, 0, 1}, {0, 1, 0}, 5, {0, 5 * std::sin(2 * std::asin(0.5)), 5 * std::cos(2 * std::asin(0.5))}},
  };
  for (const Case& c : cases) {
    Vec3 q;
    int status = 0;
    const auto out = hxtest::capturestdout([&] { srfplaneproj(c.p, c.a, c.b, c.d, c.s, q); }, status);
    EXPECT_TRUE(out.empty()) << out[0];
    // The search stops within a few millionths of the coordinates' size.
    EXPECT_NEAR(q.x, c.q.x, 2e-5) << c.p.x << " " << c.p.z;
    EXPECT_NEAR(q.y, c.q.y, 2e-5) << c.p.x << " " << c.p.z;
    EXPECT_NEAR(q.z, c.q.z, 2e-5) << c.p.x << " " << c.p.z;
  }
  // The sphere of radius 2 about (0, 0, 5) misses the plane z = 1: the
  // search stays off and says so; the point ends near the line.
  int status = 0;
  Vec3 q;
  (void)unitflush(termout);
  const auto out = hxtest::capturestdout(
      [&] {
        srfplaneproj({0, 0, 5}, {0, 0, 1}, {0, 1, 0}, 2, 1, q);
        (void)unitflush(termout);
      },
      status);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], " warning - numerical error when intersecting 3 surfaces");
  EXPECT_EQ(out[1], " warning   at node i=    -1, j=     0, k=     0 in part      0");
  EXPECT_EQ(out[2].substr(0, 47), " warning   with approximate numerical error of ");
  EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
  // Parallel a and b give no plane: the point where the surface meets the
  // sphere, here the start itself.
  srfplaneproj({0, 0, 1}, {0, 1, 0}, {0, 1, 0}, 2, 1, q);
  EXPECT_NEAR(q.y, 2.0, 1e-12);
  EXPECT_NEAR(q.z, 1.0, 1e-12);
  // An undefined surface: the point stays at the start of the search.
  srfplaneproj({0, 0, 1}, {0, 0, 1}, {0, 1, 0}, 2, 3, q);
  EXPECT_EQ(q.y, 2.0);
  EXPECT_EQ(q.z, 1.0);
  // Two planes through p: the point of the sphere on the line x = 1, y = 2
  // nearest p.
  srftwoplaneproj({1, 2, 1}, {1, 0, 0}, {0, 1, 0}, 2, 1e-9, q);
  EXPECT_NEAR(q.x, 1.0, 1e-4);
  EXPECT_NEAR(q.y, 2.0, 1e-4);
  EXPECT_NEAR(q.z, std::sqrt(20.0), 1e-4);
  setguiflag(1);
}

}  // namespace

namespace {

using namespace hx;

// The mesher's placements start from points of its polygon surface, off
// the program surface by a chord's sag: a step shorter than that gap meets
// no point of the surface, and the search, ending on the surface as near
// the step as it allows, says nothing. A search that truly stays off (a
// step longer than the surface reaches) is said as srfplaneproj says it.
TEST(Qmsrfplaneproj, StepShorterThanTheGapToTheSurfaceIsNoError) {
  ASSERT_TRUE(wainit(100000));
  setguiflag(0);
  geometry::nsurf = 0;
  srfgrow(1);
  // Surface 1: the cylinder of radius 2 about the z axis.
  srfsetword(1, srfword::type, stype::cylinder);
  const double cyl[srfparmwords] = {0, 0, 0, 0, 0, 1, 2};
  srfsetparms(1, cyl);
  qmfreecurves();  // the frame back to space
  struct Case {
    Vec3 p, a, b;
    double d;
    std::size_t lines;  // what the search says
  } cases[] = {
      // 0.002 inside the cylinder, steps of 3e-4 and 1.5e-4 round it and
      // along it, in the plane of the normal: the surface lies beyond the
      // sphere.
      {{1.998, 0, 0.1}, {1, 0, 0}, {0, 1, 0}, 3e-4, 0},
      {{1.998, 0, 0.1}, {1, 0, 0}, {0, 0, 1}, 1.5e-4, 0},
      {{0, -1.997, -0.3}, {0, 1, 0}, {1, 0, 0}, 2e-4, 0},
      // On the cylinder, a step of 5 round it in the plane z = 0.1: the
      // circle of radius 2 there lies within 4 of the point.
      {{2, 0, 0.1}, {1, 0, 0}, {0, 1, 0}, 5, 3},
  };
  for (const Case& c : cases) {
    quadmesh::qmregion.offsurface = Warnlimit(Msgcount::none);
    Vec3 q;
    int status = 0;
    const auto out = hxtest::capturestdout(
        [&] {
          qmsrfplaneproj(c.p, c.a, c.b, c.d, 1, q);
          (void)unitflush(termout);
        },
        status);
    ASSERT_EQ(out.size(), c.lines) << c.p.x << " " << c.d << ": " << (out.empty() ? "" : out[0]);
    EXPECT_EQ(quadmesh::qmregion.offsurface.count(), c.lines > 0 ? 1 : 0) << c.p.x << " " << c.d;
    if (c.lines > 0) {
      EXPECT_EQ(out[0], " warning - numerical error when intersecting 3 surfaces");
    }
    // The point ends on the cylinder, in the plane through p.
    EXPECT_NEAR(std::hypot(q.x, q.y), 2.0, 1e-6) << c.p.x << " " << c.d;
    EXPECT_NEAR(dot(q - c.p, unit(cross(c.a, c.b))), 0.0, 1e-6) << c.p.x << " " << c.d;
  }
  quadmesh::qmregion.offsurface = Warnlimit(Msgcount::none);
  setguiflag(1);
}

}  // namespace
