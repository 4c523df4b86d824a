// The polar table curves: the table kept by "ltbc" and "ltbo", the segment
// each makes, and the offset in place refused on a segment its table
// command did not make.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/curves2d/crv2dtable.h"
#include "tests/geometry/crv2drun.h"

namespace crv2dtest {

using Polartable = Crv2drun;

TEST_F(Polartable, TableAndSegment) {
  run("ld 1 ltbc 0 90 0 1 1 1 ;");
  const Crv2dstate& t = crv2dstate;
  EXPECT_EQ(t.ldtabn, 3);
  EXPECT_EQ(t.ldtabscale, 1.0);
  EXPECT_EQ(t.ldtabflag, 1);
  EXPECT_EQ(t.ldtabfill, 1);
  EXPECT_EQ(t.ldtab[1][1], 90.0);
  EXPECT_EQ(t.ldtab[2][1], 180.0);
  ASSERT_EQ(crv2dnseg(1), 1);
  EXPECT_EQ(type(1, 1), segtype::polyline);
  EXPECT_EQ(crv2dseg(1, 1).npts, 3);
  EXPECT_DOUBLE_EQ(parm(1, 1, 3), 2.0 * std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(ext(1, ldext::t0x), -std::sqrt(0.5));
  EXPECT_DOUBLE_EQ(ext(1, ldext::p1x), -1.0);
  // In place: two offsets on three entries; the third keeps its radius.
  run("ltbo 0.5 0.5 ;");
  EXPECT_EQ(t.ldtab[0][0], 1.5);
  EXPECT_EQ(t.ldtab[1][0], 1.5);
  EXPECT_EQ(t.ldtab[2][0], 1.0);
  EXPECT_EQ(crv2dnseg(1), 1);
  EXPECT_EQ(desc(1, lddesc::npts), 3);
  EXPECT_DOUBLE_EQ(px(1, 1), 1.5);
  EXPECT_DOUBLE_EQ(form(1, 1, 16), 1.5);
  EXPECT_DOUBLE_EQ(parm(1, 1, 2), 1.5 * std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(ext(1, ldext::xmax), 1.5);
  EXPECT_EQ(t.ldtabflag, 1);
  // Five entries, then three: the older two keep their angles and grow by
  // the last new radius; the count stays 5.
  run("ld 2 ltbc 0 45 1 1 1 1 1 1 ; ltbc 0 90 1 1 2 3 ;");
  EXPECT_EQ(t.ldtabn, 5);
  EXPECT_EQ(t.ldtab[3][0], 4.0);
  EXPECT_EQ(t.ldtab[3][1], 135.0);
  EXPECT_EQ(t.ldtab[4][0], 4.0);
  // A curve that ends elsewhere is joined first.
  EXPECT_EQ(crv2dnseg(2), 3);
  EXPECT_EQ(type(2, 2), segtype::connector);
  // After another command the offset appends a segment of the whole table.
  run("lp 9 9 ; ltbo 0 0 0 0 0 ;");
  EXPECT_EQ(crv2dnseg(2), 7);
  EXPECT_EQ(type(2, 6), segtype::connector);
  EXPECT_EQ(crv2dseg(2, 7).npts, 5);
  EXPECT_EQ(t.ldtabflag, 1);
}

TEST_F(Polartable, CoincidentPoints) {
  // The curve already ends at the first table point: no join, no second
  // copy of it, but it starts the segment; the repeated radius is dropped.
  run("ld 1 lp 0 0 ; ltbc 0 90 1 0 0 2 ;");
  EXPECT_EQ(crv2dnseg(1), 2);
  EXPECT_EQ(crv2dseg(1, 2).npts, 2);
  EXPECT_EQ(desc(1, lddesc::npts), 2);
  EXPECT_DOUBLE_EQ(px(1, 2), -2.0);
  // An empty list changes nothing.
  const hxint fill = crv2dstate.ldfill;
  run("ltbc 0 90 1 ;");
  EXPECT_EQ(crv2dnseg(1), 2);
  EXPECT_EQ(crv2dstate.ldfill, fill);
  EXPECT_EQ(crv2dstate.ldtabn, 3);
}

TEST_F(Polartable, InPlaceMovesThePointsEachEntryMade) {
  // A dropped radius made no point: the offset of the entry after it moves
  // the segment's third point.
  run("ld 1 ltbc 0 90 1 1 0 0 2 ; ltbo 0 0 0 1 ;");
  ASSERT_EQ(crv2dseg(1, 1).npts, 3);
  EXPECT_NEAR(form(1, 1, 17), 0.0, 1e-15);
  EXPECT_EQ(form(1, 1, 18), -3.0);
  EXPECT_EQ(pz(1, 3), -3.0);
  EXPECT_EQ(ext(1, ldext::p1z), -3.0);
  EXPECT_EQ(parm(1, 1, 3), 4.0);
  // The curve already ended at the first table point: that point is the
  // curve's own, and nothing is written past the curve's points.
  run("ld 2 lp 1 0 ; ltbc 0 90 1 1 1 1 ; ltbo 1 1 1 ;");
  ASSERT_EQ(desc(2, lddesc::npts), 3);
  EXPECT_EQ(px(2, 1), 1.0);
  EXPECT_EQ(form(2, 2, 13), 2.0);
  EXPECT_EQ(pz(2, 2), 2.0);
  EXPECT_EQ(px(2, 3), -2.0);
  EXPECT_EQ(wareal(wa::c2ddef, crv2dstate.ldfill), 0.0);
}

TEST_F(Polartable, InPlaceOnlyOnTheTableSegment) {
  std::string out = run("ld 1 ltbo 1 ;");
  EXPECT_TRUE(has(out, " error - use LTBC before using LTBO"));
  out = run("ltbc 90 1e-12 1 1 ;");
  EXPECT_TRUE(has(out, " error - anglular change must be non-zero"));
  EXPECT_EQ(crv2dnseg(1), 0);
  run("ltbc 0 90 1 1 1 ;");
  // Another segment reserved after the table's (as a command that leaves
  // the flag set may): the offset in place must not write into it.
  crv2daddline(0.0, 1.0, 5.0, 5.0);
  const double before = form(1, 2, 13);
  out = run("ltbo 1 1 ;");
  EXPECT_TRUE(has(out, " error - use LTBC before using LTBO"));
  EXPECT_EQ(form(1, 2, 13), before);
  EXPECT_EQ(crv2dstate.ldtab[0][0], 1.0);
}

}  // namespace crv2dtest
