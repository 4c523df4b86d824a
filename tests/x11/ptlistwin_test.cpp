// The "Point List" window on a real server (run by tests/x11/run-x11 under
// Xvfb): opened by the menu item "LP3", picked points taken into its list
// in insert mode, "Save" with a curve number giving the saved curve's
// command text, "Retrieve" loading a saved curve back, and "Quit" taking
// the window and its marks in the physical window away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "graphics/view/projpart.h"
#include "graphics/view/viewstate.h"
#include "gui/dialogues/menutools.h"
#include "gui/listtools/ptlist.h"
#include "gui/listtools/ptlistsave.h"
#include "gui/listtools/ptlistwin.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwinev.h"
#include "gui/tools/toolwins.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/widgets/wlist.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"
#include "tests/support/session.h"
#include "tests/support/toolpress.h"
#include "tests/support/xwinpixels.h"

namespace ptlistwintest {

using namespace hx;

struct Ptlistwin : ::testing::Test {
  hxtest::Session s;
  hxint phys = 0;
  void SetUp() override {
    phys = hxtest::openphysical(100, 499, 200, 499);
    witemsreset();
    builttextreset();
    toolstatereset();
    toolwinsreset();
    toolwinevreset();
    ptlistreset();
    ptlistsavereset();
    ptlistwinreset();
    wgbtnmargins(2, 1);
    Viewstate& v = graphics::viewstate;
    v = Viewstate{};
    rotview(v.rot, 1, 23.0);
    rotview(v.rot, 2, 37.0);
    v.scale = 0.5 / std::sqrt(12.0);
    for (double& c : v.centre) c = 1.0;
    viewrefresh(v);
  }
  void TearDown() override {
    ptlistwinreset();
    witemsreset();
    builttextreset();
    guiloopreset();
    graphics::viewstate = Viewstate{};
    xcloseall();
  }
  static void press(hxint part) {
    ASSERT_NE(ptlistwinitem(part), 0);
    hxtest::toolpress(ptlistwinitem(part), ptlistorigin, ptlistevent);
  }
  static std::vector<std::string> built() { return hxtest::builtlines(); }
};

TEST_F(Ptlistwin, LP3PicksSaveAndQuit) {
  ASSERT_NE(phys, 0);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  ASSERT_TRUE(menutoolrun("LP3", 3));
  const hxint slot = ptlistpanel(0);
  ASSERT_NE(slot, 0);
  EXPECT_EQ(listtoolwin(listtool::points), slot);
  hxint mode = -1;
  ASSERT_TRUE(ptlistmode(mode));
  EXPECT_EQ(mode, 2);
  // Insert mode: each pick after the one before.
  press(ptlistitem::insmode);
  EXPECT_NE(wlistinsmode(ptlistwinitem(ptlistitem::firstcell)), 0);
  for (const auto& p : {std::array<double, 3>{0, 0, 0}, {2, 0, 0}, {2, 2, 1}}) addpickpoint(p[0], p[1], p[2], 0);
  EXPECT_EQ(ptlistcount(), 3);
  EXPECT_EQ(std::string(wfieldchars(ptlistwinitem(ptlistitem::firstcell))), "0.0000");
  EXPECT_NE(hxtest::windowpixels(phys), before);  // the crosses and segments are drawn
  // "Save", curve 5, "Accept".
  press(ptlistitem::save);
  ASSERT_NE(wisshown(ptlistwinitem(ptlistitem::saveas)), 0);
  wputtext(ptlistwinitem(ptlistitem::saveas), ptlistwinitem(ptlistitem::number), "5");
  press(ptlistitem::saveok);
  EXPECT_EQ(wisshown(ptlistwinitem(ptlistitem::saveas)), 0);
  ASSERT_TRUE(tooldeferred());
  const std::vector<std::string> got = built();
  ASSERT_GE(got.size(), 6u);
  EXPECT_EQ(got[0], "curd 5");
  EXPECT_EQ(got[1], "lp3");
  EXPECT_EQ(got[2], "      0.0000000E+00  0.0000000E+00  0.0000000E+00");
  EXPECT_EQ(got[4], "      2.0000000E+00  2.0000000E+00  1.0000000E+00");
  EXPECT_EQ(got[5], ";;;");
  // A negative curve number keeps the dialog and asks nothing.
  builttextreset();
  press(ptlistitem::save);
  wputtext(ptlistwinitem(ptlistitem::saveas), ptlistwinitem(ptlistitem::number), "-3");
  press(ptlistitem::saveok);
  EXPECT_NE(wisshown(ptlistwinitem(ptlistitem::saveas)), 0);
  EXPECT_FALSE(tooldeferred());
  press(ptlistitem::cancel);
  // "Quit": the window goes and leaves the picture as it was.
  press(ptlistitem::quit);
  EXPECT_EQ(ptlistpanel(0), 0);
  EXPECT_EQ(listtoolwin(listtool::points), 0);
  EXPECT_EQ(hxtest::windowpixels(phys), before);
}

TEST_F(Ptlistwin, RetrieveLoadsASavedCurveBack) {
  ASSERT_NE(phys, 0);
  ASSERT_TRUE(menutoolrun("LP3", 3));
  press(ptlistitem::insmode);
  addpickpoint(1, 0, 0, 0);
  addpickpoint(1, 1, 0, 0);
  ASSERT_TRUE(ptlistreqsave(7, 0, 0));
  ASSERT_TRUE(tooldeferred());
  // Clear the list, then retrieve curve 7 into it.
  hxint n = 1, len = 6;
  ASSERT_TRUE(ptlistcell(n, nullptr, len, 8, 0));
  EXPECT_EQ(ptlistcount(), 0);
  n = 1;
  ASSERT_TRUE(ptlistcell(n, nullptr, len, 9, 0));
  press(ptlistitem::retrieve);
  wputtext(ptlistwinitem(ptlistitem::retr), ptlistwinitem(ptlistitem::retrnum), "7");
  press(ptlistitem::retrok);
  EXPECT_EQ(ptlistcount(), 2);
  double p[3];
  ASSERT_TRUE(ptlistpoint(2, p));
  EXPECT_EQ(p[1], 1.0);
  press(ptlistitem::quit);
}

}  // namespace ptlistwintest
