// IGES planes as plane surfaces: the entity's transformation and the
// placements move the plane equation (n' = M^-T n, d' = d + n' . T), "sd n
// igesp k" defines one, "igespd" a range, skipping the planes that belong
// to another entity and passing over bounded ones. The IGES reader is not
// built: the tests fill its tables.
#include <gtest/gtest.h>

#include <string>

#include "geometry/iges/igesplanes.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igestables.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

struct Igesplanes : hxtest::Srfsession {
  void SetUp() override {
    Srfsession::SetUp();
    igestablesreset();
    igesplanesreset();
  }
  // Plane entry e (from 1) of directory entry dir.
  static void add(hxint dir, const Igesplane& p, hxint copy = 1) {
    igestabpush(igesplane, dir, copy);
    geometry::igesplanes[dir] = p;
  }
  static void expectplane(hxint n, double a, double b, double c, double d) {
    EXPECT_EQ(srftype(n), stype::igesplane) << n;
    EXPECT_NEAR(srfparm(n, 4), a, 1e-14) << n;
    EXPECT_NEAR(srfparm(n, 5), b, 1e-14) << n;
    EXPECT_NEAR(srfparm(n, 6), c, 1e-14) << n;
    EXPECT_NEAR(srfparm(n, 7), d, 1e-14) << n;
  }
};

TEST_F(Igesplanes, APlaneZEqualsZeroPlacedAtZFiveIsZEqualsFive) {
  Igesplane p;
  p.t[2] = 5.0;
  p.dirword = 77;
  add(11, p);
  const std::string out = file("sd 4 igesp 1 ;\n");
  expectplane(4, 0, 0, 1, 5);
  EXPECT_EQ(srfentryword(4, srfword::igesdir), 77) << out;
  EXPECT_EQ(srfentryword(4, srfword::igesentry), 1);
  EXPECT_EQ(srfentryword(4, srfword::igesbase), 1);
  // The transformation of "sd" places it again: moved by 2 along z, z = 7;
  // a rotation of 90 degrees about x takes z = 5 to y = -5.
  file("sd 5 igesp 1 mz 2 ;\n");
  expectplane(5, 0, 0, 1, 7);
  file("sd 6 igesp 1 rx 90 ;\n");
  EXPECT_NEAR(srfparm(6, 5), -1.0, 1e-14);
  EXPECT_NEAR(srfparm(6, 7), 5.0, 1e-14);
  EXPECT_TRUE(has(file("sd 7 igesp 2 ;\n"), " error - planar IGES surface number        2 does not exist"));
  EXPECT_TRUE(has(file("sd 7 igesp 0 ;\n"), " error - planar IGES surface number        0 must be positive"));
}

TEST_F(Igesplanes, AScaledEntityFrameTakesTheInverseTransposeOfItsMatrix) {
  // x = 1 in a frame stretched by 2 along x and turned: the plane x = 2.
  Igesplane p;
  p.a = 1, p.b = 0, p.c = 0, p.d = 1;
  p.m[0] = 2.0;  // column 1 (2, 0, 0)
  add(3, p);
  file("sd 1 igesp 1 ;\n");
  // n' = (1/2, 0, 0), d' = 1: x / 2 = 1.
  expectplane(1, 0.5, 0, 0, 1);
}

TEST_F(Igesplanes, ARangeSkipsOwnedPlanesAndGivesABoundedOneWithoutItsCurveWhole) {
  Igesplane a, owned, bounded, b;
  owned.owned = 1;
  bounded.bounded = true;
  b.d = 3.0;
  b.label = 9;
  add(1, a);
  add(2, owned);
  add(3, bounded);
  add(4, b);
  const std::string out = file("igespd 1 4 10 mz 1 ;\n");
  // 1 -> 10, 2 skipped without a number, 3 -> 11 whole, 4 -> 12.
  expectplane(10, 0, 0, 1, 1);
  expectplane(11, 0, 0, 1, 1);
  expectplane(12, 0, 0, 1, 4);
  EXPECT_EQ(srfentryword(12, srfword::namestate), 1);
  EXPECT_EQ(srfentryword(12, srfword::key1), 9);
  EXPECT_TRUE(has(out, " warning - cannot resolve trimmed surface\n"
                       "   substituting the untrimmed plane for bounded plane        3\n"))
      << out;
}

TEST_F(Igesplanes, EntityLabelsNameTheSurfacesOnlyWithIgeslbls) {
  // Two planes of one label: with "igeslbls on" the range gathers them
  // into a named composite surface, without it they stay plain names.
  Igesplane a, b;
  a.label = b.label = 9;
  b.d = 2.0;
  add(1, a);
  add(2, b);
  file("igespd 1 2 10 ;\n");
  EXPECT_EQ(srfentryword(10, srfword::namestate), 1);
  EXPECT_EQ(srfentryword(11, srfword::namestate), 1);
  const std::string out = file("igeslbls on\nigespd 1 2 20 ;\n");
  EXPECT_TRUE(has(out, " to define named composite surface")) << out;
  EXPECT_EQ(srfentryword(20, srfword::namestate), 2);
  EXPECT_EQ(srfentryword(21, srfword::namestate), 2);
}

}  // namespace
