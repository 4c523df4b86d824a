// The "History Table" window's rows and cursor without a display: the
// columns of a row, the selected row kept within the table, the column
// within the six, paging, and the columns back home when the window closes.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/histview.h"
#include "input/cmdline.h"
#include "part/histtable.h"
#include "part/idxsel.h"
#include "part/precstore.h"
#include "input/message.h"
#include "tests/support/partfixture.h"
#include "tests/support/textwinfix.h"

namespace {

using namespace hx;

TEST(Histview, RowsAndCursor) {
  hxtest::emptystore();
  clearhistreset();
  hxtest::setpartlists({1, 5, 9, 13}, {1, 3}, {1, 11, 21});
  clearidxsel();
  histclosed();
  precregion(Regform::none);  // the part's own number
  for (hxint k = 0; k < 5; ++k) hxtest::recordbox(4, 7, {1, 1, 1, 2 + k, 2, 2});
  precdescribe(Histmode::asked);
  ASSERT_EQ(histtable.nrows, 5);
  // The columns at their places: state, number, word, description, region.
  const std::string t = histrowtext(2);
  EXPECT_EQ(t.substr(histcolstart(1), 6), "active");
  EXPECT_EQ(t.substr(histcolstart(2), 1), "3");
  EXPECT_EQ(t.substr(histcolstart(3), 2), "de");
  EXPECT_EQ(t.substr(histcolstart(5)), "region  1 1 1 3 2 2");
  EXPECT_EQ(histrowtext(0), "");
  EXPECT_EQ(histrowtext(6), "");
  struct Case {
    hxint pos, col;
  } cols[] = {{0, 1}, {12, 1}, {histcolstart(2), 2}, {histcolstart(6) - 1, 5}, {histcolstart(6) + 50, 6}};
  for (const Case& c : cols) EXPECT_EQ(histcolat(c.pos), c.col) << c.pos;
  // The row moves within the table; the column within the six.
  struct Move {
    hxint step, mode, row;
  } moves[] = {{1, 0, 2}, {2, 0, 4}, {2, 0, 4}, {-5, 0, 4}, {1, 1, 1}, {-1, 0, 1}, {5, 1, 5}, {6, 1, 5}};
  for (const Move& m : moves) {
    histrow(m.step, m.mode);
    EXPECT_EQ(histselrow(), m.row) << m.step << " " << m.mode;
  }
  histcol(3);
  EXPECT_EQ(histselcol(), 4);
  histcol(9);
  EXPECT_EQ(histselcol(), 6);
  histcol(-9);
  EXPECT_EQ(histselcol(), 1);
  // Without a window a page is one row; never before the first row.
  histpage(2);
  EXPECT_EQ(histselrow(), 3);
  histpage(5);
  EXPECT_EQ(histselrow(), 1);
  histpage(-9);
  EXPECT_EQ(histselrow(), 5);
  // Closing puts the columns back to their start and keeps the rows.
  histcol(2);
  sethistcursor(5, 3, 4);
  histclosed();
  EXPECT_EQ(histselrow(), 5);
  EXPECT_EQ(histwin.firstrow, 4);
  EXPECT_EQ(histselcol(), 1);
  EXPECT_EQ(histwin.firstcol, 1);
  EXPECT_FALSE(histwin.open);
  hxtest::emptystore();
}

// The table at its capacity says so in the command text window, even with
// no row left out; a row fewer says nothing.
TEST(Histview, LimitWarning) {
  struct Case {
    hxint rows;
    bool said;
  } cases[] = {{histmaxrows - 1, false}, {histmaxrows, true}};
  for (const Case& c : cases) {
    hxtest::Textwinfix fix(5, 70);
    const bool said = histlimit(c.rows);
    std::string out;
    for (hxint p = 0; p < textring.charpos; ++p) out += ringchar(p);
    EXPECT_EQ(said, c.said) << c.rows;
    EXPECT_EQ(out.find(" Warning : Number of commands reached the maximum of 10000:") != std::string::npos, c.said)
        << out;
    EXPECT_EQ(out.find("           displayed on the thistory window.") != std::string::npos, c.said) << out;
  }
}

}  // namespace
