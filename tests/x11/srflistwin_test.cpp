// The "Surface List" window on a real server (run by tests/x11/run-x11
// under Xvfb): opened by an expose, picked surfaces listed (a composite by
// its members), "Yes" listing every shown surface, "Save" with a surface
// number writing "sd N sds ... ;;" (a number below 1 refused with the save
// controls kept), "Cancel", "Quit".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "gui/listtools/srflist.h"
#include "gui/listtools/srflistwin.h"
#include "gui/tools/selbitmap.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwinev.h"
#include "gui/tools/toolwins.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "tests/support/session.h"
#include "tests/support/toolpress.h"
#include "tests/support/xwinpixels.h"

namespace srflistwintest {

using namespace hx;

struct Srflistwin : ::testing::Test {
  hxtest::Session s;
  hxint phys = 0;
  void SetUp() override {
    // Surfaces 1 to 5 planes, shown but 3; 6 a composite of 2 and 4.
    srfgrow(6);
    for (hxint k = 1; k <= 5; ++k) {
      srfsetplane(k, {0, 0, static_cast<double>(k)}, {0, 0, 1});
      srfsetword(k, srfword::display, k == 3 ? 0 : 1);
      srfsetword(k, srfword::offset, 0);
    }
    waensure(wa::compsurf, 2);
    wasetint(wa::compsurf, 1, 2);
    wasetint(wa::compsurf, 2, 4);
    double p[srfparmwords] = {};
    p[4] = 2;
    srfsetparms(6, p);
    srfsetword(6, srfword::type, stype::composite);
    srfsetword(6, srfword::display, 1);
    srfsetword(6, srfword::offset, 0);
    phys = hxtest::openphysical(100, 499, 200, 499);
    witemsreset();
    builttextreset();
    selreset();
    toolstatereset();
    toolwinsreset();
    toolwinevreset();
    srflistreset();
    srflistwinreset();
    wgbtnmargins(2, 1);
  }
  void TearDown() override {
    srflistwinreset();
    srflistreset();
    witemsreset();
    builttextreset();
    selreset();
    guiloopreset();
    xcloseall();
    for (hxint k = 1; k <= 6; ++k) surfclear(k);
    setnsurf(0);
  }
  static void press(hxint part) {
    ASSERT_NE(srflistwinitem(part), 0);
    hxtest::toolpress(srflistwinitem(part), srflistorigin, srflistevent);
  }
  static void type(const char* text) {
    wputtext(srflistwinitem(srflistitem::savebox), srflistwinitem(srflistitem::number), text);
  }
  static bool shown(hxint part) { return wisshown(srflistwinitem(part)) != 0; }
};

TEST_F(Srflistwin, PickSaveCancelQuit) {
  ASSERT_NE(phys, 0);
  EXPECT_FALSE(srflistpick(5));  // no window: nothing listed
  srflistevent(evcode::redraw, 0, 0, 0);
  ASSERT_NE(srflistpanel(0), 0);
  EXPECT_EQ(listtoolwin(listtool::surfaces), srflistpanel(0));
  ASSERT_TRUE(srflistpick(6));  // the composite by its members
  ASSERT_TRUE(srflistpick(5));
  ASSERT_TRUE(srflistpick(2));  // listed already
  EXPECT_EQ(srflistsurfaces(), (std::vector<hxint>{2, 4, 5}));
  press(srflistitem::save);
  ASSERT_TRUE(shown(srflistitem::savebox));
  press(srflistitem::cancel);
  EXPECT_FALSE(shown(srflistitem::savebox));
  press(srflistitem::save);
  type("0");
  press(srflistitem::accept);  // a composite is numbered from 1
  EXPECT_TRUE(shown(srflistitem::savebox));
  EXPECT_FALSE(tooldeferred());
  type("10");
  press(srflistitem::accept);
  EXPECT_FALSE(shown(srflistitem::savebox));
  ASSERT_TRUE(tooldeferred());
  EXPECT_EQ(builttextnow(), "sd 10 sds 2 4 5 ;;\n");
  builttextreset();
  press(srflistitem::quit);
  EXPECT_EQ(srflistpanel(0), 0);
  EXPECT_EQ(listtoolwin(listtool::surfaces), 0);
}

TEST_F(Srflistwin, YesListsEveryShownSurface) {
  ASSERT_NE(phys, 0);
  ASSERT_LT(srflistpanel(1), 0);
  press(srflistitem::yes);  // 3 is hidden, 6 a composite
  EXPECT_EQ(srflistsurfaces(), (std::vector<hxint>{1, 2, 4, 5}));
  press(srflistitem::save);
  type("4");  // listed: the composite would hold itself
  press(srflistitem::accept);
  EXPECT_TRUE(tooldeferred());
  EXPECT_EQ(builttextnow(), "");
  srflistevent(evcode::closed, 0, 0, 0);
  EXPECT_EQ(srflistpanel(0), 0);
}

}  // namespace srflistwintest
