// The interface words of the command text window ("dial", "help", "sh"),
// the help lookup in a menu file and the display names a terminal is
// started on.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "gui/ifwords.h"
#include "gui/menudata.h"
#include "gui/xdisplay.h"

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
