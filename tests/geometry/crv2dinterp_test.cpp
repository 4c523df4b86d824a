// The curve between two 2D curves: the polyline "lint" appends and the end
// words it sets.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/curves2d/crv2dinterp.h"
#include "tests/geometry/crv2drun.h"

namespace crv2dtest {

using Interpolated = Crv2drun;

TEST_F(Interpolated, SegmentAndEnds) {
  run("ld 1 lp 0 1 2 1 ; ld 2 lp 0 0 1 0 ; ld 3 lp 9 9 8 9 ;");
  run("lint 1 2 0.5");
  // No connecting line, and the start words rewritten although the curve
  // had a segment.
  ASSERT_EQ(crv2dnseg(3), 2);
  EXPECT_EQ(type(3, 2), segtype::polyline);
  EXPECT_EQ(crv2dseg(3, 2).npts, 2);
  EXPECT_EQ(form(3, 2, 15), 1.5);
  EXPECT_EQ(parm(3, 2, 2), 1.5);
  EXPECT_EQ(desc(3, lddesc::npts), 4);
  EXPECT_EQ(ext(3, ldext::t0x), 1.0);
  EXPECT_EQ(ext(3, ldext::t0z), 0.0);
  EXPECT_EQ(ext(3, ldext::p0x), 0.0);
  EXPECT_EQ(ext(3, ldext::p0z), 0.5);
  EXPECT_EQ(ext(3, ldext::p1x), 1.5);
  EXPECT_EQ(ext(3, ldext::xmin), 0.0);
  EXPECT_EQ(crv2dstate.ldtabflag, 0);
  // Two curves of no length: one point, no direction.
  run("ld 4 lq 1 1 ; 2 2 ; ld 5 lint 4 4 0.25");
  EXPECT_EQ(desc(5, lddesc::npts), 1);
  EXPECT_EQ(ext(5, ldext::t1x), 0.0);
  EXPECT_EQ(ext(5, ldext::p1z), 2.0);
}

}  // namespace crv2dtest
