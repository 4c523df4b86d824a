// Start-up: the version record and the options of the command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/startup.h"
#include "tests/support/session.h"

namespace {

std::string rawfield(const char* f, std::size_t n) { return std::string(f, n); }

TEST(Setversion, FillsCutsAndKeeps) {
  hx::setversion(" 4.0.1", 6, " 6/01/19", 8, "2019", 4);
  EXPECT_EQ(rawfield(hx::versionrec.version, 8), " 4.0.1  ");
  EXPECT_EQ(rawfield(hx::versionrec.date, 8), " 6/01/19");
  EXPECT_EQ(rawfield(hx::versionrec.year, 4), "2019");

  // A NUL ends the copy early, a long text is cut at the field, and a length
  // of 0 or less leaves the field as it was.
  hx::setversion("ab\0cd", 5, "0123456789", 10, "1999", 0);
  EXPECT_EQ(rawfield(hx::versionrec.version, 8), "ab      ");
  EXPECT_EQ(rawfield(hx::versionrec.date, 8), "01234567");
  EXPECT_EQ(rawfield(hx::versionrec.year, 4), "2019");
  hx::setversion("x", -1, "y", 0, "20", 2);
  EXPECT_EQ(rawfield(hx::versionrec.version, 8), "ab      ");
  EXPECT_EQ(rawfield(hx::versionrec.year, 4), "20  ");
}

// An argument that no option takes is named in a warning and the run goes
// on; the options' own forms, with their values in the arguments after
// them, are not (-v ends the run after the warnings). A key=value argument
// is judged as the options reader takes it: one whose word before "=" ends
// in a key (bogus=1, the key s) is named with the option it was read as.
TEST(Cmdopts, UnknownOptionsAreNamed) {
  struct Row {
    std::vector<std::string> args;
    std::vector<std::string> named;
    std::vector<std::string> read;  // "ARGS" read as OPTION
  };
  const Row rows[] = {
      {{"--help", "x=1", "-nogui", "stray", "input=a"}, {"--help", "x=1", "stray", "input=a"}, {}},
      {{"i=a.hx", "I=", "b.hx", "o", "=", "deck", "s", "=j", "g=nogui", "-nogui"}, {}, {}},
      {{"len=20", "len", "=", "30", "len", "=40", "-font", "fixed", "-display", ":9", "-backing", "Always"}, {}, {}},
      {{"s =", "j", "i=a,O=b", "g", "= nogui"}, {}, {}},
      {{"bogus=1", "x", "xs=j", "bogus", "=2", "file=d"},
       {"x", "file=d"},
       {"\"bogus=1\" read as s=1 (the journal)", "\"xs=j\" read as s=j (the journal)",
        "\"bogus =2\" read as s=2 (the journal)"}},
  };
  for (const Row& row : rows) {
    hxtest::Hxrun r;
    std::vector<std::string> args = row.args;
    args.push_back("-v");
    EXPECT_EQ(r.run(args), 0);
    std::size_t warnings = 0;
    for (std::size_t p = r.out.find("Unknown option"); p != std::string::npos; p = r.out.find("Unknown option", p + 1))
      ++warnings;
    EXPECT_EQ(warnings, row.named.size() + row.read.size()) << r.out;
    for (const std::string& w : row.named)
      EXPECT_NE(r.out.find(" Hexmaker : Warning : Unknown option \"" + w + "\" ignored\n"), std::string::npos)
          << w << "\n" << r.out;
    for (const std::string& w : row.read)
      EXPECT_NE(r.out.find(" Hexmaker : Warning : Unknown option " + w + "\n"), std::string::npos) << w << "\n" << r.out;
  }
}

}  // namespace
