// The text of recorded part commands rebuilt as command text, and the
// Dialogue window opened on it from a click on a transcript line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cstdio>
#include <fstream>
#include <string>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "gui/dlgstore.h"
#include "gui/dlgwin.h"
#include "gui/guiloop.h"
#include "gui/histrebuild.h"
#include "gui/ifqueue.h"
#include "gui/ifwords.h"
#include "gui/menudata.h"
#include "gui/textwin.h"
#include "input/cmdline.h"
#include "part/idxsel.h"
#include "part/precstore.h"
#include "part/progression.h"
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
  part::progtab.n[0] = 3;
  part::progtab.n[1] = 2;
  part::progtab.n[2] = 1;
  const hxint lists[3][3] = {{1, -3, 4}, {1, 2, 0}, {-3, 0, 0}};
  for (int d = 0; d < 3; ++d)
    for (int e = 0; e < 3; ++e) part::progtab.list[d][e] = lists[d][e];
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
  // Commands up to the preview's last count as inactive.
  part::partrecords.previewseq = 3;
  hxint state = 9, err = -1;
  rebuildcmd(3, state, err);
  EXPECT_EQ(state, -1);
  rebuildcmd(5, state, err);
  EXPECT_EQ(state, 1);
}

TEST_F(Rebuild, ClickAfterTheWordOfAHistoryLineOpensTheDialogue) {
  char dir[] = "/tmp/hxrebuildXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/box.data2";
  {
    std::ofstream f(path);
    f << "DE region\nB region\n";
  }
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
    menudatareset();
    setmenudata(std::string(dir) + "/", "menu.data1");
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
  std::remove(path.c_str());
  rmdir(dir);
  menudatareset();
  dlgstorereset();
}

}  // namespace
