// The free boundary loops of a set of surfaces: the fraction to a plane, the
// cell walk, cancellation of overlapping segments and the loop chaining.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "quadmesh/polygons/segloops.h"

namespace {

using namespace hx;

// The distinct segments entered in the grid's cells.
std::size_t entered(const Qmseggrid& g) {
  std::set<const Qmseg*> s;
  for (const Qmsegentry* e : g.cells)
    for (; e != nullptr; e = e->next) s.insert(e->seg);
  return s.size();
}

TEST(Qmsegloops, PlaneFraction) {
  struct Case {
    double a, b, c, want;
  };
  for (const Case k : {Case{0, 2, 1, 0.5}, Case{0, 2, -1, 0.0}, Case{1, 1, 1, 0.0}, Case{1, 1, 2, 1e30},
                       Case{1, 1, 0, 1e30}, Case{2, 0, 0.5, 0.75}})
    EXPECT_DOUBLE_EQ(qmplanefrac(k.a, k.b, k.c), k.want) << k.a << " " << k.b << " " << k.c;
}

TEST(Qmsegloops, CellWalkThroughCornersAndEdges) {
  Qmseggrid g;
  ASSERT_EQ(qmseginit(g, {0, 0, 0}, 3, 3, 3, 1.0, 0, 0, 0), 0);
  struct Case {
    Vec3 a, b;
    std::size_t cells;
  };
  const Case cases[] = {
      {{0.5, 0.5, 0.5}, {1.5, 1.5, 1.5}, 8},   // through a corner: every cell about it
      {{0.5, 0.5, 0.5}, {1.5, 1.5, 0.5}, 4},   // through an edge
      {{0.5, 0.5, 0.5}, {2.5, 0.5, 0.5}, 3},   // along a row
      {{0.5, 0.5, 0.5}, {0.7, 0.6, 0.5}, 1},   // inside one cell
      {{-5.0, 0.5, 0.5}, {0.5, 0.5, 0.5}, 1},  // from outside the grid: its border cells
      {{0.5, 0.5, 0.5}, {9.0, 9.0, 9.0}, 15},  // two corners, the end clamped to the grid
  };
  for (const Case& c : cases) {
    const auto w = qmsegcellwalk(g, c.a, c.b);
    EXPECT_EQ(w.size(), c.cells) << c.b.x << " " << c.b.y;
    for (hxint i : w) EXPECT_TRUE(i >= 0 && i < 27);
  }
}

TEST(Qmsegloops, TwoSquaresSharingAnEdgeLeaveOneLoop) {
  // Two 2 x 2 point grids over [0, 1] x [0, 1] and [1, 2] x [0, 1].
  const double xa[] = {0, 0, 1, 1}, xb[] = {1, 1, 2, 2}, y[] = {0, 1, 0, 1}, z[] = {0, 0, 0, 0};
  double len = 0.0;
  hxint nseg = 0;
  Vec3 lo{1e18, 1e18, 1e18}, hi{-1e18, -1e18, -1e18};
  qmsegstatsurf(xa, y, z, 2, 2, len, nseg, lo, hi);
  qmsegstatsurf(xb, y, z, 2, 2, len, nseg, lo, hi);
  EXPECT_EQ(nseg, 8);
  EXPECT_DOUBLE_EQ(len, 8.0);
  EXPECT_DOUBLE_EQ(hi.x, 2.0);
  Qmseggrid g;
  ASSERT_EQ(qmseginit(g, {-0.25, -0.25, -0.25}, 6, 3, 1, 0.5, 0, 0, 1e-3), 0);
  qmsegsurf(g, xa, y, z, 2, 2, 1e-3, 1e-3);
  EXPECT_EQ(entered(g), 4u);
  qmsegsurf(g, xb, y, z, 2, 2, 1e-3, 1e-3);
  EXPECT_EQ(entered(g), 6u);
  ASSERT_EQ(qmsegloops(g, 1e-3), 1);
  EXPECT_EQ(g.nopen, 0);
  const auto pts = qmlooppoints(g, 0);
  ASSERT_EQ(pts.size(), 7u);
  EXPECT_LT(norm(pts.front() - pts.back()), 1e-12);
  double perim = 0.0;
  for (std::size_t i = 1; i < pts.size(); ++i) perim += norm(pts[i] - pts[i - 1]);
  EXPECT_DOUBLE_EQ(perim, 6.0);
  qmsegfree(g);
  EXPECT_EQ(g.nloops, 0);
}

TEST(Qmsegloops, OverlapCancelsOnlyWhenNearlyParallel) {
  struct Case {
    double dy;            // the second run's rise over its unit length
    std::size_t left;     // segments left in the grid
  };
  for (const Case c : {Case{0.0005, 0}, Case{0.2, 2}}) {
    const double x[] = {0, 1, 0, 1}, y[] = {0, 0, 0.0004, 0.0004 + c.dy}, z[] = {0, 0, 0, 0};
    Qmseggrid g;
    ASSERT_EQ(qmseginit(g, {-0.5, -0.5, -0.5}, 4, 4, 2, 0.5, 0, 0, 0), 0);
    qmsegruns(g, x, y, z, 4, {2, 1, 2, 0}, 1e-3, 1e-3);
    qmsegruns(g, x, y, z, 4, {2, 3, 4, 0}, 1e-3, 1e-3);
    EXPECT_EQ(entered(g), c.left) << c.dy;
  }
}

TEST(Qmsegloops, RunListsAndShortLoops) {
  const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1}, z[] = {0, 0, 0, 0};
  struct Case {
    std::vector<hxint> runs;
    double minlen;
    hxint loops, open;
  };
  const Case cases[] = {
      {{0, 1, 2, 3}, 0.0, 0, 0},           // a first count of 0: nothing
      {{3, 1, 2, 3, 0}, 0.0, 0, 0},        // two segments, open: dropped
      {{4, 1, 2, 3, 4, 0}, 0.0, 1, 1},     // three segments, open: kept and flagged
      {{5, 1, 2, 3, 4, 1, 0}, 0.0, 1, 0},  // a closed square
      {{5, 1, 2, 3, 4, 1, 0}, 4.0, 0, 0},  // not longer than the minimum
      {{2, 1, 9, 0}, 0.0, 0, 0},           // a point outside the arrays ends the list
  };
  for (const Case& c : cases) {
    Qmseggrid g;
    ASSERT_EQ(qmseginit(g, {-0.25, -0.25, -0.25}, 3, 3, 1, 0.5, 0, c.minlen, 0), 0);
    qmsegruns(g, x, y, z, 4, c.runs, 1e-3, 1e-3);
    EXPECT_EQ(qmsegloops(g, 1e-3), c.loops) << c.runs.size() << " " << c.minlen;
    EXPECT_EQ(g.nopen, c.open) << c.runs.size();
  }
}

TEST(Qmsegloops, CellSizeAtLeastTwiceTheTolerance) {
  Qmseggrid g;
  ASSERT_EQ(qmseginit(g, {0, 0, 0}, 2, 2, 2, 1.0, 0.5, 0, 0.6), 0);
  EXPECT_TRUE(g.hraised);
  EXPECT_DOUBLE_EQ(g.h, 1.2);
  EXPECT_DOUBLE_EQ(g.coslim, 0.5);
  EXPECT_EQ(qmseginit(g, {0, 0, 0}, 0, 2, 2, 1.0, 0, 0, 0), 1);
  EXPECT_EQ(qmseginit(g, {0, 0, 0}, 100000, 100000, 100000, 1.0, 0, 0, 0), 1);
}

}  // namespace
