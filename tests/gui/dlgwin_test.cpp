// The Dialogue window without a display: the band of buttons and the page
// of rows of its layout, the text under a pixel, the scrolling bounds and
// the command EXEC assembles.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/dlgstore.h"
#include "gui/dialogues/dlgwin.h"
#include "gui/dialogues/menudata.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/textwin.h"
#include "tests/support/datadir.h"
#include "tests/support/textwinfix.h"

namespace {

using namespace hx;

TEST(Dlgwin, ButtonsAndRowsOfTheLayout) {
  // 402 x 300 pixels, rows of 16, characters of 9: the band's top at 50.
  const Dlglayout g = dlglayout(402, 300, 16, 9, 3);
  EXPECT_EQ(g.bandtop, 50);
  EXPECT_EQ(g.rows, (300 - 50 - 2) / 16);
  struct Case {
    hxint x, y, band, button;
  } cases[] = {
      {41, 25, dlgband::buttons, dlgbutton::quit},      // the centre of QUIT, a tenth of the width
      {41 - 27, 25, dlgband::buttons, dlgbutton::quit},  // its left edge
      {41 - 28, 25, dlgband::buttons, dlgbutton::none},  // just outside
      {121, 25, dlgband::buttons, dlgbutton::exec},     // three tenths
      {321, 25, dlgband::buttons, dlgbutton::execquit}, // four fifths
      {321 + 49, 25, dlgband::buttons, dlgbutton::execquit},
      {121, 25 + 17, dlgband::buttons, dlgbutton::none},  // above the buttons, in the band
      {121, 8, dlgband::buttons, dlgbutton::none},        // below them
      {121, 51, dlgband::page, dlgbutton::none},
      {121, 299, dlgband::page, dlgbutton::none},
      {402, 25, dlgband::outside, dlgbutton::none},
      {-1, 100, dlgband::outside, dlgbutton::none},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dlghit(g, c.x, c.y), c.band) << c.x << " " << c.y;
    EXPECT_EQ(dlgbuttonat(g, c.x, c.y), c.button) << c.x << " " << c.y;
  }
}

TEST(Dlgwin, TextUnderAPixelOfThePage) {
  const Dlglayout g = dlglayout(402, 300, 16, 9, 3);
  struct Case {
    hxint top, x, y, line, col;
  } cases[] = {
      {0, 4, 299, 1, 1},     // the first row's top left
      {0, 12, 284, 1, 1},    // the first row's last pixel row, the first column's last pixel
      {0, 13, 283, 2, 2},    // the second row, the second column
      {3, 40, 283, 5, 5},    // scrolled by three rows
      {0, 0, 299, 1, 1},     // left of the first column: the first
      {0, 4, 51, g.rows, 1}, // the page's last row, not the band
  };
  for (const Case& c : cases) {
    hxint l = 0, col = 0;
    dlgposat(g, c.top, c.x, c.y, l, col);
    EXPECT_EQ(l, c.line) << c.x << " " << c.y;
    EXPECT_EQ(col, c.col) << c.x << " " << c.y;
  }
}

TEST(Dlgwin, CommandOfTheTypedLines) {
  dlgstorereset();
  dlgwinreset();
  ASSERT_TRUE(dlgaddline("TITLE text"));
  dlgfield(true);
  // No lines typed: the name alone, in lower case.
  EXPECT_EQ(dlgcommand(), "title");
  for (const char* t : {"  first words ", "", "   ", "second"}) {
    for (const char* c = t; *c != 0; ++c) dlgkey(static_cast<unsigned char>(*c));
    dlgkey(13);
  }
  for (const char* c = " on the input line "; *c != 0; ++c) dlgkey(static_cast<unsigned char>(*c));
  EXPECT_EQ(dlgcommand(), "title first words second on the input line");
  // Nothing shown before the first line: a page of one row scrolls on to
  // the input line (the sixth line) and no further, and back to the first.
  dlgscroll(-100);
  EXPECT_EQ(dlgtop(), 5);
  dlgscroll(-1);
  EXPECT_EQ(dlgtop(), 5);
  dlgscroll(2);
  EXPECT_EQ(dlgtop(), 3);
  dlgscroll(100);
  EXPECT_EQ(dlgtop(), 0);
  dlgstorereset();
  EXPECT_EQ(dlgcommand(), "");
  dlgwinreset();
}

TEST(Dlgwin, F7TypesTheCoordinatesIntoAnOpenDialogue) {
  const hxtest::Datadir data({{"box.data2", "BLOCK indices coords\n"}});
  struct Case {
    bool open;
    hxint key;
    const char* dialogue;
    const char* typed;
  } cases[] = {
      // The x and z boxes chosen: their coordinates, blanks squeezed.
      {true, 0x2000, "1.2500000E+00 -3.0000000E+00", ""},
      {true, 0x8000, "1.2500000E+00 -3.0000000E+00", ""},
      // No dialogue: typed into the command text window after a blank.
      {false, 0x2000, "", " 1.2500000E+00 -3.0000000E+00"},
  };
  for (const Case& c : cases) {
    hxtest::Textwinfix f;
    dlgstorereset();
    data.use();
    (void)postevent(3);
    guidrain();
    if (c.open) {
      hxint redraw = 1, notfound = -1;
      dlgopencmd("block", 3, 0, 99, 0, 99, redraw, notfound);
      ASSERT_EQ(notfound, 0);
    }
    double x = 1.25, y = 2.0, z = -3.0;
    (void)pickcoordshow(x, y, z, 1, 0);
    (void)pickcoordshow(x, y, z, 2, 0);
    // A drag's place shown after the pick: the keys type the picked point.
    double px = 9.0, py = 9.0, pz = 9.0;
    (void)pickcoordshow(px, py, pz, 1, 0);
    setpanelopt(87, true);
    setpanelopt(89, true);
    char line[linelen];
    hxint done = 0, n = 0;
    guievent(done, line, n, c.key, 1, 0, 0);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(dlgeditbuf(), c.dialogue) << c.key;
    EXPECT_EQ(textwintyping(), c.typed) << c.key;
  }
  dlgstorereset();
}

}  // namespace

namespace dlgrepeattest {

using namespace hx;

TEST(Dlgrepeat, StepsWhileHeld) {
  // A press: one step; held over three waits: four; never past the most.
  const std::pair<int, hx::hxint> table[] = {{0, 1}, {3, 4}};
  for (const auto& [holds, steps] : table) {
    int left = holds, done = 0;
    EXPECT_EQ(dlgrepeat([&] { ++done; }, [&] { return left-- > 0; }, 1000), steps);
    EXPECT_EQ(done, steps);
  }
  int done = 0;
  EXPECT_EQ(dlgrepeat([&] { ++done; }, [] { return true; }, 0), dlgrepeatmax);
  EXPECT_EQ(done, dlgrepeatmax);
}

}  // namespace dlgrepeattest
