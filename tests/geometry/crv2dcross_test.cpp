// The crossings of two 2D curves: the segment crossing within the
// tolerance, the intersection table with its cap, and the point "lpil"
// appends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/settings.h"
#include "geometry/curves2d/crv2dcross.h"
#include "tests/geometry/crv2drun.h"

namespace crv2dtest {

TEST(Segcrossadd, CrossingsWithinTheTolerance) {
  struct Case {
    double x2a, x2b, z2a, z2b;
    hxint flag;
  };
  // Segment 1 is (0, 0)-(1, 0); the tolerance on the parameters is 0.001.
  const Case cases[] = {{0.5, 0.5, -1, 1, 1}, {1.0005, 1.0005, -1, 1, 1},
                        {1.01, 1.01, -1, 1, 0}, {0, 1, 1, 1, 0}};
  for (const Case& c : cases) {
    hxint flag = 0;
    double x = -7.0, z = -7.0;
    segcrossadd(0, 1, 0, 0, c.x2a, c.x2b, c.z2a, c.z2b, flag, x, z);
    EXPECT_EQ(flag, c.flag) << c.x2a;
    if (flag == 1) {
      EXPECT_DOUBLE_EQ(x, c.x2a);
      EXPECT_DOUBLE_EQ(z, 0.0);
    } else {
      EXPECT_EQ(x, -7.0);
    }
  }
}

using Crossings = Crv2drun;

TEST_F(Crossings, TableCappedAndCounted) {
  // A zigzag of 1201 legs across the line z = 0: one crossing a leg.
  std::string zig = "ld 1 lp";
  for (int k = 0; k <= 1201; ++k)
    zig += (k % 10 == 0 ? "\n" : " ") + std::to_string(k) + (k % 2 == 0 ? " 1" : " -1");
  run(zig + " ; ld 2 lp -1 0 1300 0 ;");
  std::string out = run("ld 3 lpil 1 2");
  EXPECT_TRUE(has(out, " warning - used first of 1201 intersections of two 2D curves"));
  EXPECT_EQ(int2drec.count, 1201);
  ASSERT_EQ(static_cast<hxint>(int2drec.points.size()), int2dmax);
  EXPECT_DOUBLE_EQ(int2drec.points[999][0], 999.5);
  EXPECT_NEAR(int2drec.points[0][3], 1.5 / 1301.0, 1e-15);
  EXPECT_DOUBLE_EQ(px(3, 1), 0.5);
  // "it2dc" is quiet.
  out = run("ld 0\nit2dc 2 1");
  EXPECT_FALSE(has(out, "warning"));
  EXPECT_EQ(int2drec.count, 1201);
  EXPECT_NEAR(int2drec.points[0][2], 1.5 / 1301.0, 1e-15);
}

TEST_F(Crossings, PointAppended) {
  run("ld 1 lp 0 0 2 2 ; ld 2 lp 0 2 2 0 ; ld 3 lp 0 0 3 0 ; ld 5 lp 0 9 1 9 ;");
  // On an empty curve: the point alone, without direction.
  run("ld 4 lpil 1 2");
  EXPECT_EQ(desc(4, lddesc::npts), 1);
  ASSERT_EQ(crv2dnseg(4), 1);
  EXPECT_EQ(type(4, 1), segtype::polyline);
  EXPECT_EQ(form(4, 1, 13), 1.0);
  EXPECT_EQ(parmgetr(parm::xprj), 1.0);
  EXPECT_EQ(parmgetr(parm::zprj), 1.0);
  EXPECT_EQ(ext(4, ldext::t0x), 0.0);
  EXPECT_EQ(ext(4, ldext::p0x), 1.0);
  // Then joined from its end; the start tangent filled in.
  run("lpil 2 3");
  EXPECT_EQ(desc(4, lddesc::npts), 2);
  ASSERT_EQ(crv2dnseg(4), 3);
  EXPECT_EQ(type(4, 2), segtype::connector);
  EXPECT_DOUBLE_EQ(ext(4, ldext::t0x), std::sqrt(0.5));
  EXPECT_DOUBLE_EQ(ext(4, ldext::t1z), -std::sqrt(0.5));
  EXPECT_EQ(ext(4, ldext::p1x), 2.0);
  EXPECT_EQ(ext(4, ldext::xmax), 2.0);
  // No crossing: nothing appended, the settings kept.
  std::string out = run("lpil 5 3");
  EXPECT_TRUE(has(out, " warning - the 2D curves do not intersect, no point added"));
  EXPECT_EQ(crv2dnseg(4), 3);
  EXPECT_EQ(desc(4, lddesc::npts), 2);
  EXPECT_EQ(parmgetr(parm::xprj), 2.0);
}

}  // namespace crv2dtest
