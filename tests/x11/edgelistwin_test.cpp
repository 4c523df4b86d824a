// The "Edge List" window on a real server (run by tests/x11/run-x11 under
// Xvfb): a picked edge label listed, "Yes" taking the suggested edge,
// "Save" with a curve number writing the curve of " se " segments, which
// defines the curve when it runs, "Cancel", "Quit" emptying the table.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "gui/dialogues/menutools.h"
#include "gui/listtools/edgelist.h"
#include "gui/listtools/edgelistwin.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwinev.h"
#include "gui/tools/toolwins.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/x11/xdisplay.h"
#include "tests/geometry/crvsession.h"
#include "tests/support/session.h"
#include "tests/support/toolpress.h"
#include "tests/support/xwinpixels.h"

namespace edgelistwintest {

using namespace hx;

struct Edgelistwin : ::testing::Test, hxtest::Crvsession {
  hxint phys = 0;
  void SetUp() override {
    geometry::nsurf = 0;
    // Two unit-spaced grids side by side: x 0..2 and x 2..4, y 0..1.
    std::string text;
    for (int n = 1; n <= 2; ++n) {
      text += "sd " + std::to_string(n) + " mesh 3 2\n";
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) text += std::to_string(2 * (n - 1) + i) + " " + std::to_string(j) + " 0\n";
      text += ";\n";
    }
    (void)file(text);
    for (hxint s = 1; s <= 2; ++s) srfsetword(s, srfword::display, 1);
    phys = hxtest::openphysical(100, 499, 200, 499);
    witemsreset();
    builttextreset();
    toolstatereset();
    toolwinsreset();
    toolwinevreset();
    edgelistreset();
    edgelistwinreset();
    wgbtnmargins(2, 1);
  }
  void TearDown() override {
    edgelistwinreset();
    edgelistreset();
    witemsreset();
    builttextreset();
    guiloopreset();
    xcloseall();
    for (hxint k = 1; k <= nsurf; ++k) surfclear(k);
    setnsurf(0);
  }
  static void press(hxint part) {
    ASSERT_NE(edgelistwinitem(part), 0);
    hxtest::toolpress(edgelistwinitem(part), edgelistorigin, edgelistevent);
  }
};

// The menu item "COEDG" opens the window in a part or merge phase; in
// the control phase it is refused and opens nothing.
TEST_F(Edgelistwin, TheMenuItemOpensTheWindow) {
  ASSERT_NE(phys, 0);
  ASSERT_TRUE(menutoolrun("COEDG", 2));
  EXPECT_EQ(edgelistpanel(0), 0);
  ASSERT_TRUE(menutoolrun("coedg", 3));
  ASSERT_NE(edgelistpanel(0), 0);
  EXPECT_EQ(listtoolwin(listtool::edges), edgelistpanel(0));
  press(edgelistitem::quit);
  EXPECT_EQ(edgelistpanel(0), 0);
}

TEST_F(Edgelistwin, PickAcceptSaveQuit) {
  ASSERT_NE(phys, 0);
  EXPECT_FALSE(edgelistpick(1, 1, 1));  // no window: nothing listed
  ASSERT_LT(edgelistpanel(1), 0);
  ASSERT_NE(edgelistpanel(0), 0);
  EXPECT_EQ(listtoolwin(listtool::edges), edgelistpanel(0));
  ASSERT_TRUE(edgelistpick(1, 1, 1));
  press(edgelistitem::yes);  // surface 2's bottom edge continues it
  EXPECT_EQ(edgelistrows(), (std::vector<std::pair<hxint, hxint>>{{1, 1}, {2, 1}}));
  press(edgelistitem::save);
  ASSERT_NE(wisshown(edgelistwinitem(edgelistitem::savebox)), 0);
  press(edgelistitem::cancel);
  EXPECT_EQ(wisshown(edgelistwinitem(edgelistitem::savebox)), 0);
  press(edgelistitem::save);
  wputtext(edgelistwinitem(edgelistitem::savebox), edgelistwinitem(edgelistitem::curve), "9");
  press(edgelistitem::open);
  EXPECT_EQ(wisshown(edgelistwinitem(edgelistitem::savebox)), 0);
  ASSERT_TRUE(tooldeferred());
  std::string t = builttextnow();
  ASSERT_EQ(t.substr(0, 41), "curd 9\n se 1.1         ; se 2.1         \n") << t;
  builttextreset();
  const std::string out = file(t.substr(0, 41));
  EXPECT_TRUE(crv3ddefined(9)) << out;
  press(edgelistitem::quit);
  EXPECT_EQ(edgelistpanel(0), 0);
  EXPECT_EQ(listtoolwin(listtool::edges), 0);
  EXPECT_TRUE(edgelistrows().empty());
}

}  // namespace edgelistwintest
