// A command text read against its description: the tokens, the items
// chosen with backing out of suboptions that do not fit, recursion points
// and the values stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/dialogues/dlgmatch.h"

namespace dlgmatchtest {

using namespace hx;

struct Tokcase {
  Dtok kind;
  const char* text;
  bool ok;
  const char* token;
  std::size_t next;
};

TEST(Dlgmatch, Tokens) {
  const Tokcase cases[] = {
      {Dtok::option, "  Abc=d", true, "abc", 5},  {Dtok::option, "=x", true, "=", 1},
      {Dtok::option, " ;x", true, ";", 2},        {Dtok::option, "  \n ", false, "", 0},
      {Dtok::string, "Ab=c;", true, "Ab=c", 4},   {Dtok::number, " 12.5e3 x", true, "12.5e3", 7},
      {Dtok::number, "1.5D3", true, "1.5d3", 5},  {Dtok::number, "[2 * X] 4", true, "[2*x]", 7},
      {Dtok::number, "[2*x", false, "", 0},       {Dtok::number, "12a", false, "", 0},
      {Dtok::number, "%Par x", true, "%par", 4},  {Dtok::number, ";", false, "", 0},
      {Dtok::list, "1 2  3; 4", true, "1 2 3", 7}, {Dtok::list, "1 2", false, "", 0},
      {Dtok::list, "[a + b]\n2 ;", true, "[a+b] 2", 11}, {Dtok::list, "1:5 ;", true, "1:5", 5},
      {Dtok::list, "1 x;", false, "", 0},         {Dtok::list, "%Ab 2;", true, "%Ab 2", 6},
      {Dtok::list, "1]2;", false, "", 0},
  };
  for (const Tokcase& c : cases) {
    const Dtoken t = dlgtoken(c.kind, c.text, 0);
    EXPECT_EQ(t.ok, c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(t.text, c.token) << c.text;
      EXPECT_EQ(t.next, c.next) << c.text;
    }
  }
}

TEST(Dlgmatch, Names) {
  Dnamematch m = dlgmatchname("set Mode", " SET  mode x", 0);
  EXPECT_EQ(m.kind, Dnamematch::matched);
  EXPECT_EQ(m.next, 10u);
  m = dlgmatchname("", "x", 0);
  EXPECT_EQ(m.kind, Dnamematch::empty);
  EXPECT_EQ(dlgmatchname("a b", "a c", 0).kind, Dnamematch::nomatch);
  EXPECT_EQ(dlgmatchname("a b", "a", 0).kind, Dnamematch::nomatch);
}

const char* const fixture =
    "EXCL e v\n"
    "e $[a]alpha[b]beta[]none\n"
    "v #x|\n"
    "NONEX n t\n"
    "n %[a][b][c]\n"
    "t !a!\n"
    "LIST l\n"
    "l ##(Nodes)list|\n"
    "BR w\n"
    "w #x|#%name|\n"
    "REC r\n"
    "r $$[and]more[end]stop\n"
    "r.1 k r\n"
    "k #v|\n"
    "LOOP z\n"
    "z $$[]again\n"
    "z.1 z\n"
    "SUB s\n"
    "s $[p]first[q]second\n"
    "s.1 word\n"
    "word !word!\n";

// The chosen items in record order (an empty name as ''), then the values.
std::string got(const Ddesc& d) {
  std::string s;
  for (const Ditem& i : d.items)
    if (i.state == 3 || i.state == 4) s += (i.name.empty() ? "''" : i.name) + " ";
  for (const Dprompt& p : d.prompts)
    if (p.hasvalue) s += "=" + p.value + " ";
  return s;
}

struct Matchcase {
  const char* text;
  hxint status;
  const char* result;
};

TEST(Dlgmatch, Texts) {
  const std::vector<std::string> lines = dlgsection(fixture, 52);
  const Matchcase cases[] = {
      {"excl b 5", 0, "b =5 "},
      {"EXCL A 5", 0, "a =5 "},
      {"excl 5", 0, "'' =5 "},  // the empty name only where no named item matches
      {"excl b x", dmatch::nofit, ""},
      {"nonex c a", 0, "c "},  // c found; the literal takes a
      {"nonex a c", dmatch::nofit, ""},  // a and c chosen in order: nothing left for the literal
      {"nonex a", dmatch::nofit, ""},  // the list takes a: no backing out of a top-level choice
      {"list 1 2  3;", 0, "=1 2 3 "},
      {"br [2 * x] Label", 0, "=[2*x] =Label "},
      {"rec and 1 and 2 end", 0, "and and end =1 =2 "},
      {"rec", 0, ""},
      {"loop", 0, ""},  // a repetition that would use no text stops
      {"sub p word", 0, "p "},
      {"sub q", 0, "q "},
      {"sub p", dmatch::nofit, ""},  // p's suboption fails, q does not match
      {"   ", dmatch::noword, ""},
      {"other 1", dparse::notfound, ""},
  };
  for (const Matchcase& c : cases) {
    const Dmatched m = dlgmatch(lines, c.text);
    EXPECT_EQ(m.status, c.status) << c.text;
    if (c.status == 0) {
      EXPECT_EQ(got(m.desc), c.result) << c.text;
    }
  }
}

// A recursion repeated past the nesting a match follows does not fit, and
// nothing overruns.
TEST(Dlgmatch, DeepRepetitionIsRefused) {
  std::string text = "rec";
  for (std::size_t k = 0; k < dlgmatchdepth; ++k) text += " and 1";
  const Dmatched m = dlgmatch(dlgsection(fixture, 52), text + " end");
  EXPECT_EQ(m.status, dmatch::nofit);
  std::string shorter = "rec";
  for (int k = 0; k < 200; ++k) shorter += " and 1";
  EXPECT_EQ(dlgmatch(dlgsection(fixture, 52), shorter + " end").status, 0);
}

}  // namespace dlgmatchtest
