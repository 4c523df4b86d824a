// The saved views of the picture windows on a real server (run by
// tests/x11/run-x11 under Xvfb): switching windows exchanges the live view
// and slot 9's window, a clone takes the current view, closing hands over
// to another window, the control panel's choices go with each view, and
// the extra windows take the picture windows' backing store.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/runmode.h"
#include "graphics/display/grafpar.h"
#include "graphics/devices/picwin.h"
#include "graphics/view/viewedit.h"
#include "graphics/view/viewstate.h"
#include "gui/windows/builttext.h"
#include "gui/x11/evqueue.h"
#include "gui/windows/guiloop.h"
#include "gui/x11/xevents.h"
#include "gui/dialogues/menudata.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picmode.h"
#include "gui/pictures/picviews.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "tests/support/session.h"
#include "tests/support/xwinpixels.h"
#include "gui/x11/xlib.h"

namespace {

using namespace hx;

struct Picviews : ::testing::Test {
  hxtest::Session s;
  hxint phys = 0;
  void SetUp() override {
    phys = hxtest::openphysical(100, 399, 200, 499);
  }
  void TearDown() override {
    builttextreset();
    guiloopreset();
    xcloseall();
  }
  // The built command text handed over line by line, with the picture
  // window current after each line.
  static std::vector<std::pair<std::string, hxint>> handovers() {
    std::vector<std::pair<std::string, hxint>> out;
    for (int guard = 0; guard < 50 && guiresume() == resume::built; ++guard) {
      char line[linelen];
      hxint done = 0, n = 0;
      guiloop(done, line, n, 1, " block>");
      if (done == 1) out.emplace_back(std::string(line, static_cast<std::size_t>(n)), curpicwin());
    }
    return out;
  }
  // A scene box in the live view.
  static void livebox() {
    Viewblock b = viewblocknow();
    for (int d = 0; d < 3; ++d) {
      b.view.scenemin[d] = -1.0;
      b.view.scenemax[d] = 2.0;
    }
    setviewblock(b);
  }
  // A clone of 200 x 200; its picture window number.
  static hxint clone(hxint link = 0) {
    hxint status = -1;
    const hxint w = picwinclone(500, 100, 200, 200, link, status);
    EXPECT_EQ(status, 0);
    return picwinof(w);
  }
};

TEST_F(Picviews, SwitchingExchangesTheViewAndTheWindow) {
  ASSERT_NE(phys, 0);
  EXPECT_EQ(curpicwin(), 1);
  EXPECT_EQ(picwinnum(1), phys);
  viewrotate(1, 30.0);
  setviewzoom(2.0);
  settriadsw(0);
  setpanelopt(picchoice::hide, true);
  const Viewstate one = viewstate;
  const hxint two = clone();
  ASSERT_EQ(two, 2);
  // The clone took the current view and is current, in slot 9.
  EXPECT_EQ(curpicwin(), 2);
  EXPECT_EQ(picwinactive(), 2);
  EXPECT_EQ(winsel(9), picwinnum(2));
  EXPECT_GT(winslotof(phys), 20);
  EXPECT_EQ(viewstate.zoom, 2.0);
  EXPECT_EQ(panelopt(picchoice::wire), picchoice::hide);
  // Window 2 gets a view of its own.
  viewrotate(2, 45.0);
  setviewzoom(0.5);
  settriadsw(1);
  setpanelopt(picchoice::fill, true);
  const Viewstate second = viewstate;
  hxint status = -1;
  winviewload(1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(winsel(9), phys);
  EXPECT_TRUE(std::equal(std::begin(one.rot), std::end(one.rot), std::begin(viewstate.rot)));
  EXPECT_EQ(viewstate.zoom, 2.0);
  EXPECT_EQ(grafpar.triad, 0);
  EXPECT_EQ(panelopt(picchoice::wire), picchoice::hide);
  winviewload(2, status);
  EXPECT_TRUE(std::equal(std::begin(second.rot), std::end(second.rot), std::begin(viewstate.rot)));
  EXPECT_EQ(viewstate.zoom, 0.5);
  EXPECT_EQ(grafpar.triad, 1);
  EXPECT_EQ(panelopt(picchoice::wire), picchoice::fill);
  // Windows outside 1 to 8 or without a window: status 1, nothing changed.
  for (hxint n : {0, 3, 9, -1}) {
    status = 0;
    winviewload(n, status);
    EXPECT_EQ(status, 1) << n;
    EXPECT_EQ(curpicwin(), 2) << n;
    EXPECT_EQ(viewstate.zoom, 0.5) << n;
  }
}

TEST_F(Picviews, ClosingHandsOverAndClearsTheLinks) {
  ASSERT_NE(phys, 0);
  hxint status = -1;
  picwinclose(1, status);
  EXPECT_EQ(status, 1);  // the only one
  const hxint two = clone();
  hxint unused = 0;
  winviewload(1, unused);
  const hxint three = clone(1);  // linked to window 1
  ASSERT_EQ(three, 3);
  EXPECT_EQ(picwinrec(1).link, 3);
  // A clone made while the current window has a link leaves that link.
  const hxint four = clone(1);
  EXPECT_EQ(picwinrec(3).link, 4);
  winviewload(1, unused);
  EXPECT_EQ(picwinrec(1).link, 3);
  winviewload(three, unused);
  const hxint xw = picwinnum(three);
  picwinclose(three, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(curpicwin(), 1);
  EXPECT_EQ(winsel(9), phys);
  EXPECT_EQ(picwinrec(1).link, 0);
  EXPECT_EQ(picwinof(xw), 0);
  EXPECT_EQ(winslotof(xw), -1);
  EXPECT_EQ(picwinnum(three), 0);
  EXPECT_NE(picwinnum(two), 0);
  EXPECT_NE(picwinnum(four), 0);
  // Every window in use: no ninth.
  for (hxint k = 0; k < 5; ++k) (void)clone();
  status = 0;
  EXPECT_EQ(picwinclone(0, 0, 100, 100, 0, status), 0);
  EXPECT_EQ(status, 2);
}

TEST_F(Picviews, AnEmptyBoxTakesTheLiveOneAtTheFirstClick) {
  ASSERT_NE(phys, 0);
  const hxint two = clone();
  hxint unused = 0;
  winviewload(1, unused);
  // The live scene gets a box; window 2's view has none.
  Viewblock b = viewblocknow();
  for (int d = 0; d < 3; ++d) {
    b.view.scenemin[d] = -1.0;
    b.view.scenemax[d] = 2.0;
  }
  setviewblock(b);
  EXPECT_EQ(picwinrec(two).block.view.scenemax[0], 0.0);
  EXPECT_EQ(clonewinevent(evcode::left, 1, 0, 0, two), -1);
  EXPECT_EQ(picwinactive(), two);
  EXPECT_EQ(curpicwin(), two);
  EXPECT_EQ(viewstate.scenemax[0], 2.0);
  EXPECT_EQ(clonewinevent(12345, 1, 0, 0, two), 0);
}

TEST_F(Picviews, AKeyInAnExtraWindowChoosesIt) {
  ASSERT_NE(phys, 0);
  const hxint two = clone(), three = clone();
  hxint unused = 0;
  winviewload(1, unused);
  livebox();
  // A key goes on to the command text window, an arrow is taken; either
  // makes the window active and gives its view the live scene box.
  struct Case {
    hxint code, window, result;
  } cases[] = {{evcode::key, two, 0}, {evcode::up, three, -1}, {evcode::down, two, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(clonewinevent(c.code, 'x', 0, 0, c.window), c.result) << c.code;
    EXPECT_EQ(picwinactive(), c.window) << c.code;
    EXPECT_EQ(picwinrec(c.window).block.view.scenemax[0], 2.0) << c.code;
  }
  EXPECT_EQ(curpicwin(), 1);  // its view is loaded when it is drawn next
}

TEST_F(Picviews, FramesDraggedWithButtonOne) {
  ASSERT_NE(phys, 0);
  // Pressed at (300, 400), dragged across 120 and down 30 (y upwards): the
  // frame 121 pixels square below and right of the press, at least 50.
  struct Case {
    hxint dx, dy, x, y, size;
  } cases[] = {{120, -30, 300, 280, 121}, {-10, 20, 251, 400, 50}, {0, 0, 300, 400, 50}};
  for (const Case& c : cases) {
    xqueueevent(evcode::left, 1, 300, 400);
    xqueueevent(evcode::motionx, 0, 300 + c.dx, 400 + c.dy);
    xqueueevent(evcode::left, 0, 300 + c.dx, 400 + c.dy);
    hxint x = 0, y = 0, size = 80;
    ASSERT_TRUE(framepick(x, y, size, 50));
    hxint border = 0, title = 0;
    winset(phys);
    wintitleborder(border, title);
    EXPECT_EQ(x, c.x + border) << c.dx;
    EXPECT_EQ(y, c.y + border) << c.dx;
    EXPECT_EQ(size, c.size - 2 * border) << c.dx;
  }
  // "Create by Frame" armed: the frame drag of the view opens a child there.
  winmenuact(82);
  EXPECT_EQ(picwinrec(1).framereq, 1);
  xqueueevent(evcode::left, 1, 300, 400);
  xqueueevent(evcode::motionx, 0, 420, 370);
  xqueueevent(evcode::left, 0, 420, 370);
  winbyframe();
  EXPECT_EQ(picwinrec(1).framereq, 0);
  ASSERT_NE(picwinnum(2), 0);
  EXPECT_EQ(picwinrec(2).parent, 1);
  EXPECT_EQ(picwinrec(1).link, 2);
  EXPECT_EQ(curpicwin(), 2);
  // Not armed: nothing.
  winbyframe();
  EXPECT_EQ(picwinnum(3), 0);
}

TEST_F(Picviews, RedrawCommandsDrawEachChosenWindowInTurn) {
  ASSERT_NE(phys, 0);
  ASSERT_EQ(clone(), 2);
  ASSERT_EQ(clone(), 3);
  ASSERT_EQ(curpicwin(), 3);
  using Lines = std::vector<std::pair<std::string, hxint>>;
  struct Case {
    hxint mask;
    Lines lines;
  } cases[] = {
      // Windows 1 and 2 and 5, which has no window: each drawn in turn by
      // a null rotation, then window 3 chosen again.
      {0x13, {{"   rx 0", 1}, {"   rx 0", 2}, {"   ", 3}}},
      {0x04, {{"   rx 0", 3}, {"   ", 3}}},
      {0xf0, {}},  // no window of these: nothing
  };
  for (const Case& c : cases) {
    picviewcmd(c.mask);
    EXPECT_EQ(builtwaiting(), !c.lines.empty()) << c.mask;
    EXPECT_EQ(handovers(), c.lines) << c.mask;
    EXPECT_EQ(curpicwin(), 3) << c.mask;
  }
}

TEST_F(Picviews, TheFilesWindowsAreMadeAndCentred) {
  ASSERT_NE(phys, 0);
  const hxint digits[11] = {};
  picwinpreset(3, Frame{500, 699, 100, 299}, digits);
  picwinpreset(4, Frame{700, 899, 100, 299}, digits);
  // No scene yet: the windows are made, no command text.
  physwinnew();
  EXPECT_NE(picwinnum(3), 0);
  EXPECT_NE(picwinnum(4), 0);
  EXPECT_EQ(curpicwin(), 1);
  EXPECT_FALSE(builtwaiting());
  // With a scene each new one is centred on it and window 1 chosen again.
  hxint status = 0;
  picwinclose(4, status);
  ASSERT_EQ(status, 0);
  picwinpreset(4, Frame{700, 899, 100, 299}, digits);
  picwinpreset(6, Frame{700, 899, 400, 599}, digits);
  livebox();
  physwinnew();
  EXPECT_EQ(curpicwin(), 1);
  EXPECT_EQ(handovers(), (std::vector<std::pair<std::string, hxint>>{
                             {"   r 0 center", 4}, {"   r 0 center", 6}, {"   ", 1}}));
}

TEST_F(Picviews, ClosingThemAllKeepsTheViewsForTheNextPhysicalWindow) {
  ASSERT_NE(phys, 0);
  const hxint two = clone();
  ASSERT_EQ(two, 2);
  setviewzoom(3.0);  // window 2's view, current
  hxint unused = 0;
  winviewload(1, unused);
  setviewzoom(0.5);  // window 1's
  winviewload(two, unused);
  picwinsclose();
  EXPECT_EQ(winsel(9), 0);
  EXPECT_EQ(curpicwin(), 0);
  EXPECT_EQ(picwinactive(), 0);
  for (hxint i : {1, 2}) {
    EXPECT_EQ(picwinrec(i).xwin, 0) << i;
    EXPECT_TRUE(picwinrec(i).inuse) << i;
  }
  EXPECT_EQ(picwinrec(two).frame, (Frame{500, 699, 100, 299}));  // where the clone was made
  EXPECT_EQ(picwinrec(two).block.view.zoom, 3.0);
  // Nothing open: a second call does nothing.
  picwinsclose();
  EXPECT_EQ(curpicwin(), 0);
  // The next physical window is window 1 with its view, and window 2 is
  // made again where it was.
  phys = physwinsetup(100, 399, 200, 499, 1);
  ASSERT_NE(phys, 0);
  EXPECT_EQ(curpicwin(), 1);
  EXPECT_EQ(viewstate.zoom, 0.5);
  ASSERT_TRUE(picwinsnew());
  physwinnew();
  ASSERT_NE(picwinnum(two), 0);
  EXPECT_EQ(curpicwin(), 1);
  winviewload(two, unused);
  EXPECT_EQ(viewstate.zoom, 0.5);  // the live view, with its own orientation
}

TEST_F(Picviews, NoCloneWithoutThePhysicalWindow) {
  xcloseall();
  xopendisplay();
  winreset();
  hxint status = 0;
  EXPECT_EQ(picwinclone(0, 0, 100, 100, 0, status), 0);
  EXPECT_EQ(status, 1);
}

TEST_F(Picviews, TheFilesDigitsSetUpAView) {
  struct Case {
    hxint digits[11];
    hxint picture, motion, fast, backplane, caption, triad, grid;
  } cases[] = {
      {{0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0}, 8, 11, 0, 1, -1, 1, 0},
      {{2, 2, 3, 1, 1, 1, 1, 1, 0, 0, 1}, 9, 14, 10, 0, 0, 0, 1},
      {{0, 7, 9, 2, 0, 2, 0, 0, 2, 2, 2}, 7, 11, 0, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    picwinpreset(5, Frame{1, 2, 3, 4}, c.digits);
    const Picwinrec& r = picwinrec(5);
    EXPECT_TRUE(r.inuse);
    EXPECT_EQ(r.link, c.digits[0]);
    EXPECT_EQ(r.picture, c.picture);
    EXPECT_EQ(r.motion, c.motion);
    EXPECT_EQ(r.fast, c.fast);
    EXPECT_EQ(r.block.backplane, c.backplane);
    EXPECT_EQ(r.block.captionsw, c.caption);
    EXPECT_EQ(r.block.triad, c.triad);
    EXPECT_EQ(r.block.grid, c.grid);
    EXPECT_EQ(r.frame.y2, 4);
  }
  // The file's rotations turn the saved orientation, in order.
  picrotate(5, 3, 90.0);
  EXPECT_NEAR(picwinrec(5).block.view.rot[0], 0.0, 1e-8);
}

TEST_F(Picviews, TheExtraWindowsTakeTheChosenBackingStore) {
  ASSERT_NE(phys, 0);
  auto held = [](hxint n) {
    XWindowAttributes a;
    XGetWindowAttributes(gui::xs.dpy, xrecof(static_cast<int>(n))->win, &a);
    return a.backing_store;
  };
  EXPECT_EQ(held(picwinnum(clone())), NotUseful);  // none chosen
  setpicbacking(2);
  EXPECT_EQ(held(picwinnum(clone())), Always);
  const hxint digits[11] = {};
  picwinpreset(5, Frame{700, 899, 100, 299}, digits);
  setpicbacking(1);
  physwinnew();
  ASSERT_NE(picwinnum(5), 0);
  EXPECT_EQ(held(picwinnum(5)), WhenMapped);
}

}  // namespace
