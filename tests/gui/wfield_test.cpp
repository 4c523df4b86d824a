// Text field editing without a server: the visible part following the
// cursor, inserts cut at the maximum, deletes at both ends, the selection
// moved or cleared by edits, keys of an active field only, the numeric
// filter of the list tools by a table of typed texts, hit tests, a click
// and a drag that selects and offers the text, pasted text with its
// control characters made blanks.
#include <gtest/gtest.h>

#include <string>

#include "gui/tools/toolwins.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/widgets/wtrack.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xevents.h"
#include "gui/x11/xselect.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using namespace wfword;

struct Wfield : ::testing::Test {
  hxtest::Session s;
  hxint f = 0;
  void SetUp() override {
    witemsreset();
    toolwinsreset();
    wnew(wkind::box);
    f = wnew(wkind::field);
  }
  void TearDown() override {
    witemsreset();
    toolwinsreset();
  }
  // A field of w columns with fixed metrics: characters 8 x 12, at (100, 50).
  void make(std::string_view label, hxint cols, std::string_view text, hxint max) {
    wsetfield(f, label, 1, cols, text, max);
    wsetword(f, cw, 8);
    wsetword(f, ch, 12);
    wsetpos(f, 100, 50);
  }
  std::string text() const { return std::string(wfieldchars(f)); }
  void key(hxint c) {
    hxint flags = 0;
    wfieldevent(evcode::key, c, 0, 0, f, flags, 0, 0);
  }
  void type(std::string_view t) {
    for (const char c : t) key(c);
  }
};

TEST_F(Wfield, TheVisiblePartFollowsTheCursor) {
  make("", 10, "", 40);
  wfieldset(f, "abcdefghijklmnopqrstuvwxy", 0);
  EXPECT_EQ(wword(f, first), 17);
  EXPECT_EQ(wword(f, cursor), 26);  // in the last visible column
  wsetword(f, active, 1);
  // Left with the cursor in column 1: the view moves one column with it.
  wcursormove(f, 0, 5);
  wsetword(f, first, 5);
  wcursormove(f, -1, 0);
  EXPECT_EQ(wword(f, cursor), 4);
  EXPECT_EQ(wword(f, first), 4);
  // Past the last visible column: the cursor stands in the last one.
  wcursormove(f, 0, 20);
  EXPECT_EQ(wword(f, first), 11);
  wcursormove(f, 100, 0);  // clamped to the end
  EXPECT_EQ(wword(f, cursor), 26);
  // Backspace at the start and Delete at the end change nothing.
  wcursormove(f, 0, 1);
  wfieldbackspace(f, 3);
  wcursormove(f, 0, 26);
  wfielddelete(f, 3);
  EXPECT_EQ(text(), "abcdefghijklmnopqrstuvwxy");
  // Ctrl-U empties the field; keys, cursor keys and Return do nothing in a
  // field without the focus.
  key(21);
  EXPECT_EQ(text(), "");
  EXPECT_EQ(wword(f, cursor), 1);
  wsetword(f, active, 0);
  type("xy");
  hxint flags = 0;
  wfieldevent(evcode::key, 13, 0, 0, f, flags, 0, 0);
  EXPECT_EQ(flags, 0);
  EXPECT_EQ(text(), "");
}

TEST_F(Wfield, EditsKeepTheMaximumAndTheSelection) {
  make("", 8, "abcdef", 8);
  wsetword(f, active, 1);
  wcursormove(f, 0, 3);
  wsetword(f, selstart, 4);
  wsetword(f, selend, 5);
  wfieldinsert(f, "XYZ");  // room for two only
  EXPECT_EQ(text(), "abXYcdef");
  EXPECT_EQ(wword(f, cursor), 5);
  EXPECT_EQ(wword(f, selstart), 6);  // after the cursor: moved along
  EXPECT_EQ(wword(f, selend), 7);
  type("q");  // full: nothing
  EXPECT_EQ(text(), "abXYcdef");
  wfielddelete(f, 1);  // the selection lies after what went: moved back
  EXPECT_EQ(text(), "abXYdef");
  EXPECT_EQ(wword(f, selstart), 5);
  wfielddelete(f, 5);  // overlaps it: cleared
  EXPECT_EQ(text(), "abXY");
  EXPECT_EQ(wword(f, selstart), 0);
  wsetword(f, selstart, 1);
  wsetword(f, selend, 2);
  key(8);  // the selection ends before the new cursor: kept
  EXPECT_EQ(text(), "abX");
  EXPECT_EQ(wword(f, selstart), 1);
  wfieldbackspace(f, 2);
  EXPECT_EQ(text(), "a");
  EXPECT_EQ(wword(f, selstart), 0);
  EXPECT_EQ(wword(f, cursor), 2);
  EXPECT_EQ(wpooltext(wword(f, buffer) + 1, 1), " ");  // a blank after the text
}

TEST_F(Wfield, TheNumericFilterOfTheListTools) {
  struct Case {
    hxint tool;
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {0, "a+-.e", "a+-.e"},         // no tool open: everything
      {listtool::points, "1.5e3", "1.5e3"},
      {listtool::points, "1.5.2", "1.52"},  // a second '.' refused
      {listtool::points, "e1", "1"},        // 'e' first refused
      {listtool::points, "+-1", "+1"},      // a sign after a sign refused
      {listtool::points, "2E5e", "2E5"},    // 'E' is an exponent letter; a second one refused
      {listtool::points, "2d3", "2d3"},
      {listtool::points, "-.5", "-.5"},
      {listtool::points, "5.e2", "5.e2"},
      {listtool::points, "x", ""},
      {listtool::spotwelds, "12.5-3", "1253"},  // integers only
      {listtool::edges, "7e", "7"},
  };
  for (const Case& c : cases) {
    toolwinsreset();
    if (c.tool != 0) setlisttoolwin(c.tool, 5);
    make("", 20, "", 20);
    wfieldset(f, "", 0);
    wsetword(f, active, 1);
    type(c.typed);
    EXPECT_EQ(text(), c.kept) << c.typed << " with tool " << c.tool;
  }
  // An insert stops at its first refused character.
  toolwinsreset();
  setlisttoolwin(listtool::points, 5);
  wfieldset(f, "", 0);
  wfieldinsert(f, "12x34");
  EXPECT_EQ(text(), "12");
  // The label's last character stands before the first position.
  toolwinsreset();
  make("N=", 20, "", 20);
  setlisttoolwin(listtool::points, 5);
  wfieldset(f, "", 0);
  wfieldinsert(f, ".5");
  EXPECT_EQ(text(), "");  // '.' after '=' is refused
}

TEST_F(Wfield, ClicksAndDragsSelect) {
  // Label "Ab" (2 characters), margins 0: the text starts at 100 + 16 + 2.
  make("Ab", 10, "0123456789abc", 20);
  wsetword(f, first, 1);
  const hxint tx = 118;
  EXPECT_EQ(wfieldhit(f, 90, 55), 0);
  EXPECT_EQ(wfieldhit(f, 104, 55), -1);  // on the label
  EXPECT_EQ(wfieldhit(f, tx + 2 * 8 + 3, 55), 3);
  EXPECT_EQ(wfieldcolumn(f, tx - 5), 1);
  EXPECT_EQ(wfieldcolumn(f, tx + 11 * 8), -2);  // right of the view while the text goes on
  // A click on the label activates the field without moving the cursor.
  const hxint before = wword(f, cursor);
  hxint flags = 0;
  wfieldevent(evcode::left, 1, 104, 55, f, flags, 0, 0);
  EXPECT_EQ(flags, wfflag::activated);
  EXPECT_EQ(wword(f, cursor), before);
  // Outside: the focus goes.
  wfieldevent(evcode::left, 1, 10, 10, f, flags, 0, 0);
  EXPECT_EQ(flags, wfflag::left);
  EXPECT_EQ(wword(f, active), 0);
  // A drag from column 3 to column 7 selects five positions and offers them.
  wtrackreset();
  xqueueevent(evcode::motionx, 0, tx + 4 * 8 + 1, 55);
  xqueueevent(evcode::motionx, 0, tx + 6 * 8 + 1, 55);
  xqueueevent(evcode::left, 0, tx + 6 * 8 + 1, 55);
  wfieldevent(evcode::left, 1, tx + 2 * 8 + 1, 55, f, flags, 0, 0);
  EXPECT_EQ(flags, wfflag::activated | wfflag::selected);
  EXPECT_EQ(wword(f, selstart), 3);
  EXPECT_EQ(wword(f, selend), 7);
  EXPECT_EQ(wword(f, cursor), 3);
  char buf[20];
  hxint len = 0;
  EXPECT_EQ(xselgetline(buf, len = 19), -1);
  EXPECT_EQ(std::string(buf, static_cast<std::size_t>(len)), "23456");
  EXPECT_EQ(xpeekevent(), 0);
}

TEST_F(Wfield, PastedTextHasNoControlCharacters) {
  make("", 20, "ab", 20);
  wsetword(f, active, 1);
  const std::string pasted = "\n1\t2\r\nnext line";
  xselput(pasted.data(), static_cast<hxint>(pasted.size()));
  hxint flags = 0;
  wfieldevent(evcode::seltext, 0, 0, 0, f, flags, 0, 0);
  EXPECT_EQ(text(), "ab 1 2 ");  // the first line only, without its line feed
  // The middle button asks for the primary selection.
  wfieldevent(evcode::middle, 1, 0, 0, f, flags, 0, 0);
  EXPECT_EQ(flags, wfflag::paste);
}

}  // namespace
