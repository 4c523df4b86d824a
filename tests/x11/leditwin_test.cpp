// The "Line Editing" and "2D Curves" windows on a real server (run by
// tests/x11/run-x11 under Xvfb): the line-editing window opened when the
// graph selects its viewport, its strip, range, INSERT, EDIT and DELETE
// controls pressed where a user would press them, and each change's command
// line as the interface main loop hands it to the command reader; the 2D
// Curves window opened by its viewport and drawn again at a new size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/devices/picout.h"
#include "graphics/wireframe/xyedit.h"
#include "gui/listtools/crv2dwin.h"
#include "gui/listtools/leditcmd.h"
#include "gui/listtools/leditwin.h"
#include "gui/tools/toolwinev.h"
#include "gui/tools/toolwins.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"
#include "input/cmdline.h"
#include "input/tokens.h"
#include "tests/support/session.h"
#include "tests/support/xwinpixels.h"

namespace leditwintest {

using namespace hx;

// The edit buffer of 2D curve 2 with n points (k, k / 2).
void loadbuffer(hxint n) {
  Xyedit& b = graphics::xyedit;
  b = Xyedit{};
  b.curve = 2;
  for (hxint k = 1; k <= n; ++k) {
    b.x.push_back(static_cast<double>(k));
    b.y.push_back(static_cast<double>(k) / 2.0);
  }
  b.pmark.assign(static_cast<std::size_t>(n), 0);
  b.smark.assign(static_cast<std::size_t>(n), 0);
}

struct Leditwin : ::testing::Test {
  hxtest::Session s;
  void SetUp() override {
    xopendisplay();
    setguiflag(1);
    winreset();
    Winlayout l;
    l.frames[wframe::lineediting] = {100, 699, 100, 449};
    l.frames[wframe::curves2d] = {720, 1019, 100, 399};
    setwinlayoutnow(l);
    graphics::vptab = Vptab{};
    toolwinsreset();
    toolwinevreset();
    leditcmdreset();
    leditwinreset();
    crv2dwinreset();
    guiloopreset();
  }
  void TearDown() override {
    leditwinreset();
    crv2dwinreset();
    leditcmdreset();
    guiloopreset();
    graphics::xyedit = Xyedit{};
    graphics::vptab = Vptab{};
    xcloseall();
  }
  // Opens the window on a buffer of n points, as a graph routine does.
  static void open(hxint n) {
    loadbuffer(n);
    ASSERT_EQ(vpselect(3), 1);
    ASSERT_TRUE(leditopen());
  }
  // A press and release of a button on element code.
  static void press(hxint code, hxint button = evcode::middle) {
    hxint x = 0, y = 0;
    ASSERT_TRUE(leditplace(code, x, y)) << code;
    lineditloop(button, 1, x, y);
    lineditloop(button, 0, x, y);
  }
  static void type(const std::string& keys) {
    for (char c : keys) lineditloop(evcode::key, c == '\n' ? 13 : c == '\b' ? 8 : c, 0, 0);
  }
  // The current point moved with the strip's arrows.
  static void curto(hxint p) {
    while (leditstate().cur < p) press(leditcode::right, evcode::left);
    while (leditstate().cur > p) press(leditcode::left, evcode::left);
  }
  // The lines the main loop hands to the reader for the queued change:
  // the first through the loop itself, the rest as its later calls get them.
  static std::vector<std::string> handed() {
    std::vector<std::string> out;
    if (guiresume() != resume::lineedit) return out;
    char line[linelen];
    hxint done = 0, len = 0;
    guiloop(done, line, len, 0, "");
    if (done != 1) return out;
    out.emplace_back(line, static_cast<std::size_t>(len));
    while (lineditcmd(line, len)) out.emplace_back(line, static_cast<std::size_t>(len));
    setguiresume(resume::poll);
    return out;
  }
};

TEST_F(Leditwin, OpensOnItsViewportWithTheBufferPoints) {
  open(10);
  const Leditstate& st = leditstate();
  EXPECT_EQ(st.n, 10);
  EXPECT_EQ(st.cur, 0);
  EXPECT_EQ(st.zoomfrom, 1);
  EXPECT_EQ(st.zoomto, 10);
  EXPECT_EQ(st.rangemode, leditcode::zoom);
  EXPECT_EQ(st.page, 11);  // all points 0 .. 10 fit on one page
  EXPECT_EQ(st.last, 10);
  // The arrows stop at both ends; the right button changes nothing.
  press(leditcode::left, evcode::left);
  EXPECT_EQ(st.cur, 0);
  curto(10);
  press(leditcode::right, evcode::left);
  EXPECT_EQ(st.cur, 10);
  press(leditcode::del, evcode::right);
  EXPECT_EQ(st.rangemode, leditcode::zoom);
  // The polyline's segments up to the current point carry the mark.
  EXPECT_EQ(xyedit.smark[8], 1);
  curto(3);
  EXPECT_EQ(xyedit.smark[2], 0);
  EXPECT_EQ(xyedit.smark[1], 1);
  // The element under the pointer is followed, and let go when it leaves.
  hxint x = 0, y = 0;
  ASSERT_TRUE(leditplace(leditcode::rest, x, y));
  lineditloop(evcode::motionx, 0, x, y);
  EXPECT_EQ(st.hover, leditcode::rest);
  ASSERT_TRUE(leditplace(leditcode::cells, x, y));
  lineditloop(evcode::motiony, 0, x, y);
  EXPECT_EQ(st.hover, leditcode::cells);
  lineditloop(evcode::change, 0, 0, 0);
  EXPECT_EQ(st.hover, 0);
  // An expose draws everything again from the state.
  lineditloop(evcode::redraw, 1, 0, 0);
  EXPECT_EQ(st.cur, 3);
  // END closes the window; a new selection of the viewport lays it out afresh.
  press(leditcode::end);
  EXPECT_FALSE(leditopen());
  EXPECT_EQ(vpselect(3), 1);
  EXPECT_EQ(st.cur, 0);
}

TEST_F(Leditwin, DeleteAdjustsTheRangesAndQueuesDld) {
  open(10);
  const Leditstate& st = leditstate();
  curto(3);
  press(leditcode::delfrom, evcode::left);
  curto(4);
  press(leditcode::zoomfrom, evcode::left);
  curto(5);
  press(leditcode::delto, evcode::left);
  curto(10);
  press(leditcode::zoomto, evcode::left);
  curto(8);
  // DELETE chosen as the range mode, and chosen again: no change.
  press(leditcode::del, evcode::left);
  EXPECT_EQ(st.rangemode, leditcode::del);
  press(leditcode::del, evcode::left);
  EXPECT_EQ(st.rangemode, leditcode::del);
  EXPECT_EQ(xyedit.pmark[2], 1);  // the DELETE range's ends marked
  press(leditcode::del);
  EXPECT_EQ(st.n, 7);
  EXPECT_EQ(xyedit.count(), 7);
  EXPECT_EQ(st.cur, 5);
  EXPECT_EQ(st.zoomfrom, 2);
  EXPECT_EQ(st.zoomto, 7);
  EXPECT_EQ(st.delfrom, 2);
  EXPECT_EQ(st.delto, 2);
  EXPECT_EQ(st.mode, leditmode::deleted);
  EXPECT_EQ(handed(), std::vector<std::string>{"DLD   2    3    5"});
  EXPECT_DOUBLE_EQ(xyedit.x[2], 6.0);
  // A range from 0 is refused: nothing changes, keys are ignored after it.
  curto(0);
  press(leditcode::delfrom, evcode::left);
  press(leditcode::del);
  EXPECT_EQ(st.n, 7);
  EXPECT_EQ(st.mode, leditmode::deleted);
  EXPECT_TRUE(handed().empty());
  type("5\n");
  EXPECT_EQ(st.lx, 0);
}

TEST_F(Leditwin, EditMovesPointsAndQueuesMld) {
  open(10);
  const Leditstate& st = leditstate();
  // EDIT at point 0 makes point 1 current.
  press(leditcode::edit);
  EXPECT_EQ(st.mode, leditmode::edit);
  EXPECT_EQ(st.cur, 1);
  EXPECT_EQ(st.editnode, 1);
  EXPECT_EQ(st.caretfield, leditcode::newx);
  type("1.5e");
  type("\n");  // refused: no exponent digit yet
  EXPECT_EQ(st.caretfield, leditcode::newx);
  type("\b\n-2\n");
  EXPECT_DOUBLE_EQ(xyedit.x[0], 1.5);
  EXPECT_DOUBLE_EQ(xyedit.y[0], -2.0);
  EXPECT_EQ(handed(), std::vector<std::string>{"MLD   2    1  1.50000E+00 -2.00000E+00"});
  EXPECT_EQ(st.cur, 2);
  EXPECT_EQ(st.editnode, 2);
  // Return twice without typing keeps point 2 where it was, and queues it.
  type("\n\n");
  EXPECT_EQ(handed(), std::vector<std::string>{"MLD   2    2  2.00000E+00  1.00000E+00"});
  EXPECT_EQ(st.cur, 3);
  // Backspace at column 1 changes nothing.
  type("\b");
  EXPECT_EQ(st.caretcol, 1);
  EXPECT_EQ(st.lx, 0);
}

// The window's edits change its own points only: the first edit since it
// was opened says that the 2D curve keeps its points, the later ones say
// nothing, and ended and opened again it says so again.
TEST_F(Leditwin, TheFirstEditSaysTheCurveKeepsItsPoints) {
  const std::string note = " The Line Editing window's edits change its own points only: 2D curve 2 keeps its points";
  auto edits = [&] {
    s.run("", [&] {
      press(leditcode::edit);
      type("1.5\n-2\n");
      type("\n\n");
    });
    // The interface's messages go to the text window and the journal (the
    // session's, which holds the runs before).
    std::size_t n = 0;
    for (std::size_t at = s.journal.find(note); at != std::string::npos; at = s.journal.find(note, at + 1)) ++n;
    return n;
  };
  open(10);
  EXPECT_EQ(edits(), 1u) << s.journal;
  EXPECT_EQ(edits(), 1u) << s.journal;
  // Ended and opened again.
  press(leditcode::end);
  ASSERT_FALSE(leditopen());
  open(10);
  EXPECT_EQ(edits(), 2u) << s.journal;
}

// The command reader takes the move's line from the main loop, and the
// journal keeps it as the reader read it.
TEST_F(Leditwin, TheMoveReachesTheJournal) {
  open(10);
  // The press and the keys as the main loop dispatches them to the window
  // under the pointer; an expose there draws it again.
  (void)enterwin(winsel(lineeditslot));
  hxint x = 0, y = 0;
  ASSERT_TRUE(leditplace(leditcode::edit, x, y));
  char line[linelen];
  hxint done = 0, len = 0;
  guievent(done, line, len, evcode::middle, 1, x, y);
  EXPECT_EQ(leditstate().mode, leditmode::edit);
  guievent(done, line, len, evcode::redraw, winsel(lineeditslot), 0, 0);
  for (char c : std::string("0.25\r3e2\r")) guievent(done, line, len, evcode::key, c, 0, 0);
  EXPECT_DOUBLE_EQ(xyedit.y[0], 300.0);
  std::string word;
  // With a command text window the reader asks the main loop for its lines.
  ASSERT_NE(winopen(700, 999, 500, 699, "Control Phase", 1), 0);
  s.run("", [&] {
    char w[8];
    ASSERT_EQ(readword(" command:", w), Status::ok);
    word.assign(w, 8);
    // The line is journalled once the reader goes on to the next one.
    skiptosemi();
    queueinput("next");
    ASSERT_EQ(readword(" command:", w), Status::ok);
  });
  EXPECT_EQ(word, "mld     ") << s.out;
  // The journal keeps the line as the reader squeezed it.
  EXPECT_NE(s.journal.find("mld 2 1 2.50000e-01 3.00000e+02\n"), std::string::npos) << s.journal;
}

TEST_F(Leditwin, InsertedPointsQueuedAsIld) {
  open(10);
  const Leditstate& st = leditstate();
  curto(5);
  press(leditcode::insert);
  EXPECT_EQ(st.mode, leditmode::insert);
  EXPECT_EQ(st.insafter, 5);
  EXPECT_EQ(st.insnode, 6);
  type("1\n2\n3\n\n");  // the second point's y empty: 0.0
  EXPECT_EQ(st.n, 12);
  EXPECT_EQ(xyedit.count(), 12);
  EXPECT_EQ(st.cur, 7);
  EXPECT_TRUE(handed().empty());  // queued together later
  press(leditcode::edit);
  EXPECT_EQ(handed(), (std::vector<std::string>{"ILD   2   5  LP  1.00000E+00  2.00000E+00",
                                                " 3.00000E+00  0.00000E+00;"}));
  EXPECT_EQ(st.mode, leditmode::edit);
  // Return in an empty "x :" fills 0.0; a DELETE while points wait for
  // their command writes them first and deletes nothing.
  press(leditcode::insert);
  type("\n7\n");
  EXPECT_EQ(st.n, 13);
  EXPECT_DOUBLE_EQ(xyedit.x[7], 0.0);
  EXPECT_DOUBLE_EQ(xyedit.y[7], 7.0);
  press(leditcode::delfrom, evcode::left);
  press(leditcode::delto, evcode::left);
  press(leditcode::del);
  EXPECT_EQ(st.n, 13);
  EXPECT_EQ(handed(), std::vector<std::string>{"ILD   2   7  LP  0.00000E+00  7.00000E+00;"});
  EXPECT_EQ(st.mode, leditmode::deleted);
  press(leditcode::del);
  EXPECT_EQ(handed(), std::vector<std::string>{"DLD   2    8    8"});
  EXPECT_EQ(st.n, 12);
}

// An empty curve: one cell, the insertion before point 1; INSERT pressed
// again writes the points inserted so far, and END writes the rest.
TEST_F(Leditwin, InsertIntoAnEmptyCurveThenEnd) {
  open(0);
  const Leditstate& st = leditstate();
  EXPECT_EQ(st.page, 1);
  press(leditcode::insert);
  type("1\n2\n");
  EXPECT_EQ(st.n, 1);
  EXPECT_EQ(st.cur, 1);
  press(leditcode::insert);
  EXPECT_EQ(handed(), std::vector<std::string>{"ILD   2   0  LP  1.00000E+00  2.00000E+00;"});
  EXPECT_EQ(st.insafter, 1);
  type("3\n4\n5\n6\n");
  EXPECT_EQ(xyedit.count(), 3);
  press(leditcode::end);
  EXPECT_FALSE(leditopen());
  EXPECT_EQ(st.mode, leditmode::none);  // closed with its state cleared
  EXPECT_EQ(handed(), (std::vector<std::string>{"ILD   2   1  LP  3.00000E+00  4.00000E+00",
                                                " 5.00000E+00  6.00000E+00;"}));
  // EDIT on an empty curve keeps the current point at 0.
  loadbuffer(0);
  ASSERT_EQ(vpselect(3), 1);
  press(leditcode::edit);
  EXPECT_EQ(st.cur, 0);
  type("1\n2\n");
  EXPECT_EQ(xyedit.count(), 0);
  EXPECT_TRUE(handed().empty());
}

TEST_F(Leditwin, StripDragsAndPages) {
  open(200);
  const Leditstate& st = leditstate();
  ASSERT_LT(st.page, 201);
  const hxint page = st.page;
  press(leditcode::right);  // a page on
  EXPECT_EQ(st.first, page);
  EXPECT_EQ(st.cur, page);
  press(leditcode::left);
  EXPECT_EQ(st.first, 0);
  EXPECT_EQ(st.cur, 0);
  press(leditcode::left);  // paging back from the first page does nothing
  EXPECT_EQ(st.cur, 0);
  // A left drag to the cell of point 7; a middle drag from 7 to 3.
  hxint x = 0, y = 0, x3 = 0, y3 = 0;
  ASSERT_TRUE(leditcellplace(7, x, y));
  ASSERT_TRUE(leditcellplace(3, x3, y3));
  xqueueevent(evcode::left, 0, x, y);
  lineditloop(evcode::left, 1, x, y);
  EXPECT_EQ(st.cur, 7);
  xqueueevent(evcode::motionx, 0, x3, y3);
  xqueueevent(evcode::middle, 0, x3, y3);
  lineditloop(evcode::middle, 1, x, y);
  EXPECT_EQ(st.cur, 3);
  EXPECT_EQ(st.zoomfrom, 3);
  EXPECT_EQ(st.zoomto, 7);
  // Segments 3 .. 7 unmarked again as the current point went back.
  EXPECT_EQ(xyedit.smark[3], 0);
  EXPECT_EQ(xyedit.smark[1], 1);
}

TEST_F(Leditwin, CurvesWindowOpensAndRedrawsAtItsSize) {
  static int drawn = 0;
  drawn = 0;
  const Crv2dgraph registered = crv2dgraph();
  setcrv2dgraph([] { ++drawn; });
  ASSERT_EQ(vpselect(4), 1);
  const hxint w = winsel(curves2dslot);
  ASSERT_NE(w, 0);
  const Crv2dwin& c = crv2dwinnow();
  EXPECT_DOUBLE_EQ(c.W, 300.0);
  EXPECT_DOUBLE_EQ(c.H, 300.0);
  // Pointer, keys and buttons do nothing; an expose draws the graph again.
  EXPECT_EQ(toolwinevent(curves2dslot, evcode::left, 1, 800, 200), -1);
  EXPECT_EQ(drawn, 0);
  EXPECT_DOUBLE_EQ(c.sx, 1.0);
  // The window enlarged, as its configure event records it.
  winset(w);
  xwinsetsize(600, 450);
  EXPECT_EQ(toolwinevent(w, evcode::redraw, 1, 0, 0), -1);
  EXPECT_EQ(drawn, 1);
  EXPECT_DOUBLE_EQ(c.W, 300.0);  // the picture's range is kept
  EXPECT_DOUBLE_EQ(c.sx, 0.5);
  EXPECT_DOUBLE_EQ(c.sy, 300.0 / 450.0);
  EXPECT_GT(vptab.vp[3].w, 500.0);  // the graph fills the larger window
  EXPECT_EQ(toolwinevent(w, evcode::closed, 0, 0, 0), -1);
  EXPECT_EQ(winsel(curves2dslot), 0);
  setcrv2dgraph(registered);
}

}  // namespace leditwintest
