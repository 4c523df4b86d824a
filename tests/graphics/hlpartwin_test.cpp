// The part windows' hidden-line mode on a turned cube: the computational
// window's fill draws exactly the reduced cube's visible edges, its list
// passes keep their visible pieces and the node stubs with their ranges,
// a full list grows and the pass runs again to the same list, and the
// physical window's passes keep the visible mesh lines of the faces and
// edges and the stubs along the first mesh segment.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "graphics/hiddenline/partwin.h"
#include "tests/graphics/canvas.h"
#include "tests/graphics/cube.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace hlpartwintest {

using namespace hx;
using hxcube::Cube;
using hxcube::Side;
using hxcube::sides;

std::vector<double> entries(const hl::Linelist& l, hxint first, hxint last) {
  return {l.e.begin() + 5 * (first - 1), l.e.begin() + 5 * last};
}

// Every side seen whole, every hidden one at most where it meets a seen
// one; the number of entries of seen sides.
hxint checksides(const Cube& c, const std::vector<double>& seg, std::size_t stride, double cell) {
  hxint seen = 0;
  for (const Side& e : sides(c)) {
    const double len = std::hypot(c.x[e.p - 1] - c.x[e.q - 1], c.y[e.p - 1] - c.y[e.q - 1]);
    const double got = c.covered(seg, stride, e.p, e.q);
    if (e.seen) {
      EXPECT_GE(got, len - 2.0 * cell) << e.p << "-" << e.q;
    } else {
      EXPECT_LE(got, 2.0 * cell) << e.p << "-" << e.q;
    }
    seen += e.seen ? 1 : 0;
  }
  return seen;
}

double length(const double* e) { return std::hypot(e[2] - e[0], e[3] - e[1]); }

// The reduced 2 x 2 x 2 cube of a part of 4 full nodes a direction,
// filled into the computational window's raster (its drawn pieces in out).
struct Compcube {
  hxtest::Session session;
  hxtest::Canvas canvas;
  const Cube c{2};
  hl::Partscene s;
  hl::Visraster r{512, 512};
  hl::Recsink out;
  Compcube() {
    const std::vector<hxint> l = {1, 4};
    hxtest::blockpart(l, l, l);
    s = c.scene();
    hl::hlcompfill(r, s, out);
  }
};

// The same part's 4 x 4 x 4 full nodes filled into the raster of its
// "display" picture.
struct Physcube {
  hxtest::Session session;
  const Cube c{4};
  hl::Partscene s;
  hl::Visraster r{256, 256};
  Physcube() {
    const std::vector<hxint> l = {1, 4};
    hxtest::blockpart(l, l, l);
    s = c.scene();
    hl::hlfillpart(r, s);
  }
};

TEST(Hlpartwin, CompFillDrawsTheReducedCubesVisibleEdgesWhole) {
  const Compcube cube;
  // Nine edges seen, each on two faces.
  EXPECT_EQ(checksides(cube.c, cube.out.seg, 4, 1.0 / 512.0), 18);
}

TEST(Hlpartwin, CompListsKeepTheVisibleEdgesAndTheNodeStubs) {
  Compcube cube;
  const Cube& c = cube.c;
  const hl::Partscene& s = cube.s;
  const hl::Visraster& r = cube.r;
  hl::Linelist list;
  list.reserve(4096);
  list.count = 99;  // the edge pass starts the list
  std::vector<std::int64_t> ranges;
  hl::hlcompedges(r, s, ranges, list, hl::Vpmap{});
  ASSERT_EQ(list.full, 0);
  ASSERT_EQ(ranges.size(), 8u * 8u);
  const hxint edges = list.count;
  EXPECT_EQ(ranges[6 * 8 - 1], edges);
  EXPECT_EQ(checksides(c, entries(list, 1, edges), 5, 1.0 / 512.0), 18);
  // The edge along i from node (1, 1, 1) keeps its own pieces.
  for (hxint k = ranges[0]; k <= ranges[1]; ++k) {
    const double* e = list.entry(k);
    // (a piece may run 0.33 of a cell past the edge's end)
    EXPECT_NEAR(c.covered(std::vector<double>(e, e + 5), 5, c.at(1, 1, 1), c.at(2, 1, 1)), length(e), 0.5 / 512.0);
  }
  hl::hlcomplines(r, s, ranges, list, hl::Vpmap{});
  ASSERT_EQ(list.full, 0);
  EXPECT_GT(list.count, edges);
  for (hxint k = edges + 1; k <= list.count; ++k) {
    EXPECT_EQ(list.entry(k)[4], static_cast<double>(hl::hlclassstub));
    EXPECT_LE(length(list.entry(k)), 0.01 + 1e-9);
  }
  // The node nearest the viewer: its three stubs whole, 0.01 long each.
  hxint nearest = 1;
  for (hxint q = 1; q <= 8; ++q)
    if (c.d[q - 1] > c.d[nearest - 1]) nearest = q;
  const hxint first = ranges[6 * 8 + 2 * (nearest - 1)], last = ranges[6 * 8 + 2 * (nearest - 1) + 1];
  double sum = 0.0;
  for (hxint k = first; k <= last; ++k) sum += length(list.entry(k));
  EXPECT_NEAR(sum, 0.03, 3.0 / 512.0);
}

TEST(Hlpartwin, AFullListGrowsAndThePassRunsAgain) {
  const Compcube cube;
  const hl::Partscene& s = cube.s;
  const hl::Visraster& r = cube.r;
  std::vector<std::int64_t> want, got;
  hl::Linelist big, small;
  big.reserve(4096);
  hl::hlcompedges(r, s, want, big, hl::Vpmap{});
  small.reserve(4);
  hl::hlcompedges(r, s, got, small, hl::Vpmap{});
  EXPECT_EQ(small.full, 1);
  EXPECT_EQ(small.count, 3);
  ASSERT_TRUE(hl::hlrunpass(small, [&] { hl::hlcompedges(r, s, got, small, hl::Vpmap{}); }));
  EXPECT_EQ(small.capacity, 4 + 1024);
  EXPECT_EQ(small.count, big.count);
  EXPECT_EQ(got, want);
  EXPECT_EQ(entries(small, 1, small.count), entries(big, 1, big.count));
}

TEST(Hlpartwin, PhysPassesKeepTheVisibleMeshLinesAndStubs) {
  Physcube cube;
  const Cube& c = cube.c;
  const hl::Partscene& s = cube.s;
  hl::Visraster& r = cube.r;
  hl::Linelist list;
  list.reserve(4096);
  std::vector<std::int64_t> ranges;
  hl::hlphysmesh(r, s, ranges, list, hl::Vpmap{});
  ASSERT_EQ(list.full, 0);
  ASSERT_EQ(ranges.size(), 14u * 8u);
  const hxint mesh = list.count;
  EXPECT_EQ(ranges[12 * 8 - 1], mesh);
  EXPECT_EQ(checksides(c, entries(list, 1, mesh), 5, 1.0 / 256.0), 3 * 24 + 6 * 3);
  // The face ranges hold the lines inside the faces, the edge ranges the
  // cube's edges: the face normal to i at (1, 1, 1) keeps only pieces of
  // its inner lines.
  for (hxint k = ranges[0]; k <= ranges[1]; ++k) {
    const double* e = list.entry(k);
    const std::vector<double> one(e, e + 5);
    EXPECT_EQ(c.covered(one, 5, c.at(1, 1, 1), c.at(1, 4, 1)), 0.0);
    EXPECT_EQ(c.covered(one, 5, c.at(1, 1, 1), c.at(1, 1, 4)), 0.0);
  }
  hl::hlphyslines(r, s, ranges, list, hl::Vpmap{});
  ASSERT_EQ(list.full, 0);
  EXPECT_GT(list.count, mesh);
  // Each stub follows the first mesh segment: it lies on a cell side.
  for (hxint k = mesh + 1; k <= list.count; ++k) {
    const double* e = list.entry(k);
    EXPECT_EQ(e[4], static_cast<double>(hl::hlclassstub));
    EXPECT_LE(length(e), 0.2 * 0.35 + 1e-9);
  }
}

TEST(Hlpartwin, PhysMeshDropsSegmentsAtTheDepthLimit) {
  Physcube cube;
  const Cube& c = cube.c;
  const hl::Partscene& s = cube.s;
  hl::Visraster& r = cube.r;
  // The limit just below the nearest node: no segment of that node is kept.
  hxint nearest = 1;
  for (hxint q = 1; q <= 64; ++q)
    if (c.d[q - 1] > c.d[nearest - 1]) nearest = q;
  r.setlimit((c.d[nearest - 1] - s.zoff) * s.zscale - 1.0);
  hl::Linelist list;
  list.reserve(4096);
  std::vector<std::int64_t> ranges;
  hl::hlphysmesh(r, s, ranges, list, hl::Vpmap{});
  const std::vector<double> all = entries(list, 1, list.count);
  for (hxint q = 1; q <= 64; ++q) {
    if (q == nearest) continue;
    if (std::hypot(c.x[q - 1] - c.x[nearest - 1], c.y[q - 1] - c.y[nearest - 1]) < 0.35 / 2.5) {
      const double len = std::hypot(c.x[q - 1] - c.x[nearest - 1], c.y[q - 1] - c.y[nearest - 1]);
      EXPECT_LT(c.covered(all, 5, nearest, q), 1e-9 * len + 1e-12) << q;
    }
  }
}

}  // namespace hlpartwintest
