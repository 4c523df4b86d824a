// The list editor panels without a server: each builder's grid (cells by
// grid row and column, the first active), its controls recorded in the
// table's words (none for a control the panel lacks), the scroll bar's
// owner, and an Insert click carried from the dispatcher to the in-memory
// list of the tools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/tools/toolwins.h"
#include "gui/widgets/wevent.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/widgets/wledit.h"
#include "gui/widgets/wlist.h"
#include "gui/widgets/wlistevent.h"
#include "gui/widgets/wscroll.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xevents.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

struct Wledit : ::testing::Test {
  hxtest::Session s;
  void SetUp() override {
    witemsreset();
    wgbtnmargins(4, 3);
    wnew(wkind::box);  // the dialogue's own box, current before the panel
  }
  void TearDown() override { witemsreset(); }
};

TEST_F(Wledit, GridsAndControls) {
  using Builder = hxint (*)(hxint, hxint, hxint, hxint, hxint, hxint, hxint);
  struct Case {
    Builder b;
    hxint cols, rows, cellwidth, celllen;
    bool insert, digits, spotweld;
  };
  for (const Case& c : {Case{wleditfull, 3, 8, 13, 18, true, true, false}, Case{wleditbasic, 2, 8, 14, 58, true, false, false},
                        Case{wleditdelete, 1, 10, 13, 18, false, false, false},
                        Case{wleditnodes, 1, 8, 14, 58, true, false, true}}) {
    const hxint first = c.b(4, 1, c.cols, c.rows, 4, c.cellwidth, c.celllen);
    const hxint t = wlisttable(first);
    ASSERT_NE(t, 0);
    const hxint box = wword(t, wtword::box);
    EXPECT_EQ(t, box + 12);
    EXPECT_NE(wword(box, 2) & wstate::tablebox, 0);
    EXPECT_EQ(wword(first, wfword::active), 1);
    EXPECT_EQ(wword(t, wtword::visible), c.rows);
    hxint cells = 0, cell = first;
    for (hxint r = 1; r <= c.rows; ++r)
      for (hxint col = 1; col <= c.cols; ++col) {
        EXPECT_EQ(wcellrow(cell), r);
        EXPECT_EQ(wcellcolumn(cell), col);
        EXPECT_EQ(wlistcell(first, col, r), cell);
        EXPECT_EQ(wword(cell, wfword::labellen), col == 1 ? 4 : 0);
        ++cells;
        cell = wword(cell, 0);
      }
    EXPECT_EQ(cells, c.cols * c.rows);
    // Rows from the top: the first row's cells stand highest.
    EXPECT_GT(wword(wlistcell(first, 1, 1), 4), wword(wlistcell(first, 1, c.rows), 4));
    EXPECT_EQ(wword(t, wtword::insert) != 0, c.insert);
    EXPECT_EQ(wword(t, wtword::after) != 0, c.insert);
    EXPECT_EQ(wword(t, wtword::digits) != 0, c.digits);
    EXPECT_EQ(wword(t, wtword::spotweld) != 0, c.spotweld);
    EXPECT_NE(wword(t, wtword::remove), 0);
    EXPECT_EQ(wword(wword(t, wtword::scrollbar), wsbword::owner), t);
    EXPECT_NE(wword(t, wtword::clear), 0);
    // The number fields: "from" and "to" linked, the others alone.
    EXPECT_EQ(wword(wword(t, wtword::from), wfword::link), wword(wword(t, wtword::to), wfword::link));
    if (c.insert) {
      EXPECT_EQ(wword(wword(t, wtword::after), wfword::link), -1);
    }
  }
}

TEST_F(Wledit, AnInsertClickReachesTheSupplier) {
  const hxint first = wleditbasic(4, 1, 1, 4, 4, 14, 58);
  const hxint t = wlisttable(first), box = wword(t, wtword::box);
  memlistreset(1);
  for (const char* text : {"a", "b"}) {
    hxint at = memlistrows() + 1, n = 1;
    memlistcell(at, nullptr, n, wlistop::insert);
    std::string t(text);
    n = static_cast<hxint>(t.size());
    memlistcell(at, t.data(), n, wlistop::store);
  }
  wlistinit(first, memlistcell);
  EXPECT_EQ(std::string(wfieldchars(first)), "a");
  EXPECT_EQ(wword(t, wtword::rows), 2);
  // A click on Insert: the dispatcher leaves event 2, the table inserts a
  // row after the focused cell's row.
  hxint x = 0, y = 0, owner = 0, item = 0, flags = 0;
  wgetxy(wword(t, wtword::insert), x, y);
  xqueueevent(evcode::left, 0, x + 2, y + 2);
  wevent(box, evcode::left, 1, x + 2, y + 2, 0, 0, owner, item, flags);
  EXPECT_EQ(flags, weflag::click + weflag::table);
  EXPECT_EQ(owner, first);
  wlistevent(owner, memlistcell);
  EXPECT_EQ(memlistrows(), 3);
  EXPECT_EQ(memlisttext(1), "a");
  EXPECT_EQ(memlisttext(2), "");
  EXPECT_EQ(memlisttext(3), "b");
  EXPECT_EQ(wword(t, wtword::rows), 3);
  EXPECT_EQ(memlistcurrent(), 2);  // the new row, told to the supplier
}

}  // namespace
