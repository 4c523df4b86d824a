// The Dialogue window's drags on a real server (run by tests/x11/run-x11
// under Xvfb): button 3 held in the page moves the text with the pointer,
// never before the first line, and button 1 held selects from the anchor to
// the character under the pointer at the release; a motion with another
// event waiting behind it is passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/runmode.h"
#include "gui/dialogues/dlgstore.h"
#include "gui/dialogues/dlgwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "tests/support/datadir.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

struct Dlgdrag : ::testing::Test {
  hxtest::Session s;
  void SetUp() override {
    xopendisplay();
    setguiflag(1);
    winreset();
    dlgstorereset();
  }
  void TearDown() override {
    dlgstorereset();
    xcloseall();
  }
};

TEST_F(Dlgdrag, ThePageAndTheSelectionFollowThePointer) {
  const hxtest::Datadir data({{"box.data2", "BLOCK indices coords\n"}});
  hxint redraw = 1, notfound = -1;
  dlgopencmd("block", 3, 100, 499, 100, 399, redraw, notfound);
  ASSERT_EQ(notfound, 0);
  for (int k = 1; k <= 40; ++k) ASSERT_TRUE(dlgaddline("line " + std::to_string(k)));
  const hxint w = winsel(dlgslot);
  ASSERT_NE(w, 0);
  winset(w);
  hxint ox = 0, oy = 0, width = 0, height = 0;
  winorigin(ox, oy);
  winsize(width, height);
  const Dlglayout g =
      dlglayout(width, height, std::max<hxint>(1, xfontheight() + 2), std::max<hxint>(1, xcharwidth("M")), xfontdescent());
  ASSERT_GE(g.rows, 12);
  // The middle of page row r (from 0 at the top) in window pixels, and as
  // an event gives it.
  const auto rowy = [&](hxint r) { return g.height - 1 - r * g.rowh - g.rowh / 2; };
  const hxint x = 3 * g.charw;
  const auto queue = [&](hxint code, hxint detail, hxint r) { xqueueevent(code, detail, x + ox, rowy(r) + oy + 1); };
  hxint result = 0;

  // Held at row 10 and let go at row 6: four rows on. The motions on the
  // way have an event behind them and are passed over.
  queue(evcode::motiony, 0, 14);
  queue(evcode::motiony, 0, 12);
  queue(evcode::right, 0, 6);
  dlgevent(evcode::right, 1, x, rowy(10), result);
  EXPECT_EQ(dlgtop(), 4);
  EXPECT_EQ(result, 0);
  // Held at row 6 and let go at row 12: back, but never before the first
  // line.
  queue(evcode::right, 0, 12);
  dlgevent(evcode::right, 1, x, rowy(6), result);
  EXPECT_EQ(dlgtop(), 0);

  // Button 1 at row 2, let go at row 5: from the character under the press
  // to the one under the release.
  hxint l1 = 0, c1 = 0, l2 = 0, c2 = 0;
  dlgposat(g, 0, x, rowy(2), l1, c1);
  dlgposat(g, 0, x, rowy(5), l2, c2);
  ASSERT_LT(l1, l2);
  queue(evcode::motiony, 0, 3);
  queue(evcode::left, 0, 5);
  dlgevent(evcode::left, 1, x, rowy(2), result);
  const Dlgsel sel = dlgview().sel;
  EXPECT_EQ(sel.l1, l1);
  EXPECT_EQ(sel.l2, l2);
  EXPECT_EQ(sel.c1, c1);
  EXPECT_EQ(sel.c2, c2);
}

}  // namespace
