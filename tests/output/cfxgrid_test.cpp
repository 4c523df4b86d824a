// The CFX-4 grid file's glue and patch rules apart from a mesh: the cells
// and direction of a patch on its index box (faces, side bytes, volumes),
// and for a pair of block-boundary patches whose blocks are turned against
// each other the orientation codes and the copy that makes the two faces
// coincide, under each of the eight corner orderings and under the one
// that the corner match finds.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "output/cfx4/cfxgrid.h"
#include "output/patchmatch.h"

namespace {

using namespace hx;

std::array<hxint, 7> cells(std::array<hxint, 6> box, int dim, int side) {
  std::array<hxint, 7> out{};
  cfxcells(box.data(), dim, side, out.data(), out[6]);
  return out;
}

TEST(Cfxgrid, CellsOfAPatch) {
  // A face of first k: cell 1, direction 6; of last k = 3: cell 2,
  // direction 3.
  EXPECT_EQ(cells({1, 3, 1, 3, 1, 1}, 2, 0), (std::array<hxint, 7>{1, 2, 1, 2, 1, 1, 6}));
  EXPECT_EQ(cells({1, 3, 1, 3, 3, 3}, 2, 0), (std::array<hxint, 7>{1, 2, 1, 2, 2, 2, 3}));
  // An inner plane k = 5 with side byte 2: cell 5, direction 6; with side
  // byte 1: cell 4, direction 3; without: the last face of cell 4.
  EXPECT_EQ(cells({1, 3, 1, 3, 5, 5}, 2, 2), (std::array<hxint, 7>{1, 2, 1, 2, 5, 5, 6}));
  EXPECT_EQ(cells({1, 3, 1, 3, 5, 5}, 2, 1), (std::array<hxint, 7>{1, 2, 1, 2, 4, 4, 3}));
  EXPECT_EQ(cells({1, 3, 1, 3, 5, 5}, 2, 0), (std::array<hxint, 7>{1, 2, 1, 2, 4, 4, 3}));
  // A face of first i, its bounds given the other way round.
  EXPECT_EQ(cells({1, 1, 4, 2, 1, 3}, 2, 0), (std::array<hxint, 7>{1, 1, 2, 3, 1, 2, 4}));
  // A volume: cells a to b - 1, direction 0.
  EXPECT_EQ(cells({1, 4, 1, 3, 1, 2}, 3, 0), (std::array<hxint, 7>{1, 3, 1, 2, 1, 1, 0}));
  EXPECT_EQ(cfxtypeof('W'), 5);
  EXPECT_EQ(cfxtypeof('3'), 11);
  EXPECT_EQ(cfxtypeof('X'), 0);
}

// Block A of 3 x 3 x 2 nodes at x = 0..2, its face i = 3 against face i =
// 1 of block B, of 3 x 2 x 3 nodes, whose k runs along A's j and whose j
// runs against A's k.
void axyz(hxint i, hxint j, hxint k, double c[3]) {
  c[0] = static_cast<double>(i - 1);
  c[1] = static_cast<double>(j - 1);
  c[2] = static_cast<double>(k - 1);
}
void bxyz(hxint i, hxint j, hxint k, double c[3]) {
  c[0] = static_cast<double>(i + 1);
  c[1] = static_cast<double>(k - 1);
  c[2] = static_cast<double>(2 - j);
}

TEST(Cfxgrid, TurnedBlocksGlue) {
  std::vector<Patch> table(2);
  Patch& d = table[0];
  Patch& e = table[1];
  d.iface = e.iface = 1;
  const hxint db[6] = {3, 3, 1, 3, 1, 2}, eb[6] = {1, 1, 1, 2, 1, 3};
  std::copy(db, db + 6, d.box);
  std::copy(eb, eb + 6, e.box);
  patchcorners(d, axyz);
  patchcorners(e, bxyz);
  double mismatch = 1.0;
  hxint order = 0;
  ASSERT_EQ(patchmatch(table, 1, mismatch, order), 2);
  EXPECT_LT(mismatch, 1e-12);
  d.order = order;
  hxint codes[3];
  cfxglueorient(d, e, codes);
  // A's i: B's i the same way; A's j: B's k the same way; A's k: B's j
  // the opposite way.
  EXPECT_EQ(codes[0], 1);
  EXPECT_EQ(codes[1], 3);
  EXPECT_EQ(codes[2], 5);
  const std::vector<Gluecopy> copy = cfxgluecopy(d, e);
  ASSERT_EQ(copy.size(), 6u);
  for (const Gluecopy& c : copy) {
    double a[3], b[3];
    axyz(c.from[0], c.from[1], c.from[2], a);
    bxyz(c.to[0], c.to[1], c.to[2], b);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(a[k], b[k]) << c.from[0] << c.from[1] << c.from[2];
  }
}

TEST(Cfxgrid, EveryOrderingsCodesAndCopy) {
  // d a face of last i, u1 = j (extent 2), u2 = k (extent 1); e a face of
  // first i with w1 = j, w2 = k, its extents as the ordering needs.
  const hxint expect[8][2] = {{2, 3}, {6, 2}, {3, 5}, {5, 6}, {2, 6}, {3, 2}, {5, 3}, {6, 5}};
  // The node of e that d's corner (first j, first k) lands on.
  const hxint start[8][2] = {{1, 1}, {1, 3}, {2, 1}, {3, 2}, {1, 2}, {1, 1}, {3, 1}, {2, 3}};
  for (hxint o = 1; o <= 8; ++o) {
    const bool swapped = o == 2 || o == 3 || o == 6 || o == 8;
    Patch d, e;
    const hxint db[6] = {3, 3, 1, 3, 1, 2};
    const hxint eb[6] = {1, 1, 1, swapped ? 2 : 3, 1, swapped ? 3 : 2};
    std::copy(db, db + 6, d.box);
    std::copy(eb, eb + 6, e.box);
    d.order = o;
    hxint codes[3];
    cfxglueorient(d, e, codes);
    EXPECT_EQ(codes[0], 1) << o;
    EXPECT_EQ(codes[1], expect[o - 1][0]) << o;
    EXPECT_EQ(codes[2], expect[o - 1][1]) << o;
    const std::vector<Gluecopy> copy = cfxgluecopy(d, e);
    ASSERT_EQ(copy.size(), 6u) << o;
    EXPECT_EQ(copy[0].from[1], 1);
    EXPECT_EQ(copy[0].from[2], 1);
    EXPECT_EQ(copy[0].to[0], 1) << o;
    EXPECT_EQ(copy[0].to[1], start[o - 1][0]) << o;
    EXPECT_EQ(copy[0].to[2], start[o - 1][1]) << o;
    // Every node of e's face taken once.
    std::vector<int> seen(16, 0);
    for (const Gluecopy& c : copy) ++seen[static_cast<std::size_t>(c.to[1] * 4 + c.to[2])];
    for (const Gluecopy& c : copy) EXPECT_EQ(seen[static_cast<std::size_t>(c.to[1] * 4 + c.to[2])], 1) << o;
    // Extents that do not fit the ordering: no copy.
    std::swap(e.box[3], e.box[5]);
    EXPECT_TRUE(cfxgluecopy(d, e).empty()) << o;
  }
}

}  // namespace
