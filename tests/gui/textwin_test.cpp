// The command text window and the main loop without a display: rows of the
// transcript, typing and editing, the typed range handed over in pieces,
// erasing and prompting again, progress counts, pasted lines, F3 by phase,
// and the slot table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runmode.h"
#include "gui/tools/compsel.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifwords.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/linepiece.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xselect.h"
#include "input/message.h"
#include "tests/support/textwinfix.h"

namespace {

using namespace hx;

constexpr hxint mainwin = hxtest::textwinnum;

struct Twfresh : hxtest::Textwinfix {
  using Textwinfix::Textwinfix;
};

std::string twopenline() {
  std::string s;
  for (hxint p = ringopenstart(); p < textring.charpos; ++p) s += ringchar(p);
  return s;
}

std::string twrowtext(const Textrow& r) {
  std::string s;
  const hxint a = ringlinestart(r.line) + r.from;
  for (hxint c = 0; c < r.count; ++c) s += ringchar(a + c);
  return s;
}

void twtype(std::string_view text) {
  for (char c : text) (void)textwinkey(static_cast<unsigned char>(c));
}

std::vector<std::string> twhanded() {
  std::vector<std::string> out;
  char line[linelen];
  for (hxint n = 1;;) {
    typedline(line, n);
    if (n == 0) return out;
    out.emplace_back(line, static_cast<std::size_t>(n));
  }
}

TEST(Textwin, RowsOfALine) {
  struct Case {
    hxint n, cap1, cap2, rows;
  } cases[] = {{0, 20, 21, 1}, {20, 20, 21, 1}, {21, 20, 21, 2}, {41, 20, 21, 2}, {42, 20, 21, 3}, {62, 20, 21, 3}};
  for (const Case& c : cases) EXPECT_EQ(textrowsof(c.n, c.cap1, c.cap2), c.rows) << c.n;
  Twfresh f;
  EXPECT_EQ(textrowcap(textwingeom(), true), 20);
  EXPECT_EQ(textrowcap(textwingeom(), false), 21);
}

TEST(Textwin, LongLinesWrapAndTheNewestRowsShow) {
  Twfresh f(3);
  ringappend(std::string(20, 'a') + std::string(21, 'b') + "c");  // three rows
  ringnewline();
  textwinprompt(" control>");
  std::vector<Textrow> rows = textvisible(textwingeom());
  ASSERT_EQ(rows.size(), 3u);  // the first row of the long line has scrolled out
  EXPECT_EQ(twrowtext(rows[0]), std::string(21, 'b'));
  EXPECT_FALSE(rows[0].first);
  EXPECT_EQ(twrowtext(rows[1]), "c");
  EXPECT_EQ(twrowtext(rows[2]), " control>");
  EXPECT_TRUE(rows[2].first);
  // Fewer lines than rows start at the top.
  Twfresh g(5);
  textwinprompt("");
  rows = textvisible(textwingeom());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(twrowtext(rows[0]), "HEXMAKER>");
}

TEST(Textwin, TypingEditingAndReturn) {
  Twfresh f;
  textwinprompt(" control>");
  EXPECT_EQ(textwinkey(8), 0);  // Backspace at the prompt: the prompt stays
  EXPECT_EQ(twopenline(), " control>");
  twtype("ab");
  EXPECT_EQ(textwinkey(8), 0);
  twtype("cd");
  EXPECT_EQ(twopenline(), " control>acd");
  EXPECT_EQ(textwinkey(21), 0);  // Control-U: the typed text goes
  EXPECT_EQ(twopenline(), " control>");
  twtype("pwd");
  EXPECT_EQ(textwinkey(13), 1);
  EXPECT_EQ(twhanded(), std::vector<std::string>{"pwd"});
  EXPECT_EQ(twopenline(), "");  // the main loop writes the next prompt
  textwinprompt("");
  EXPECT_EQ(twopenline(), " control>");  // a blank prompt gives the stored one
  EXPECT_EQ(textwinkey(13), 0);  // nothing typed: a new line with the prompt
  EXPECT_EQ(twopenline(), " control>");
  EXPECT_EQ(textring.linecount, 2);
  twtype("x");
  EXPECT_EQ(textwinkey(27), 1);  // Escape is typed, then Return
  EXPECT_EQ(twhanded(), std::vector<std::string>{"x\x1b"});
}

TEST(Textwin, ErasingAndPromptingAgain) {
  Twfresh f;
  textwinsetln(" part>");
  twtype("abc");
  EXPECT_EQ(textwinerase(2), 2);
  EXPECT_EQ(twopenline(), " part>a");
  twtype("bcdef");
  EXPECT_EQ(textwinerase(10), 6);  // never into the prompt
  EXPECT_EQ(twopenline(), " part>");
  EXPECT_EQ(textwinerase(0), 0);  // at the prompt: the bell, nothing erased
  twtype(std::string(30, 'x'));   // wraps onto a second row
  EXPECT_EQ(textwinerase(0), 30);
  EXPECT_EQ(twopenline(), " part>");
  twtype("typed");
  textwinreprompt(" merge>");  // the typed text goes, the prompt is stored
  EXPECT_EQ(twopenline(), " merge>");
  EXPECT_EQ(textwinstored(), " merge>");
  EXPECT_EQ(ringprompt(textring.linecount), 7);
  EXPECT_EQ(textwinerase(0), 0);
  textwinreprompt(" ");  // blank: the stored prompt
  EXPECT_EQ(twopenline(), " merge>");
  EXPECT_EQ(textring.linecount, 0);
  textwinnl();
  textwinsetln(" ");  // a blank prompt after a line end: the stored one
  EXPECT_EQ(twopenline(), " merge>");
  EXPECT_EQ(textring.linecount, 1);
}

TEST(Textwin, ProgressCountsInFiveCells) {
  struct Case {
    std::vector<hxint> calls;
    std::string open;   // the open line afterwards
    hxint closed;       // lines closed
    std::string last;   // the last closed line
  } cases[] = {
      {{0}, ".....", 0, ""},
      {{0, 12}, "   12", 0, ""},
      {{0, 12, 345}, "  345", 0, ""},
      {{0, 12, -4}, "   -4", 0, ""},
      {{0, 123456}, "*****", 0, ""},
      {{0, 99999, 7}, "    7", 0, ""},
      {{0, 12, -1}, "", 1, "   12 "},
      {{0, -2}, "", 1, "..... "},
  };
  for (const Case& c : cases) {
    Twfresh f;
    for (hxint n : c.calls) showprogress(n);
    EXPECT_EQ(twopenline(), c.open) << c.calls.back();
    EXPECT_EQ(textring.linecount, c.closed) << c.calls.back();
    if (c.closed > 0) {
      std::string s;
      for (hxint p = ringlinestart(c.closed - 1); p < ringopenstart(); ++p) s += ringchar(p);
      EXPECT_EQ(s, c.last);
    }
  }
  // With the interface off nothing is written or printed.
  Twfresh f;
  setguiflag(0);
  showprogress(0);
  showprogress(12);
  EXPECT_EQ(textring.charpos, 0);
}

TEST(Textwin, TheReviewPaneScrollsBackByRows) {
  Twfresh f(4, 20);  // a pane of three rows and the input row
  for (int i = 1; i <= 5; ++i) {
    ringappend("line" + std::to_string(i));
    ringnewline();
  }
  ringappend(std::string(30, 'w'));  // a line of two rows
  ringnewline();
  textwinprompt(" block>");
  struct Case {
    hxint offset;
    std::vector<std::string> rows;
    bool oldest;
  } cases[] = {
      {0, {"line5", std::string(20, 'w'), std::string(10, 'w')}, false},
      {1, {"line4", "line5", std::string(20, 'w')}, false},
      {2, {"line3", "line4", "line5"}, false},
      {5, {"line1", "line2"}, true},
      {9, {}, true},
  };
  for (const Case& c : cases) {
    bool oldest = false;
    std::vector<std::string> got;
    for (const Textrow& r : textreview(textwingeom(), c.offset, oldest)) got.push_back(twrowtext(r));
    EXPECT_EQ(got, c.rows) << c.offset;
    EXPECT_EQ(oldest, c.oldest) << c.offset;
  }
}

TEST(Textwin, OutputBringsTheReviewLayoutAndReturnTheNormalOne) {
  Twfresh f(4, 20);
  textwinprompt(" block>");
  EXPECT_EQ(textwinlayout(), 0);
  textwinlines(1);  // back from the normal layout: the review layout at offset 0
  EXPECT_EQ(textwinlayout(), 1);
  EXPECT_EQ(textwinoffset(), 0);
  textwinlines(3);
  textwinpages(1);  // a page is the pane's three rows
  EXPECT_EQ(textwinoffset(), 6);
  textwinlines(-10);
  EXPECT_EQ(textwinoffset(), 0);  // never below 0
  EXPECT_EQ(textwinoutput(), 0);  // output in the review layout: offset 0 again
  EXPECT_EQ(textwinkey(13), -1);  // Return with nothing typed: the normal layout
  EXPECT_EQ(textwinlayout(), 0);
  EXPECT_EQ(textwinoutput(), -2);
  EXPECT_EQ(textwinlayout(), 1);
  twtype("ab");
  EXPECT_EQ(textwinkey(13), 1);  // typed text is handed over in either layout
  EXPECT_EQ(twhanded(), std::vector<std::string>{"ab"});
}

TEST(Textwin, HitRegionsOfTheArea) {
  Twfresh f(4, 20);
  // Text rows 0..59 high, the text 230 wide from x 0; the strip from x 232.
  const Textgeom& g = textwingeom();
  const hxint strip = g.left + g.width + 2 + 1;
  EXPECT_EQ(textwinregion(50, 30), twregion::rows);
  EXPECT_EQ(textwinregion(strip + 5, 30), twregion::button);
  EXPECT_EQ(textwinregion(50, g.bottom + g.height + 5), twregion::outside);
  EXPECT_EQ(textwinbutton(1, strip + 5, 30), -2);  // the review button
  EXPECT_EQ(textwinregion(50, g.top - 2), twregion::pane);
  EXPECT_EQ(textwinregion(50, g.bottom + 2), twregion::input);
  EXPECT_EQ(textwinregion(strip + 2, g.top - 2), twregion::back);
  EXPECT_EQ(textwinregion(strip + 3 * g.charw - 2, g.top - 2), twregion::forward);
  EXPECT_EQ(textwinregion(strip + 5, g.bottom + 2), twregion::bar);
  EXPECT_EQ(textwinbutton(2, strip + 2, g.top - 2), 0);  // a row back
  EXPECT_EQ(textwinoffset(), 1);
  EXPECT_EQ(textwinbutton(2, 50, g.bottom + 2), 1);  // on the input row: paste
  EXPECT_EQ(textwinbutton(4, 50, 30), -1);           // button 3: the normal layout
  EXPECT_EQ(textwinlayout(), 0);
}

TEST(Textwin, SelectedTextWithoutPrompts) {
  Twfresh f(6, 40);
  textwinprompt(" block>");
  twtype("sf 1 2");
  ASSERT_EQ(textwinkey(13), 1);  // line 0: " block>sf 1 2"
  ringappend(" a message");
  ringnewline();                 // line 1
  textwinprompt(" block>");
  twtype("endpart");            // line 2, open
  const hxint l0 = ringlinestart(0), l1 = ringlinestart(1), l2 = ringlinestart(2);
  struct Case {
    hxint a, b;
    const char* text;
  } cases[] = {
      {l0 + 7, l0 + 8, "sf"},                               // within a line
      {l0 + 2, l0 + 12, "sf 1 2"},                          // never inside the prompt
      {l0 + 10, l1 + 2, "1 2\n a "},                        // across a line end
      {l1 + 4, l0 + 9, " 1 2\n a me"},                      // the ends in either order
      {l0 + 7, l2 + 9, "sf 1 2\n a message\nend"},          // the next prompt left out
  };
  for (const Case& c : cases) EXPECT_EQ(seltextof(c.a, c.b), c.text) << c.a << " " << c.b;
  // The character under a pixel: rows from the top, two cells in on a first
  // row; past a line's end its last character.
  const Textgeom& g = textwingeom();
  EXPECT_EQ(textwinposat(2 * g.charw + 7 * g.charw + 1, g.top - 1), l0 + 7);
  EXPECT_EQ(textwinposat(1000, g.top - g.lineh - 1), l1 + 9);
  EXPECT_EQ(textwinposat(0, 0), l2);  // below the rows: the nearest row, its start
}

TEST(Textwin, ButtonTwoOnTranscriptLines) {
  Twfresh f(6, 40);
  compselreset(3, 2, 2);
  ringappend("r 2 1 1 3 2 1");
  ringnewline();  // line 0
  ringappend("active 4 sf 1 1 1");
  ringnewline();  // line 1
  textwinprompt(" block>");
  twtype("x");  // line 2, open
  const Textgeom& g = textwingeom();
  const hxint row0 = g.top - 1, row1 = g.top - g.lineh - 1, row2 = g.top - 2 * g.lineh - 1;
  const hxint word = 2 * g.charw + 2 * g.charw + 1, after = 2 * g.charw + 9 * g.charw + 1;
  EXPECT_EQ(textwinbutton(2, word, row1), 2);  // an older line: acted on
  EXPECT_EQ(textwinbutton(2, word, row2), 1);  // the current line: paste
  hxint col = 0, line = 0;
  EXPECT_EQ(textwinlineat(textwinposat(word, row1), col, line), "active 4 sf 1 1 1");
  EXPECT_EQ(col, 2);
  EXPECT_EQ(line, 1);
  EXPECT_EQ(textwinlineat(textwinposat(word, row0), col, line), "r 2 1 1 3 2 1");
  EXPECT_EQ(line, 0);
  // On the word: "decmd" and the number typed, not entered; after it:
  // nothing typed.
  histtoggle(textwinposat(word, row1));
  EXPECT_EQ(twopenline(), " block>xdecmd 4 ");
  histtoggle(textwinposat(after, row1));
  EXPECT_EQ(twopenline(), " block>xdecmd 4 ");
  // A region line marks the computational window's selection.
  histtoggle(textwinposat(word, row0));
  EXPECT_EQ(compsel.span[0][2], 1);
  EXPECT_EQ(compsel.span[0][1], 0);
  EXPECT_EQ(compsel.span[1][1], 1);
  EXPECT_EQ(compsel.line[2][1], 1);
  compselreset(1, 1, 1);
}

TEST(Textwin, ThumbOffsetsByBlock) {
  struct Case {
    hxint block, y, offset;
  } cases[] = {{0, 0, 0}, {0, 49, 24}, {0, 99, 49}, {0, 200, 49}, {2, 0, 100}, {2, 50, 125}, {1, -5, 50}};
  for (const Case& c : cases) EXPECT_EQ(thumboffset(c.block, c.y, 0, 99), c.offset) << c.block << " " << c.y;
}

TEST(Textwin, NothingWithoutTheMainWindow) {
  Twfresh f;
  hxint one = 1;
  winslotset(one, 0);
  textwinprompt(" control>");
  twtype("abc");
  EXPECT_EQ(textwinkey(13), 0);
  EXPECT_EQ(textring.charpos, 0);
  EXPECT_TRUE(twhanded().empty());
}

TEST(Textwin, TypedLinesGoInPiecesCutAfterABlank) {
  std::string words;
  for (int i = 0; words.size() < 300; ++i) words += "word" + std::to_string(i % 10) + " ";
  words.resize(300);
  struct Case {
    std::string text;
    std::vector<std::size_t> pieces;
  } cases[] = {
      {std::string(300, 'z'), {256, 44}},
      {words, {linepiece(words), 300 - linepiece(words)}},
      {std::string(256, 'y'), {256}},
  };
  for (const Case& c : cases) {
    Twfresh f;
    textwinprompt(" control>");
    twtype(c.text);
    ASSERT_EQ(textwinkey(13), 1);
    const std::vector<std::string> got = twhanded();
    ASSERT_EQ(got.size(), c.pieces.size()) << c.text;
    std::string joined;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].size(), c.pieces[i]) << i;
      EXPECT_LE(got[i].size(), piecemax);
      joined += got[i];
    }
    EXPECT_EQ(joined, c.text);  // nothing lost, nothing twice
  }
  EXPECT_EQ(words[linepiece(words) - 1], ' ');  // the cut is after a blank
}

TEST(Guiloop, ThreePastedLinesAreThreeHandOvers) {
  Twfresh f;
  textwinprompt(" control>");
  const std::string text = "title one\n\ntitle \x07two\ntitle three\n";
  xselput(text.data(), static_cast<hxint>(text.size()));
  char line[linelen];
  hxint done = 0, n = 0;
  guievent(done, line, n, 7, mainwin, 0, 0);  // the selection text arrived
  ASSERT_EQ(done, 1);
  EXPECT_EQ(std::string(line, static_cast<std::size_t>(n)), "title one");
  EXPECT_EQ(guiresume(), resume::pasted);
  std::vector<std::string> more;
  for (int call = 0; call < 2; ++call) {
    guiloop(done, line, n, 1, " control>");
    ASSERT_EQ(done, 1) << call;
    more.emplace_back(line, static_cast<std::size_t>(n));
  }
  // The empty line gave a line with the prompt alone; a control character
  // pasted is a blank.
  EXPECT_EQ(more, (std::vector<std::string>{"title  two", "title three"}));
}

TEST(Guiloop, F3HandsOverHistoryInThePartPhaseOnly) {
  struct Case {
    hxint phase;
    bool history;
  } cases[] = {{2, false}, {3, true}, {4, false}};
  for (const Case& c : cases) {
    Twfresh f;
    (void)postevent(c.phase);
    guidrain();
    EXPECT_EQ(guiphasecode(), c.phase);
    char line[linelen];
    hxint done = 0, n = 0;
    guievent(done, line, n, 512, 1, 0, 0);
    EXPECT_EQ(done, c.history ? 1 : 0) << c.phase;
    if (c.history) {
      EXPECT_EQ(std::string(line, static_cast<std::size_t>(n)), "history");
      EXPECT_EQ(guiresume(), resume::restore);
    }
  }
}

TEST(Winslots, SlotsAndDynamicSlots) {
  Twfresh f;
  EXPECT_EQ(winsel(1), mainwin);
  EXPECT_EQ(winsel(9), 0);
  hxint nine = 9;
  winslotset(nine, 7);
  EXPECT_EQ(winsel(9), 7);
  EXPECT_EQ(winslotof(7), 9);
  EXPECT_EQ(iswinslot(7), -1);
  EXPECT_EQ(winslotof(0), -1);
  // Twelve dynamic slots; a thirteenth window has none.
  for (hxint k = 0; k < 12; ++k) {
    hxint s = 0;
    winslotset(s, 100 + k);
    EXPECT_EQ(s, 21 + k);
  }
  hxint s = 0;
  winslotset(s, 200);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(winsel(0), 200);
  EXPECT_EQ(winslotof(200), -1);
  winslotswap(8, 9);
  EXPECT_EQ(winsel(8), 7);
  EXPECT_EQ(winsel(9), 0);
  setguiflag(0);
  EXPECT_EQ(winsel(-8), 0);  // the interface off: no window
}

TEST(Winslots, AWindowWithNoDynamicSlotIsNotKept) {
  Twfresh f;
  for (hxint k = 0; k < 12; ++k) {
    hxint s = 0;
    winslotset(s, 100 + k);
  }
  EXPECT_EQ(winopen(10, 109, 10, 109, "Tool", 0), 0);  // the thirteenth tool window
  EXPECT_EQ(winsel(0), 0);                             // nothing kept in entry 0
  const hxint w = winopen(10, 109, 10, 109, "Help", 3);
  EXPECT_GT(w, 0);
  EXPECT_EQ(winsel(3), w);
  winclose(w);
  EXPECT_EQ(winsel(3), 0);
}

TEST(Winslots, ExposesOncePerWindowInSlotOrder) {
  Twfresh f;
  hxint nine = 9, three = 3;
  winslotset(nine, 7);
  winslotset(three, 5);
  for (hxint w : {7, 7, 5, 42}) {  // 42 is in no slot: dropped
    hxint v = w;
    winexposemark(v);
  }
  EXPECT_EQ(nextexpose(), 5);
  EXPECT_EQ(nextexpose(), 7);
  EXPECT_EQ(nextexpose(), 0);
  hxint v = 7;
  winexposemark(v);
  EXPECT_EQ(takeexpose(3), 0);
  EXPECT_EQ(takeexpose(9), 7);
  EXPECT_EQ(takeexpose(9), 0);
}

}  // namespace
