// The Dialogue window's drags on a real server (run by tests/x11/run-x11
// under Xvfb): button 3 held in the page moves the text with the pointer,
// never before the first line, and button 1 held selects from the anchor to
// the character under the pointer at the release; a motion with another
// event waiting behind it is passed over. The buttons and header arrows
// under the pointer: a motion over a button highlights it and restores the
// one before, over an arrow shows it pressed, leaving the window takes both
// away; a press on an arrow pages, once when the server holds no button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/runmode.h"
#include "gui/dialogues/dlgpage.h"
#include "gui/dialogues/dlgstore.h"
#include "gui/dialogues/dlgwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "tests/support/datadir.h"
#include "tests/support/session.h"
#include "tests/support/xwinpixels.h"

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

// A description of thirty titled entries: sixty rows and more.
std::string hoverdesc() {
  std::string f = "BLOCK p\np #(Title 1)#value 1|\n";
  for (int k = 2; k <= 30; ++k) f += "  #(Title " + std::to_string(k) + ")#value " + std::to_string(k) + "|\n";
  return f;
}

TEST_F(Dlgdrag, ButtonsAndArrowsFollowThePointer) {
  const hxtest::Datadir data({{"box.data2", hoverdesc()}});
  hxint redraw = 1, notfound = -1;
  dlgopencmd("block", 3, 100, 599, 100, 399, redraw, notfound);
  ASSERT_EQ(notfound, 0);
  ASSERT_TRUE(dlgpagenow().on);
  const hxint w = winsel(dlgslot);
  ASSERT_NE(w, 0);
  winset(w);
  hxint width = 0, height = 0;
  winsize(width, height);
  const Dlglayout g =
      dlglayout(width, height, std::max<hxint>(1, xfontheight() + 2), std::max<hxint>(1, xcharwidth("M")), xfontdescent());
  ASSERT_GE(g.rows, 6);
  ASSERT_GT(dlgpagerows(), 3 * g.rows);
  hxint result = 0;
  const hxint by = g.bandtop / 2;
  // The pixels of the highlight colour in a button's box.
  const unsigned long hl = xcur()->palette[xcolourpalette(3)];
  const auto lit = [&](hxint b) {
    const std::vector<unsigned long> px = hxtest::windowpixels(w);
    hxint n = 0;
    for (hxint y = by - g.rowh; y <= by + g.rowh; ++y)
      for (hxint x = g.centre[b] - g.half[b]; x <= g.centre[b] + g.half[b]; ++x)
        if (px[static_cast<std::size_t>((height - 1 - y) * width + x)] == hl) ++n;
    return n;
  };
  const hxint plain = lit(dlgbutton::exec);

  dlgevent(evcode::motionx, 0, g.centre[dlgbutton::exec], by, result);
  EXPECT_EQ(dlghilite(), dlgbutton::exec);
  EXPECT_GT(lit(dlgbutton::exec), plain);
  dlgevent(evcode::motionx, 0, g.centre[dlgbutton::quit], by, result);
  EXPECT_EQ(dlghilite(), dlgbutton::quit);
  EXPECT_EQ(lit(dlgbutton::exec), plain);
  EXPECT_GT(lit(dlgbutton::quit), plain);
  EXPECT_EQ(result, 0);
  // Over the page: no button; over the header's right end: the down arrow.
  const hxint top = g.height - 1 - g.rowh / 2;
  dlgevent(evcode::motiony, 0, g.width / 2, g.height / 2, result);
  EXPECT_EQ(dlghilite(), dlgbutton::none);
  EXPECT_EQ(lit(dlgbutton::quit), plain);
  dlgevent(evcode::motionx, 0, g.width - 2 * g.charw, top, result);
  EXPECT_EQ(dlgarrow(), 'd');
  dlgevent(evcode::motionx, 0, g.centre[dlgbutton::execquit], by, result);
  EXPECT_EQ(dlghilite(), dlgbutton::execquit);
  EXPECT_EQ(dlgarrow(), ' ');
  // Leaving the window restores the button.
  dlgevent(evcode::change, 0, 0, 0, result);
  EXPECT_EQ(dlghilite(), dlgbutton::none);
  EXPECT_EQ(lit(dlgbutton::execquit), plain);

  // Button 1 on the down arrow pages on (the server holds no button, so
  // once) and leaves the arrow as it was; on the up arrow back.
  ASSERT_EQ(dlgtop(), 0);
  dlgevent(evcode::left, 1, g.width - 2 * g.charw, top, result);
  EXPECT_EQ(dlgtop(), g.rows - 1);
  EXPECT_EQ(dlgarrow(), ' ');  // released with the button
  dlgevent(evcode::left, 1, 2 * g.charw, top, result);
  EXPECT_EQ(dlgtop(), 0);
  EXPECT_EQ(result, 0);
}

}  // namespace
