// The hidden-line walkers on small rasters: lines drawn whole, cut by a
// face in front, crossing lines by ownership and by depth, the 0.33-cell
// ends, the margin, dashes, depth clamping and polylines, and the line list
// with its full protocol.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/linelist.h"
#include "graphics/hiddenline/segscan.h"
#include "graphics/hiddenline/visraster.h"

namespace hlwalktest {

using namespace hx;
using namespace hx::hl;

constexpr double n16 = 16.0;

// An end at raster position (X, Y) with depth d; the window point is the
// raster position scaled to 0..1 (y upward).
Hlend end(double X, double Y, double d) { return {X, Y, d, X / n16, 1.0 - Y / n16}; }

void write(Visraster& r, Hlend a, Hlend b) {
  SegEnd p{a.X, a.Y, a.d, 0, 0}, q{b.X, b.Y, b.d, 0, 0};
  const Scanrec s = segsetup(p, q);
  rastersegwrite(r, p.a, q.X, q.Y, q.a, s);
}

// The recorded pieces as window abscissae (flat lines) or raster rows of
// the window ordinates (steep lines), for comparison.
std::vector<double> xs(const Recsink& s) {
  std::vector<double> v;
  for (hxint k = 0; k < s.count(); ++k) v.push_back(s.seg[4 * k] * n16), v.push_back(s.seg[4 * k + 2] * n16);
  return v;
}

void expectnear(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-9) << k;
}

using Walker = void (*)(const Visraster&, Hlend&, Hlend&, Hlsink&);

TEST(Hlwalk, UncoveredLineIsDrawnWholeEndToEnd) {
  const Walker walkers[] = {hlsegline, hlsegown, hlseg};
  for (Walker f : walkers) {
    Visraster r(16, 16);
    Hlend a = end(12.6, 9.3, 2000), b = end(2.4, 5.1, 900);
    write(r, a, b);
    Recsink s;
    f(r, a, b, s);
    ASSERT_EQ(s.count(), 1);
    // Ordered by segsetup: from the left end.
    EXPECT_DOUBLE_EQ(s.seg[0], 2.4 / n16);
    EXPECT_DOUBLE_EQ(s.seg[1], 1.0 - 5.1 / n16);
    EXPECT_DOUBLE_EQ(s.seg[2], 12.6 / n16);
    EXPECT_DOUBLE_EQ(s.seg[3], 1.0 - 9.3 / n16);
  }
}

// A square face in front of the middle of a line: the hidden piece goes,
// the visible pieces stop and resume 0.33 of a cell before the face's cells
// and the first own cell after them.
TEST(Hlwalk, SquareInFrontHidesTheMiddle) {
  const Walker walkers[] = {hlsegline, hlsegown, hlseg};
  for (Walker f : walkers) {
    Visraster r(16, 16);
    Hlend a = end(2.5, 8.5, 1000), b = end(13.5, 8.5, 1000);
    write(r, a, b);
    rasterfillrect(r, 5000, 6, 8, 6, 10);
    Recsink s;
    f(r, a, b, s);
    expectnear(xs(s), {2.5, 6 - 0.33, 9 - 0.33, 13.5});
  }
  // Behind the whole line: nothing.
  Visraster r(16, 16);
  Hlend a = end(2.5, 8.5, 1000), b = end(13.5, 8.5, 1000);
  write(r, a, b);
  rasterfillrect(r, 5000, 0, 15, 0, 15);
  for (Walker f : walkers) {
    Recsink s;
    Hlend p = a, q = b;
    f(r, p, q, s);
    EXPECT_EQ(s.count(), 0);
  }
}

TEST(Hlwalk, CrossingLinesByBothWalkers) {
  Visraster r(16, 16);
  Hlend h1 = end(2.5, 8.5, 1000), h2 = end(13.5, 8.5, 1000);
  Hlend v1 = end(7.5, 2.5, 3000), v2 = end(7.5, 13.5, 3000);
  write(r, h1, h2);
  write(r, v1, v2);  // nearer: takes the crossing cell (7, 8)
  Recsink line, own, depth;
  Hlend a = h1, b = h2;
  hlsegline(r, a, b, line);
  a = h1, b = h2;
  hlsegown(r, a, b, own);
  a = h1, b = h2;
  hlseg(r, a, b, depth);
  expectnear(xs(line), {2.5, 13.5});                  // bridged
  expectnear(xs(own), {2.5, 7 - 0.33, 8 - 0.33, 13.5});  // a gap of about one cell
  expectnear(xs(depth), {2.5, 7 - 0.33, 8 - 0.33, 13.5});
  // The nearer line is whole under every walker.
  for (Walker f : {static_cast<Walker>(hlsegline), static_cast<Walker>(hlsegown), static_cast<Walker>(hlseg)}) {
    Recsink s;
    a = v1, b = v2;
    f(r, a, b, s);
    ASSERT_EQ(s.count(), 1);
    EXPECT_NEAR(s.seg[1], 1.0 - 2.5 / n16, 1e-12);
    EXPECT_NEAR(s.seg[3], 1.0 - 13.5 / n16, 1e-12);
  }
}

TEST(Hlwalk, ShortRunsAtTheEnds) {
  // Only end 1's cell visible, the next a face: not drawn by ownership.
  Visraster r(16, 16);
  Hlend a = end(3.0, 8.0, 1000), b = end(10.5, 8.0, 1000);
  write(r, a, b);
  rasterfillrect(r, 5000, 4, 9, 8, 8);
  Recsink s;
  Hlend p = a, q = b;
  hlsegline(r, p, q, s);
  EXPECT_EQ(s.count(), 0);  // the end-2 cell alone opens no run either
  p = a, q = b;
  hlsegown(r, p, q, s);
  EXPECT_EQ(s.count(), 0);
  // By depth the basic rules keep the first cell's run (sampled on the
  // cell's corner, where the face beside it does not count).
  p = a, q = b;
  hlseg(r, p, q, s);
  expectnear(xs(s), {3.0, 4 - 0.33});
}

TEST(Hlwalk, MarginAndTooNearDepths) {
  Visraster r(16, 16);
  // In columns 0 and 1 only, and in the last column only: nothing.
  for (const double X : {0.2, 15.4}) {
    Hlend a = end(X, 3.5, 1000), b = end(X + 0.5, 12.5, 1000);
    write(r, a, b);
    Recsink s;
    hlsegline(r, a, b, s);
    hlseg(r, a, b, s);
    EXPECT_EQ(s.count(), 0) << X;
  }
  // A line beyond the margin on one side: walked up to column 14 and drawn
  // to a third of a cell after it.
  Visraster q(16, 16);
  Hlend a = end(4.5, 8.5, 1000), b = end(15.5, 8.5, 1000);
  write(q, a, b);
  Recsink s;
  hlsegline(q, a, b, s);
  expectnear(xs(s), {4.5, 14.33});
  // A line too near to be written or drawn (depth above the top).
  Visraster e(16, 16);
  a = end(2.5, 8.5, 40000), b = end(13.5, 8.5, 40000);
  Recsink t;
  hlseg(e, a, b, t);
  EXPECT_EQ(t.count(), 0);
  // Both ends in one cell: a mean of -1 draws nothing, a mean in range
  // draws the segment whole over an empty raster.
  a = end(5.2, 5.2, -1.5), b = end(5.7, 5.6, -1.5);
  hlseg(e, a, b, t);
  EXPECT_EQ(t.count(), 0);
  a = end(5.2, 5.2, 10), b = end(5.7, 5.6, 12);
  hlseg(e, a, b, t);
  EXPECT_EQ(t.count(), 1);
}

// A line so long that it is walked along one row (or column) though its
// far end lies rows (or columns) away: when that row or column is outside
// the raster, every walker draws nothing and reads no cell outside.
TEST(Hlwalk, AFarLineWalkedAlongARowOutsideDrawsNothing) {
  Visraster r(16, 16);
  write(r, end(2.5, 8.5, 100), end(13.5, 8.5, 100));
  struct Far {
    Hlend a, b;
  };
  // Flat: 1e-10 |dX| >= |dY|, end 1 (least X) a million rows up; steep:
  // end 1 (least Y) a million columns left.
  const Far lines[] = {{end(-1e17, -1e6, 100), end(8.5, 8.5, 100)}, {end(-1e6, -1e17, 100), end(8.5, 8.5, 100)}};
  for (const Far& f : lines) {
    for (Walker w : {hlsegline, hlsegown, hlseg}) {
      Hlend a = f.a, b = f.b;
      Recsink s;
      w(r, a, b, s);
      EXPECT_EQ(s.count(), 0);
    }
    Hlend a = f.a, b = f.b;
    double za = 0.0, zb = 0.0;
    Recsink s;
    hlsegdash(r, a, za, b, zb, 20, s);
    hlseglinedash(r, a, 0.0, b, 0.0, 1.0, s);
    EXPECT_EQ(s.count(), 0);
  }
}

TEST(Hlwalk, DashesAlongTheSegment) {
  Recsink s;
  drawdashed(0.0, 0.0, 0.0, 0.025, 0.0, 0.0, 0.009, s);
  ASSERT_EQ(s.count(), 2);
  EXPECT_NEAR(s.seg[0], 0.0, 1e-15);
  EXPECT_NEAR(s.seg[2], 0.009, 1e-15);
  EXPECT_NEAR(s.seg[4], 0.018, 1e-15);
  EXPECT_EQ(s.seg[6], 0.025);
  // The dash is measured along the 3-D segment.
  Recsink t;
  drawdashed(0.0, 0.0, 0.0, 0.3, 0.0, 0.4, 0.1, t);  // length 0.5: 5 pieces, 3 drawn
  ASSERT_EQ(t.count(), 3);
  EXPECT_NEAR(t.seg[2], 0.06, 1e-15);
  Recsink u;
  drawdashed(0.1, 0.1, 0.0, 0.1, 0.1, 0.0, 0.1, u);
  EXPECT_EQ(u.count(), 0);
}

TEST(Hlwalk, DashedByDepth) {
  Visraster r(16, 16);
  rasterfillrect(r, 5000, 6, 8, 0, 15);
  Hlend a = end(2.5, 8.5, 1000), b = end(13.5, 8.5, 1000);
  double z1 = 0.0, z2 = 11.0 / n16;
  Recsink s;
  hlsegdash(r, a, z1, b, z2, 2, s);
  // Solid to 5.67, dashed behind the face up to 8.67, solid again.
  ASSERT_GE(s.count(), 3);
  EXPECT_NEAR(s.seg[0] * n16, 2.5, 1e-9);
  EXPECT_NEAR(s.seg[2] * n16, 5.67, 1e-9);
  EXPECT_NEAR(s.seg[4 * (s.count() - 1)] * n16, 8.67, 1e-9);
  EXPECT_NEAR(s.seg[4 * (s.count() - 1) + 2] * n16, 13.5, 1e-9);
  // In front of everything: one solid piece; a single cell behind a face: nothing.
  Visraster e(16, 16);
  a = end(2.5, 8.5, 1000), b = end(13.5, 8.5, 1000);
  Recsink t;
  hlsegdash(e, a, z1, b, z2, 2, t);
  EXPECT_EQ(t.count(), 1);
  a = end(7.2, 8.2, 1000), b = end(7.6, 8.7, 1000);
  hlsegdash(r, a, z1, b, z2, 2, t);
  EXPECT_EQ(t.count(), 1);
}

TEST(Hlwalk, ClampSplitsAtZeroAndTop) {
  Visraster r(16, 16);
  Recsink s;
  hlsegclamp(r, end(2.5, 8.5, -100), end(13.5, 8.5, 40000), s);
  ASSERT_EQ(s.count(), 3);
  const double t0 = 100.0 / 40100.0, t1 = 32862.0 / 40100.0;
  expectnear(xs(s), {2.5, 2.5 + 11 * t0, 2.5 + 11 * t0, 2.5 + 11 * t1, 2.5 + 11 * t1, 13.5});
  Recsink t;
  hlsegclamp(r, end(2.5, 8.5, 10), end(13.5, 8.5, 20), t);
  EXPECT_EQ(t.count(), 1);
}

TEST(Hlwalk, PolylineAgainstFaceAndLimit) {
  Visraster r(16, 16);
  rasterfillrect(r, 1000, 0, 15, 0, 15);  // a face at depth 1000 everywhere
  // Window points at depth 1000 on the scale (zmin 0, scale 1): on the face.
  const double pts[] = {2.5 / n16, 0.5, 1000, 8.5 / n16, 0.5, 1000, 13.5 / n16, 0.5, 1000};
  Recsink s;
  rasterpolyline(pts, 3, r, 0.0, 1.0, s);
  EXPECT_EQ(s.count(), 2);
  // A point beyond the depth limit leaves out both its segments.
  Visraster e(16, 16);
  e.setlimit(5000.0);
  const double far[] = {2.5 / n16, 0.5, 100, 6.5 / n16, 0.5, 6000, 10.5 / n16, 0.5, 100, 13.5 / n16, 0.5, 100};
  Recsink t;
  rasterpolyline(far, 4, e, 0.0, 1.0, t);
  ASSERT_EQ(t.count(), 1);
  EXPECT_NEAR(t.seg[0], 10.5 / n16, 1e-12);
  EXPECT_EQ(far[4], 0.5);  // the caller's points are left as they were
}

TEST(Hlwalk, MarkWritesItsEnds) {
  Visraster r(16, 16);
  Hlend a = end(3.5, 4.5, 700), b = end(11.5, 9.5, 800);
  Recsink s;
  hlsegmark(r, a, b, s);
  EXPECT_EQ(s.count(), 1);
  EXPECT_TRUE(r.bit(r.cell(3, 4)));
  EXPECT_EQ(r.at(r.cell(11, 9)), 800);
}

// The line list: visible pieces in viewport coordinates, lines in front of
// written lines visible, and the full protocol.
TEST(Hlwalk, LineListAppendsVisiblePieces) {
  Visraster r(16, 16);
  Hlend h1 = end(2.5, 8.5, 1000), h2 = end(13.5, 8.5, 1000);
  Hlend v1 = end(7.5, 2.5, 3000), v2 = end(7.5, 13.5, 3000);
  write(r, h1, h2);
  write(r, v1, v2);
  rasterfillrect(r, 9000, 10, 11, 0, 15);
  Linelist list;
  list.reserve(10);
  const Vpmap vp{0.5, 0.25, 0.1, 0.2};
  Hlend a = h1, b = h2;
  EXPECT_EQ(hlseglist(r, a, b, list, hlclassline, vp), 0);
  // Behind the nearer line at column 7: bridged; the face at 10-11 cuts it.
  ASSERT_EQ(list.count, 2);
  EXPECT_NEAR((list.entry(1)[0] - 0.1) / 0.5 * n16, 2.5, 1e-9);
  EXPECT_NEAR((list.entry(1)[2] - 0.1) / 0.5 * n16, 10 - 0.33, 1e-9);
  EXPECT_NEAR((list.entry(2)[0] - 0.1) / 0.5 * n16, 12 - 0.33, 1e-9);
  EXPECT_NEAR(list.entry(2)[1], (1.0 - 8.5 / n16) * 0.25 + 0.2, 1e-12);
  EXPECT_EQ(list.entry(2)[4], 1.0);
  // A line in front of the written line is visible across its cell.
  a = end(5.5, 8.5, 2000), b = end(9.4, 8.5, 2000);
  EXPECT_EQ(hlseglist(r, a, b, list, hlclassstub, vp), 0);
  EXPECT_EQ(list.count, 3);
}

TEST(Hlwalk, LineListFullGrowRerun) {
  Visraster r(16, 16);
  std::vector<std::pair<Hlend, Hlend>> lines;
  for (int k = 0; k < 8; ++k) lines.push_back({end(2.5, 3.5 + k, 1000), end(13.5, 3.5 + k, 1000)});
  for (auto& l : lines) write(r, l.first, l.second);
  // With capacity c the c-th append sets full and stores nothing.
  Linelist list;
  list.reserve(4);
  hxint full = 0;
  for (auto l : lines) {
    full = hlseglist(r, l.first, l.second, list, 1, Vpmap{});
    if (full != 0) break;
  }
  EXPECT_EQ(full, 1);
  EXPECT_EQ(list.count, 3);
  // The protocol: grow and run the pass again from its start.
  Linelist grown;  // capacity 0 at first: growth must not stall
  hxint runs = 0;
  const bool done = hlrunpass(grown, [&] {
    ++runs;
    grown.count = 0;
    for (auto l : lines)
      if (hlseglist(r, l.first, l.second, grown, 1, Vpmap{}) != 0) return;
  });
  EXPECT_TRUE(done);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(grown.capacity, 1024);
  EXPECT_EQ(grown.count, 8);
  Linelist big;
  big.reserve(linelistmax / 2);
  const hxint cap = big.capacity;
  EXPECT_FALSE(linelistgrow(big));
  EXPECT_EQ(big.capacity, cap);
  Linelist six;
  six.reserve(2000);
  ASSERT_TRUE(linelistgrow(six));
  EXPECT_EQ(six.capacity, 12500);
}

// 10^6 segments over a 2000 x 2000 raster, written and walked: every step
// visits the cells of its own segment only.
TEST(Hlwalk, ManySegmentsOnALargeRaster) {
  Visraster r(2000, 2000);
  hxint pieces = 0;
  struct Count final : Hlsink {
    hxint* n;
    explicit Count(hxint* p) : n(p) {}
    void line(double, double, double, double) override { ++*n; }
  } sink(&pieces);
  for (int pass = 0; pass < 2; ++pass)
    for (hxint k = 0; k < 1000000; ++k) {
      const double X = 3.0 + static_cast<double>(k % 1990), Y = 3.0 + static_cast<double>((k * 7919) % 1990);
      Hlend a{X, Y, 1000.0 + static_cast<double>(k % 97), X / 2000, Y / 2000};
      Hlend b{X + 6.3, Y + 2.1, 1200.0, (X + 6.3) / 2000, (Y + 2.1) / 2000};
      if (pass == 0) {
        SegEnd p{a.X, a.Y, a.d, 0, 0}, q{b.X, b.Y, b.d, 0, 0};
        const Scanrec s = segsetup(p, q);
        rastersegwrite(r, p.a, q.X, q.Y, q.a, s);
      } else {
        hlsegline(r, a, b, sink);
      }
    }
  EXPECT_GT(pieces, 0);
}

}  // namespace hlwalktest
