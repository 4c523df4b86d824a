// The pop-up panes' arithmetic without a server: the layout (sizes, the
// place under the pointer, moved into the screen), the hit test of entries,
// titles, margins and submenu arrows, and the value a selection chooses.
#include <gtest/gtest.h>

#include <vector>

#include "gui/x11/menustore.h"
#include "gui/x11/xpopup.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

std::vector<Menuentry> entries(std::string_view description, hxint submenu = 0) {
  menureset();
  const hxint m = menunew();
  menuadd(m, description, submenu);
  return menuentries(m);
}

TEST(Xpopup, Layout) {
  hxtest::Session s;
  // Two entries of 6 characters, characters 9 wide, font 15 high.
  const auto e = entries("Enable%x21|Delete%x22");
  Popuplayout l = popuplayout(e, 500, 400, 9, 15, 1280, 1024);
  EXPECT_EQ(l.y1 - l.y0 + 1, 55);
  EXPECT_EQ(l.x1 - l.x0 + 1, 76);
  EXPECT_EQ(l.x0, 491);  // 9 left of the pointer
  EXPECT_EQ(l.y1, 415);  // 15 above it
  EXPECT_FALSE(l.title);
  // At the right edge it ends on the last column; at the bottom it moves up.
  l = popuplayout(e, 1275, 10, 9, 15, 1280, 1024);
  EXPECT_EQ(l.x1, 1279);
  EXPECT_EQ(l.x0, 1279 - 75);
  EXPECT_EQ(l.y0, 0);
  // A title, a check-box column and a submenu column.
  const auto t = entries("Colours%t|Red%x1|More%m", 3);
  menuset(1, 2, 4);
  const auto t2 = menuentries(1);
  l = popuplayout(t2, 500, 400, 9, 15, 1280, 1024);
  EXPECT_TRUE(l.title);
  EXPECT_EQ(l.n, 2);
  EXPECT_EQ(l.g, 9);
  EXPECT_EQ(l.h, 9);
  EXPECT_EQ(l.y1 - l.y0 + 1, 2 * 24 + 7 + 35);
  EXPECT_EQ(l.top, l.y1 - 35);
}

TEST(Xpopup, HitsAndValues) {
  hxtest::Session s;
  const auto e = entries("Enable%x21|Plain|More%m", 5);
  const Popuplayout l = popuplayout(e, 500, 400, 9, 15, 1280, 1024);
  const hxint w = l.x1 - l.x0 + 1, yb = l.y0, yt = l.y1, xw = l.x0;
  hxint sel = 7;
  // Entry 1's band, entry 2's, the third's text and its arrow zone.
  const hxint row1 = yt - 4 - 12, row2 = row1 - 24, row3 = row2 - 24;
  EXPECT_TRUE(popuppick(l, e, xw, w, yb, yt, xw + 20, row1, sel));
  EXPECT_EQ(sel, 1);
  EXPECT_EQ(popupvalue(l, e, sel), 21);
  EXPECT_TRUE(popuppick(l, e, xw, w, yb, yt, xw + 20, row2, sel));
  EXPECT_EQ(popupvalue(l, e, sel), 2);  // a plain entry gives its place
  EXPECT_TRUE(popuppick(l, e, xw, w, yb, yt, xw + 20, row3, sel));
  EXPECT_EQ(sel, 3);
  EXPECT_EQ(popupvalue(l, e, sel), 0);
  EXPECT_TRUE(popuppick(l, e, xw, w, yb, yt, xw + w - 3, row3, sel));
  EXPECT_EQ(sel, -3);
  // The left margin, above the pane (in it, nothing), beside it.
  EXPECT_TRUE(popuppick(l, e, xw, w, yb, yt, xw + 1, row1, sel));
  EXPECT_EQ(sel, 0);
  EXPECT_TRUE(popuppick(l, e, xw, w, yb, yt, xw + 20, yt + 10, sel));
  EXPECT_EQ(sel, 0);
  EXPECT_FALSE(popuppick(l, e, xw, w, yb, yt, xw - 5, row1, sel));
  // A grey entry is never chosen.
  menuset(1, 1, 1);
  const auto g = menuentries(1);
  EXPECT_TRUE(popuppick(l, g, xw, w, yb, yt, xw + 20, row1, sel));
  EXPECT_EQ(sel, 0);
  // Over a title: nothing.
  const auto t = entries("Pick%t|One%x5");
  const Popuplayout lt = popuplayout(t, 500, 400, 9, 15, 1280, 1024);
  EXPECT_TRUE(popuppick(lt, t, lt.x0, lt.x1 - lt.x0 + 1, lt.y0, lt.y1, lt.x0 + 20, lt.y1 - 10, sel));
  EXPECT_EQ(popupvalue(lt, t, sel), 0);
  EXPECT_TRUE(popuppick(lt, t, lt.x0, lt.x1 - lt.x0 + 1, lt.y0, lt.y1, lt.x0 + 20, lt.top - lt.y0 + lt.y0 - 16, sel));
  EXPECT_EQ(popupvalue(lt, t, sel), 5);
  menureset();
}

}  // namespace
