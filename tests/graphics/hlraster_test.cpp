// The visibility raster and segment scanning of the hidden-line engine on
// small rasters: the cell rule, interpolated depths, the margins, equal
// depths, the depths that would not fit, the five scan cases and the span
// ends of an edge.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/hiddenline/segscan.h"
#include "graphics/hiddenline/visraster.h"

namespace hlrastertest {

using namespace hx;
using namespace hx::hl;

// Writes the segment (X1, Y1, d1)-(X2, Y2, d2) as the fill sweep does.
void segwrite(Visraster& r, double X1, double Y1, double d1, double X2, double Y2, double d2) {
  SegEnd a{X1, Y1, d1, 0, 0}, b{X2, Y2, d2, 0, 0};
  const Scanrec s = segsetup(a, b);
  rastersegwrite(r, a.a, b.X, b.Y, b.a, s);
}

// A segment depth is trunc(d), depthnone above depthtop or for a depth
// that is not a number, and far below 0 no lower than -farcell.
TEST(Hlraster, SegmentDepthsTruncateAndStopAtTheTop) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double d;
    hxint want;
  } cases[] = {{0.0, 0},           {-0.0, 0},          {0.999, 0},          {-0.999, 0},
               {-1.0, -1},         {-2.5, -2},         {1234.75, 1234},     {32761.999, 32761},
               {32762.0, 32762},   {32762.999, 32762}, {32763.0, depthnone}, {1e300, depthnone},
               {inf, depthnone},   {std::nan(""), depthnone},            {-3.9e15, -3900000000000000},
               {-farcell, -4000000000000000}, {-1e300, -4000000000000000},   {-inf, -4000000000000000}};
  for (const auto& k : cases) EXPECT_EQ(segdepth(k.d), k.want) << k.d;
}

// The walk's set-up gives what a walk reads as the full set-up does, and
// exchanges the ends alike: the five cases, both ways round.
TEST(Hlraster, TheWalksSetUpMatchesTheFullOne) {
  const double segs[][4] = {{3.2, 4.7, 3.9, 4.1},  {5.5, 2.2, 5.5, 9.8},   {2.1, 6.5, 11.7, 6.5},
                            {2.3, 3.1, 12.8, 7.4}, {4.4, 2.6, 6.9, 13.3}, {12.8, 7.4, 2.3, 3.1},
                            {6.9, 13.3, 4.4, 2.6}, {5.5, 9.8, 5.5, 2.2},  {11.7, 6.5, 2.1, 6.5}};
  hxint kinds = 0;
  for (const auto& g : segs) {
    SegEnd a{g[0], g[1], 1, 2, 3}, b{g[2], g[3], 4, 5, 6}, c = a, d = b;
    const Scanrec f = segsetup(a, b), w = segsetup(c, d, Slopes::walk);
    EXPECT_TRUE(f.kase == w.kase && f.i1 == w.i1 && f.i2 == w.i2 && f.j1 == w.j1 && f.j2 == w.j2 && f.c == w.c &&
                f.r == w.r)
        << g[0] << " " << g[1];
    EXPECT_TRUE(a.X == c.X && a.Y == c.Y && a.a == c.a && b.X == d.X && b.b == d.b) << g[0] << " " << g[1];
    if (f.kase == scanxmajor) {
      EXPECT_EQ(w.m, f.m);
    }
    if (f.kase == scanymajor) {
      EXPECT_EQ(w.mi, f.mi);
    }
    kinds |= hxint{1} << f.kase;
  }
  EXPECT_EQ(kinds, 0b111110);
}

TEST(Hlraster, CellRuleAndCellmaxAtMinusHalf) {
  EXPECT_EQ(rastercell(-0.5), -1);
  EXPECT_EQ(rastercell(0.0), 0);
  EXPECT_EQ(rastercell(2.999), 2);
  EXPECT_EQ(rastercell(-1.0), -1);
  EXPECT_EQ(rastercell(-1.5), -1);  // trunc(-0.5) - 1
  EXPECT_EQ(rastercell(-2.5), -2);
  EXPECT_GT(rastercell(1e300), hxint{1} << 40);  // far outside, not wrapped
  Visraster r(16, 16);
  rastercellmax(r, -0.5, 3.2, 120.7);  // trunc: column 0
  EXPECT_EQ(r.at(r.cell(0, 3)), 120);
  rastercellmax(r, -1.0, 3.2, 500.0);  // outside
  rastercellmax(r, 0.2, 3.9, 50.0);    // lower: kept
  EXPECT_EQ(r.at(r.cell(0, 3)), 120);
  EXPECT_FALSE(r.bit(r.cell(0, 3)));
  // A value that does not fit 16 bits raises nothing (it would wrap to 4464).
  rastercellmax(r, 5.5, 5.5, 70000.0);
  EXPECT_EQ(r.at(r.cell(5, 5)), 0);
  EXPECT_EQ(depth16(70000.0), depthnone);
  EXPECT_EQ(depth16(32767.9), 32767);
  EXPECT_EQ(depth16(-32768.0), -32768);
  EXPECT_EQ(depth16(std::nan("")), depthnone);
}

TEST(Hlraster, DepthAtInterpolatesAndFallsTowardEmpty) {
  Visraster r(16, 16);
  auto put = [&](hxint i, hxint j, hxint d) { r.depth[static_cast<std::size_t>(r.cell(i, j))] = static_cast<std::int16_t>(d); };
  // An empty cell gives 0 whatever its neighbours hold.
  put(5, 4, 900), put(4, 5, 900), put(5, 5, 900);
  EXPECT_EQ(rasterdepthat(r, 4.5, 4.5, 4, 4), 0);
  // A filled cell beside empty ones: (1 - fx)(1 - fy) 1000 at (0.5, 0.5).
  put(8, 8, 1000);
  EXPECT_EQ(rasterdepthat(r, 8.5, 8.5, 8, 8), 250);
  EXPECT_EQ(rasterdepthat(r, 8.0, 8.0, 8, 8), 1000);
  // The last column: the missing right neighbour is the cell itself, the
  // missing diagonal the truncated mean of the two sides.
  put(15, 3, 1000), put(15, 4, 2001);
  // v = 0.5 (0.5 1000 + 0.5 2001) + 0.5 (0.5 1000 + 0.5 1500) = 1375.25
  EXPECT_EQ(rasterdepthat(r, 15.5, 3.5, 15, 3), 1375);
  // The last row likewise.
  put(3, 15, 1000), put(4, 15, 3000);
  EXPECT_EQ(rasterdepthat(r, 3.5, 15.5, 3, 15), 0.5 * (0.5 * 1000 + 0.5 * 1000) + 0.5 * (0.5 * 3000 + 0.5 * 2000));
}

TEST(Hlraster, CellWriteKeepsTheMargin) {
  struct Case { double X; bool written; };
  const Case cases[] = {{1.5, false}, {2.0, true}, {13.9, true}, {14.0, true}, {15.2, false}, {-0.5, false}};
  for (const Case& c : cases) {
    Visraster r(16, 16);
    rastercellwrite(r, c.X, 7.5, 400.0);
    const hxint i = rastercell(c.X);
    const bool got = i >= 0 && i < 16 && r.at(r.cell(i, 7)) == 400 && r.bit(r.cell(i, 7));
    EXPECT_EQ(got, c.written) << c.X;
  }
}

TEST(Hlraster, SegmentWriteEqualDepthAndTooNear) {
  Visraster r(16, 16);
  segwrite(r, 2.5, 5.5, 700, 12.5, 5.5, 700);  // flat, row 5
  for (hxint i = 2; i <= 12; ++i) EXPECT_TRUE(r.bit(r.cell(i, 5)) && r.at(r.cell(i, 5)) == 700) << i;
  EXPECT_EQ(r.at(r.cell(1, 5)), 0);
  EXPECT_EQ(r.at(r.cell(13, 5)), 0);
  // A face of the same depth over it: the rectangle clears the bits, a line
  // of equal depth takes the cells back.
  rasterfillrect(r, 700, 4, 6, 5, 5);
  EXPECT_FALSE(r.bit(r.cell(5, 5)));
  segwrite(r, 2.5, 5.5, 700, 12.5, 5.5, 700);
  EXPECT_TRUE(r.bit(r.cell(5, 5)));
  // 32763 and more is never written.
  Visraster q(16, 16);
  segwrite(q, 2.5, 9.5, 32763, 12.5, 9.5, 32763);
  segwrite(q, 2.5, 10.5, 40000, 2.5, 13.5, 40000);
  for (std::int16_t d : q.depth) EXPECT_EQ(d, 0);
  // The largest depth is.
  segwrite(q, 2.5, 9.5, 32762, 12.5, 9.5, 32762);
  EXPECT_EQ(q.at(q.cell(7, 9)), 32762);
}

TEST(Hlraster, FillRectClipsToTheRaster) {
  Visraster r(16, 16);
  segwrite(r, 2.5, 14.5, 100, 14.5, 14.5, 100);
  rasterfillrect(r, depthreserved, 10, 40, 12, 30);
  EXPECT_EQ(r.at(r.cell(15, 15)), depthreserved);
  EXPECT_FALSE(r.bit(r.cell(12, 14)));
  EXPECT_TRUE(r.bit(r.cell(9, 14)));
  EXPECT_EQ(r.at(r.cell(9, 14)), 100);
  rasterfillrect(r, depthreserved, -5, -1, -9, 3);  // wholly outside
  EXPECT_EQ(r.at(r.cell(0, 0)), 0);
}

// The cells an x-major segment writes: its end cells and, at every column
// between, the row where it crosses the column's left line.
TEST(Hlraster, XMajorWriteDump) {
  Visraster r(16, 16);
  const double X1 = 12.7, Y1 = 9.2, X2 = 2.3, Y2 = 4.6;  // given backwards
  segwrite(r, X1, Y1, 100, X2, Y2, 1100);
  Visraster want(16, 16);
  const double m = (Y1 - Y2) / (X1 - X2);
  auto mark = [&](hxint i, hxint j, double d) {
    want.depth[static_cast<std::size_t>(want.cell(i, j))] = static_cast<std::int16_t>(std::trunc(d));
  };
  mark(2, 4, 1100), mark(12, 9, 100);
  for (hxint i = 3; i <= 12; ++i) {
    const double y = Y2 + m * (static_cast<double>(i) - X2), t = (X1 - static_cast<double>(i)) / (X1 - X2);
    mark(i, static_cast<hxint>(std::floor(y)), 1100 * t + 100 * (1 - t));
  }
  for (hxint j = 0; j < 16; ++j)
    for (hxint i = 0; i < 16; ++i) {
      const hxint n = r.cell(i, j);
      EXPECT_NEAR(r.at(n), want.at(n), 1) << i << "," << j;
      EXPECT_EQ(r.bit(n), want.at(n) != 0) << i << "," << j;
    }
}

TEST(Hlraster, SegsetupFiveCases) {
  struct Case {
    double X1, Y1, X2, Y2;
    hxint kase;
    bool swapped;
  };
  const Case cases[] = {
      {3.2, 3.9, 3.8, 3.1, scanone, false},      // steep but inside one cell
      {5.5, 9.5, 5.5, 2.5, scansteep, true},     // vertical, given downward
      {9.5, 4.5, 2.5, 4.5, scanflat, true},      // horizontal, given leftward
      {2.5, 3.5, 10.5, 6.5, scanxmajor, false},
      {7.5, 12.5, 5.5, 2.5, scanymajor, true},   // y-major, given downward
  };
  for (const Case& c : cases) {
    SegEnd a{c.X1, c.Y1, 1, 2, 3}, b{c.X2, c.Y2, 4, 5, 6};
    const Scanrec s = segsetup(a, b);
    EXPECT_EQ(s.kase, c.kase) << c.X1;
    const SegEnd& first = c.swapped ? b : a;
    EXPECT_EQ(first.X, c.X1);
    EXPECT_EQ(first.a, 1.0);  // the companions travel with their end
    EXPECT_EQ(first.c, 3.0);
    EXPECT_EQ(s.i1, rastercell(a.X));
    EXPECT_EQ(s.j2, rastercell(b.Y));
    // The inverse height keeps the order of passing.
    EXPECT_DOUBLE_EQ(s.hinv, std::fabs(c.Y2 - c.Y1) <= smallreal ? 0.0 : 1.0 / (c.Y2 - c.Y1));
    if (c.kase == scansteep) { EXPECT_EQ(s.m, 0.0); }
    if (c.kase == scanflat) { EXPECT_EQ(s.mi, -bigreal); }
    if (c.kase == scanymajor) { EXPECT_DOUBLE_EQ(s.c, a.X - s.mi * a.Y); }
    if (c.kase == scanxmajor) { EXPECT_DOUBLE_EQ(s.r, 1.0 / (b.X - a.X)); }
  }
  SegEnd a{2.5, 4.5, 0, 0, 0}, b{9.5, 4.5, 0, 0, 0};
  EXPECT_EQ(segsetup(a, b).mi, bigreal);
}

TEST(Hlraster, SpanEndsOfAnXMajorEdge) {
  for (const double sign : {1.0, -1.0}) {
    SegEnd a{2.3, 8.0 - sign * 3.4, 0, 0, 0}, b{12.6, 8.0 + sign * 3.4, 0, 0, 0};
    const Scanrec s = segsetup(a, b);
    ASSERT_EQ(s.kase, scanxmajor);
    hxint k = 0;
    double x = 0;
    segrun1(s, a.X, b.X, s.j2, k, x);
    EXPECT_EQ(k, s.i2 + 1);
    EXPECT_EQ(x, b.X);
    segrun2(s, a.X, b.X, s.j1, k, x);
    EXPECT_EQ(k, s.i1 - 1);
    EXPECT_EQ(x, a.X);
    // On every row between, segrun1 is the column after the edge's own
    // cells there and segrun2 the column before them.
    for (hxint j = std::min(s.j1, s.j2) + 1; j < std::max(s.j1, s.j2); ++j) {
      hxint lo = 1000, hi = -1000;
      for (hxint i = s.i1 + 1; i < s.i2; ++i)
        if (s.walkrow(i) == j) lo = std::min(lo, i), hi = std::max(hi, i);
      if (hi < lo) continue;
      hxint k1 = 0, k2 = 0;
      segrun1(s, a.X, b.X, j, k1, x);
      segrun2(s, a.X, b.X, j, k2, x);
      EXPECT_EQ(k1, hi + 1) << sign << " row " << j;
      EXPECT_EQ(k2, lo - 1) << sign << " row " << j;
      EXPECT_NEAR(x, a.X + (static_cast<double>(j) - a.Y) / s.m, 1e-9);
    }
  }
}

TEST(Hlraster, SlopeRecords) {
  double mi = 7, hinv = 7, m = 7, c = 7;
  hxint kase = 0;
  segslope(2.0, 3.2, 6.0, 3.7, mi, hinv, kase, m, c);  // one row, 0.5 apart
  EXPECT_EQ(kase, 1);
  EXPECT_DOUBLE_EQ(hinv, 2.0);
  EXPECT_EQ(c, 7.0);  // not set
  segslopeb(2.0, 3.2, 6.0, 3.7, mi, hinv, kase, m, c);
  EXPECT_EQ(kase, 2);
  EXPECT_DOUBLE_EQ(c, 3.2 - 0.125 * 2.0);
  segslopeb(2.0, 3.0, 2.0, 9.0, mi, hinv, kase, m, c);
  EXPECT_EQ(kase, 4);
  EXPECT_EQ(mi, 0.0);
}

TEST(Hlraster, DepthScale) {
  double zmin = 0, s = 0;
  depthscale(-2.0, 8.0, zmin, s);
  EXPECT_DOUBLE_EQ(zmin, -2.05);
  EXPECT_DOUBLE_EQ((8.05 - zmin) * s, 32762.0);
  depthscale(3.0, 3.0, zmin, s);
  EXPECT_TRUE(std::isfinite(s));
  EXPECT_NEAR((3.0 - zmin) * s, 16381.0, 1e-6);
  // A flat scene: 0.125 below it at scale 131048.
  EXPECT_DOUBLE_EQ(zmin, 2.875);
  EXPECT_DOUBLE_EQ(s, 131048.0);
  depthscale(0.0, 0.0, zmin, s);
  EXPECT_DOUBLE_EQ(zmin, -0.125);
  Visraster r(16, 16);
  r.setlimit(50000.0);
  EXPECT_EQ(r.ilimit, depthtop);
  r.setlimit(1234.9);
  EXPECT_EQ(r.ilimit, 1234);
  EXPECT_EQ(r.limit, 1234.0);
}

}  // namespace hlrastertest
