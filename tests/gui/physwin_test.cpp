// The physical window's drawing area by the ratios of its nominal to its
// actual size, the drawing area of the active picture by phase and Picture
// choice, and the window menu: its entries by whether the current picture
// window is a child, its actions and the completion of "Link Child".
#include <gtest/gtest.h>

#include "graphics/devices/picwin.h"
#include "gui/dialogues/menudata.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picmode.h"
#include "gui/x11/menustore.h"

namespace {

using namespace hx;

struct Physwin : ::testing::Test {
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    physwinreset();
    menureset();
    menudatareset();
    picmodereset();
    picwinsreset();
  }
};

TEST_F(Physwin, DrawingAreaInsideTheFrame) {
  struct Case {
    double w, h, wn, hn;
    double left, right, bottom, top;
  } cases[] = {
      // Nominal as actual: corners 1.5 in, then half the frame and a pixel.
      {750, 750, 750, 750, 4, 745, 4, 745},
      // Twice the actual size across, 1.5 times up: the insets scale, the
      // lower corner's y by the ratio across as the x.
      {375, 400, 750, 600, 8, 741, 8, 591.75},
      {0, 750, 750, 750, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const Physgeom g = physgeom(c.w, c.h, c.wn, c.hn, physmargin);
    EXPECT_DOUBLE_EQ(g.left, c.left) << c.w;
    EXPECT_DOUBLE_EQ(g.right, c.right) << c.w;
    EXPECT_DOUBLE_EQ(g.bottom, c.bottom) << c.w;
    EXPECT_DOUBLE_EQ(g.top, c.top) << c.w;
  }
}

TEST_F(Physwin, ViewportOfThePictureByPhaseAndChoice) {
  const Physgeom g = physgeom(500, 400, 500, 400, physmargin);
  const double area[4] = {g.left, g.bottom, g.right - g.left, g.top - g.bottom};
  const double whole[4] = {0, 0, 500, 400};
  const double unchanged[4] = {-1, -1, -1, -1};
  const double none[4] = {0, 0, 0, 0};
  struct Case {
    hxint phase, choice;
    bool fast;
    const double* want;
  } cases[] = {
      {3, 0, false, area},  {5, picchoice::fill, true, area},  {4, picchoice::wire, false, area},
      {6, picchoice::hide, false, area}, {4, picchoice::fill, false, whole}, {6, picchoice::wire, true, whole},
      {4, 0, false, unchanged}, {2, picchoice::wire, false, none},
  };
  for (const Case& c : cases) {
    reset();
    if (c.choice != 0) setpanelopt(c.choice, true);
    if (c.fast) setpanelopt(10, true);
    ASSERT_EQ(fastgraphics() != 0, c.fast);
    double v[4] = {-1, -1, -1, -1};
    picviewportfor(g, c.phase, v[0], v[1], v[2], v[3]);
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(v[k], c.want[k]) << c.phase << " " << c.choice << " " << k;
  }
}

// The marks of the sub-menu's entries 2-4 (1 grey and not selectable).
std::vector<hxint> marks(hxint menu) {
  std::vector<hxint> out;
  for (const Menuentry& e : menuentries(menu)) out.push_back(e.mark);
  return out;
}

TEST_F(Physwin, MenuOfAChildOffersFreeChildOnly) {
  const hxint m = winmenubuild();
  ASSERT_NE(m, 0);
  const auto e = menuentries(m);
  ASSERT_EQ(e.size(), 4u);
  const char* texts[] = {"Clone Window", "Create by Frame", "Free Child", "Link Child"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(e[k].text, texts[k]);
    EXPECT_EQ(e[k].value, 81 + k);
  }
  EXPECT_EQ(marks(m), (std::vector<hxint>{0, 0, 1, 0}));
  picwinrec(1).parent = 2;
  EXPECT_EQ(winmenubuild(), m);  // built once
  EXPECT_EQ(marks(m), (std::vector<hxint>{0, 1, 0, 1}));
  winmenuact(83);  // "Free Child"
  EXPECT_EQ(picwinrec(1).parent, 0);
  EXPECT_EQ(marks(winmenubuild()), (std::vector<hxint>{0, 0, 1, 0}));
}

TEST_F(Physwin, LinkChildCompletedByTheNextPress) {
  setcurpicwin(3);
  winmenuact(84);  // window 3 asks to be linked
  EXPECT_EQ(picwinrec(3).framereq, 2);
  winlinkpend();   // pressed in window 3 itself: the request goes, no link
  EXPECT_EQ(picwinrec(3).framereq, 0);
  EXPECT_EQ(picwinrec(3).parent, 0);
  winmenuact(84);
  picwinrec(5).framereq = 2;
  setcurpicwin(2);  // pressed in window 2: both become its children
  winlinkpend();
  EXPECT_EQ(picwinrec(3).parent, 2);
  EXPECT_EQ(picwinrec(5).parent, 2);
  EXPECT_EQ(picwinrec(3).framereq, 0);
  EXPECT_EQ(picwinrec(5).framereq, 0);
  EXPECT_EQ(picwinrec(2).parent, 0);
  winmenuact(82);  // "Create by Frame" arms window 2
  EXPECT_EQ(picwinrec(2).framereq, 1);
  winlinkpend();   // an armed window is no link request
  EXPECT_EQ(picwinrec(2).framereq, 1);
}

}  // namespace
