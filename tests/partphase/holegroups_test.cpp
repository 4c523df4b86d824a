// The hole groups: the grouping of pieces, the outline walk round their
// rectangles, the cells inside it and the query of the element loops.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "partphase/holes/holegroups.h"

namespace holegrouptest {

using namespace hx;
using Pts = std::vector<std::array<hxint, 2>>;

TEST(Holegroups, OutlineOfOneRectangleCounterclockwise) {
  const Pts want = {{2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}, {1, 1}};
  EXPECT_EQ(holeoutline({{1, 1, 3, 3}}, 1), want);
  const Pts quad = {{3, 1}, {5, 1}, {5, 3}, {5, 5}, {3, 5}, {1, 5}, {1, 3}, {1, 1}};
  EXPECT_EQ(holeoutline({{1, 1, 5, 5}}, 2), quad) << "steps of 2";
  // 2 ((a2 - a1) + (b2 - b1)) / s points, the last the start.
  const Pts big = holeoutline({{2, 3, 7, 5}}, 1);
  EXPECT_EQ(big.size(), 14u);
  EXPECT_EQ(big.back(), (std::array<hxint, 2>{2, 3}));
  EXPECT_TRUE(holeoutline({{1, 1, 1, 4}}, 1).empty()) << "an empty rectangle is dropped";
}

TEST(Holegroups, OutlineOfAnLShapeAndItsCells) {
  // (1,1)-(3,2) and (1,2)-(2,4): an L, the cells (2,2) and (2,3) outside.
  const std::vector<Holerect> l = {{1, 1, 3, 2}, {1, 2, 2, 4}};
  const Pts out = holeoutline(l, 1);
  const Pts want = {{2, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 3}, {2, 4}, {1, 4}, {1, 3}, {1, 2}, {1, 1}};
  EXPECT_EQ(out, want);
  const hxint lo[2] = {1, 1}, hi[2] = {3, 4};
  Holegroup g;
  g.code = 3;
  g.lo[0] = 1;
  g.lo[1] = 1;
  g.hi[0] = 3;
  g.hi[1] = 4;
  g.nlo = 2;
  g.nhi = 2;
  g.map = holefill(lo, hi, out, 1);
  g.code = -3;
  struct Case {
    hxint a, b;
    bool in;
  } cases[] = {{1, 1, true}, {2, 1, true}, {1, 2, true}, {1, 3, true}, {2, 2, false}, {2, 3, false}, {3, 1, false}};
  for (const Case& c : cases) EXPECT_EQ(inhole({g}, c.a, c.b, 2, -3), c.in) << c.a << " " << c.b;
}

Holepiece piece(hxint code, std::array<hxint, 6> box, hxint seq) {
  Holepiece p;
  for (int d = 0; d < 3; ++d) {
    p.lo[d] = box[static_cast<std::size_t>(d)];
    p.hi[d] = box[static_cast<std::size_t>(d + 3)];
  }
  p.code = code;
  p.seq = seq;
  return p;
}

TEST(Holegroups, PiecesThatShareASideGroupCornersAndOppositeCodesDoNot) {
  struct Case {
    std::vector<Holepiece> pieces;
    std::vector<hxint> groups;
  } cases[] = {
      // Cells (1..2, 1..2) and (3..4, 1..2) on k = 1 after widening share the side a = 3.
      {{piece(-3, {1, 1, 1, 2, 2, 1}, 1), piece(-3, {3, 1, 1, 4, 2, 1}, 2)}, {1, 1}},
      // Only a corner: (1..2, 1..2) and (3..4, 3..4).
      {{piece(-3, {1, 1, 1, 2, 2, 1}, 1), piece(-3, {3, 3, 1, 4, 4, 1}, 2)}, {1, 2}},
      // The same cells, opposite codes.
      {{piece(-3, {1, 1, 1, 2, 2, 1}, 1), piece(3, {3, 1, 1, 4, 2, 1}, 2)}, {1, 2}},
      // Another plane.
      {{piece(-3, {1, 1, 1, 2, 2, 1}, 1), piece(-3, {3, 1, 2, 4, 2, 2}, 2)}, {1, 2}},
      // A chain: the third joins through the second.
      {{piece(-3, {1, 1, 1, 2, 2, 1}, 1), piece(-3, {7, 1, 1, 8, 2, 1}, 2), piece(-3, {3, 1, 1, 6, 2, 1}, 3)},
       {1, 1, 1}},
  };
  for (Case& c : cases) {
    std::vector<std::string> msgs;
    const std::vector<Holegroup> g = holegroups(c.pieces, 1, msgs);
    std::vector<hxint> got;
    for (const Holepiece& p : c.pieces) got.push_back(p.group);
    EXPECT_EQ(got, c.groups);
    EXPECT_TRUE(msgs.empty());
    hxint n = 0;
    for (hxint x : c.groups) n = std::max(n, x);
    EXPECT_EQ(static_cast<hxint>(g.size()), n);
  }
}

TEST(Holegroups, CellsThroughAHoleAndFacesOfItsOwnCode) {
  // A piece through k = 2..4 over the cells (2..3, 2..3).
  std::vector<Holepiece> p = {piece(3, {2, 2, 2, 3, 3, 4}, 1), piece(-1, {1, 2, 2, 1, 3, 3}, 2)};
  std::vector<std::string> msgs;
  const std::vector<Holegroup> g = holegroups(p, 1, msgs);
  ASSERT_EQ(g.size(), 2u);
  struct Case {
    hxint i, j, k, mode;
    bool in;
  } cases[] = {
      {2, 2, 2, 0, true},   // at the low bound along the normal
      {3, 3, 3, 0, true},
      {2, 2, 4, 0, false},  // at the high bound: outside
      {4, 2, 2, 0, false},  // a = hi_a
      {2, 2, 2, -3, false}, // a face query takes no through group
      {1, 2, 2, -1, true},  // the face group of code -1
      {1, 2, 2, -3, false},
      {1, 2, 2, 0, false},  // a cell query takes no face group
  };
  for (const Case& c : cases) EXPECT_EQ(inhole(g, c.i, c.j, c.k, c.mode), c.in) << c.i << c.j << c.k << c.mode;
}

}  // namespace holegrouptest
