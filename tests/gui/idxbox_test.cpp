// The index boxes of the computational window's selection and the index
// progression of one direction's flags; the anchor of the boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gui/tools/compsel.h"

namespace idxboxtest {

using namespace hx;

// The selected lines and intervals of direction d.
std::vector<hxint> lines(int d) {
  std::vector<hxint> v;
  for (hxint p = 1; p <= compsel.n[d]; ++p)
    if (compsel.line[d][p] != 0) v.push_back(p);
  return v;
}
std::vector<hxint> spans(int d) {
  std::vector<hxint> v;
  for (hxint p = 1; p < compsel.n[d]; ++p)
    if (compsel.span[d][p] != 0) v.push_back(p);
  return v;
}

TEST(Idxbox, BoxesReplaceTheSelection) {
  compselreset(4, 3, 2);
  compselline(2, 1);
  compselspan(1, 2);
  // From (3, 1, 2) to (1, 1, 2): intervals 1 and 2 in i, lines j = 1, k = 2.
  selindexbox(3, 1, 2, 1, 1, 2);
  EXPECT_EQ(lines(0), std::vector<hxint>{});
  EXPECT_EQ(spans(0), (std::vector<hxint>{1, 2}));
  EXPECT_EQ(lines(1), std::vector<hxint>{1});
  EXPECT_EQ(spans(1), std::vector<hxint>{});
  EXPECT_EQ(lines(2), std::vector<hxint>{2});
  // Equal ends: one point, no interval; ends beyond a direction are cut.
  selindexbox(2, 3, 1, 2, 3, 1);
  EXPECT_EQ(lines(0), std::vector<hxint>{2});
  EXPECT_EQ(lines(1), std::vector<hxint>{3});
  EXPECT_EQ(spans(0), std::vector<hxint>{});
  selindexbox(-5, 1, 1, 99, 1, 1);
  EXPECT_EQ(spans(0), (std::vector<hxint>{1, 2, 3}));
  compselreset(1, 1, 1);
}

TEST(Idxbox, ProgressionsOfOneDirection) {
  const struct {
    hxint n;
    std::vector<hxint> marks, intervals, list;
  } cases[] = {
      {1, {}, {}, {-1}},
      {1, {1}, {}, {-1}},
      {5, {}, {}, {1, 5}},          // nothing selected: the whole range
      {5, {2, 4}, {}, {-2, 0, -4}},
      {5, {}, {2, 3}, {2, 4}},      // intervals 2 to 4
      {5, {1}, {}, {-1}},
      {5, {5}, {}, {-5}},
      {5, {}, {1, 2, 3, 4}, {1, 5}},
      {5, {1, 5}, {}, {-1, 0, -5}},
      {6, {3}, {1, 4, 5}, {1, 2, 0, -3, 0, 4, 6}},
      {6, {2}, {1, 2}, {1, -2, 3}},  // a marked line inside a run
  };
  for (const auto& c : cases) {
    std::uint8_t m[8] = {}, v[8] = {};
    for (const hxint p : c.marks) m[p] = 1;
    for (const hxint p : c.intervals) v[p] = 1;
    EXPECT_EQ(progencode(c.n, m, v), c.list) << c.n << " " << c.list.size();
  }
}

TEST(Idxbox, TheAnchorUntilANewIndexSpace) {
  compselreset(3, 3, 3);
  hxint i = 7, j = 7, k = 7;
  EXPECT_FALSE(anchorfetch(i, j, k));
  EXPECT_EQ(i, 7);
  anchorstore(1, 2, 3);
  ASSERT_TRUE(anchorfetch(i, j, k));
  EXPECT_EQ(i + 10 * j + 100 * k, 321);
  compselreset(3, 3, 3);
  EXPECT_FALSE(anchorfetch(i, j, k));
  compselreset(1, 1, 1);
}

}  // namespace idxboxtest
