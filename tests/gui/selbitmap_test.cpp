// The selection bitmap: the bit order, item 0 as the marker of a
// non-empty selection, the walk, the count and the bounds; the pick
// fields' three-number forms; the label text of a picked node.
#include <gtest/gtest.h>

#include <vector>

#include "gui/tools/picking.h"
#include "gui/tools/picknode.h"
#include "gui/tools/selbitmap.h"

namespace selbitmaptest {

using namespace hx;

TEST(Selbitmap, BitOrderAndTheMarker) {
  Selbitmap s;
  // Item k lies at bit 63 - k % 64 of word k / 64: the highest-order bit
  // holds the lowest item.
  ASSERT_TRUE(selput(s, 0, 1));
  EXPECT_EQ(static_cast<std::uint64_t>(s.bits[0]), std::uint64_t{1} << 63);
  ASSERT_TRUE(selput(s, 65, 1));
  EXPECT_EQ(s.bits[1], std::int64_t{1} << 62);
  ASSERT_TRUE(selput(s, 63, 1));
  EXPECT_EQ(s.bits[0] & 1, 1);
  // Items outside 0 to 131,071 are never set.
  EXPECT_FALSE(selput(s, selitems, 1));
  EXPECT_FALSE(selput(s, -1, 1));
  EXPECT_FALSE(selget(s, selitems));
  EXPECT_EQ(selcount(s), 2);
  // Without item 0 the selection is empty, whatever else is set.
  ASSERT_TRUE(selput(s, 0, 0));
  EXPECT_EQ(selcount(s), 0);
  EXPECT_EQ(selnext(s, 0), 0);
  EXPECT_TRUE(selget(s, 65));
}

TEST(Selbitmap, TheWalkGivesTheItemsInOrder) {
  const std::vector<hxint> items = {1, 2, 63, 64, 127, 128, 4000, 131070, 131071};
  Selbitmap s;
  ASSERT_TRUE(selput(s, 0, 1));
  for (const hxint k : items) ASSERT_TRUE(selput(s, k, 1));
  EXPECT_EQ(selcount(s), static_cast<hxint>(items.size()));
  std::vector<hxint> got;
  for (hxint k = selnext(s, 0); k != 0; k = selnext(s, 1)) got.push_back(k);
  EXPECT_EQ(got, items);
  EXPECT_EQ(s.cursor, selitems);
  EXPECT_EQ(selnext(s, 1), 0);
  // Mode 0 starts again.
  EXPECT_EQ(selnext(s, 0), 1);
  selwipe(s);
  EXPECT_EQ(selcount(s), 0);
}

TEST(Selbitmap, TheGlobalSelectionByKind) {
  selreset();
  selinit();
  EXPECT_EQ(selkind(), selobj::curve);
  EXPECT_FALSE(selhas(selobj::curve));
  ASSERT_TRUE(seladd(7));
  ASSERT_TRUE(seladd(3));
  EXPECT_FALSE(seladd(0));
  EXPECT_FALSE(seladd(selitems));
  EXPECT_TRUE(selhas(selobj::curve));
  EXPECT_FALSE(selhas(selobj::surface));
  EXPECT_EQ(selcount(), 2);
  EXPECT_EQ(selnext(0), 3);
  EXPECT_EQ(selnext(1), 7);
  EXPECT_EQ(selnext(1), 0);
  selsetkind(selobj::surface);
  selclear();
  EXPECT_EQ(selcount(), 0);
  EXPECT_EQ(selkind(), selobj::surface);  // the kind stays
  selreset();
}

TEST(Pickfields, ThreeNumberForms) {
  pickingreset();
  const struct {
    hxint field, a, b, c;
    const char* text;
  } cases[] = {
      {pickfield::node, 1234, 0, 0, "1234"},    // a merged node
      {pickfield::node, 3, 25, -1, "BB3.25"},   // a block boundary's point
      {pickfield::node, 2, 145, 0, "2.145"},    // a point of an earlier part
      {pickfield::node, 4, 1, 7, "4 1 7"},      // a node of the open part
      {pickfield::region, 1, 22, 333, "1 22 333"},
      {pickfield::curve, 9, 8, 7, "9"},
      {pickfield::edge, 12, 3, 0, "12.3"},
      {pickfield::edge, 12, 1234, 0, "12.1234"},
  };
  for (const auto& c : cases) {
    pickinfo(c.field, c.a, c.b, c.c);
    EXPECT_EQ(pickfieldtext(c.field), c.text) << c.text;
  }
  EXPECT_EQ(partnodelabel(4, 1, 7), "4,1,7");
  EXPECT_EQ(partnodelabel(100000, 22, 3), "100000,22,3");
  pickingreset();
}

TEST(Pickfields, IdentifiersTyped) {
  const struct {
    const char* text;
    hxint status, a, b, c;
  } cases[] = {
      {"BB4.17", 0, 4, 17, -1}, {"bb4 17", 0, 4, 17, -1}, {"BB4", 1, 0, 0, 0},   {"1 2 3", 0, 1, 2, 3},
      {"1.2.3", 1, 0, 0, 0},    {"3.4", 0, 3, 4, 0},      {"  7  ", 0, 7, 0, 0}, {"1 2 3 4", 1, 0, 0, 0},
      {"1 2.3", 1, 0, 0, 0},    {"12345678901", 1, 0, 0, 0}, {"5 x", 2, 5, 0, 0},
      {"99999999999999999999", 1, 0, 0, 0},  // past 10 characters
      {"9999999999", 0, 9999999999, 0, 0},
  };
  for (const auto& c : cases) {
    hxint a = -9, b = -9, d = -9;
    EXPECT_EQ(pickidparse(c.text, a, b, d), c.status) << c.text;
    if (c.status == 0) {
      EXPECT_EQ(a, c.a) << c.text;
      EXPECT_EQ(b, c.b) << c.text;
      EXPECT_EQ(d, c.c) << c.text;
    }
  }
}

}  // namespace selbitmaptest
