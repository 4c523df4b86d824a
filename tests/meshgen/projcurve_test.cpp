// Projection onto one surface by number with its unit normal.
#include "meshgen/attach/projcurve.h"

#include <gtest/gtest.h>

#include "core/runmode.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "main/runstate.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

TEST(Srfprojnorm, SurfacesByNumber) {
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
          srfprojnorm(c.p, c.surface, q, normal);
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

namespace {

using namespace hx;

// Three planes x = 1, y = 2, z = 3 and a sphere of radius 2 about the
// origin (surface 4); surface 5 repeats plane 1; surface 6 is not defined.
void meetsurfaces() {
  ASSERT_TRUE(wainit(100000));
  geometry::nsurf = 0;
  srfgrow(6);
  srfsetplane(1, {1, 0, 0}, {1, 0, 0});
  srfsetplane(2, {0, 2, 0}, {0, 1, 0});
  srfsetplane(3, {0, 0, 3}, {0, 0, 1});
  srfsetword(4, srfword::type, stype::sphere);
  const double sph[srfparmwords] = {0, 0, 0, 2};
  srfsetparms(4, sph);
  srfsetplane(5, {1, 0, 0}, {1, 0, 0});
}

TEST(Projsrfmeet, ListsOfSurfaces) {
  meetsurfaces();
  {
    // Three planes: their common point.
    Vec3 p{5, 5, 5};
    const hxint s[3] = {3, 1, 2};
    Vec3 nrm[3];
    double d[3];
    projsrfmeet(true, p, s, 3, nrm, d);
    EXPECT_NEAR(p.x, 1.0, 1e-9);
    EXPECT_NEAR(p.y, 2.0, 1e-9);
    EXPECT_NEAR(p.z, 3.0, 1e-9);
    // Each distance and normal belongs to the surface at its own place.
    EXPECT_NEAR(nrm[0].z, 1.0, 1e-12);
    EXPECT_NEAR(nrm[1].x, 1.0, 1e-12);
    for (const double v : d) EXPECT_LT(v, 1e-9);
  }
  {
    // A surface named twice (and its copy) is one surface: a plain projection.
    Vec3 p{5, 6, 7};
    const hxint s[3] = {1, 5, 6};
    Vec3 nrm[3];
    double d[3] = {-1, -1, -1};
    projsrfmeet(true, p, s, 3, nrm, d);
    EXPECT_DOUBLE_EQ(p.x, 1.0);
    EXPECT_DOUBLE_EQ(p.y, 6.0);
    EXPECT_DOUBLE_EQ(d[0], d[1]);
    EXPECT_EQ(d[2], 3.16e18);  // not defined
  }
  {
    // Nothing happens for an empty list or one of nine.
    Vec3 p{5, 6, 7};
    const hxint s[9] = {1, 2, 3, 4, 1, 2, 3, 4, 1};
    projsrfmeet(false, p, s, 0, nullptr, nullptr);
    projsrfmeet(false, p, s, 9, nullptr, nullptr);
    EXPECT_EQ(p.x, 5.0);
    EXPECT_EQ(p.z, 7.0);
  }
}

TEST(Projsrfmeet, AlongALineOntoASurface) {
  meetsurfaces();
  // From (0, 0, 5) along z onto the sphere: (0, 0, 2).
  const Vec3 q = srfprojpt({0, 0, 5}, {1, 0, 0}, {0, 1, 0}, 4);
  EXPECT_NEAR(q.x, 0.0, 1e-9);
  EXPECT_NEAR(q.y, 0.0, 1e-9);
  EXPECT_NEAR(q.z, 2.0, 1e-9);
}

}  // namespace
