// Include files: nesting, the continuation of the including line, line
// numbers, the journal and the errors.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "input/include.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;
using hxtest::writefile;
using Words = std::vector<std::string>;

// Rule line of forty asterisks that stands above and below the file name in the input-error
// reports compared below.
const std::string stars(40, '*');

TEST(Include, RunsTheFileThenTheRestOfTheIncludingLine) {
  Session s;
  writefile(s.path("inc.hx"), "Bb\ncc2\n");
  s.input("in.hx", "aa ; include " + s.path("inc.hx") + " ; dd\nee\nend\n");
  hxtest::Wordloop loop;
  // Passing the loop through std::ref makes the run fill this very object, so its words can be
  // read afterwards.
  s.run("", std::ref(loop));
  EXPECT_EQ(loop.words, (Words{"aa", ";", "bb", "cc2", ";", "dd", "ee"}));
  EXPECT_EQ(s.status, 0);
  // The used part of the including line is echoed as blanks, so the rest keeps its columns: "aa ;
  // include " is 13 characters, and the path follows.
  const std::string blanks(13 + s.path("inc.hx").size(), ' ');
  EXPECT_EQ(s.journal, "aa ;\nc ****  include " + s.path("inc.hx") + "\nbb\ncc2\n" + blanks +
                           " ; dd\nee\nend\nc      0 OUTPUT FILE(S) WRITTEN\nc  NORMAL TERMINATION\n");
  EXPECT_EQ(inclstack.depth, 0);
  EXPECT_EQ(unitpool.count, 0);  // the file's unit went back to the pool
}

// Command words arrive in lower case ("Bb" gives "bb" in the test above), but a file name must not
// be folded. The prompts show the sources: one for the command, one for the name, none for "xx",
// which comes from the file, and one for "end".
TEST(Include, TheNameIsPromptedForAndKeepsItsCase) {
  Session s;
  writefile(s.path("Mixed.HX"), "xx\n");
  hxtest::Wordloop loop;
  s.run("include\n" + s.path("Mixed.HX") + "\nend\n", std::ref(loop));
  EXPECT_EQ(loop.words, (Words{"xx"}));
  EXPECT_EQ(s.out, " control> File name to INCLUDE: control>" + std::string("       0 OUTPUT FILE(S) WRITTEN\n  NORMAL TERMINATION\n"));
  EXPECT_EQ(s.journal, "c ****  include " + s.path("Mixed.HX") + "\nxx\nend\nc      0 OUTPUT FILE(S) WRITTEN\nc  NORMAL TERMINATION\n");
}

// The ";" directly after the command counts as a blank name: no prompt, no error, and the ";"
// itself is still delivered as the next word.
TEST(Include, ABlankNameDoesNothing) {
  Session s;
  s.input("in.hx", "include ; aa\nend\n");
  hxtest::Wordloop loop;
  s.run("", std::ref(loop));
  EXPECT_EQ(loop.words, (Words{";", "aa"}));
  EXPECT_EQ(s.out, "       0 OUTPUT FILE(S) WRITTEN\n  NORMAL TERMINATION\n");
}

TEST(Include, LineNumbersAreThoseOfTheInnermostFile) {
  Session s;
  writefile(s.path("inc.hx"), "aa\nbb\nval x\n");
  s.input("in.hx", "one\ninclude " + s.path("inc.hx") + "\ntwo\nval y\n");
  input::msgstate.errmode = 2;
  hxtest::Wordloop loop;
  // One "resume" answers each of the two errors; the words after the first error show that reading
  // goes on.
  s.run("resume\nresume\n", std::ref(loop));
  EXPECT_EQ(loop.words, (Words{"one", "aa", "bb", "val?", "two", "val?"}));
  const std::string report1 = stars + "\nINPUT FILE NAME:\n" + s.path("inc.hx") + "\n" + stars +
                              "\n This error was found on line number        3 near the caret.\n";
  const std::string report2 = stars + "\nINPUT FILE NAME:\n" + s.path("in.hx") + "\n" + stars +
                              "\n This error was found on line number        4 near the caret.\n";
  EXPECT_NE(s.out.find(report1), std::string::npos) << s.out;
  EXPECT_NE(s.out.find(report2), std::string::npos) << s.out;
}

// The name starts in column 9, so the report blanks the eight columns of "include " and sets the
// caret under the "n".
TEST(Include, MissingFileReportsNameAndCaret) {
  Session s;
  s.input("in.hx", "aa\ninclude nosuch.hx\nbb\n");
  hxtest::Wordloop loop;
  s.run("", std::ref(loop));
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(s.out, " error - unable to open input file:\nnosuch.hx\n" + stars + "\nINPUT FILE NAME:\n" +
                       s.path("in.hx") + "\n" + stars +
                       "\n This error was found on line number        2 near the caret.\n"
                       "        nosuch.hx\n        ^\n"
                       "       0 OUTPUT FILE(S) WRITTEN\n       1 ERROR(S)\n  ERROR TERMINATION\n");
}

// Each file holds its own word and then includes the next. The include inside f10 is the eleventh
// level: it is refused, "w11" never arrives, and the report names f10 as the file being read.
TEST(Include, TenNestedFilesWorkTheEleventhIsRefused) {
  Session s;
  for (int n = 1; n <= 11; ++n) {
    const std::string next = n < 11 ? "include " + s.path("f" + std::to_string(n + 1)) + "\n" : "";
    writefile(s.path("f" + std::to_string(n)), "w" + std::to_string(n) + "\n" + next);
  }
  s.input("in.hx", "include " + s.path("f1") + "\nend\n");
  hxtest::Wordloop loop;
  s.run("", std::ref(loop));
  EXPECT_EQ(loop.words, (Words{"w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10"}));
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(s.out.substr(0, s.out.find('\n')), " error - too many nested INCLUDE statements");
  EXPECT_NE(s.out.find("INPUT FILE NAME:\n" + s.path("f10") + "\n"), std::string::npos);
}

TEST(Include, ANameOf256CharactersIsAccepted) {
  Session s;
  std::string path = s.path("");
  // Each pass adds a one-letter directory and a slash, so no single name gets long; the file name
  // then fills the path to exactly 256 characters.
  while (path.size() < 240) {
    path += "d";
    ::mkdir(path.c_str(), 0700);
    path += "/";
  }
  path += std::string(256 - path.size(), 'f');
  ASSERT_EQ(path.size(), 256u);
  writefile(path, "inside\n");
  s.input("in.hx", "include\n" + path + "\nend\n");
  hxtest::Wordloop loop;
  s.run("", std::ref(loop));
  EXPECT_EQ(loop.words, (Words{"inside"}));
  // The word alone on its line leaves a blank echo; the journal comment
  // continues the name on records of 80 characters.
  const std::string lead = "c ****  include ";
  // The compared length is the blank echo with its newline (3), four records of lead and newline,
  // and the 256 characters of the name, split 80 + 80 + 80 + 16.
  EXPECT_EQ(s.journal.substr(0, 3 + 4 * (lead.size() + 1) + 256),
            "  \n" + lead + path.substr(0, 80) + "\n" + lead + path.substr(80, 80) + "\n" + lead +
                path.substr(160, 80) + "\n" + lead + path.substr(240) + "\n");
}

// "end" is met inside the included file while the including one is still open. Both levels must be
// unwound, leaving the terminal as the current unit.
TEST(Include, TheEndOfTheRunClosesOpenFilesWithTheInterfaceOn) {
  Session s;
  Session::setgnogui();
  writefile(s.path("inc.hx"), "end\nnever\n");
  s.input("in.hx", "include " + s.path("inc.hx") + "\n");
  hxtest::Wordloop loop;
  s.run("", std::ref(loop));
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(inclstack.depth, 0);
  EXPECT_EQ(cmdline.curunit, termin);
}

}  // namespace

namespace {

TEST(Include, AnIncludeAfterOtherCommandsKeepsTheFileLineCount) {
  hxtest::Session s;
  hxtest::writefile(s.path("inc.hx"), "bb\n");
  s.input("in.hx", "aa ; include " + s.path("inc.hx") + "\nval x\n");
  hxtest::Wordloop loop;
  s.run("", std::ref(loop));
  EXPECT_NE(s.out.find(" This error was found on line number        2 near the caret."), std::string::npos)
      << s.out;
}

}  // namespace
