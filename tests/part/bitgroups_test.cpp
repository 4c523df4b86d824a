// One-bit map groups: marking the inside and outside of regions, boundary tests.
#include <gtest/gtest.h>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "part/bitgroups.h"
#include "part/partidx.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

// A part of 8 x 8 x 8 reduced indices with full indices 1..8.
class Groups : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<hxint> all = {1, 2, 3, 4, 5, 6, 7, 8};
    hxtest::setpartlists(all, all, all);
    bflayout1();
    for (hxint g = 1; g <= 4; ++g) bfclear1(g);
  }
  // Number of set bits in map m of group g.
  static hxint setbits(hxint g, int m) {
    const std::int64_t* map = workcom.block + wabase(wa::rebuild) - 1 + bfmaptab.group[g - 1][m];
    hxint n = 0;
    for (hxint f = 0; f < bffields(m, 8, 8, 8); ++f) n += bfget1(map, f);
    return n;
  }
};

TEST_F(Groups, InnerMarksOfAVolume) {
  struct Case {
    hxint keep;
    hxint count;
    hxint nodes;
    hxint edges;  // along each direction
  } cases[] = {{0, 98, 8, 12}, {1, 194, 32, 36}};
  for (const Case& c : cases) {
    SetUp();
    hxint count = 0;
    bfmarkinner(3, 2, 3, 4, 5, 6, 7, count, c.keep, 0);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(setbits(3, bfnodes), c.nodes);
    for (int d = 0; d < 3; ++d) EXPECT_EQ(setbits(3, bfedgei + d), c.edges);
    for (int d = 0; d < 3; ++d) EXPECT_EQ(setbits(3, bffacei + d), 18);
    EXPECT_EQ(setbits(4, bfnodes), c.nodes);  // group 4 gets the same marks
    EXPECT_EQ(setbits(2, bfnodes), 0);
  }
}

TEST_F(Groups, InnerMarksOfAFaceShapedRegion) {
  hxint count = 0;
  bfmarkinner(3, 2, 3, 4, 5, 6, 4, count, 0, 0);
  EXPECT_EQ(count, 16);
  EXPECT_EQ(setbits(3, bfnodes), 4);
  EXPECT_EQ(setbits(3, bfedgei), 6);
  EXPECT_EQ(setbits(3, bfedgej), 6);
  EXPECT_EQ(setbits(3, bfedgek), 0);
  EXPECT_EQ(setbits(3, bffacek), 0);  // its faces go to group 4 only
  EXPECT_EQ(setbits(4, bffacek), 9);
}

TEST_F(Groups, InnerMarksOfAPoint) {
  struct Case {
    hxint keep, mode, count;
  } cases[] = {{0, 0, 1}, {1, 0, 1}, {1, 2, 1}, {0, 2, 0}, {0, 3, 0}};
  for (const Case& c : cases) {
    SetUp();
    hxint count = -1;
    bfmarkinner(2, 4, 4, 4, 4, 4, 4, count, c.keep, c.mode);
    EXPECT_EQ(count, c.count) << c.keep << " " << c.mode;
    EXPECT_EQ(setbits(2, bfnodes), c.count);
  }
}

TEST_F(Groups, InnerMarksAlongADirection) {
  // Mode 2 on a line along j: its inner nodes (keep 0) and all its edges.
  hxint count = 0;
  bfmarkinner(2, 3, 2, 3, 3, 6, 3, count, 0, 2);
  EXPECT_EQ(setbits(2, bfnodes), 3);
  EXPECT_EQ(setbits(2, bfedgej), 4);
  EXPECT_EQ(count, 7);
}

TEST_F(Groups, OuterMarks) {
  hxint count = -1;
  bfmarkouter(3, 2, 2, 2, 4, 4, 4, 2, 2, 2, 4, 4, 4, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(setbits(4, bfnodes), 0);
  // A line with its first half inside S: the nodes and edges of the other half.
  bfmarkouter(3, 2, 2, 2, 6, 2, 2, 1, 1, 1, 4, 8, 8, count);
  EXPECT_EQ(setbits(3, bfnodes), 2);
  EXPECT_EQ(setbits(3, bfedgei), 2);
  EXPECT_EQ(count, 4);
}

TEST_F(Groups, BoundaryTests) {
  hxint count = 0;
  // A marked point region is no boundary of anything.
  bfmarkinner(2, 4, 4, 4, 4, 4, 4, count, 0, 0);
  EXPECT_FALSE(bfanybound1(2, 4, 4, 4, 4, 4, 4, 0));
  // A line region reads its two end nodes only: an inner node does not count.
  bfsetunit1(3, 5, 2, 2, 5, 2, 2);
  EXPECT_FALSE(bfanybound1(3, 3, 2, 2, 7, 2, 2, 0));
  EXPECT_TRUE(bfanybound1(3, 5, 2, 2, 7, 2, 2, 0));
  // A volume's boundary faces count, its inner faces do not.
  bfsetunit1(2, 5, 5, 5, 5, 6, 6);  // face normal to i at i = 5
  EXPECT_TRUE(bfanybound1(2, 3, 5, 5, 5, 7, 7, 0));
  EXPECT_FALSE(bfanybound1(2, 3, 5, 5, 7, 7, 7, 0));  // there it is an inner face
  // Mode d reads only the nodes on the two faces normal to d.
  SetUp();
  bfsetunit1(2, 4, 3, 3, 4, 3, 3);
  EXPECT_FALSE(bfanybound1(2, 3, 3, 3, 5, 3, 5, 1));
  EXPECT_TRUE(bfanybound1(2, 3, 3, 3, 4, 3, 5, 1));
}

TEST_F(Groups, PairRegions) {
  EXPECT_TRUE(bfoutsidepairs(wa::zbuffer, 0, 1, 1, 1, 2, 2, 2));
  waensure(wa::zbuffer, 14);
  const hxint pair[14] = {5, 5, 5, 1, 1, 1, 0, 8, 8, 8, 7, 7, 7, 0};  // corners given high first
  for (int w = 0; w < 14; ++w) wasetint(wa::zbuffer, w + 1, pair[w]);
  EXPECT_FALSE(bfoutsidepairs(wa::zbuffer, 1, 2, 2, 2, 3, 3, 3));
  EXPECT_FALSE(bfoutsidepairs(wa::zbuffer, 1, 7, 7, 7, 8, 8, 8));
  EXPECT_TRUE(bfoutsidepairs(wa::zbuffer, 1, 5, 5, 5, 6, 6, 6));
}

TEST_F(Groups, BoundaryHitNeedsAMarkedEndNode) {
  Regionlists& rl = part::regionlists;
  rl.count = 1;
  const hxint face[6] = {2, 2, 3, 6, 6, 3};
  for (int w = 0; w < 6; ++w) rl.r[w][0] = face[w];
  EXPECT_FALSE(bfboundhit(rl, 1, 2, wa::zbuffer, 0));
  bfsetunit1(2, 6, 4, 3, 6, 4, 3);  // a node on its boundary line i = 6
  EXPECT_TRUE(bfboundhit(rl, 1, 2, wa::zbuffer, 0));
  bfclear1(2);
  bfsetunit1(2, 4, 4, 3, 4, 4, 3);  // an inner node
  EXPECT_FALSE(bfboundhit(rl, 1, 2, wa::zbuffer, 0));
}

TEST_F(Groups, RegionPassMarksRegionsAndBoundaryStrips) {
  Regionlists& rl = part::regionlists;
  rl.count = 1;
  const hxint face[6] = {2, 2, 3, 5, 5, 3};
  for (int w = 0; w < 6; ++w) rl.r[w][0] = face[w];
  hxint inner = 0, total = 0;
  bfmarkinner(1, 2, 2, 3, 5, 5, 3, inner, 0, 0);
  bfclear1(1);
  bfclear1(4);
  // With no pair records the boundary edges lie in no pair region and are
  // not marked: only the region's own inner entities count.
  bfmarkregions(3, rl, 1, 0, wa::zbuffer, 0, total);
  EXPECT_EQ(total, inner);
  // A pair region over the whole part: the twelve unit edges of the
  // boundary lines are marked too.
  waensure(wa::zbuffer, 14);
  const hxint pair[14] = {1, 1, 1, 8, 8, 8, 0, 1, 1, 1, 8, 8, 8, 0};
  for (int w = 0; w < 14; ++w) wasetint(wa::zbuffer, w + 1, pair[w]);
  bfclear1(3);
  bfmarkregions(3, rl, 1, 0, wa::zbuffer, 1, total);
  EXPECT_EQ(total, inner + 12);
  EXPECT_EQ(setbits(3, bfedgei), 6 + 6);  // 6 inner edges along i and 6 on the lines j = 2, 5
}

}  // namespace
