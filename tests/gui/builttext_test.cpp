// Command text built by interface actions, handed over by the main loop:
// lines in order with the prompt between them, silent lines kept out of
// the transcript, long lines in pieces, empty lines skipped, option codes
// applied, and an append past the room refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runmode.h"
#include "gui/dialogues/menudata.h"
#include "gui/tools/compsel.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/linepiece.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winslots.h"
#include "input/message.h"
#include "tests/support/textwinfix.h"

namespace {

using namespace hx;

struct Btfresh : hxtest::Textwinfix {
  Btfresh() : Textwinfix(10, 97) {
    setguiresume(resume::poll);
    textwinprompt(" block>");
  }
};

// The lines of the transcript, the open one last.
std::vector<std::string> btlines() {
  std::vector<std::string> out;
  for (hxint k = 0; k <= textring.linecount; ++k) {
    std::string s;
    const hxint end = k == textring.linecount ? textring.charpos : ringlinestart(k + 1);
    for (hxint p = ringlinestart(k); p < end; ++p) s += ringchar(p);
    out.push_back(s);
  }
  return out;
}

// The main loop's hand-overs until it has no built text left.
std::vector<std::string> bthandovers() {
  std::vector<std::string> out;
  for (int guard = 0; guard < 100 && guiresume() == resume::built; ++guard) {
    char line[linelen];
    hxint done = 0, n = 0;
    guiloop(done, line, n, 1, " block>");
    if (done == 1) out.emplace_back(line, static_cast<std::size_t>(n));
  }
  return out;
}

TEST(Builttext, LinesInOrderWithThePromptBetween) {
  Btfresh f;
  ASSERT_TRUE(cmdappend("rx 30 ;", true, true, false));
  ASSERT_TRUE(cmdappend("zf", false, false, false));
  ASSERT_TRUE(cmdappend(" 2", false, true, false));
  EXPECT_EQ(guiresume(), resume::built);
  EXPECT_EQ(bthandovers(), (std::vector<std::string>{"rx 30 ;", "zf 2"}));
  EXPECT_EQ(btlines(), (std::vector<std::string>{" block>rx 30 ;", " block>zf 2", " block>"}));
  EXPECT_EQ(guiresume(), resume::poll);
}

TEST(Builttext, SilentAndEmptyLinesAndPieces) {
  std::string words;
  for (int i = 0; words.size() < 300; ++i) words += "w" + std::to_string(i % 10) + " ";
  words.resize(300);
  Btfresh f;
  ASSERT_TRUE(cmdappend("purge", true, true, true));
  ASSERT_TRUE(cmdappend("", false, true, false));  // an empty line is skipped
  ASSERT_TRUE(cmdappend(words, false, true, false));
  const std::size_t first = linepiece(words);
  EXPECT_EQ(bthandovers(), (std::vector<std::string>{"purge", words.substr(0, first), words.substr(first)}));
  const std::vector<std::string> shown = btlines();
  for (const std::string& l : shown) EXPECT_EQ(l.find("purge"), std::string::npos) << l;
  ASSERT_EQ(shown.size(), 2u);  // the long line echoed whole after the prompt, the next prompt
  EXPECT_EQ(shown[0], " block>" + words);
  EXPECT_EQ(shown[1], " block>");
}

TEST(Builttext, ASilentLineThatPrintedHasThePromptWrittenAgain) {
  for (const bool prints : {false, true}) {
    Btfresh f;
    ASSERT_TRUE(cmdappend("purge", true, true, true));
    char line[linelen];
    hxint done = 0, n = 0;
    guiloop(done, line, n, 1, " block>");
    ASSERT_EQ(done, 1);
    EXPECT_EQ(std::string(line, static_cast<std::size_t>(n)), "purge");
    if (prints) putmsgtext(" 3 nodes purged");
    for (int guard = 0; guard < 10 && guiresume() == resume::built; ++guard) guiloop(done, line, n, 1, " block>");
    const std::vector<std::string> want =
        prints ? std::vector<std::string>{" block>", " 3 nodes purged", " block>"} : std::vector<std::string>{" block>"};
    EXPECT_EQ(btlines(), want) << prints;
  }
}

TEST(Builttext, OptionCodesSetTheViewTargets) {
  Btfresh f;
  ASSERT_TRUE(cmdappend("\x01" "01disp", true, true, true));
  ASSERT_TRUE(cmdappend("\x01" "13poor", false, true, true));
  std::vector<std::string> got;
  std::vector<std::pair<hxint, hxint>> targets;
  for (int guard = 0; guard < 10 && guiresume() == resume::built; ++guard) {
    char line[linelen];
    hxint done = 0, n = 0;
    guiloop(done, line, n, 1, " block>");
    if (done != 1) continue;
    got.emplace_back(line, static_cast<std::size_t>(n));
    hxint c = 0, p = 0;
    builtviewtarget(c, p);
    targets.emplace_back(c, p);
  }
  EXPECT_EQ(got, (std::vector<std::string>{"   disp", "   poor"}));
  // A saved view asked for (3) cannot be restored: the physical target is off.
  EXPECT_EQ(targets, (std::vector<std::pair<hxint, hxint>>{{0, 1}, {1, 0}}));
}

TEST(Builttext, AnAppendPastTheRoomIsRefused) {
  Btfresh f;
  ASSERT_TRUE(cmdappend(std::string(builtmax - 1, 'a'), true, true, false));  // exactly full
  EXPECT_FALSE(cmdappend("b", false, false, false));
  EXPECT_FALSE(cmdappend("", false, true, true));  // no room for the silent mark and the line end
  const std::vector<std::string> got = bthandovers();
  std::string joined;
  for (const std::string& s : got) joined += s;
  EXPECT_EQ(joined, std::string(builtmax - 1, 'a'));  // the text kept whole, nothing added
  ASSERT_TRUE(cmdappend("zf", true, true, false));   // a reset makes room again
  EXPECT_EQ(bthandovers(), std::vector<std::string>{"zf"});
}

// The hand-overs of the built text with the view targets each left.
struct Handover {
  std::string line;
  hxint comp, phys;
  bool operator==(const Handover&) const = default;
};
std::vector<Handover> bttargets() {
  std::vector<Handover> out;
  for (int guard = 0; guard < 10 && guiresume() == resume::built; ++guard) {
    char line[linelen];
    hxint done = 0, n = 0;
    guiloop(done, line, n, 1, " block>");
    if (done != 1) continue;
    hxint c = 0, p = 0;
    builtviewtarget(c, p);
    out.push_back({std::string(line, static_cast<std::size_t>(n)), c, p});
  }
  return out;
}

TEST(Builttext, TheRedrawLineOfTheChosenPicture) {
  struct Case {
    hxint phase;
    bool fast;
    hxint picture, comp, phys;
    const char* line;  // "" nothing appended
    hxint tcomp, tphys;  // the view targets after it (-1 left)
  } cases[] = {
      {ifcode::part, false, 7, 1, 0, "   poor", 1, 0},
      {ifcode::part, false, 8, 0, 1, "   disp", 0, 1},
      {ifcode::part, false, 9, 1, 1, "   tvv", 1, 1},
      {ifcode::part, true, 7, 0, 0, "   zzzz", 0, 0},
      {ifcode::part, true, 8, 1, 0, "   zzz", 1, 0},
      {ifcode::part, true, 9, 0, 1, "   zzz", 0, 1},
      {ifcode::part, false, 7, 2, -1, "   poor", -1, -1},  // neither 0 nor 1: both left
      {ifcode::merge, false, 8, 1, 1, "   disp", -1, 1},    // no computational picture
      {ifcode::part, false, 0, 1, 1, "", -1, -1},           // no picture chosen
  };
  for (const Case& c : cases) {
    Btfresh f;
    menudatareset();
    (void)postevent(c.phase);
    guidrain();
    if (c.fast) setpanelopt(10, true);
    if (c.picture != 0) setpanelopt(c.picture, true);
    setguiresume(resume::poll);
    cmdredraw(c.comp, c.phys);
    const std::vector<Handover> want =
        *c.line == '\0' ? std::vector<Handover>{} : std::vector<Handover>{{c.line, c.tcomp, c.tphys}};
    EXPECT_EQ(bttargets(), want) << c.phase << " " << c.fast << " " << c.picture << " " << c.comp << c.phys;
    // Silent: nothing of it in the transcript.
    if (*c.line != '\0') {
      for (const std::string& l : btlines()) EXPECT_EQ(l.find(c.line + 3), std::string::npos) << l;
    }
  }
  menudatareset();
}

TEST(Builttext, TheProgressionOfTheScalesAppended) {
  Btfresh f;
  compselreset(5, 1, 3);
  compselline(0, 4);
  compselspan(0, 1);
  compselspan(0, 2);
  ASSERT_TRUE(cmdappend("pb", true, false, false));
  cmdappendreg(false, true, false);
  compselreset(12, 2, 2);
  compselline(0, 10);
  compselspan(0, 10);
  compselspan(0, 11);
  cmdappendreg(false, false, true);
  ASSERT_TRUE(cmdappend(" 2", false, true, false));
  EXPECT_EQ(bthandovers(), (std::vector<std::string>{"pb 1 3 0 -4 ; -1; ; ", " -10 12 ; ; ;  2"}));
  // The second line silent: only the first in the transcript.
  EXPECT_EQ(btlines(), (std::vector<std::string>{" block>pb 1 3 0 -4 ; -1; ; ", " block>"}));
  compselreset(1, 1, 1);
}

TEST(Builttext, ViewCodesOfTheTargets) {
  struct Case {
    hxint comp, phys, choice;
    bool compgrey;
    const char* token;
  } cases[] = {
      {1, 0, 0, false, "\x01" "10"},
      {-1, 1, 0, false, "\x01" " 1"},
      {0, 2, 0, false, "\x01" "0 "},     // above 1: left
      {0, -3, 0, false, "\x01" "04"},    // picture window 3
      {0, -8, 0, false, "\x01" "09"},
      {0, -9, 0, false, "\x01" "0 "},    // no such window
      {0, 0, 4, false, "\x01" "10"},     // the panel's "Comp"
      {0, 0, 5, false, "\x01" "01"},     // "Phys"
      {0, 0, 6, false, "\x01" "11"},     // "Both"
      {0, 0, 0, false, "\x01" "  "},     // no choice
      {1, 1, 6, true, " "},              // no computational picture
      {0, 0, 6, true, " "},
      {1, -2, 0, true, "\x01" "03"},
  };
  for (const Case& c : cases) {
    menudatareset();
    if (c.choice != 0) setpanelopt(c.choice, true);
    EXPECT_EQ(viewtoken(c.comp, c.phys, c.compgrey), c.token) << c.comp << " " << c.phys << " " << c.choice;
  }
  menudatareset();
}

}  // namespace
