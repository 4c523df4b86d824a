// Widget event dispatch without a server: presses followed to their
// release over queued events (a disabled button, exclusive groups, a press
// dragged out and back), Return and Tab moving the focus within a link
// group, a middle click pasting into the active field, a table's cells
// and controls leaving their events in the table's words.
#include <gtest/gtest.h>

#include "gui/widgets/wdraw.h"
#include "gui/widgets/wevent.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/widgets/wlist.h"
#include "gui/widgets/wtrack.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xevents.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

struct Wevent : ::testing::Test {
  hxtest::Session s;
  hxint owner = 0, item = 0, flags = 0;
  void SetUp() override {
    witemsreset();
    wtrackreset();
    wgbtnmargins(4, 3);  // without a font: faces 12 x 10 pixels
  }
  void TearDown() override { witemsreset(); }
  hxint panel(hxint w = 400, hxint h = 300) {
    const hxint b = wnew(wkind::box);
    wsetsize(b, w, h);
    return b;
  }
  hxint button(hxint x, hxint y) {
    const hxint b = wnew(wkind::button);
    wsetlabel(b, "", 0);
    wsetpos(b, x, y);
    return b;
  }
  void click(hxint p, hxint x, hxint y, hxint code = evcode::left) {
    xqueueevent(code, 0, x, y);
    wevent(p, code, 1, x, y, 0, 0, owner, item, flags);
  }
  hxint field(hxint x, hxint y, hxint cols) {
    const hxint f = wnew(wkind::field);
    wsetfield(f, "", 0, cols, "", 20);
    wsetword(f, wfword::cw, 8);
    wsetword(f, wfword::ch, 12);
    wsetpos(f, x, y);
    return f;
  }
  void key(hxint p, hxint k) { wevent(p, evcode::key, k, 0, 0, 0, 0, owner, item, flags); }
};

TEST_F(Wevent, ButtonsFollowTheirPress) {
  const hxint p = panel();
  const hxint plain = button(10, 10), off = button(50, 10), a = button(100, 10), b = button(150, 10);
  wlinkgroup(a, b);
  wseton(p, a, true);
  wdisable(p, off, true);
  // A disabled button is hit, its release swallowed, nothing reported.
  click(p, 52, 12);
  EXPECT_EQ(flags, 0);
  EXPECT_EQ(owner, 0);
  EXPECT_EQ(xpeekevent(), 0);
  // A plain click; a press dragged out and released there gives nothing;
  // dragged back in, a click again.
  click(p, 12, 12);
  EXPECT_EQ(flags, weflag::click);
  EXPECT_EQ(item, plain);
  EXPECT_EQ(owner, p);
  EXPECT_EQ(wison(plain), 0);
  xqueueevent(evcode::motionx, 0, 40, 12);
  click(p, 12, 12);
  EXPECT_EQ(flags, 0);
  xqueueevent(evcode::motionx, 0, 40, 12);
  xqueueevent(evcode::motionx, 0, 14, 12);
  click(p, 12, 12);
  EXPECT_EQ(flags, weflag::click);
  // The group: the button that is on gives nothing, the other turns on and
  // the first off.
  click(p, 102, 12);
  EXPECT_EQ(flags, 0);
  click(p, 152, 12);
  EXPECT_EQ(flags, weflag::toggleon);
  EXPECT_EQ(wison(b), -1);
  EXPECT_EQ(wison(a), 0);
  // A lone toggle turns on and off.
  const hxint lone = button(200, 10);
  wlinkgroup(lone, lone);
  click(p, 202, 12);
  EXPECT_EQ(flags, weflag::toggleon);
  click(p, 202, 12);
  EXPECT_EQ(flags, weflag::toggleoff);
  // A check box.
  const hxint cb = wnew(wkind::checkbox);
  wsetpos(cb, 10, 100);
  click(p, 15, 105);
  EXPECT_EQ(flags, weflag::cbon);
  EXPECT_EQ(wison(cb), -1);
  xqueueevent(evcode::motiony, 0, 15, 200);
  click(p, 15, 105);
  EXPECT_EQ(flags, 0);  // released outside: as before
  EXPECT_EQ(wison(cb), -1);
  EXPECT_EQ(whit(p, 5, 5), -1);
  EXPECT_EQ(whit(p, 500, 5), 0);
}

TEST_F(Wevent, TheFocusMovesWithinALinkGroup) {
  const hxint p = panel();
  const hxint f1 = field(10, 10, 5), f2 = field(10, 50, 5), lone = field(10, 90, 5);
  wlinkfields(lone, lone);
  const hxint p2 = panel();
  wattach(p, p2);
  const hxint f3 = field(10, 130, 5);
  wsetpos(p2, 0, 0);
  // A click takes the focus.
  xqueueevent(evcode::left, 0, 20, 15);
  wevent(p, evcode::left, 1, 20, 15, 0, 0, owner, item, flags);
  EXPECT_EQ(flags, weflag::focus);
  EXPECT_EQ(item, f1);
  // Return passes it on in the default group, across boxes and round.
  key(p, 13);
  EXPECT_EQ(flags, weflag::entered);
  EXPECT_EQ(wword(f2, wfword::active), 1);
  EXPECT_EQ(wword(f1, wfword::active), 0);
  wdisable(p, f3, true);  // passed over
  key(p, 9);
  EXPECT_EQ(flags, weflag::entered);
  EXPECT_EQ(wword(f1, wfword::active), 1);
  // A field of no group keeps the focus on Return.
  wfocus(f1, false);
  wfocus(lone, true);
  key(p, 13);
  EXPECT_EQ(flags, weflag::entered);
  EXPECT_EQ(wword(lone, wfword::active), 1);
  // A middle click on another field asks for the paste into the active one.
  wevent(p, evcode::middle, 1, 20, 55, 0, 0, owner, item, flags);
  EXPECT_EQ(flags, weflag::paste);
  EXPECT_EQ(item, lone);
}

TEST_F(Wevent, TableCellsAndControls) {
  // A box framing a table of 2 visible rows of 2 cells, and an Insert button.
  const hxint box = panel();
  const hxint t = wnew(wkind::table);
  ASSERT_EQ(t, box + 12);
  wsetword(box, 2, wword(box, 2) | wstate::tablebox);
  wsetword(t, wtword::visible, 2);
  wsetword(t, wtword::columns, 2);
  wsetword(t, wtword::box, box);
  wsetword(t, wtword::first, 1);
  wsetword(t, wtword::rows, 5);
  hxint cell[2][2];
  for (hxint r = 1; r <= 2; ++r)
    for (hxint c = 1; c <= 2; ++c) {
      const hxint f = field(10 + 60 * c, 200 - 30 * r, 5);
      wsetword(f, 2, wword(f, 2) | (c << 8) | (r << 16));
      wsetword(f, wfword::table, t);
      cell[r - 1][c - 1] = f;
    }
  wsetword(t, wtword::firstcell, cell[0][0]);
  const hxint ins = button(10, 10);
  wsetword(t, wtword::insert, ins);
  click(box, 12, 12);
  EXPECT_EQ(flags, weflag::click + weflag::table);
  EXPECT_EQ(owner, cell[0][0]);
  EXPECT_EQ(wword(t, wtword::event), 2);
  EXPECT_EQ(wword(t, wtword::detail1), -1);
  EXPECT_EQ(wlistinsmode(cell[0][0]), -1);
  // Down from row 1 moves the focus; down in the last row asks to scroll.
  wfocus(cell[0][1], true);
  wevent(box, evcode::down, 1, 0, 0, 0, 0, owner, item, flags);
  EXPECT_EQ(wword(cell[1][1], wfword::active), 1);
  EXPECT_EQ(wword(t, wtword::event), 64);
  EXPECT_EQ(wword(t, wtword::current), 2);
  wevent(box, evcode::down, 1, 0, 0, 0, 0, owner, item, flags);
  EXPECT_EQ(wword(t, wtword::event), 128);
  EXPECT_EQ(wword(t, wtword::detail1), 1);
  EXPECT_EQ(wword(t, wtword::detail2), 0);
  // Up onto a disabled cell moves; down onto one does nothing.
  wdisable(box, cell[0][1], true);
  wevent(box, evcode::up, 1, 0, 0, 0, 0, owner, item, flags);
  EXPECT_EQ(wword(cell[0][1], wfword::active), 1);
  wfocus(cell[0][1], false);
  wdisable(box, cell[1][0], true);
  wfocus(cell[0][0], true);
  wsetword(t, wtword::event, 0);
  wevent(box, evcode::down, 1, 0, 0, 0, 0, owner, item, flags);
  EXPECT_EQ(flags, 0);
  EXPECT_EQ(wword(t, wtword::event), 0);
  EXPECT_EQ(wword(cell[0][0], wfword::active), 1);
  // Return in a cell: event 32 with its column and row.
  key(box, 13);
  EXPECT_EQ(flags, weflag::table + weflag::entered);
  EXPECT_EQ(wword(t, wtword::event), 32);
  EXPECT_EQ(wword(t, wtword::detail1), 1);
  EXPECT_EQ(wword(t, wtword::detail2), 1);
  // Page down: the visible rows.
  wevent(box, evcode::pagedown, 1, 0, 0, 0, 0, owner, item, flags);
  EXPECT_EQ(wword(t, wtword::detail1), 2);
}

}  // namespace
