// Deletion flags of a part: counts from index blocks, delete regions, region
// tests and the marks on the full-index node codes.
#include <gtest/gtest.h>

#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

// A part with the full index lists i 1 3 5, j 1 3, k 1 3: one or two volume
// blocks, recorded as list-2 index blocks.
class Delflags : public ::testing::Test {
 protected:
  void SetUp() override {
    hxtest::setpartlists({1, 3, 5}, {1, 3}, {1, 3});
    hxtest::emptystore();
    waensure(wa::delflags, bflayout());
  }
  static void block(hxint kind, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2) {
    hxtest::recordbox(kind, kind == 2 ? 8 : 7, {i1, j1, k1, i2, j2, k2});
  }
  static hxint node(hxint i, hxint j, hxint k) {
    hxint v = -1;
    bfgetnode(i, j, k, v);
    return v;
  }
  static hxint edge(hxint d, hxint i, hxint j, hxint k) {
    hxint v = -1;
    bfgetedge(d, i, j, k, v);
    return v;
  }
  static hxint face(hxint d, hxint i, hxint j, hxint k) {
    hxint v = -1;
    bfgetface(d, i, j, k, v);
    return v;
  }
};

TEST_F(Delflags, OneVolumeBlockCountsEverythingOnce) {
  part::idxtab.nred[0] = 2;
  waensure(wa::delflags, bflayout());
  block(2, 1, 1, 1, 2, 2, 2);
  bfbuild(0);
  for (hxint c = 0; c < 8; ++c) EXPECT_EQ(node(1 + (c & 1), 1 + (c >> 1 & 1), 1 + (c >> 2 & 1)), 1);
  for (hxint a = 1; a <= 2; ++a)
    for (hxint b = 1; b <= 2; ++b) {
      EXPECT_EQ(edge(1, 1, a, b), 1);
      EXPECT_EQ(edge(2, a, 1, b), 1);
      EXPECT_EQ(edge(3, a, b, 1), 1);
    }
  for (hxint s = 1; s <= 2; ++s) {
    EXPECT_EQ(face(1, s, 1, 1), 1);
    EXPECT_EQ(face(2, 1, s, 1), 1);
    EXPECT_EQ(face(3, 1, 1, s), 1);
  }
  EXPECT_TRUE(bfgetcell(1, 1, 1));
}

TEST_F(Delflags, SharedFaceCountsTwice) {
  block(2, 1, 1, 1, 2, 2, 2);
  block(2, 2, 1, 1, 3, 2, 2);
  bfbuild(0);
  EXPECT_EQ(face(1, 2, 1, 1), 2);
  EXPECT_EQ(face(1, 1, 1, 1), 1);
  EXPECT_EQ(face(1, 3, 1, 1), 1);
  for (hxint a = 1; a <= 2; ++a)
    for (hxint b = 1; b <= 2; ++b) {
      EXPECT_EQ(node(2, a, b), 2);
      EXPECT_EQ(node(1, a, b), 1);
      EXPECT_EQ(node(3, a, b), 1);
    }
  EXPECT_EQ(edge(2, 2, 1, 1), 2);
  EXPECT_EQ(edge(3, 2, 2, 1), 2);
  EXPECT_EQ(edge(1, 1, 1, 1), 1);
  EXPECT_EQ(edge(1, 2, 2, 2), 1);
  EXPECT_EQ(face(2, 1, 1, 1), 1);
  EXPECT_EQ(face(3, 2, 1, 2), 1);
}

TEST_F(Delflags, DeletedBlockLeavesTheSharedFace) {
  block(2, 1, 1, 1, 2, 2, 2);
  block(2, 2, 1, 1, 3, 2, 2);
  block(4, 2, 1, 1, 3, 2, 2);  // "de" over the second block
  bfbuild(0);
  EXPECT_TRUE(bfgetcell(1, 1, 1));
  EXPECT_FALSE(bfgetcell(2, 1, 1));
  EXPECT_EQ(face(1, 2, 1, 1), 1);
  EXPECT_EQ(face(1, 3, 1, 1), 0);
  EXPECT_EQ(face(2, 2, 1, 1), 0);
  EXPECT_EQ(face(2, 2, 2, 1), 0);
  EXPECT_EQ(face(3, 2, 1, 1), 0);
  EXPECT_EQ(face(3, 2, 1, 2), 0);
  for (hxint a = 1; a <= 2; ++a)
    for (hxint b = 1; b <= 2; ++b) {
      EXPECT_EQ(node(2, a, b), 1);
      EXPECT_EQ(node(3, a, b), 0);
      EXPECT_EQ(edge(1, 2, a, b), 0);
    }
  EXPECT_EQ(edge(2, 2, 1, 1), 1);
  EXPECT_EQ(edge(2, 3, 1, 1), 0);
  EXPECT_EQ(edge(3, 3, 2, 1), 0);
  // The region tests read one map each: a point its node, a line the edges
  // of its direction, a surface its faces, a volume its cells.
  struct Case {
    hxint box[6];
    bool ok;
  } cases[] = {
      {{2, 1, 1, 2, 1, 1}, true},  {{3, 1, 1, 3, 1, 1}, false}, {{1, 1, 1, 2, 1, 1}, true},
      {{1, 1, 1, 3, 1, 1}, false}, {{2, 1, 1, 2, 2, 2}, true},  {{3, 1, 1, 3, 2, 2}, false},
      {{1, 1, 1, 2, 2, 2}, true},  {{1, 1, 1, 3, 2, 2}, false}, {{2, 2, 1, 1, 1, 1}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bfregionok(c.box[0], c.box[1], c.box[2], c.box[3], c.box[4], c.box[5]), c.ok)
        << c.box[0] << c.box[1] << c.box[2] << c.box[3] << c.box[4] << c.box[5];
}

TEST_F(Delflags, AccessorsCheckTheirRanges) {
  block(2, 1, 1, 1, 2, 2, 2);
  block(2, 2, 1, 1, 3, 2, 2);
  bfbuild(0);
  hxint v = 77;
  EXPECT_FALSE(bfgetedge(1, 3, 1, 1, v));  // no edge along i starts at i = ni
  EXPECT_EQ(v, 77);
  EXPECT_TRUE(bfgetface(1, 3, 1, 1, v));  // faces normal to i exist at i = ni
  EXPECT_EQ(v, 1);
  v = 77;
  EXPECT_FALSE(bfgetedge(4, 1, 1, 1, v));
  EXPECT_FALSE(bfgetface(0, 1, 1, 1, v));
  EXPECT_FALSE(bfgetnode(0, 1, 1, v));
  EXPECT_EQ(v, 77);
  EXPECT_FALSE(bfgetcell(1, 2, 1));
}

TEST_F(Delflags, CrowdedNodesStopAtTheirLargestCount) {
  // Eighteen face blocks on one layer all hold node (2, 1, 1): its count
  // stops at 15 and the neighbouring fields keep their own counts.
  for (int c = 0; c < 18; ++c) block(2, 2, 1, 1, 2, 2, 2);
  bfbuild(0);
  EXPECT_EQ(node(2, 1, 1), 15);
  EXPECT_EQ(node(1, 1, 1), 0);
  EXPECT_EQ(node(3, 1, 1), 0);
  EXPECT_EQ(face(1, 2, 1, 1), 3);
  EXPECT_EQ(face(1, 1, 1, 1), 0);
  EXPECT_EQ(face(1, 3, 1, 1), 0);
}

TEST_F(Delflags, MarksOnTheNodeCodes) {
  block(2, 1, 1, 1, 2, 2, 2);
  block(2, 2, 1, 1, 3, 2, 2);
  block(4, 2, 1, 1, 3, 2, 2);
  bfbuild(0);
  const hxint NI = 5, NJ = 3, NK = 3;
  std::vector<std::int64_t> codes(NI * NJ * NK, -1);
  codes[(2 - 1) + NI * ((2 - 1) + NJ * (2 - 1))] = -150;  // inside the kept block
  bfmarkdel(codes.data(), NI, NJ, NK);
  const std::vector<std::int64_t> once = codes;
  bfmarkdel(codes.data(), NI, NJ, NK);
  EXPECT_EQ(codes, once);
  for (hxint k = 1; k <= NK; ++k)
    for (hxint j = 1; j <= NJ; ++j)
      for (hxint i = 1; i <= NI; ++i) {
        const std::int64_t c = codes[static_cast<std::size_t>((i - 1) + NI * ((j - 1) + NJ * (k - 1)))];
        // Inside the deleted block or on its free faces, the node is lowered.
        const std::int64_t want = i >= 4 ? -101 : (i == 2 && j == 2 && k == 2) ? -50 : -1;
        EXPECT_EQ(c, want) << i << j << k;
      }
}

}  // namespace
