// The text of recorded part commands rebuilt as command text, and the
// Dialogue window opened on it from a click on a transcript line.
#include <gtest/gtest.h>

#include <bit>
#include <algorithm>
#include <memory>
#include <string>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "gui/dialogues/dlgstore.h"
#include "gui/dialogues/dlgwin.h"
#include "gui/dialogues/histrebuild.h"
#include "gui/dialogues/menudata.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/ifwords.h"
#include "gui/windows/textwin.h"
#include "input/cmdline.h"
#include "part/idxsel.h"
#include "part/precstore.h"
#include "part/progression.h"
#include "tests/support/datadir.h"
#include "tests/support/partfixture.h"
#include "tests/support/textwinfix.h"

namespace {

using namespace hx;

struct Rebuild : ::testing::Test {
  void SetUp() override {
    hxtest::emptystore();
    clearhistreset();
    hxtest::setpartlists({1, 5, 9, 13}, {1, 3}, {1, 11, 21});
    clearidxsel();
    histrebuildreset();
    precregion(Regform::none);  // command 1, the part's own
  }
  void TearDown() override { hxtest::emptystore(); }
};

TEST_F(Rebuild, TextOfRecordedCommands) {
  // 2: "de" on a box; 3: "b" with two freedoms given; 4: "lin" on a
  // progression; 5: a deactivated "de"; 6: "res" along j.
  hxtest::recordbox(4, 7, {1, 1, 1, 2, 2, 2});
  hxtest::recordbox(3, 15, {1, 1, 1, 4, 2, 3}, {{13, 1}, {7, 1}, {8, 0}, {9, 3}, {10, 3}, {11, 3}, {12, 3}});
  hxtest::setprogressions({{{1, -3, 4}, {1, 2}, {-3}}});
  for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
  precregion(Regform::progression);
  precadd(hxtest::list(11), 7);
  hxtest::recordbox(4, 7, {2, 1, 1, 3, 2, 3});
  wasetreal(wa::command, partrecords.last[3] + 7, -5.0);
  hxtest::recordbox(12, 10, {1, 1, 1, 1, 2, 1}, {{9, 1}, {8, 2}});
  wasetint(wa::command, partrecords.last[11] + 6, std::bit_cast<std::int64_t>(0.5));
  struct Case {
    hxint seq, err, state;
    const char* text;
  } cases[] = {
      {1, 1, 9, ""},  // the part's own number: no command
      {2, 0, 0, "de 1 1 1 2 2 2"},
      {3, 0, 0, "b 1 1 1 4 2 3 dx 1 dy 0 ;"},
      {4, 0, 0, "lini 1 -3 4 ; 1 2 ; -3 ;"},
      {5, 0, 1, "de 2 1 1 3 2 3"},
      {6, 0, 0, "res 1 1 1 1 2 1 j 0.5"},
      {7, 1, 9, ""},  // past the counter
  };
  for (const Case& c : cases) {
    histrebuildreset();
    hxint state = 9, err = -1;
    rebuildcmd(c.seq, state, err);
    EXPECT_EQ(err, c.err) << c.seq;
    EXPECT_EQ(state, c.state) << c.seq;
    EXPECT_EQ(histline(), c.text) << c.seq;
  }
  // A command whose region record is missing is not rebuilt, and never
  // with the region of the command after it.
  {
    const hxint q = precregionpos(2);
    ASSERT_NE(q, 0);
    wasetint(wa::histtable, q + Regw::number, 3);
    histrebuildreset();
    hxint state = 9, err = -1;
    rebuildcmd(2, state, err);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(histline(), "");
    wasetint(wa::histtable, q + Regw::number, 2);
  }
  // Commands up to the preview's last count as inactive.
  part::partrecords.previewseq = 3;
  hxint state = 9, err = -1;
  rebuildcmd(3, state, err);
  EXPECT_EQ(state, -1);
  rebuildcmd(5, state, err);
  EXPECT_EQ(state, 1);
}

TEST_F(Rebuild, ClickAfterTheWordOfAHistoryLineOpensTheDialogue) {
  const hxtest::Datadir data({{"box.data2", "DE region\nB region\n"}});
  hxtest::recordbox(4, 7, {1, 1, 1, 2, 2, 2});
  hxtest::recordbox(3, 15, {1, 1, 1, 4, 2, 3}, {{13, 1}, {7, 1}, {8, 0}, {9, 3}, {10, 3}, {11, 3}, {12, 3}});
  struct Case {
    const char* line;
    bool opened;
    const char* command;
  } cases[] = {
      {"active      2 de", true, "de 1 1 1 2 2 2"},
      {"deactivated 3 b", true, "b 1 1 1 4 2 3 dx 1 dy 0 ;"},
      {"active      7 de", false, ""},  // no such command: the bell, nothing opened
  };
  for (const Case& c : cases) {
    hxtest::Textwinfix f(5, 60);
    data.use();
    dlgstorereset();
    dlgwinreset();
    (void)postevent(3);
    guidrain();
    textwinputv(c.line, 1, 1);
    const hxint p = ringlinestart(textring.linecount - 1) + 14;  // after the word
    histtoggle(p);
    EXPECT_EQ(dlgisopen(), c.opened) << c.line;
    EXPECT_EQ(dlgcommand(), c.command) << c.line;
    EXPECT_EQ(textwintyping(), "") << c.line;
  }
  dlgstorereset();
}

// A received text served as the selection reader serves it: 1 and a whole
// line (its line end not counted), -1 and what fits or the last piece
// without a line end, 0 when nothing is left.
Dlglinesource source(const std::string& text) {
  auto at = std::make_shared<std::size_t>(0);
  return [text, at](char* buf, hxint cap, hxint& len) {
    len = 0;
    if (*at >= text.size()) return 0;
    const std::size_t end = text.find('\n', *at);
    const std::size_t stop = end == std::string::npos ? text.size() : end;
    const std::size_t n = std::min<std::size_t>(stop - *at, static_cast<std::size_t>(cap));
    std::copy(text.begin() + static_cast<std::ptrdiff_t>(*at), text.begin() + static_cast<std::ptrdiff_t>(*at + n), buf);
    len = static_cast<hxint>(n);
    *at += n;
    if (*at == end) {
      ++*at;
      return 1;
    }
    return -1;
  };
}

TEST(Seldialog, LinesJoinedIntoTheDialogue) {
  const hxtest::Datadir data({{"box.data1", "SD name\nFD region\nDE region\n"}});
  struct Case {
    std::string text;
    hxint status;
    const char* line;  // the history line ("" when untouched)
  } cases[] = {
      {"sd 3 face 1 1 1 2 2 2\n\n", 0, "sd (none) 3 face 1 1 1 2 2 2  "},
      {"fd 1 1 1 2 2 2 3 1.0 c force\nde 1 1 1 2 2 2\n", 0, "fd 1 1 1 2 2 2 3 1.0  de 1 1 1 2 2 2 "},  // the "c" made a blank
      {"fd 1 1 1 2 2 2 c\n", 0, "fd 1 1 1 2 2 2  "},
      {"de curs 1", 0, "de curs 1 "},  // a word beginning with "c" is no comment
      {"sd wing 3\n", 0, "sd wing 3 "},
      {"sd 3x\n", 0, "sd 3x "},
      {"nosuch 1\n", 1, "nosuch 1 "},  // no description: nothing opened
      {std::string(10001, 'x'), 7, ""},  // past the history line: untouched
  };
  for (const Case& c : cases) {
    guiloopreset();  // the control phase
    data.use();
    dlgstorereset();
    histrebuildreset();
    hxint status = 7;
    seldialog(source(c.text), status);
    EXPECT_EQ(status, c.status) << c.text.substr(0, 20);
    EXPECT_EQ(histline(), c.line) << c.text.substr(0, 20);
    EXPECT_EQ(dlgisopen(), c.status == 0) << c.text.substr(0, 20);
  }
  dlgstorereset();
}

}  // namespace
