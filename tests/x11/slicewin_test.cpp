// The "Slice Window" on a real server (run by tests/x11/run-x11 under
// Xvfb): opened by the menu item "SLICE" at " merge>", its fields typed and
// its buttons pressed: "Slice", "Show" (the plane as the lowest free
// surface, then "tvv"), "Restore", a blank field refused with the bell, a
// zero normal refused, the options switched ("tvv" only when a plane was
// shown), "Delete" of the focused point, "Quit".
#include <gtest/gtest.h>

#include <string>

#include "geometry/surfaces/surftable.h"
#include "gui/dialogues/menutools.h"
#include "gui/dialogues/phasegui.h"
#include "gui/listtools/ptlistwin.h"
#include "gui/listtools/slicetext.h"
#include "gui/listtools/slicewin.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwinev.h"
#include "gui/tools/toolwins.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "tests/support/session.h"
#include "tests/support/toolpress.h"
#include "tests/support/xwinpixels.h"

namespace slicewintest {

using namespace hx;

struct Slicewin : ::testing::Test {
  hxtest::Session s;
  hxint phys = 0;
  void SetUp() override {
    phys = hxtest::openphysical(100, 499, 200, 499);
    witemsreset();
    builttextreset();
    toolstatereset();
    toolwinsreset();
    toolwinevreset();
    slicetextreset();
    ptlistwinreset();
    slicewinreset();
    wgbtnmargins(2, 1);
  }
  void TearDown() override {
    if (sliceopen()) slicetool(evcode::closed, 0, 0, 0);
    slicewinreset();
    slicetextreset();
    witemsreset();
    builttextreset();
    guiloopreset();
    xcloseall();
    for (hxint k = 1; k <= nsurf; ++k) surfclear(k);
    setnsurf(0);
  }
  static void press(hxint part) {
    ASSERT_NE(slicewinitem(part), 0);
    hxtest::toolpress(slicewinitem(part), sliceorigin, slicetool);
  }
  // The fields of group g typed: x, y, z.
  static void type(hxint g, const char* x, const char* y, const char* z) {
    const hxint box = slicewinitem(sliceitem::panel);
    wputtext(box, slicefield(g, 0), x);
    wputtext(box, slicefield(g, 1), y);
    wputtext(box, slicefield(g, 2), z);
  }
  static std::string built() {
    std::string t = builttextnow();
    builttextreset();
    return t;
  }
};

TEST_F(Slicewin, SliceShowRestoreQuit) {
  ASSERT_NE(phys, 0);
  ASSERT_TRUE(menutoolrun("SLICE", 4));
  ASSERT_TRUE(sliceopen());
  EXPECT_NE(winsel(20), 0);
  EXPECT_EQ(sliceoption(), 1);
  // A blank field: the bell, no text.
  type(0, "0", "0", "1");
  press(sliceitem::slice);
  EXPECT_EQ(built(), "");
  type(1, "0", "0", "5");
  press(sliceitem::slice);
  EXPECT_EQ(built(), "slice 0.0 0.0 1.0 -5.0 \n");
  press(sliceitem::show);
  EXPECT_EQ(built(), "sd 1 plan 0.0 0.0 5.0 0.0 0.0 1.0 ;\ntvv\n");
  EXPECT_EQ(sliceshown(), 1);
  press(sliceitem::restore);
  EXPECT_EQ(built(), "slice off \n");
  EXPECT_EQ(sliceshown(), 0);
  // A zero normal: the bell and no command.
  type(0, "0", "0", "0");
  press(sliceitem::slice);
  EXPECT_EQ(built(), "");
  press(sliceitem::quit);
  EXPECT_FALSE(sliceopen());
  EXPECT_EQ(winsel(20), 0);
}

TEST_F(Slicewin, OptionsAndDelete) {
  ASSERT_NE(phys, 0);
  slicetool(evcode::redraw, 0, 0, 0);
  ASSERT_TRUE(sliceopen());
  press(sliceitem::option2);
  EXPECT_EQ(sliceoption(), 2);
  EXPECT_EQ(built(), "");  // no plane was shown
  type(1, "1", "1", "1");
  type(2, "1", "1", "3");
  press(sliceitem::slice);
  EXPECT_EQ(built(), "slice 0.0 0.0 1.0 -1.0 \n");
  press(sliceitem::show);
  EXPECT_EQ(built(), "sd 1 plan 1.0 1.0 1.0 0.0 0.0 1.0 ;\ntvv\n");
  // Another option with a plane shown: the plane goes, "tvv" draws anew.
  press(sliceitem::option3);
  EXPECT_EQ(sliceoption(), 3);
  EXPECT_EQ(sliceshown(), 0);
  EXPECT_EQ(built(), "tvv\n");
  type(1, "0", "0", "0");
  type(2, "1", "0", "0");
  type(3, "0", "1", "0");
  press(sliceitem::show);
  EXPECT_EQ(built(), "sd 1 pl3 rt 0.0 0.0 0.0 rt 1.0 0.0 0.0 rt 0.0 1.0 0.0 ;\ntvv\n");
  // "Delete" with the focus in P2: only P2 blanked, the focus on its x.
  wfocus(slicefield(1, 0), false);
  wfocus(slicefield(2, 1), true);
  press(sliceitem::remove);
  EXPECT_EQ(std::string(wfieldchars(slicefield(2, 0))).find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(std::string(wfieldchars(slicefield(2, 2))).find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(std::string(wfieldchars(slicefield(1, 1))), "0");
  EXPECT_EQ(std::string(wfieldchars(slicefield(3, 1))), "1");
  hxint box = 0;
  EXPECT_EQ(wactive(slicewinitem(sliceitem::panel), box), slicefield(2, 0));
  // The window manager's close: the shown plane cleared, the tool closed.
  EXPECT_EQ(sliceshown(), 1);
  slicetool(evcode::closed, 0, 0, 0);
  EXPECT_FALSE(sliceopen());
  EXPECT_EQ(sliceshown(), 0);
}

// A picked point fills the focused group: option 1 the point or the
// normal, the focus kept; option 3 a point, the focus on to the next
// point's x field, the third back to the first.
TEST_F(Slicewin, PickedPointsFillTheFocusedGroup) {
  ASSERT_NE(phys, 0);
  slicepickfill(1.0, 2.0, 3.0);  // closed: nothing
  slicetool(evcode::redraw, 0, 0, 0);
  ASSERT_TRUE(sliceopen());
  const auto text = [](hxint g, hxint c) {
    const std::string t(wfieldchars(slicefield(g, c)));
    const std::size_t a = t.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
  };
  hxint box = 0;
  const auto focus = [&] { return wactive(slicewinitem(sliceitem::panel), box); };
  slicepickfill(1.0, 2.0, 3.0);  // option 1, the focus on the point
  EXPECT_EQ(text(1, 0) + " " + text(1, 1) + " " + text(1, 2), "1.0 2.0 3.0");
  EXPECT_EQ(focus(), slicefield(1, 0));
  wfocus(slicefield(1, 0), false);
  wfocus(slicefield(0, 2), true);
  slicepickfill(0.0, 0.0, -1.5);
  EXPECT_EQ(text(0, 0) + " " + text(0, 1) + " " + text(0, 2), "0.0 0.0 -1.5");
  EXPECT_EQ(focus(), slicefield(0, 2));
  press(sliceitem::option3);
  ASSERT_EQ(sliceoption(), 3);
  for (const hxint g : {1, 2, 3}) {
    EXPECT_EQ(focus(), slicefield(g, 0)) << g;
    slicepickfill(g == 1 ? 1.0 : 0.0, g == 2 ? 1.0 : 0.0, g == 3 ? 1.0 : 0.0);
    EXPECT_EQ(text(g, g - 1), "1.0") << g;
  }
  EXPECT_EQ(focus(), slicefield(1, 0));  // the third back to the first
  press(sliceitem::show);
  EXPECT_EQ(built(), "sd 1 pl3 rt 1.0 0.0 0.0 rt 0.0 1.0 0.0 rt 0.0 0.0 1.0 ;\ntvv\n");
  slicetool(evcode::closed, 0, 0, 0);
}

// The merge phase keeps the tool open; a part phase closes it.
TEST_F(Slicewin, PartPhaseCloses) {
  ASSERT_NE(phys, 0);
  slicetool(evcode::redraw, 0, 0, 0);
  ASSERT_TRUE(sliceopen());
  phasegui(4);
  EXPECT_TRUE(sliceopen());
  phasegui(3);
  EXPECT_FALSE(sliceopen());
  EXPECT_EQ(winsel(20), 0);
}

}  // namespace slicewintest
