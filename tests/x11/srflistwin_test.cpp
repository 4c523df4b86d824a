// The "Surface List" window on a real server (run by tests/x11/run-x11
// under Xvfb): opened by an expose, picked surfaces listed (a composite by
// its members), "Yes" listing every shown surface, "Save" with a surface
// number writing "sd N sds ... ;;" (a number below 1 refused with the save
// controls kept), "Cancel", "Quit".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "gui/listtools/ptlistwin.h"
#include "gui/listtools/srflist.h"
#include "gui/listtools/srflistwin.h"
#include "gui/listtools/srfmarks.h"
#include "gui/pictures/compwin.h"
#include "gui/tools/clipbuf.h"
#include "gui/tools/picking.h"
#include "gui/tools/selbitmap.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwinev.h"
#include "gui/tools/toolwins.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "tests/support/picfixture.h"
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

// Surfaces picked or typed in the pick fields go to the tool that is open:
// the point list's "Surfaces to intersect" fields while they are shown
// (the focused one), and the Surface List; a picked merged node goes to
// the spot-weld node list; nothing while the windows are closed.
TEST_F(Srflistwin, ThePickFieldsFeedTheOpenTools) {
  ASSERT_NE(phys, 0);
  pickinfo(pickfield::surface, 5);  // nothing open: only the field
  EXPECT_EQ(pickfieldtext(pickfield::surface), "5");
  ASSERT_LT(srflistpanel(1), 0);
  pickinfo(pickfield::surface, 5);
  pickinfo(pickfield::edge, 2, 3, 0);  // edge 3 of surface 2
  picktext(pickfield::edge, "Many");  // names no surface: nothing
  EXPECT_EQ(srflistsurfaces(), (std::vector<hxint>{5, 2}));
  selsetkind(selobj::surface);
  ASSERT_TRUE(seladd(1));
  picktext(pickfield::surface, "1");  // a typed text lists the selection
  EXPECT_EQ(srflistsurfaces(), (std::vector<hxint>{5, 2, 1}));
  EXPECT_EQ(pickfieldtext(pickfield::edge), "Many");

  ptlistwinreset();
  ptlistopen(3);
  ASSERT_NE(ptlistpanel(0), 0);
  ASSERT_TRUE(ptlistintshown());
  const auto text = [](hxint part) { return std::string(wfieldchars(ptlistwinitem(part))); };
  wfocus(ptlistwinitem(ptlistitem::surf1), false);  // the focus moved to the second field
  wfocus(ptlistwinitem(ptlistitem::surf2), true);
  pickinfo(pickfield::surface, 4);
  EXPECT_EQ(text(ptlistitem::surf2).find_first_not_of(' '), text(ptlistitem::surf2).find('4'));
  EXPECT_NE(text(ptlistitem::surf2).find('4'), std::string::npos);
  EXPECT_EQ(text(ptlistitem::surf1).find_first_not_of(' '), std::string::npos);
  EXPECT_TRUE(setintsurf(3));  // hidden: taken, not put in
  EXPECT_EQ(text(ptlistitem::surf2).find('3'), std::string::npos);
  picktext(pickfield::surface, "2");
  EXPECT_NE(text(ptlistitem::surf2).find('2'), std::string::npos);
  ptlistevent(evcode::closed, 0, 0, 0);
  EXPECT_FALSE(setintsurf(2));
  ptlistwinreset();
  srflistevent(evcode::closed, 0, 0, 0);
}

// The listed surfaces highlighted and the current row's outlined in the
// physical window, in XOR: each change draws the old marks again (erasing
// them) and then the new; the close erases them.
std::vector<std::vector<std::pair<double, double>>> drawn;
void linestart() { drawn.emplace_back(); }
void linepoint(double x, double y) { drawn.back().emplace_back(x, y); }
void linedraw() {}

TEST_F(Srflistwin, ListedSurfacesAreHighlightedAndTheCurrentOneOutlined) {
  ASSERT_NE(phys, 0);
  // Surfaces 1, 2 and 4 squares of 2 x 2 points across the cube.
  for (const hxint k : {1, 2, 4}) {
    const double z = 0.5 * static_cast<double>(k);
    hxtest::gridsurface(k, 100 * k, 2, 2, {0, 2, 0, 2, 0, 0, 2, 2, z, z, z, z});
  }
  // The picture area is the part phase's, whose computational window is
  // there already.
  ASSERT_NE(winopen(600, 899, 200, 449, "Computational", compwinslot), 0);
  compwinframe();
  (void)postevent(ifcode::part);
  guidrain();
  ASSERT_EQ(guiphasecode(), 3);
  hxtest::cubeview();
  clipreset();
  setclipsink({linestart, linepoint, linedraw});
  drawn.clear();
  ASSERT_LT(srflistpanel(1), 0);
  EXPECT_EQ(srfmarkcount(), 0);
  EXPECT_TRUE(drawn.empty());
  // A square's highlight is its two border lines each way; its outline
  // the closed border.
  ASSERT_TRUE(srflistpick(1));
  EXPECT_EQ(srfmarkcount(), 1);
  EXPECT_EQ(srfmarkcurrent(), 1);
  const auto one = drawn;
  ASSERT_FALSE(one.empty());
  drawn.clear();
  ASSERT_TRUE(srflistpick(6));  // the composite's members 2 and 4
  EXPECT_EQ(srfmarkcount(), 3);
  EXPECT_EQ(srfmarkcurrent(), 4);
  // The first member's insertion: surface 1's marks erased first.
  ASSERT_GE(drawn.size(), one.size());
  EXPECT_TRUE(std::equal(one.begin(), one.end(), drawn.begin()));
  const auto last = drawn;
  drawn.clear();
  press(srflistitem::quit);
  EXPECT_EQ(srfmarkcount(), 0);
  // The close draws the last marks once more and nothing new.
  ASSERT_FALSE(drawn.empty());
  EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), last.end() - static_cast<std::ptrdiff_t>(drawn.size())));
  clipreset();
}

}  // namespace srflistwintest
