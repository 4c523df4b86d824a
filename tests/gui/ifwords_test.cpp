// The interface words of the command text window ("dial", "help", "sh"),
// the help lookup in a menu file and the display names a terminal is
// started on.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "gui/dialogues/menudata.h"
#include "gui/windows/ifwords.h"
#include "gui/x11/xdisplay.h"

namespace {

using namespace hx;

TEST(Ifwords, WordsOfATypedLine) {
  struct Case {
    const char* line;
    int word;
    const char* name;
    const char* rest;
    const char* shell;
  } cases[] = {
      {"dial", 1, "", "", ""},                     // nothing for the reader
      {"dial   ", 1, "", "", ""},
      {"dial block abc", 1, "BLOCK", " abc", ""},  // the rest goes to the reader
      {"DiAl cylinder", 1, "CYLINDER", "", ""},
      {"help", 2, "HELP", "", ""},                 // "help" alone looks up HELP
      {"help merge", 2, "MERGE", "", ""},
      {"help averyveryverylongword x", 2, "AVERYVERYVERYLO", " x", ""},
      {"sh", 3, "", "", ""},
      {"sh ls; touch x", 3, "", "", "ls; touch x"},
      {"shift 1", 0, "", "shift 1", ""},
      {"show", 0, "", "show", ""},
      {" help", 0, "", " help", ""},
  };
  for (const Case& c : cases) {
    const Ifword w = ifwordof(c.line);
    EXPECT_EQ(w.word, c.word) << c.line;
    EXPECT_EQ(w.name, c.name) << c.line;
    EXPECT_EQ(w.rest, c.rest) << c.line;
    EXPECT_EQ(w.shell, c.shell) << c.line;
  }
  // While a coordinate transformation is read: its words, "help" alone and
  // before its ";" name gct's topic, the ";" left to end it; another word
  // its own topic.
  const Case inxform[] = {
      {"help mx", 2, "GCT", "", ""},
      {"help RZ 30 ;", 2, "GCT", " 30 ;", ""},
      {"help", 2, "GCT", "", ""},
      {"help ;", 2, "GCT", ";", ""},
      {"help block", 2, "BLOCK", "", ""},
      {"dial block", 1, "BLOCK", "", ""},
  };
  for (const Case& c : inxform) {
    const Ifword w = ifwordof(c.line, true);
    EXPECT_EQ(w.word, c.word) << c.line;
    EXPECT_EQ(w.name, c.name) << c.line;
    EXPECT_EQ(w.rest, c.rest) << c.line;
  }
}

TEST(Ifwords, ClicksOnTranscriptLines) {
  struct Case {
    const char* line;
    hxint col;
    int action;
    hxint number;
    const char* text;
  } cases[] = {
      {"active   12  sf 1 1 1 2 2 2 sd 1", 2, 2, 12, "decmd 12 "},  // on the word
      {"active   12  sf 1 1 1 2 2 2 sd 1", 9, 1, 12, ""},           // after it
      {"active 7 x", 0, 2, 7, "decmd 7 "},
      {"deactivated 3 relax", 4, 2, 3, "actcmd 3 "},
      {"deactivated 3 relax", 12, 1, 3, ""},
      {"active   12", 2, 0, 0, ""},       // no blank after the number
      {"active   x12 ", 2, 0, 0, ""},     // no number
      {"deactivated", 2, 0, 0, ""},       // too short for the word and its blank
      {"activ", 0, 0, 0, ""},             // under 7 characters
      {"r 1 1 1 3 3 3", 4, 3, 0, ""},
      {"p 1 2; 1 2; 1 2;", 0, 3, 0, ""},
      {"r 1 1", 0, 0, 0, ""},
      {"inactive 4 sf", 0, 0, 0, ""},
      {"active 1234567890123456789012 x", 0, 0, 0, ""},  // more digits than a number holds
  };
  for (const Case& c : cases) {
    const Histclick h = histclickof(c.line, c.col);
    EXPECT_EQ(h.action, c.action) << c.line << " @" << c.col;
    EXPECT_EQ(h.number, c.number) << c.line;
    EXPECT_EQ(h.text, c.text) << c.line;
  }
}

TEST(Ifwords, HelpLookupInTheKeywordsThenTheMenuFile) {
  char dir[] = "/tmp/hxifwordsXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/menu.data1";
  {
    std::ofstream f(path);
    f << "  BLOCK         :BLOCKHELP more\n"
      << "  BLUDE :BLUDEHELP\n"
      << "  FARCOLON        :TOOFAR\n"
      << "PART\n"
      << "  MERGE         :MERGEHELP\n";
  }
  setmenudata(std::string(dir) + "/", "menu.data1");
  sethelpkeys({"CONTROL"});
  struct Case {
    const char* word;
    const char* topic;
  } cases[] = {{"CONTROL", "CONTROL"}, {"BLOCK", "BLOCKHELP"}, {"BLU", "BLUDEHELP"},
               {"FARCOLON", ""}, {"MERGE", ""}, {"NONE", ""}};
  for (const Case& c : cases) EXPECT_EQ(helplookup(c.word), c.topic) << c.word;
  std::remove(path.c_str());
  // A missing menu file finds nothing, and the run goes on.
  EXPECT_EQ(helplookup("BLOCK"), "");
  EXPECT_EQ(helplookup("CONTROL"), "CONTROL");
  menudatareset();
  std::remove(dir);
}

// A word's record of a menu file's help index: the word itself or the
// first it begins, the topic and the phases of its entry after it.
TEST(Ifwords, HelpEntryOfAWordWithItsPhases) {
  char dir[] = "/tmp/hxifwordsXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/menu.data2";
  {
    std::ofstream f(path);
    f << "  BB            :BB 2\n"
      << "  BLOCK         :BLOCKHELP 12\n"
      << "  BLUDE :BLUDEHELP\n"
      << "PART\n"
      << "  MERGE         :MERGE 12\n";
  }
  struct Case {
    const char* word;
    bool exact;
    const char* topic;
    const char* phases;
  } cases[] = {{"BLOCK", true, "BLOCKHELP", "12"}, {"BL", true, "", ""},   {"BL", false, "BLOCKHELP", "12"},
               {"BLUDE", true, "BLUDEHELP", ""},   {"B", true, "", ""},    {"B", false, "BB", "2"},
               {"MERGE", true, "", ""}};
  for (const Case& c : cases) {
    bool opened = false;
    const Helpentry e = helpentryof(path, c.word, c.exact, opened);
    EXPECT_TRUE(opened);
    EXPECT_EQ(e.topic, c.topic) << c.word << c.exact;
    EXPECT_EQ(e.phases, c.phases) << c.word << c.exact;
  }
  std::remove(path.c_str());
  std::remove(dir);
}

TEST(Ifwords, DisplayNamesOfTheTerminal) {
  struct Case {
    const char* name;
    bool ok;
  } cases[] = {{":0", true}, {":12.1", true}, {"host:0", true}, {"host.example.org:3.0", true},
               {"[::1]:0", true}, {"", false}, {"host", false}, {":", false}, {":0.", false},
               {"-e sh:0", false}, {"-host:0", false}, {":0 -e", false}, {":0;rm", false}};
  for (const Case& c : cases) EXPECT_EQ(xdisplayform(c.name), c.ok) << c.name;
}

}  // namespace
