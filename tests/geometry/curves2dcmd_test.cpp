// The 2D curve commands typed at the terminal: the keyword frame and "ld",
// the point lists, the concentric and elliptic arcs, the radial lines, the
// curves moved, the printing, the arcs from a curve's
// end, the tangent arcs and the fillets, the lines by angle and the translated copies,
// the lines tangent to circles,
// read back from the curve table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/crv2dfn.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/curves3d.h"
#include "geometry/curves2d/crv2dcmd.h"
#include "geometry/curves2d/crv2dellarc.h"
#include "geometry/curves2d/crv2dtanline.h"
#include "geometry/surfaces/geomset.h"
#include "tests/geometry/crv2drun.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
constexpr double pi = std::numbers::pi;

using Curves2d = crv2dtest::Crv2drun;

TEST_F(Curves2d, WordsTakenOrDeclined) {
  setldtabflag(1);
  // Not 2D curve words are declined, changing nothing.
  std::string out = run("endpart xyz");
  EXPECT_EQ(declined, (std::vector<std::string>{"endpart", "xyz"}));
  EXPECT_EQ(crv2dstate.ldtabflag, 1);
  EXPECT_EQ(ncrv2d, 0);
  EXPECT_EQ(walen(wa::c2ddef), 0);
  for (const char* w : {"lp 1 2 ;", "lq 1 ; 2 ;", "lap 1 1 0 0", "lar 1 1 1", "lad 0 0 9", "apld"}) {
    out = run(w);
    EXPECT_TRUE(declined.empty()) << w;
    EXPECT_TRUE(has(out, " error - no 2D curve initialized - use LD")) << w;
  }
  EXPECT_EQ(crv2dstate.ldtabflag, 0);
  EXPECT_EQ(ncrv2d, 0);
}

TEST_F(Curves2d, DefinitionNumbers) {
  run("ld 0");
  EXPECT_EQ(walen(wa::c2ddef), 5000);
  EXPECT_EQ(desc(1, lddesc::first), 1);
  EXPECT_EQ(ext(1, ldext::xmin), 3.16e18);
  EXPECT_EQ(ext(1, ldext::zmax), -3.16e18);
  run("lp 0 0 1 0 ; ld 0");
  EXPECT_EQ(ncrv2d, 2);
  EXPECT_EQ(crv2dcur, 2);
  EXPECT_EQ(desc(2, lddesc::first), 6);  // one word skipped after curve 1's points
  run("ld 5");
  EXPECT_EQ(ncrv2d, 5);
  EXPECT_EQ(desc(3, lddesc::first), 0);
  EXPECT_EQ(desc(4, lddesc::first), 0);
  EXPECT_EQ(crv2dcur, 5);
  // A refused number leaves the current curve as it was.
  std::string out = run("ld -1");
  EXPECT_TRUE(has(out, " error - 2D curve number must be non-negative"));
  EXPECT_EQ(crv2dcur, 5);
  out = run("ld " + std::to_string(ldnumbermax + 1));
  EXPECT_TRUE(has(out, " error - 2D curve number too large"));
  EXPECT_EQ(ncrv2d, 5);
  EXPECT_EQ(walen(wa::c2d131), 5 * ldext::words);
  // Restarting a curve empties it.
  run("ld 1");
  EXPECT_EQ(crv2dcur, 1);
  EXPECT_EQ(desc(1, lddesc::npts), 0);
  EXPECT_EQ(crv2dnseg(1), 0);
  EXPECT_EQ(crv2dstate.ldnpt, 0);
}

TEST_F(Curves2d, NumberChecks) {
  run("ld 1 lp 0 0 1 0 ; ld 2 lp 5 5 ;");
  const std::string out = run("");
  struct Case {
    hxint n;
    const char* message;
  } cases[] = {{0, " error - 2D curve number must be non-negative"},
               {3, " error - 2D curve number too large"},
               {2, " error - 2D curve number  2 does not exist"}};
  for (const Case& c : cases) {
    bool ok = true;
    s.run("", [&] { ok = crv2dexists(c.n); });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(has(s.out, c.message)) << c.n;
  }
  bool ok = false;
  s.run("", [&] { ok = crv2dexists(1); });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(out.find(" error") == std::string::npos);
}

TEST_F(Curves2d, PointLists) {
  // One point: one polyline segment of one point, no tangents.
  run("ld 1 lp 1 2 ;");
  EXPECT_EQ(desc(1, lddesc::npts), 1);
  ASSERT_EQ(crv2dnseg(1), 1);
  EXPECT_EQ(type(1, 1), segtype::polyline);
  EXPECT_EQ(crv2dseg(1, 1).npts, 1);
  EXPECT_EQ(parm(1, 1, 1), 0.0);
  for (hxint w : {ldext::t0x, ldext::t0z, ldext::t1x, ldext::t1z}) EXPECT_EQ(ext(1, w), 0.0);
  EXPECT_EQ(ext(1, ldext::p0x), 1.0);
  EXPECT_EQ(ext(1, ldext::p1z), 2.0);
  // From its end: no connecting line, one point more, both in the polyline.
  run("lp 1 2 3 2 ;");
  EXPECT_EQ(desc(1, lddesc::npts), 2);
  ASSERT_EQ(crv2dnseg(1), 2);
  EXPECT_EQ(crv2dseg(1, 2).npts, 2);
  EXPECT_EQ(form(1, 2, 13), 1.0);
  EXPECT_EQ(form(1, 2, 15), 3.0);
  EXPECT_EQ(parm(1, 2, 2), 2.0);
  EXPECT_EQ(ext(1, ldext::t1x), 1.0);
  // Away from it: a connecting line first, both points into the list.
  run("lp 3.5 2 5 2 ;");
  ASSERT_EQ(crv2dnseg(1), 4);
  EXPECT_EQ(type(1, 3), segtype::connector);
  EXPECT_EQ(form(1, 3, 13), 3.0);
  EXPECT_EQ(form(1, 3, 15), 3.5);
  EXPECT_EQ(parm(1, 3, 2), 1.0);
  EXPECT_EQ(desc(1, lddesc::npts), 4);
  EXPECT_EQ(px(1, 3), 3.5);
  EXPECT_EQ(px(1, 4), 5.0);
  EXPECT_EQ(ext(1, ldext::xmin), 1.0);
  EXPECT_EQ(ext(1, ldext::xmax), 5.0);
  EXPECT_EQ(ext(1, ldext::p0x), 3.5);  // the start of the piece added
  // A repeated point is dropped.
  run("ld 2 lp 0 0 0 0 1 0 ;");
  EXPECT_EQ(desc(2, lddesc::npts), 2);
  EXPECT_EQ(crv2dseg(2, 1).npts, 2);
  EXPECT_EQ(ext(2, ldext::t0x), 1.0);
}

TEST_F(Curves2d, ListEndedByAWord) {
  run("ld 1 lp 0 0 1 0 ;");
  const hxint fill = crv2dstate.ldfill;
  for (const char* w : {"lp 2 0 3 0 x", "lq 2 3 ; 0 x"}) {
    const std::string out = run(w);
    EXPECT_TRUE(has(out, " error - illegal termination of list")) << w;
    // The curve is as it was: no point, no segment, nothing in array 10.
    EXPECT_EQ(desc(1, lddesc::npts), 2) << w;
    EXPECT_EQ(crv2dnseg(1), 1) << w;
    EXPECT_EQ(crv2dstate.ldnpt, 2) << w;
    EXPECT_EQ(crv2dstate.ldfill, fill) << w;
  }
  run("lp 2 0 ;");
  EXPECT_EQ(desc(1, lddesc::npts), 3);
  EXPECT_EQ(px(1, 3), 2.0);
}

TEST_F(Curves2d, ColumnLists) {
  struct Case {
    const char* input;
    std::vector<double> x, z;
  } cases[] = {
      {"lq 0 1 2 3 ; 5 ;", {0, 1, 2, 3}, {5, 5, 5, 5}},
      {"lq 0 1 2 3 ; 5 6 ;", {0, 1, 2, 3}, {5, 6, 7, 8}},
      {"lq 4 ; 0 1 2 ;", {4, 4, 4}, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    run(std::string("ld 1 ") + c.input);
    ASSERT_EQ(desc(1, lddesc::npts), static_cast<hxint>(c.x.size())) << c.input;
    for (std::size_t j = 0; j < c.x.size(); ++j) {
      EXPECT_EQ(px(1, static_cast<hxint>(j + 1)), c.x[j]) << c.input;
      EXPECT_EQ(pz(1, static_cast<hxint>(j + 1)), c.z[j]) << c.input;
    }
    EXPECT_EQ(crv2dseg(1, 1).npts, static_cast<hxint>(c.x.size()));
  }
  // Continued from the end: its first point not repeated; elsewhere joined.
  run("ld 1 lp 0 0 ; lq 0 1 ; 0 0 ; lq 2 3 ; 1 ;");
  EXPECT_EQ(desc(1, lddesc::npts), 4);
  ASSERT_EQ(crv2dnseg(1), 4);
  EXPECT_EQ(type(1, 2), segtype::polyline);
  EXPECT_EQ(crv2dseg(1, 2).npts, 2);
  EXPECT_EQ(type(1, 3), segtype::connector);
  EXPECT_EQ(ext(1, ldext::t0x), 1.0);  // filled in from the first two points
  EXPECT_EQ(ext(1, ldext::p1x), 3.0);
  EXPECT_EQ(ext(1, ldext::p1z), 1.0);
}

TEST_F(Curves2d, ConcentricArcs) {
  run("lcc 0 0 0 90 1 2 ;");
  EXPECT_EQ(ncrv2d, 2);
  EXPECT_EQ(crv2dcur, 2);
  for (hxint c = 1; c <= 2; ++c) {
    const double r = static_cast<double>(c);
    ASSERT_EQ(desc(c, lddesc::npts), 93);
    ASSERT_EQ(crv2dnseg(c), 1);
    EXPECT_EQ(type(c, 1), segtype::ellarc);
    EXPECT_EQ(crv2dseg(c, 1).npts, 93);
    EXPECT_EQ(parm(c, 1, 1), 0.0);
    EXPECT_DOUBLE_EQ(parm(c, 1, 93), pi / 2);
    EXPECT_DOUBLE_EQ(parm(c, 1, 2), 0.05 * (pi / 2) / 90.0);
    EXPECT_DOUBLE_EQ(px(c, 2), r * std::cos(parm(c, 1, 2)));
    EXPECT_NEAR(px(c, 93), 0.0, 1e-15);
    EXPECT_EQ(form(c, 1, 14), r);
    EXPECT_EQ(form(c, 1, 19), 90.0);
    // Unit tangents along the travel, whatever the radius.
    EXPECT_DOUBLE_EQ(ext(c, ldext::t0z), 1.0);
    EXPECT_DOUBLE_EQ(ext(c, ldext::t1x), -1.0);
    EXPECT_NEAR(ext(c, ldext::t1z), 0.0, 1e-15);
    EXPECT_EQ(ext(c, ldext::xmax), r);
  }
  // 2 degrees: 3 intervals, 6 points; from 90 to 0 the angles decrease.
  run("lcc 1 1 10 12 1 ; lcc 0 0 90 0 1 ;");
  EXPECT_EQ(desc(3, lddesc::npts), 6);
  EXPECT_EQ(desc(4, lddesc::npts), 93);
  EXPECT_GT(parm(4, 1, 1), parm(4, 1, 2));
  EXPECT_DOUBLE_EQ(ext(4, ldext::t0x), 1.0);
  EXPECT_DOUBLE_EQ(ext(4, ldext::t1z), -1.0);
}

TEST_F(Curves2d, ConcentricArcRefusals) {
  std::string out = run("lcc 0 0 0 90 1 0 2 ;");
  EXPECT_EQ(ncrv2d, 1);
  EXPECT_TRUE(has(out, " 2D-curve number        2\n"));
  EXPECT_TRUE(has(out, " error - radius may not be zero"));
  out = run("lcc 0 0 30 30 1 ;");
  EXPECT_TRUE(has(out, " 2D-curve number        2\n"));
  EXPECT_TRUE(has(out, " error - beginning and ending angle must be different"));
  EXPECT_EQ(ncrv2d, 1);
  // The next free number follows the curves made.
  run("ld 0");
  EXPECT_EQ(crv2dcur, 2);
}

TEST_F(Curves2d, ArcsFromTheEnd) {
  // Centre (0, 0), from (1, 0) to the ray through (0, 5): a quarter circle.
  run("ld 1 lp 1 0 ; lap 0 5 0 0");
  ASSERT_EQ(crv2dnseg(1), 2);
  EXPECT_EQ(type(1, 2), segtype::arccentre);
  EXPECT_EQ(crv2dseg(1, 2).npts, 93);
  EXPECT_EQ(desc(1, lddesc::npts), 93);
  EXPECT_NEAR(form(1, 2, 15), 0.0, 1e-15);
  EXPECT_DOUBLE_EQ(form(1, 2, 16), 1.0);  // the projected termination
  EXPECT_EQ(form(1, 2, 17), 1.0);
  EXPECT_EQ(form(1, 2, 20), 0.0);
  EXPECT_DOUBLE_EQ(form(1, 2, 21), pi / 2);
  EXPECT_DOUBLE_EQ(parm(1, 2, 2), 0.05 * pi / 180.0);
  EXPECT_DOUBLE_EQ(ext(1, ldext::t0z), 1.0);  // the curve held one point
  EXPECT_DOUBLE_EQ(ext(1, ldext::t1x), -1.0);
  EXPECT_DOUBLE_EQ(ext(1, ldext::p1z), 1.0);
  // 270 degrees seen from the centre: 90 degrees the other way; the start
  // tangent stays. "lad" steps by whole degrees, without near-end points.
  run("ld 2 lp 1 0 2 0 ; lap 1 -5 1 0 ; lad 1 0 30");
  EXPECT_DOUBLE_EQ(form(2, 2, 20), -pi / 2);
  EXPECT_EQ(form(2, 2, 21), 0.0);
  EXPECT_NEAR(form(2, 2, 15), 1.0, 1e-15);
  EXPECT_DOUBLE_EQ(form(2, 2, 16), -1.0);
  EXPECT_DOUBLE_EQ(ext(2, ldext::t0x), 1.0);
  EXPECT_EQ(crv2dseg(2, 3).npts, 31);
  EXPECT_EQ(type(2, 3), segtype::arcradius);
  EXPECT_DOUBLE_EQ(parm(2, 3, 31), -pi / 2 + pi / 6);
  // A zero angle: one point at the end, two values.
  run("lad 1 0 0");
  EXPECT_EQ(crv2dseg(2, 4).npts, 2);
  EXPECT_EQ(desc(2, lddesc::npts), 2 + 92 + 30 + 1);
  // 30 degrees by "lap": the step count is truncated, 29 steps.
  run("ld 3 lp 1 0 ; lap 0.8660254037844387 0.5 0 0");
  EXPECT_EQ(crv2dseg(3, 2).npts, 32);
  // A centre on the end point makes nothing.
  // A centre on the start or on the termination makes nothing.
  run("ld 4 lp 2 3 ; lap 5 5 2 3 ; lap 1 1 1 1 ; lad 2 3 90");
  EXPECT_EQ(crv2dnseg(4), 1);
  EXPECT_EQ(desc(4, lddesc::npts), 1);
  EXPECT_EQ(crv2dstate.ldnpt, 1);
  const std::string out = run("ld 5 lap 1 1 0 0");
  EXPECT_TRUE(has(out, " error - no points in 2D curve definition"));
}

TEST_F(Curves2d, ArcsByRadius) {
  struct Case {
    const char* input;
    double cx, cz, r;
    const char* warning;
  } cases[] = {
      {"lar 2 0 1", 1, 0, 1, nullptr},
      {"lar 2 0 0.5", 1, 0, 1, " warning - radius changed to  1.000000D+00\n"},
      {"lar 2 0 -4", 1, -std::sqrt(15.0), 4, nullptr},
      {"lar 0 0 1", 0, 0, 0, " warning - no arc appending because end points are the same\n"},
  };
  for (const Case& c : cases) {
    const std::string out = run(std::string("ld 1 lp 0 0 ; ") + c.input);
    if (c.warning != nullptr) {
      EXPECT_TRUE(has(out, c.warning)) << c.input << out;
    }
    if (c.r == 0) {
      EXPECT_EQ(crv2dnseg(1), 1) << c.input;
      continue;
    }
    ASSERT_EQ(crv2dnseg(1), 2) << c.input;
    EXPECT_NEAR(form(1, 2, 18), c.cx, 1e-12) << c.input;
    EXPECT_NEAR(form(1, 2, 19), c.cz, 1e-12) << c.input;
    EXPECT_NEAR(form(1, 2, 17), c.r, 1e-12) << c.input;
    EXPECT_NEAR(ext(1, ldext::p1x), 2.0, 1e-12) << c.input;
  }
}

TEST_F(Curves2d, LongArcsGrowThePoints) {
  // 0.01 degree steps: 9000 of them, beyond the room a definition starts with.
  setgetol(1e-4);
  run("ld 1 lp 10 0 ; lap 0 10 0 0");
  setgetol(1.0);
  const hxint n = desc(1, lddesc::npts);
  ASSERT_GT(n, 9000);
  EXPECT_GE(walen(wa::c2ddef), crv2dstate.ldfill);
  EXPECT_NEAR(px(1, n), 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(pz(1, n), 10.0);
}

TEST_F(Curves2d, TangentArcFromALine) {
  // The straight piece is lengthened to the tangent point (10, 0), which then
  // stands twice in the point list; a quarter circle about (10, 5) follows.
  run("ld 1 lp 0 0 8 0 ; ltp 15 5 5");
  ASSERT_EQ(crv2dnseg(1), 2);
  EXPECT_EQ(form(1, 1, 15), 10.0);
  EXPECT_EQ(parm(1, 1, 2), 10.0);
  EXPECT_EQ(px(1, 2), 10.0);
  EXPECT_EQ(px(1, 3), 10.0);
  EXPECT_EQ(desc(1, lddesc::npts), 95);
  EXPECT_EQ(type(1, 2), 8);
  EXPECT_EQ(crv2dseg(1, 2).npts, 93);
  const double want[] = {-pi / 2, 0, 10, 5, 5, 10, 0, 15, 5};
  for (hxint w = 13; w <= 21; ++w) EXPECT_NEAR(form(1, 2, w), want[w - 13], 1e-12) << w;
  EXPECT_EQ(ext(1, ldext::p1x), 15.0);
  EXPECT_NEAR(ext(1, ldext::t1x), 0.0, 1e-15);
  EXPECT_DOUBLE_EQ(ext(1, ldext::t1z), 1.0);
}

TEST_F(Curves2d, TangentArcFromAnArc) {
  // Up along x = 5 from (5, 5): a connecting line to the tangent point
  // (5, 10), then the arc about (10, 10) the clockwise way to (10, 15).
  run("ld 2 lp 0 0 ; lad 0 5 90 ; ltp 10 15 5");
  ASSERT_EQ(crv2dnseg(2), 4);
  EXPECT_EQ(type(2, 3), segtype::connector);
  EXPECT_NEAR(form(2, 3, 13), 5.0, 1e-12);
  EXPECT_NEAR(form(2, 3, 16), 10.0, 1e-12);
  EXPECT_EQ(type(2, 4), 8);
  EXPECT_NEAR(form(2, 4, 13), pi, 1e-12);
  EXPECT_NEAR(form(2, 4, 14), pi / 2, 1e-12);
  EXPECT_NEAR(form(2, 4, 15), 10.0, 1e-12);
  EXPECT_NEAR(form(2, 4, 16), 10.0, 1e-12);
  EXPECT_NEAR(ext(2, ldext::t1x), 1.0, 1e-12);
}

TEST_F(Curves2d, ArcOntoALine) {
  // The line through the end: no sweep, three points on the end, then
  // straight on to the second point.
  run("ld 3 lp 0 0 ; lpt -5 0 5 0 2");
  ASSERT_EQ(crv2dnseg(3), 2);
  EXPECT_EQ(type(3, 2), 9);
  EXPECT_EQ(crv2dseg(3, 2).npts, 5);
  EXPECT_EQ(desc(3, lddesc::npts), 5);
  for (hxint j = 2; j <= 4; ++j) EXPECT_NEAR(std::hypot(px(3, j), pz(3, j)), 0.0, 1e-15) << j;
  EXPECT_EQ(px(3, 5), 5.0);
  EXPECT_NEAR(parm(3, 2, 5) - parm(3, 2, 4), 5.0, 1e-15);
  EXPECT_EQ(form(3, 2, 22), 5.0);
  EXPECT_DOUBLE_EQ(ext(3, ldext::t1x), 1.0);
  EXPECT_EQ(ext(3, ldext::p1x), 5.0);
  // Half the distance to the line is more than the radius.
  const std::string out = run("ld 4 lp 0 0 ; lpt -5 4 5 4 1");
  EXPECT_TRUE(has(out, " error - radius is too small"));
  EXPECT_EQ(crv2dnseg(4), 1);
}

TEST_F(Curves2d, ArcAtACorner) {
  // The corner at (10, 0) rounded with radius 2 on the way up to (10, 10):
  // the line ends at (8, 0), the arc about (8, 2) reaches x = 10 at (10, 2).
  run("ld 5 lp 0 0 10 0 ; lat 10 0 10 10 2");
  ASSERT_EQ(crv2dnseg(5), 2);
  EXPECT_NEAR(form(5, 1, 15), 8.0, 1e-12);
  EXPECT_NEAR(parm(5, 1, 2), 8.0, 1e-12);
  EXPECT_NEAR(px(5, 2), 8.0, 1e-12);
  EXPECT_EQ(type(5, 2), 10);
  EXPECT_EQ(crv2dseg(5, 2).npts, 94);
  EXPECT_EQ(desc(5, lddesc::npts), 95);
  const double want[] = {-pi / 2, 0, 8, 2, 2, 10, 2, 10, 10};
  for (hxint w = 13; w <= 21; ++w) EXPECT_NEAR(form(5, 2, w), want[w - 13], 1e-12) << w;
  EXPECT_NEAR(parm(5, 2, 94), 8.0, 1e-12);
  EXPECT_EQ(ext(5, ldext::p1z), 10.0);
  // Going on tangentially moves the end of the line after the arc.
  run("ltp 15 17 5");
  ASSERT_EQ(crv2dnseg(5), 3);
  EXPECT_NEAR(form(5, 2, 21), 12.0, 1e-12);
  EXPECT_NEAR(parm(5, 2, 94), 10.0, 1e-12);
  EXPECT_NEAR(form(5, 3, 15), 15.0, 1e-12);
  // Parallel lines have no corner to round.
  const std::string out = run("ld 6 lp 0 0 10 0 ; lat 0 5 10 5 2");
  EXPECT_TRUE(has(out, " error - cannot construct LAT arc from specified data"));
  EXPECT_EQ(crv2dnseg(6), 1);
}

TEST_F(Curves2d, TangentArcRefusals) {
  struct Case {
    const char* input;
    const char* message;
  } cases[] = {
      {"ld 1 lp 0 0 ; ltp 1 1 1", " error - 2 points must be defined before using this command"},
      {"ld 1 lp 0 0 1 0 ; lp 1 0 ; lat 1 1 2 2 1", " error - last segment has no tangent"},
      {"ld 1 lpt 1 1 2 2 1", " error - no points in 2D curve definition"},
      {"ld 1 lp 0 0 ; lpt 1 1 1 1 1", " error - distance between points must be positive"},
      {"ld 1 lp 0 0 1 0 ; lat 1 1 1 1 1", " error - distance between points must be positive"},
      {"ld 1 lp 0 0 1 0 ; ltp 5 5 0", " error - radius must be positive"},
  };
  for (const Case& c : cases) {
    const std::string out = run(c.input);
    EXPECT_TRUE(has(out, c.message)) << c.input;
    // No arc: the curve ends with the segment of its last point list.
    const hxint k = crv2dnseg(1);
    if (k > 0) {
      EXPECT_EQ(type(1, k), segtype::polyline) << c.input;
    }
  }
}

TEST_F(Curves2d, EllipseArcs) {
  run("ld 1 lep 1 1 0 0 0 90 0");
  EXPECT_EQ(desc(1, lddesc::npts), 93);
  EXPECT_EQ(px(1, 1), 1.0);
  EXPECT_DOUBLE_EQ(ext(1, ldext::t0z), 1.0);
  EXPECT_EQ(ext(1, ldext::p0x), 1.0);
  // Semi-axes 2 and 1 from 45 degrees: the parametric angle atan 2.
  run("ld 2 lep 2 1 0 0 45 90 0");
  EXPECT_DOUBLE_EQ(form(2, 1, 10), std::atan(2.0));
  EXPECT_DOUBLE_EQ(px(2, 1), 2.0 * std::cos(std::atan(2.0)));
  EXPECT_DOUBLE_EQ(pz(2, 1), std::sin(std::atan(2.0)));
  EXPECT_EQ(form(2, 1, 14), 2.0);
  // 350 to 10 degrees runs back through 340 degrees.
  run("ld 3 lep 1 1 0 0 350 10 0");
  EXPECT_NEAR(form(3, 1, 10), 350.0 * pi / 180.0, 1e-12);
  EXPECT_NEAR(form(3, 1, 12), 10.0 * pi / 180.0, 1e-12);
  EXPECT_GT(parm(3, 1, 1), parm(3, 1, 2));
  // On the curve's end: no line, no point twice; 1e-3 away on an arc of
  // size 10: a connecting line.
  run("ld 4 lp 1 0 ; lep 1 1 0 0 0 90 0 ; ld 5 lp 10.001 0 ; lep 10 10 0 0 0 90 0");
  EXPECT_EQ(crv2dnseg(4), 2);
  EXPECT_EQ(desc(4, lddesc::npts), 93);
  EXPECT_EQ(crv2dseg(4, 2).npts, 93);
  EXPECT_EQ(crv2dnseg(5), 3);
  EXPECT_EQ(type(5, 2), segtype::connector);
  EXPECT_EQ(desc(5, lddesc::npts), 94);
  const std::string out = run("ld 6 lp 0 0 ; lep 0 1 0 0 0 90 0\nlep 1 1 0 0 30 30 0");
  EXPECT_TRUE(has(out, " 2D-curve number        6\n error - semi-major or semi-minor axes may not be zero"));
  EXPECT_TRUE(has(out, " 2D-curve number        6\n error - beginning and ending angle must be different"));
  EXPECT_EQ(crv2dnseg(6), 1);
}

TEST_F(Curves2d, LinesByAngle) {
  run("ld 1 lp 1 1 ; lvc 90 2");
  EXPECT_EQ(desc(1, lddesc::npts), 2);
  EXPECT_NEAR(px(1, 2), 1.0, 1e-15);
  EXPECT_EQ(pz(1, 2), 3.0);
  EXPECT_EQ(type(1, 2), 11);
  EXPECT_EQ(parm(1, 2, 2), 1.0);
  EXPECT_NEAR(ext(1, ldext::t1x), 0.0, 1e-15);
  EXPECT_EQ(ext(1, ldext::t1z), 1.0);
  EXPECT_EQ(ext(1, ldext::t0z), 1.0);  // the curve's second point
  run("lvc 0 -2");
  EXPECT_NEAR(px(1, 3), -1.0, 1e-15);
  EXPECT_EQ(form(1, 3, 18), -2.0);
  EXPECT_EQ(ext(1, ldext::t1x), -1.0);
  EXPECT_EQ(ext(1, ldext::t0z), 1.0);
  const std::string out = run("lvc 10 0");
  EXPECT_TRUE(has(out, " error - zero length 2D curve - retype command"));
  EXPECT_EQ(desc(1, lddesc::npts), 3);
}

TEST_F(Curves2d, TranslatedCopies) {
  run("ld 1 lp 0 0 ; lvc 0 2 ; ld 2 lp 5 5 ; lstl 1 1 0");
  ASSERT_EQ(crv2dnseg(2), 3);
  EXPECT_EQ(desc(2, lddesc::npts), 3);
  EXPECT_EQ(px(2, 3), 3.0);
  EXPECT_EQ(type(2, 3), 11);
  const double want[] = {11, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 2};
  for (hxint w = 1; w <= 18; ++w) EXPECT_EQ(form(2, 3, w), want[w - 1]) << w;
  EXPECT_EQ(crv2dseg(2, 2).npts, 1);
  EXPECT_EQ(ext(2, ldext::p1x), 3.0);
  EXPECT_EQ(ext(2, ldext::t1x), 1.0);
  // A sign on the number, an empty curve, the current curve itself.
  run("ld 3 lstl -1 0 1");
  EXPECT_EQ(desc(3, lddesc::npts), 2);
  EXPECT_EQ(ext(3, ldext::p0z), 1.0);
  EXPECT_EQ(ext(3, ldext::t0x), 1.0);
  run("lstl 3 0 1");
  EXPECT_EQ(desc(3, lddesc::npts), 4);
  EXPECT_EQ(crv2dnseg(3), 4);
  EXPECT_EQ(pz(3, 4), 2.0);
  EXPECT_EQ(form(3, 4, 3), 2.0);
  std::string out = run("lstl 9 0 0");
  EXPECT_TRUE(has(out, " error - 2D curve number too large"));
  // "lnrm": the number and the offset asked, then the copy's dialogue.
  run("ld 4 lnrm 1 0.5 1 2 0");
  EXPECT_EQ(desc(4, lddesc::npts), 2);
  EXPECT_EQ(px(4, 2), 4.0);
  out = run("lnrm 0");
  EXPECT_TRUE(has(out, " error - 2D curve number cannot be 0"));
  EXPECT_EQ(desc(4, lddesc::npts), 2);
}

TEST_F(Curves2d, Fillets) {
  // The right-angle corner: centre (8, 2), a quarter circle from (8, 0) to
  // (10, 2) in 90 points after its first tangent point, joined to (0, 0).
  run("ld 1 lp 0 0 ; lfil 0 10 10 90 2");
  ASSERT_EQ(crv2dnseg(1), 3);
  EXPECT_EQ(type(1, 2), segtype::connector);
  EXPECT_EQ(form(1, 2, 13), 0.0);
  EXPECT_DOUBLE_EQ(form(1, 2, 15), px(1, 2));
  EXPECT_EQ(type(1, 3), 5);
  EXPECT_EQ(crv2dseg(1, 3).npts, 90);
  EXPECT_EQ(desc(1, lddesc::npts), 91);
  const double want[] = {0, 10, 10, 90, 2, -pi / 2, 0, 8, 2};
  for (hxint w = 13; w <= 21; ++w) EXPECT_NEAR(form(1, 3, w), want[w - 13], 1e-12) << w;
  EXPECT_NEAR(ext(1, ldext::p1x), 10.0, 1e-12);
  EXPECT_NEAR(ext(1, ldext::p1z), 2.0, 1e-12);
  EXPECT_NEAR(ext(1, ldext::t1z), 1.0, 1e-12);
  EXPECT_NEAR(parm(1, 3, 1), -pi / 2 + pi / 180.0, 1e-12);
  // A turn of 2 degrees still has 3 points.
  run("ld 2 lp 0 0 ; lfil 0 100 1.74604 2 1");
  ASSERT_EQ(crv2dnseg(2), 3);
  EXPECT_EQ(crv2dseg(2, 3).npts, 3);
  // Parallel tangents, and a second point on the end: nothing to round.
  for (const char* w : {"ld 3 lp 0 0 ; lfil 0 10 10 0 2", "ld 3 lp 0 0 ; lfil 90 10 10 90 2",
                        "ld 3 lp 0 0 ; lfil 0 10 10 180 2", "ld 3 lp 0 0 ; lfil 0 0 0 90 2"}) {
    const std::string out = run(w);
    EXPECT_TRUE(has(out, " error - cannot construct fillet")) << w;
    EXPECT_EQ(crv2dnseg(3), 1) << w;
    EXPECT_EQ(desc(3, lddesc::npts), 1) << w;
  }
}

TEST_F(Curves2d, PrintedPoints) {
  run("ld 1 lp 1 -0.25 0 0 -123456.7 1e-120 ; ld 2 ld 3 lp 5 5 ; ld 5");
  crv2ddelete(3);
  // Every number in the exponent form, three-digit exponents without the letter.
  std::string out = run("ldprnt 1");
  EXPECT_TRUE(has(out, " 2D Curve Definition        1\n"
                       "      1.000000E+00  -2.500000E-01\n"
                       "      0.000000E+00   0.000000E+00\n"
                       "     -1.234567E+05   1.000000-120\n"))
      << out;
  // A curve without points prints its header only; one that is not defined
  // or was deleted is told to use LD; a number outside the table does not exist.
  out = run("ldprnt 2");
  EXPECT_TRUE(has(out, " 2D Curve Definition        2\n control>")) << out;
  struct Case {
    const char* n;
    const char* message;
  } cases[] = {{"3", " error - no 2D curve initialized - use LD"},
               {"4", " error - no 2D curve initialized - use LD"},
               {"0", " error - 2D curve number  0 does not exist"},
               {"6", " error - 2D curve number  6 does not exist"},
               {"-7", " error - 2D curve number -7 does not exist"},
               {"9999", " error - 2D curve number*** does not exist"}};
  for (const Case& c : cases) {
    out = run(std::string("ldprnt ") + c.n);
    EXPECT_TRUE(has(out, c.message)) << c.n << out;
    EXPECT_FALSE(has(out, "2D Curve Definition")) << c.n;
  }
  EXPECT_TRUE(declined.empty());
}

TEST_F(Curves2d, TableScale) {
  EXPECT_EQ(crv2dstate.ldtabscale, 0.0);
  setldtabflag(1);
  run("ltbos 2.5");
  EXPECT_EQ(crv2dstate.ldtabscale, 2.5);
  EXPECT_EQ(crv2dstate.ldtabflag, 1);  // not a table command
  run("ltbos -0.5");
  EXPECT_EQ(crv2dstate.ldtabscale, -0.5);
  // A word in place of the value leaves the factor as it was.
  run("ltbos x");
  EXPECT_EQ(crv2dstate.ldtabscale, -0.5);
  EXPECT_TRUE(declined.empty());
}

TEST_F(Curves2d, RadialLines) {
  run("ld 1 lp 7 7 ; lrl 1 1 2 0 90 ;");
  EXPECT_EQ(ncrv2d, 3);
  EXPECT_EQ(crv2dcur, 3);
  EXPECT_EQ(crv2dstate.ldnpt, 2);
  // Each curve one word past the last one's points.
  EXPECT_EQ(desc(2, lddesc::first), 4);
  EXPECT_EQ(desc(3, lddesc::first), 9);
  struct Case {
    hxint c;
    double ex, ez, tx, tz;
  } cases[] = {{2, 3, 1, 1, 0}, {3, 1, 3, 0, 1}};
  for (const Case& k : cases) {
    EXPECT_EQ(desc(k.c, lddesc::npts), 2) << k.c;
    EXPECT_EQ(px(k.c, 1), 1.0) << k.c;
    EXPECT_EQ(pz(k.c, 1), 1.0) << k.c;
    EXPECT_NEAR(px(k.c, 2), k.ex, 1e-15) << k.c;
    EXPECT_NEAR(pz(k.c, 2), k.ez, 1e-15) << k.c;
    ASSERT_EQ(crv2dnseg(k.c), 1) << k.c;
    EXPECT_EQ(type(k.c, 1), segtype::radial) << k.c;
    EXPECT_EQ(crv2dseg(k.c, 1).npts, 2) << k.c;
    EXPECT_EQ(parm(k.c, 1, 1), 0.0) << k.c;
    EXPECT_NEAR(parm(k.c, 1, 2), 2.0, 1e-15) << k.c;
    const double want[] = {14, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, k.ex, k.ez};
    for (hxint w = 1; w <= 16; ++w) EXPECT_NEAR(form(k.c, 1, w), want[w - 1], 1e-15) << k.c << " " << w;
    const double extent[] = {std::fmin(1, k.ex), std::fmax(1, k.ex), std::fmin(1, k.ez), std::fmax(1, k.ez),
                             k.tx, k.tz, k.tx, k.tz, 1, 1, k.ex, k.ez};
    for (hxint w = 1; w <= 12; ++w) EXPECT_NEAR(ext(k.c, w), extent[w - 1], 1e-15) << k.c << " " << w;
  }
  // The point count goes on from the last line.
  run("lp 5 5 ;");
  EXPECT_EQ(desc(3, lddesc::npts), 3);
  // Zero and negative lengths are taken as they are.
  run("lrl 0 0 0 45 ; lrl 0 0 -1 0 ;");
  EXPECT_EQ(parm(4, 1, 2), 0.0);
  EXPECT_EQ(ext(4, ldext::t1x), 0.0);
  EXPECT_EQ(ext(4, ldext::t1z), 0.0);
  EXPECT_EQ(px(5, 2), -1.0);
  EXPECT_EQ(parm(5, 1, 2), 1.0);
  EXPECT_EQ(ext(5, ldext::t0x), -1.0);
  // No angle: no curve, and the current one keeps its point count.
  run("ld 6 lp 0 0 1 0 2 0 ; lrl 0 0 1 ; lp 3 0 ;");
  EXPECT_EQ(ncrv2d, 6);
  EXPECT_EQ(crv2dcur, 6);
  EXPECT_EQ(desc(6, lddesc::npts), 4);
  // A list ended wrongly still gives the lines of the angles before it; one
  // abandoned at a word gives none.
  std::string out = run("lrl 0 0 1 30 60 :");
  EXPECT_TRUE(has(out, " illegal termination of a list")) << out;
  EXPECT_EQ(ncrv2d, 8);
  EXPECT_NEAR(pz(8, 2), std::sqrt(3.0) / 2, 1e-15);
  out = run("lrl 0 0 1 30 60 x");
  EXPECT_EQ(ncrv2d, 8);
  EXPECT_EQ(crv2dcur, 8);
  EXPECT_TRUE(declined.empty());
}

TEST_F(Curves2d, MovedCurves) {
  // A polyline from (1, 0) and a half circle about (0, 1), turned by 90 degrees.
  run("ld 1 lp 1 0 1 1 ; lap -1 1 0 1");
  const hxint n1 = desc(1, lddesc::npts);
  const double t1x = ext(1, ldext::t1x), p1x = ext(1, ldext::p1x), xmax = ext(1, ldext::xmax);
  const double arc13 = form(1, 2, 13), parm2 = parm(1, 2, 2);
  run("lrot 1 90");
  EXPECT_NEAR(px(1, 1), 0.0, 1e-15);
  EXPECT_NEAR(pz(1, 1), 1.0, 1e-15);
  EXPECT_NEAR(px(1, 2), -1.0, 1e-15);
  EXPECT_NEAR(pz(1, 2), 1.0, 1e-15);
  ASSERT_EQ(crv2dnseg(1), 2);
  for (hxint k = 1; k <= 2; ++k) {
    const double place[] = {0, 0, 0, -1, 1, 0};
    for (hxint w = 2; w <= 7; ++w) EXPECT_NEAR(form(1, k, w), place[w - 2], 1e-15) << k << " " << w;
  }
  // The data, the parameters and the extent stay as they were.
  EXPECT_EQ(form(1, 1, 13), 1.0);
  EXPECT_EQ(form(1, 2, 13), arc13);
  EXPECT_EQ(parm(1, 2, 2), parm2);
  EXPECT_EQ(desc(1, lddesc::npts), n1);
  EXPECT_EQ(ext(1, ldext::t1x), t1x);
  EXPECT_EQ(ext(1, ldext::p1x), p1x);
  EXPECT_EQ(ext(1, ldext::xmax), xmax);
  // Scaled by 2, then translated by (1, 0): (1, 1) goes to (3, 2).
  run("ld 2 lp 1 1 2 1 ; lsca 2 2 lt 2 1 0");
  EXPECT_EQ(px(2, 1), 3.0);
  EXPECT_EQ(pz(2, 1), 2.0);
  const double both[] = {1, 0, 2, 0, 0, 2};
  for (hxint w = 2; w <= 7; ++w) EXPECT_EQ(form(2, 1, w), both[w - 2]) << w;
  // "lscr" and "lscx" mirror or stretch x only, "lscz" z only, "ladv" moves.
  struct Case {
    const char* cmd;
    double x1, z1, place[6];
  } cases[] = {{"lscr 3 -1", -1, 1, {0, 0, -1, 0, 0, 1}},
               {"lscx 3 3", 3, 1, {0, 0, 3, 0, 0, 1}},
               {"lscz 3 0.5", 1, 0.5, {0, 0, 1, 0, 0, 0.5}},
               {"lscz 3 0", 1, 0, {0, 0, 1, 0, 0, 0}},
               {"ladv 3 -1 2", 0, 3, {-1, 2, 1, 0, 0, 1}},
               {"lrot 3 -90", 1, -1, {0, 0, 0, 1, -1, 0}}};
  for (const Case& c : cases) {
    run(std::string("ld 3 lp 1 1 2 1 ; ") + c.cmd);
    EXPECT_NEAR(px(3, 1), c.x1, 1e-15) << c.cmd;
    EXPECT_NEAR(pz(3, 1), c.z1, 1e-15) << c.cmd;
    for (hxint w = 2; w <= 7; ++w) EXPECT_NEAR(form(3, 1, w), c.place[w - 2], 1e-15) << c.cmd << " " << w;
  }
  // A curve other than the current one; the current one then goes on from
  // the end it had before.
  run("lt 2 0 1 lp 9 9 ;");
  EXPECT_EQ(pz(2, 1), 3.0);
  EXPECT_EQ(crv2dcur, 3);
  ASSERT_EQ(crv2dnseg(3), 3);
  EXPECT_EQ(type(3, 2), segtype::connector);
  EXPECT_NEAR(form(3, 2, 13), 2.0, 1e-15);
  EXPECT_EQ(form(3, 2, 14), 1.0);
  EXPECT_TRUE(declined.empty());
}

TEST_F(Curves2d, MoveRefused) {
  run("ld 1 lp 1 1 2 2 ; ld 2 lp 5 5 ; ld 3");
  crv2ddelete(1);
  struct Case {
    const char* cmd;
    const char* message;
  } cases[] = {{"lsca 0 2", " error - 2D curve number must be non-negative"},
               {"lscr -1 2", " error - 2D curve number must be non-negative"},
               {"lscz 4 2", " error - 2D curve number too large"},
               {"lrot 1e15 2", " error - 2D curve number too large"},
               {"lt 2 1 1", " error - 2D curve number  2 does not exist"},
               {"ladv 3 1 1", " error - 2D curve number  3 does not exist"},
               {"lscx 1 2", " error - 2D curve number  1 does not exist"}};
  for (const Case& c : cases) {
    const std::string out = run(c.cmd);
    EXPECT_TRUE(has(out, c.message)) << c.cmd << out;
  }
  EXPECT_EQ(px(2, 1), 5.0);
  // A value abandoned leaves the curve as it was.
  run("ld 4 lp 1 1 2 2 ; lsca 4 x");
  EXPECT_EQ(px(4, 2), 2.0);
  EXPECT_EQ(form(4, 1, 4), 1.0);
  EXPECT_TRUE(declined.empty());
}

TEST(Arcsteps, HeldToTheRange) {
  EXPECT_EQ(arcsteps(29.99), 29);
  EXPECT_EQ(arcsteps(0.0), 0);
  EXPECT_EQ(arcsteps(-1.0), 0);
  EXPECT_EQ(arcsteps(std::nan("")), 0);
  EXPECT_EQ(arcsteps(1e300), arcstepsmax);
}

TEST_F(Curves2d, TangentPoint) {
  // From (2, 0) to the unit circle: the radius to T at 60 degrees to the
  // line of centres (cos = r / d), the line of length sqrt(d^2 - r^2).
  double tx = 9.0, tz = 9.0, ux = 0.0, uz = 0.0;
  ASSERT_EQ(tanpoint(1.0, 2.0, 0.0, 0.0, 0.0, tx, tz, ux, uz), tanok);
  EXPECT_NEAR(tx, 0.5, 1e-14);
  EXPECT_NEAR(tz, std::sqrt(3.0) / 2.0, 1e-14);
  EXPECT_NEAR(ux, -std::sqrt(3.0) / 2.0, 1e-14);
  EXPECT_NEAR(uz, 0.5, 1e-14);
  ASSERT_EQ(tanpoint(-1.0, 2.0, 0.0, 0.0, 0.0, tx, tz, ux, uz), tanok);
  EXPECT_NEAR(tx, 0.5, 1e-14);
  EXPECT_NEAR(tz, -std::sqrt(3.0) / 2.0, 1e-14);
  tx = tz = 9.0;
  EXPECT_EQ(tanpoint(1.0, 1.0, 0.0, 0.0, 0.0, tx, tz, ux, uz), tanoncircle);
  EXPECT_EQ(tanpoint(1.0, 0.5, 0.0, 0.0, 0.0, tx, tz, ux, uz), tannone);
  EXPECT_EQ(tanpoint(1.0, 3.0, 4.0, 3.0, 4.0, tx, tz, ux, uz), tannone);
  EXPECT_EQ(tx, 9.0);
  EXPECT_EQ(tz, 9.0);
}

TEST_F(Curves2d, LineToTangentPoint) {
  run("ld 1 lp 2 0 ; lpta 0 0 1");
  ASSERT_EQ(desc(1, lddesc::npts), 2);
  ASSERT_EQ(desc(1, lddesc::nseg), 2);
  const double h = std::sqrt(3.0) / 2.0;
  EXPECT_NEAR(px(1, 2), 0.5, 1e-14);
  EXPECT_NEAR(pz(1, 2), h, 1e-14);
  EXPECT_EQ(type(1, 2), 3);
  const double words[] = {1, 0, 0, 2, 0, 0.5, h};
  for (hxint k = 0; k < 7; ++k) EXPECT_NEAR(form(1, 2, 13 + k), words[k], 1e-14) << k;
  EXPECT_EQ(crv2dseg(1, 2).npts, 2);
  EXPECT_EQ(parm(1, 2, 1), 0.0);
  EXPECT_EQ(parm(1, 2, 2), 1.0);
  EXPECT_NEAR(ext(1, ldext::t0x), -h, 1e-14);
  EXPECT_NEAR(ext(1, ldext::t0z), 0.5, 1e-14);
  EXPECT_NEAR(ext(1, ldext::t1x), -h, 1e-14);
  EXPECT_NEAR(ext(1, ldext::t1z), 0.5, 1e-14);
  EXPECT_NEAR(ext(1, ldext::p1x), 0.5, 1e-14);
  EXPECT_NEAR(ext(1, ldext::p1z), h, 1e-14);
  EXPECT_NEAR(ext(1, ldext::xmin), 0.5, 1e-14);
  EXPECT_NEAR(ext(1, ldext::zmax), h, 1e-14);
  EXPECT_EQ(ext(1, ldext::zmin), 0.0);
  // The other side for a negative radius.
  run("ld 2 lp 2 0 ; lpta 0 0 -1");
  EXPECT_NEAR(px(2, 2), 0.5, 1e-14);
  EXPECT_NEAR(pz(2, 2), -h, 1e-14);
  EXPECT_EQ(form(2, 2, 13), -1.0);
  // From (3, 4) to the circle of radius 3 about the origin: T on the
  // circle, the line perpendicular to the radius there, of length 4, T to
  // the left of the line of centres for a positive radius.
  run("ld 3 lp 1 1 3 4 ; lpta 0 0 3");
  const double tx = px(3, 3), tz = pz(3, 3);
  EXPECT_NEAR(std::hypot(tx, tz), 3.0, 1e-12);
  EXPECT_NEAR((tx - 3.0) * tx + (tz - 4.0) * tz, 0.0, 1e-12);
  EXPECT_NEAR(std::hypot(tx - 3.0, tz - 4.0), 4.0, 1e-12);
  EXPECT_GT(3.0 * tz - 4.0 * tx, 0.0);
  EXPECT_NEAR(ext(3, ldext::t1x), (tx - 3.0) / 4.0, 1e-12);
  EXPECT_NEAR(ext(3, ldext::t1z), (tz - 4.0) / 4.0, 1e-12);
  // The start tangent already set stays.
  EXPECT_NEAR(ext(3, ldext::t0x), 2.0 / std::sqrt(13.0), 1e-12);
}

TEST_F(Curves2d, LineToTangentPointRefused) {
  run("ld 1 lp 2 0 ;");
  const hxint fill = crv2dstate.ldfill, forms = walen(wa::seg2dalg);
  for (const char* w : {"lpta 0 0 2", "lpta 0 0 -3", "lpta 1.5 0 0.5"}) {
    const std::string out = run(w);
    EXPECT_TRUE(has(out, " error - last point in 2D curve must be outside the circle")) << w;
  }
  EXPECT_TRUE(has(run("lpta 0 0 0"), " error - radius must be positive"));
  EXPECT_EQ(desc(1, lddesc::npts), 1);
  EXPECT_EQ(desc(1, lddesc::nseg), 1);
  EXPECT_EQ(crv2dstate.ldfill, fill);
  EXPECT_EQ(walen(wa::seg2dalg), forms);
  EXPECT_EQ(ext(1, ldext::p1x), 2.0);
  EXPECT_TRUE(has(run("ld 2 lpta 0 0 1"), " error - no points in 2D curve definition"));
  EXPECT_EQ(desc(2, lddesc::nseg), 0);
}

// The arc and its tangent line: E and F on their circles, the line
// perpendicular to both radii, the line going on in the arc's sense of
// travel, each value of the arc its angle.
void checkarctan(hxint c, hxint k, double c1x, double c1z, double rot, double c2x, double c2z,
                 double bigr) {
  const auto form = [&](hxint w) { return wareal(wa::seg2dalg, crv2dseg(c, k).defoff + w); };
  const double ex = form(22), ez = form(23), fx = form(24), fz = form(25);
  const double r1 = form(17);
  EXPECT_NEAR(std::hypot(ex - c1x, ez - c1z), r1, 1e-12);
  EXPECT_NEAR(std::hypot(fx - c2x, fz - c2z), std::fabs(bigr), 1e-12);
  EXPECT_NEAR((fx - ex) * (ex - c1x) + (fz - ez) * (ez - c1z), 0.0, 1e-9);
  EXPECT_NEAR((fx - ex) * (fx - c2x) + (fz - ez) * (fz - c2z), 0.0, 1e-9);
  // The direction of travel at E, counterclockwise for a positive rotation.
  const double s = rot > 0.0 ? 1.0 : -1.0;
  const double dx = -s * (ez - c1z) / r1, dz = s * (ex - c1x) / r1;
  const double len = std::hypot(fx - ex, fz - ez);
  EXPECT_NEAR((fx - ex) / len, dx, 1e-9);
  EXPECT_NEAR((fz - ez) / len, dz, 1e-9);
  EXPECT_NEAR(ldextword(c, ldext::t1x), dx, 1e-9);
  EXPECT_NEAR(ldextword(c, ldext::t1z), dz, 1e-9);
  EXPECT_EQ(ldextword(c, ldext::p1x), fx);
  EXPECT_EQ(ldextword(c, ldext::p1z), fz);
  const Crv2dseg g = crv2dseg(c, k);
  const auto parm = [&](hxint j) { return wareal(wa::c2dptr, g.paramoff + j); };
  EXPECT_EQ(parm(1), 0.0);
  for (hxint j = 3; j < g.npts; ++j) EXPECT_GT(s * (parm(j) - parm(j - 1)), 0.0) << j;
  EXPECT_NEAR(parm(g.npts), parm(g.npts - 1) + len, 1e-12);
  EXPECT_NEAR(ex, c1x + r1 * std::cos(parm(g.npts - 1)), 1e-12);
  EXPECT_NEAR(ez, c1z + r1 * std::sin(parm(g.npts - 1)), 1e-12);
}

TEST_F(Curves2d, ArcToTangentLine) {
  // From (1, 0) counterclockwise about the origin: the outer tangent of two
  // unit circles 4 apart at 270 degrees, a line of length 4 along x.
  run("ld 1 lp 1 0 ; ltas 0 0 1 4 0 1");
  ASSERT_EQ(desc(1, lddesc::nseg), 2);
  EXPECT_EQ(type(1, 2), 4);
  // The arc's points, about 86 a radian, then F; P's value first.
  const hxint steps = desc(1, lddesc::npts) - 2;
  EXPECT_NEAR(static_cast<double>(steps), 270.0 * 1.5, 1.0);
  EXPECT_EQ(crv2dseg(1, 2).npts, steps + 2);
  checkarctan(1, 2, 0, 0, 1, 4, 0, 1);
  EXPECT_NEAR(form(1, 2, 22), 0.0, 1e-12);
  EXPECT_NEAR(form(1, 2, 23), -1.0, 1e-12);
  EXPECT_NEAR(form(1, 2, 24), 4.0, 1e-12);
  EXPECT_NEAR(form(1, 2, 25), -1.0, 1e-12);
  EXPECT_EQ(form(1, 2, 13), 0.0);
  EXPECT_NEAR(form(1, 2, 14), 1.5 * pi, 1e-12);
  const double words[] = {0, 0, 1, 1, 4, 0, 1};
  for (hxint k = 0; k < 7; ++k) EXPECT_EQ(form(1, 2, 15 + k), words[k]) << k;
  EXPECT_NEAR(parm(1, 2, steps + 2), 1.5 * pi + 4.0, 1e-12);
  EXPECT_NEAR(ext(1, ldext::xmin), -1.0, 1e-12);
  EXPECT_NEAR(ext(1, ldext::xmax), 4.0, 1e-12);
  EXPECT_NEAR(ext(1, ldext::zmin), -1.0, 1e-12);
  EXPECT_NEAR(ext(1, ldext::zmax), 1.0, 1e-12);
  // The first point is the curve's own; the start tangent from the first
  // two points.
  EXPECT_EQ(ext(1, ldext::p0x), 1.0);
  EXPECT_EQ(ext(1, ldext::p0z), 0.0);
  EXPECT_NEAR(ext(1, ldext::t0x), -std::sin(0.75 * pi / static_cast<double>(steps)), 1e-12);
  run("ld 5 lp -3 2 1 0 ; ltas 0 0 1 4 0 1");
  checkarctan(5, 2, 0, 0, 1, 4, 0, 1);
  EXPECT_EQ(ext(5, ldext::p0x), -3.0);
  EXPECT_EQ(ext(5, ldext::p0z), 2.0);
  EXPECT_NEAR(ext(5, ldext::t0x), 4.0 / std::sqrt(20.0), 1e-14);
  // A negative radius: the inner tangent, of length sqrt(4^2 - 2^2), at 300
  // degrees.
  run("ld 2 lp 1 0 ; ltas 0 0 1 4 0 -1");
  checkarctan(2, 2, 0, 0, 1, 4, 0, -1);
  EXPECT_NEAR(form(2, 2, 22), 0.5, 1e-12);
  EXPECT_NEAR(form(2, 2, 23), -std::sqrt(3.0) / 2.0, 1e-12);
  EXPECT_NEAR(form(2, 2, 24), 3.5, 1e-12);
  EXPECT_NEAR(form(2, 2, 25), std::sqrt(3.0) / 2.0, 1e-12);
  const Crv2dseg g2 = crv2dseg(2, 2);
  EXPECT_NEAR(parm(2, 2, g2.npts) - parm(2, 2, g2.npts - 1), std::sqrt(12.0), 1e-12);
  EXPECT_NEAR(static_cast<double>(g2.npts - 2), 270.0 * 5.0 / 3.0, 1.0);
  // Clockwise with a positive radius: the inner tangent at 60 degrees,
  // reached after 300 degrees.
  run("ld 3 lp 1 0 ; ltas 0 0 -1 4 0 1");
  checkarctan(3, 2, 0, 0, -1, 4, 0, 1);
  EXPECT_NEAR(form(3, 2, 13), -5.0 * pi / 3.0, 1e-12);
  EXPECT_EQ(form(3, 2, 14), 0.0);
  EXPECT_EQ(form(3, 2, 18), -1.0);
  // Clockwise with a negative radius: the outer tangent at 90 degrees.
  run("ld 4 lp 1 0 ; ltas 0 0 -1 4 0 -1");
  checkarctan(4, 2, 0, 0, -1, 4, 0, -1);
  EXPECT_NEAR(form(4, 2, 24), 4.0, 1e-12);
  EXPECT_NEAR(form(4, 2, 25), 1.0, 1e-12);
}

TEST_F(Curves2d, ArcToTangentLineTurnsOnce) {
  // The end angle of the arc lies more than a turn below the start angle:
  // it is raised until it is reached counterclockwise (5.595 radians), not
  // left behind it (a clockwise arc of 0.688).
  char line[200];
  std::snprintf(line, sizeof line, "ld 1 lp %.17g %.17g ;", std::cos(5.5), std::sin(5.5));
  run(line);
  std::snprintf(line, sizeof line, "ltas 0 0 1 %.17g %.17g 1", 1.5 * std::cos(0.1),
                1.5 * std::sin(0.1));
  run(line);
  ASSERT_EQ(desc(1, lddesc::nseg), 2);
  checkarctan(1, 2, 0, 0, 1, 1.5 * std::cos(0.1), 1.5 * std::sin(0.1), 1);
  const double e = 0.1 - pi / 2.0 + 4.0 * pi;
  EXPECT_NEAR(form(1, 2, 13), 5.5, 1e-12);
  EXPECT_NEAR(form(1, 2, 14), e, 1e-12);
  const Crv2dseg g = crv2dseg(1, 2);
  EXPECT_NEAR(parm(1, 2, g.npts - 1), e, 1e-12);
  // About 86 points a radian.
  EXPECT_NEAR(static_cast<double>(g.npts - 2), 270.0 * (e - 5.5) / pi, 1.0);
}

TEST_F(Curves2d, ArcToTangentLineRefused) {
  run("ld 1 lp 1 0 ;");
  const hxint fill = crv2dstate.ldfill, forms = walen(wa::seg2dalg);
  // Warnings only: the rest of the line is read on.
  std::string out = run("ltas 1 0 1 4 0 1 lp 5 5 ;");
  EXPECT_TRUE(has(out, " warning - last point at center of first circle"));
  EXPECT_EQ(desc(1, lddesc::npts), 2);
  EXPECT_EQ(crv2dstate.ldfill, fill + 2);
  for (hxint k = 1; k <= desc(1, lddesc::nseg); ++k) EXPECT_NE(type(1, k), 4) << k;
  run("ld 2 lp 1 0 ;");
  const hxint fill2 = crv2dstate.ldfill, forms2 = walen(wa::seg2dalg);
  EXPECT_GT(forms2, forms);
  for (const char* w : {"ltas 0 0 1 0.5 0 0.2", "ltas 0 0 1 0.5 0 -3", "ltas 0 0 1 0 0 1"}) {
    out = run(w);
    EXPECT_TRUE(has(out, " warning - one circle contained in the other")) << w;
    EXPECT_FALSE(has(out, " error")) << w;
  }
  EXPECT_EQ(desc(2, lddesc::npts), 1);
  EXPECT_EQ(desc(2, lddesc::nseg), 1);
  EXPECT_EQ(crv2dstate.ldfill, fill2);
  EXPECT_EQ(walen(wa::seg2dalg), forms2);
  EXPECT_EQ(ext(2, ldext::p1x), 1.0);
  EXPECT_TRUE(has(run("ld 3 ltas 0 0 1 4 0 1"), " error - no points in 2D curve definition"));
  EXPECT_EQ(desc(3, lddesc::nseg), 0);
}

TEST_F(Curves2d, OffsetSegments) {
  // The first offset of a fresh curve: one polyline, its tangents from its
  // own points.
  run("ld 1 lp 0 0 1 0 2 0 ; ld 2 lod 1 0.5");
  EXPECT_EQ(crv2dnseg(2), 1);
  EXPECT_EQ(type(2, 1), 1);
  EXPECT_EQ(crv2dseg(2, 1).npts, 3);
  EXPECT_EQ(form(2, 1, 13), 0.0);
  EXPECT_EQ(form(2, 1, 18), 0.5);
  EXPECT_EQ(parm(2, 1, 3), 2.0);
  EXPECT_EQ(ext(2, ldext::t0x), 1.0);
  EXPECT_EQ(ext(2, ldext::t1x), 1.0);
  EXPECT_EQ(ext(2, ldext::p0z), 0.5);
  EXPECT_EQ(ext(2, ldext::zmin), 0.5);
  // A second one is joined by a connecting line, even from where it starts.
  run("lnof 1 0");
  EXPECT_EQ(crv2dnseg(2), 3);
  EXPECT_EQ(type(2, 2), 15);
  EXPECT_EQ(form(2, 2, 13), 2.0);
  EXPECT_EQ(form(2, 2, 15), 0.0);
  EXPECT_EQ(desc(2, lddesc::npts), 6);
  EXPECT_EQ(ext(2, ldext::p1x), 2.0);
  EXPECT_EQ(ext(2, ldext::zmin), 0.0);
  // A source of no length cannot be offset: the curve stays as it was.
  run("ld 3 lq 1 1 ; 1 1 ; ld 4 lp 0 0 1 0 ;");
  EXPECT_EQ(desc(3, lddesc::npts), 2);
  const hxint fill = crv2dstate.ldfill;
  EXPECT_TRUE(has(run("lod 3 1"), " error - 2D curve is badly conditioned for an offset"));
  EXPECT_TRUE(has(run("lo 3 0 0 1 1"), " error - 2D curve is badly conditioned for an offset"));
  EXPECT_EQ(crv2dstate.ldfill, fill);
  EXPECT_EQ(crv2dstate.ldnpt, 2);
  EXPECT_EQ(crv2dnseg(4), 1);
  // A number never defined goes to the journal, without the input-error
  // report; a curve of one point has it.
  std::string out = run("ld 9 lp 1 1 ; ld 8 lod 6 1");
  EXPECT_TRUE(has(out, " error - 2D curve number  6 does not exist"));
  EXPECT_FALSE(has(out, "^"));
  out = run("lod 9 1");
  EXPECT_TRUE(has(out, " error - 2D curve number  9 does not exist"));
  EXPECT_TRUE(has(out, "^"));
  EXPECT_EQ(crv2dnseg(8), 0);
}

TEST_F(Curves2d, EdgeFileSegments) {
  // Two edges on one curve, the second starting where the first ends: it is
  // joined by a connecting line all the same. An edge of one point as a
  // curve of its own has no tangents; at the end of the file the last curve
  // begun stays empty and the file is closed.
  const std::string name = s.path("e.txt");
  FILE* f = std::fopen(name.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("    2\n       0.0       0.0\n       1.0       0.0\n"
             "    1    0    0       0.0       0.0       0.0       5.0\n       1.0       0.0\n"
             "    1\n       7.0       7.0\n",
             f);
  std::fclose(f);
  ASSERT_EQ(unitopen(edgeunit, name, {.status = Fstatus::old, .action = Faction::read}), 0);
  setedgefilename(name);
  // One run: the end of a run closes the file.
  run("ld 1 rseg rseg rln rln");
  ASSERT_EQ(crv2dnseg(1), 3);
  EXPECT_EQ(type(1, 2), 15);
  EXPECT_EQ(form(1, 2, 13), 1.0);
  EXPECT_EQ(form(1, 2, 15), 6.0);  // x offset 5
  EXPECT_EQ(type(1, 3), 1);
  EXPECT_EQ(desc(1, lddesc::npts), 3);
  EXPECT_EQ(ext(1, ldext::p1x), 6.0);
  EXPECT_EQ(ext(1, ldext::p0x), 0.0);
  EXPECT_EQ(ext(1, ldext::t1x), 0.0);
  EXPECT_EQ(ext(1, ldext::t0x), 1.0);
  EXPECT_EQ(ncrv2d, 3);
  EXPECT_EQ(desc(2, lddesc::npts), 1);
  EXPECT_EQ(px(2, 1), 7.0);
  EXPECT_EQ(ext(2, ldext::t0z), 0.0);
  EXPECT_EQ(ext(2, ldext::t1z), 0.0);
  EXPECT_EQ(crv2dcur, 3);
  EXPECT_EQ(desc(3, lddesc::npts), 0);
  EXPECT_TRUE(edgefilename.empty());
}

TEST_F(Curves2d, FunctionSegments) {
  // A straight function keeps its seven first samples; its tangents are the
  // functions' derivatives made unit length; the form keeps where the two
  // functions went.
  run("ld 1 2dfunc 0 1\nu\n2*u+1\n");
  ASSERT_EQ(crv2dnseg(1), 1);
  EXPECT_EQ(type(1, 1), 13);
  EXPECT_EQ(crv2dseg(1, 1).npts, 7);
  EXPECT_EQ(desc(1, lddesc::npts), 7);
  EXPECT_EQ(parm(1, 1, 2), 0.04691);
  EXPECT_EQ(pz(1, 4), 2.0);
  EXPECT_EQ(form(1, 1, 17), 0.0);
  EXPECT_EQ(form(1, 1, 18), 1.0);
  for (hxint w = 19; w <= 28; ++w) EXPECT_EQ(form(1, 1, w), 0.0) << w;
  EXPECT_NEAR(ext(1, ldext::t0x), 1 / std::sqrt(5.0), 1e-6);
  EXPECT_NEAR(ext(1, ldext::t0z), 2 / std::sqrt(5.0), 1e-6);
  EXPECT_NEAR(ext(1, ldext::t1z), 2 / std::sqrt(5.0), 1e-6);
  EXPECT_EQ(ext(1, ldext::p0z), 1.0);
  EXPECT_EQ(ext(1, ldext::p1z), 3.0);
  Exprcode fz;
  ASSERT_TRUE(fn2dexpr(static_cast<hxint>(form(1, 1, 15)), static_cast<hxint>(form(1, 1, 16)), fz));
  double s = 0.5, f = 0.0, d = 0.0;
  EXPECT_EQ(exprderiv(s, 0.0, 1.0, 0.1, fz, f, d), 0);
  EXPECT_DOUBLE_EQ(f, 2.0);
  EXPECT_NEAR(d, 2.0, 1e-9);
  // After a point list that ends where it starts: joined all the same. A
  // copy of the curve takes the form's 28 words.
  run("ld 2 lp 0 0 1 0 ; 2dfunc 0 180\ncos(u)\nsin(u)\n");
  ASSERT_EQ(crv2dnseg(2), 3);
  EXPECT_EQ(type(2, 2), 15);
  EXPECT_EQ(form(2, 2, 13), 1.0);
  EXPECT_EQ(form(2, 2, 15), 1.0);
  EXPECT_NEAR(ext(2, ldext::t1x), 0.0, 1e-6);
  EXPECT_NEAR(ext(2, ldext::t1z), -1.0, 1e-6);
  EXPECT_EQ(ext(2, ldext::t0x), 1.0);
  EXPECT_GT(desc(2, lddesc::npts), 50);
  const hxint before = walen(wa::seg2dalg);
  run("ld 3 lstl 1 0 0");
  EXPECT_EQ(walen(wa::seg2dalg), before + 28);
  // A range of no length cannot be differentiated; a bad expression is
  // shown with its caret: nothing is stored.
  run("ld 4 2dfunc 1 1\nu\nu\n");
  EXPECT_EQ(crv2dnseg(4), 0);
  const std::string out = run("2dfunc 0 1\n(u\nu\n");
  EXPECT_TRUE(has(out, " error - unbalanced parenthesis in expression"));
  EXPECT_EQ(crv2dnseg(4), 0);
  EXPECT_EQ(desc(4, lddesc::npts), 0);
  // A function that never settles stops at the samples' cap, its ends kept.
  run("2dfunc 0 1\nu\nsin(1e9*u)\n");
  ASSERT_EQ(crv2dnseg(4), 1);
  EXPECT_LE(desc(4, lddesc::npts), 5000);
  EXPECT_GT(desc(4, lddesc::npts), 1000);
  EXPECT_EQ(px(4, 1), 0.0);
  EXPECT_EQ(px(4, desc(4, lddesc::npts)), 1.0);
}

TEST_F(Curves2d, CurvesFrom3dCurves) {
  // One polyline per 3D curve with its chord lengths; a curve of one point
  // has no tangents and a form of 14 words, and two equal points make a step
  // of none and a tangent of none at that end. A bad number in the list
  // keeps the curves made before it, the last current.
  run("");
  const std::vector<Vec3> a{{0, 3, 0}, {1, 9, 0}, {1, 9, 0}};
  const std::vector<Vec3> b{{2, 7, 5}};
  ASSERT_TRUE(crv3dcreate(1, a));
  ASSERT_TRUE(crv3dcreate(2, b));
  run("ld 6 lp 0 0 ; ld3d2d y 5 1 2 ;");
  EXPECT_EQ(ncrv2d, 6);
  EXPECT_EQ(crv2dcur, 6);
  ASSERT_EQ(crv2dnseg(5), 1);
  EXPECT_EQ(crv2dseg(5, 1).npts, 3);
  EXPECT_EQ(parm(5, 1, 2), 1.0);
  EXPECT_EQ(parm(5, 1, 3), 1.0);
  EXPECT_EQ(ext(5, ldext::t0x), 1.0);
  EXPECT_EQ(ext(5, ldext::t1x), 0.0);
  EXPECT_EQ(ext(5, ldext::t1z), 0.0);
  EXPECT_EQ(ext(5, ldext::p1x), 1.0);
  EXPECT_EQ(ext(5, ldext::zmax), 0.0);
  // Curve 6 replaced: one point, the extent of its own.
  EXPECT_EQ(desc(6, lddesc::npts), 1);
  EXPECT_EQ(crv2dstate.ldnpt, 1);
  EXPECT_EQ(ext(6, ldext::xmin), 2.0);
  EXPECT_EQ(ext(6, ldext::zmax), 5.0);
  EXPECT_EQ(ext(6, ldext::t0x), 0.0);
  EXPECT_EQ(crv2dseg(6, 1).defoff + 14, walen(wa::seg2dalg));
  const std::string out = run("ld3d2d x 0 2 9 ;");
  EXPECT_TRUE(has(out, " error - 3D definition number out of range"));
  EXPECT_EQ(crv2dcur, 7);
  EXPECT_EQ(px(7, 1), 7.0);
}

}  // namespace
