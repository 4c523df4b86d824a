// The "Spotweld Node List" window on a real server (run by tests/x11/run-x11
// under Xvfb): opened by the menu item "SPOTWELD" at " merge>" on weld 1,
// picked nodes saved by "Save" as the weld's "spw" command, "Next" and
// "Previous" stepping through the welds (weld 1 the first), "Quit".
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/menutools.h"
#include "gui/listtools/ptlistwin.h"
#include "gui/listtools/swlist.h"
#include "gui/listtools/swlistwin.h"
#include "gui/listtools/swmarks.h"
#include "gui/tools/picking.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwinev.h"
#include "gui/tools/toolwins.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"
#include "tests/support/mrgscene.h"
#include "tests/support/picfixture.h"
#include "tests/support/session.h"
#include "tests/support/toolpress.h"
#include "tests/support/xwinpixels.h"

namespace swlistwintest {

using namespace hx;

struct Swlistwin : ::testing::Test {
  hxtest::Session s;
  hxint phys = 0;
  void SetUp() override {
    phys = hxtest::openphysical(100, 499, 200, 499);
    witemsreset();
    builttextreset();
    toolstatereset();
    toolwinsreset();
    toolwinevreset();
    swlistreset();
    ptlistwinreset();
    swlistwinreset();
    swmarksreset();
    wgbtnmargins(2, 1);
  }
  void TearDown() override {
    swlistwinreset();
    swlistreset();
    witemsreset();
    builttextreset();
    guiloopreset();
    xcloseall();
  }
  static void press(hxint part) {
    ASSERT_NE(swlistwinitem(part), 0);
    hxtest::toolpress(swlistwinitem(part), swlistorigin, swlistevent);
  }
  static std::string weld() { return std::string(wfieldchars(swlistwinitem(swlistitem::weld))); }
};

TEST_F(Swlistwin, SaveNextPreviousQuit) {
  ASSERT_NE(phys, 0);
  ASSERT_TRUE(menutoolrun("SPOTWELD", 4));
  ASSERT_NE(swlistpanel(0), 0);
  EXPECT_EQ(listtoolwin(listtool::spotwelds), swlistpanel(0));
  EXPECT_EQ(weld(), "1");
  EXPECT_TRUE(spwlistadd(101, true, true));
  EXPECT_TRUE(spwlistadd(205, true, true));
  EXPECT_FALSE(spwlistadd(101, true, true));
  pickinfo(pickfield::node, 300, 0, 0);  // a picked merged node is listed
  pickinfo(pickfield::node, 300, 0, 0);  // once
  pickinfo(pickfield::node, 4, 5, 6);    // a part's node is no weld's
  EXPECT_EQ(pickfieldtext(pickfield::node), "4 5 6");
  press(swlistitem::save);
  ASSERT_TRUE(tooldeferred());
  std::string t = builttextnow();
  EXPECT_EQ(t, "spw 1 spwd 1 node 101 node 205 node 300 ;;\n");
  builttextreset();
  press(swlistitem::next);
  EXPECT_EQ(weld(), "2");
  EXPECT_TRUE(swlistnodes().empty());  // weld 2 has no nodes yet
  press(swlistitem::previous);
  press(swlistitem::previous);
  EXPECT_EQ(weld(), "1");  // "Previous" on weld 1 stays there
  press(swlistitem::quit);
  EXPECT_EQ(swlistpanel(0), 0);
  EXPECT_EQ(listtoolwin(listtool::spotwelds), 0);
}

// The listed nodes marked in the physical window, the current row's with
// an outline more; the marks move with the current row and leave no pixel
// behind when the window closes.
TEST_F(Swlistwin, NodeMarks) {
  ASSERT_NE(phys, 0);
  hxtest::mergedscene({{.x = 0, .y = 0, .z = 0, .merged = 1}, {.x = 2, .y = 0, .z = 0, .merged = 2},
                       {.x = 0, .y = 2, .z = 2, .merged = 3}});
  hxtest::cubeview();
  ASSERT_TRUE(menutoolrun("SPOTWELD", 4));
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  ASSERT_TRUE(spwlistadd(1, true, true));
  EXPECT_EQ(swmarkcount(), 1);
  const std::vector<unsigned long> one = hxtest::windowpixels(phys);
  EXPECT_NE(one, before);
  ASSERT_TRUE(spwlistadd(3, true, true));
  EXPECT_EQ(swmarkcount(), 2);
  const std::vector<unsigned long> two = hxtest::windowpixels(phys);
  EXPECT_NE(two, one);
  // Row 1 current: the outline leaves node 3 for node 1.
  hxint row = 1, len = 0;
  ASSERT_TRUE(swlistcell(row, nullptr, len, 9, 0));
  const std::vector<unsigned long> moved = hxtest::windowpixels(phys);
  EXPECT_NE(moved, two);
  EXPECT_EQ(swmarkcount(), 2);
  press(swlistitem::quit);
  EXPECT_EQ(hxtest::windowpixels(phys), before);
}

}  // namespace swlistwintest
