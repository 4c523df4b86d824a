// The History Table's pull-down menus: the View menu's choices on the view
// settings with their check marks, and where the boxes and items lie.
#include <gtest/gtest.h>

#include "gui/dialogues/histgeom.h"
#include "gui/dialogues/histmenu.h"

namespace histmenutest {

using namespace hx;

TEST(Histmenu, ViewChoices) {
  Histviewset v;
  // The defaults: Description hidden, reduced indices, by sequence, related only.
  EXPECT_FALSE(histviewmarked(v, 1, 4));
  EXPECT_TRUE(histviewmarked(v, 1, 5));
  EXPECT_TRUE(histviewmarked(v, 2, 1));
  EXPECT_TRUE(histviewmarked(v, 3, 1));
  EXPECT_TRUE(histviewmarked(v, 4, 2));
  struct Case {
    hxint sub, item;
    bool changed, show;
  } cases[] = {
      {2, 2, true, false},   // Full Indices
      {2, 2, true, false},   // again: the marks stay, the table is still built again
      {3, 2, true, false},   // by Command Hierarchy
      {4, 1, true, true},    // Show All Commands
      {1, 4, true, false},   // Description shown
      {2, 3, false, false},  // no such item
      {5, 1, false, false},  // no such submenu
  };
  for (const Case& c : cases) {
    const Histviewchange ch = histviewchoose(v, c.sub, c.item);
    EXPECT_EQ(ch.changed, c.changed) << c.sub << " " << c.item;
    EXPECT_EQ(ch.show, c.show) << c.sub << " " << c.item;
  }
  EXPECT_TRUE(v.fullidx);
  EXPECT_TRUE(histviewmarked(v, 2, 2));
  EXPECT_FALSE(histviewmarked(v, 2, 1));
  EXPECT_TRUE(v.hiersort);
  EXPECT_FALSE(v.relonly);
  EXPECT_TRUE(histviewmarked(v, 4, 1));
  EXPECT_TRUE(v.shown[3]);
  // Every column hidden: the table falls back to 65 characters.
  for (hxint k = 1; k <= histncols; ++k)
    if (v.shown[static_cast<std::size_t>(k - 1)]) (void)histviewchoose(v, 1, k);
  Histcolumns c;
  c.shown = v.shown;
  histwidths(c, {});
  EXPECT_DOUBLE_EQ(c.tablewidth, (65 + 10) * c.cw);
}

TEST(Histmenu, BoxesAndItems) {
  const Histlayout g = histlayout(600, 400, 8, 12);
  EXPECT_EQ(histmenuitems(histbtn::view), 4);
  EXPECT_EQ(histmenuitems(histbtn::help), 0);
  EXPECT_EQ(histmenulabel(histbtn::list, 4), "Block boundary...");
  EXPECT_EQ(histsubitems(1), 6);
  EXPECT_EQ(histsublabel(3, 2), "by Command Hierarchy");
  const Histbox v = histmenubox(g, histbtn::view);
  EXPECT_DOUBLE_EQ(v.right - v.left, 17 * 8);
  EXPECT_DOUBLE_EQ(histmenubox(g, histbtn::list).right - histmenubox(g, histbtn::list).left, 21 * 8);
  const Histbutton& b = g.buttons[histbtn::view];
  EXPECT_DOUBLE_EQ(v.top, b.y - b.hith / 2 - 10);
  EXPECT_EQ(v.itemat(v.left + 5, v.bottom(2) + 1), 2);
  EXPECT_EQ(v.itemat(v.left + 5, v.top + 1), -1);
  EXPECT_EQ(v.itemat(v.right + 1, v.bottom(1) + 1), -1);
  // A submenu beside the pull-down, overlapping it by 3, one row above its item's bottom.
  const Histbox s = histsubbox(g, 2);
  EXPECT_DOUBLE_EQ(s.left, v.right - 3);
  EXPECT_DOUBLE_EQ(s.top, v.bottom(2) + 12);
  EXPECT_DOUBLE_EQ(s.right - s.left, (15 + 7) * 8);
  EXPECT_EQ(s.itemat(s.left + 20, s.bottom(2) + 1), 2);
}

}  // namespace histmenutest
