// A region or an index progression marked in the computational window's
// index selection.
#include <gtest/gtest.h>

#include <string>

#include "gui/tools/compsel.h"
#include "gui/tools/regionmark.h"

namespace {

using namespace hx;

// A direction's flags as text: a letter per position, "n" a selected
// position, "-" one that is not; between them "=" for a selected span and
// " " for one that is not.
std::string flags(const Compsel& s, int d) {
  std::string t;
  for (hxint p = 1; p <= s.n[d]; ++p) {
    t += s.line[d][p] != 0 ? 'n' : '-';
    if (p < s.n[d]) t += s.span[d][p] != 0 ? '=' : ' ';
  }
  return t;
}

Compsel part(hxint ni, hxint nj, hxint nk) {
  Compsel s;
  s.n[0] = ni;
  s.n[1] = nj;
  s.n[2] = nk;
  return s;
}

TEST(Regionmark, RegionsAndProgressions) {
  struct Case {
    const char* text;
    hxint status;
    bool marked;
    const char* i;
    const char* j;
    const char* k;
  } cases[] = {
      {"r 2 1 1 5 3 1", 0, true, "- -=-=-=- - - - - -", "-=-=- - -", "n - - -"},
      {"r 0 0 0 0 0 0", 0, true, "-=-=-=-=-=-=-=-=-=-", "-=-=-=-=-", "-=-=-=-"},
      {"region 3 2 4 3 2 4", 0, true, "- - n - - - - - - -", "- n - - -", "- - - n"},
      {"r 1 1 1 11 1 1", 1, false, "", "", ""},   // beyond the part
      {"r 4 1 1 3 1 1", 1, false, "", "", ""},    // corners out of order
      {"r 1 -1 1 3 1 1", 1, false, "", "", ""},   // a minus sign
      {"r 1 1 1 3 1", 1, false, "", "", ""},      // five numbers
      {"r 1 1 x 3 1 1", 0, false, "", "", ""},    // a letter: nothing marked
      {"r 1 1 1 99999999999999999999999 1 1", 1, false, "", "", ""},  // no overflow
      {"p 1 99999999999999999999999;;;", 2, false, "", "", ""},
      {"p 1 4 0 7 10; ; 2 -3;", 0, true, "-=-=-=- - - -=-=-=-", "- - - - -", "- -=n -"},
      {"p 1 -4 8;1 5;-1 4;", 0, true, "-=-=-=n=-=-=-=- - -", "-=-=-=-=-", "n=-=-=-"},
      {"p 2 2 5;;;", 0, true, "- n=-=-=- - - - - -", "- - - - -", "- - - -"},  // equal: a position
      {"p 3 2;;;", 2, false, "", "", ""},         // not in increasing order
      {"p 1 11;;;", 2, false, "", "", ""},        // beyond the part
      {"p 1 6 0 6 8;;;", 2, false, "", "", ""},   // a run not below the next
      {"p 1 3-4;;;", 2, false, "", "", ""},       // a digit before a minus sign
      {"p 1 - 4;;;", 2, false, "", "", ""},       // a lone minus sign
      {"p 1 x;;;", 2, false, "", "", ""},
      {"p 1 2;;", 1, false, "", "", ""},          // two lists
      {"q 1 1 1 2 2 2", 1, false, "", "", ""},    // neither form
      {"", 1, false, "", "", ""},
  };
  for (const Case& c : cases) {
    Compsel s = part(10, 5, 4);
    s.line[0][9] = 1;  // a selection before: kept unless the text is marked
    bool marked = !c.marked;
    EXPECT_EQ(regionmark(c.text, s, marked), c.status) << c.text;
    EXPECT_EQ(marked, c.marked) << c.text;
    if (!c.marked) {
      EXPECT_EQ(flags(s, 0), "- - - - - - - - n -") << c.text;
      continue;
    }
    EXPECT_EQ(flags(s, 0), c.i) << c.text;
    EXPECT_EQ(flags(s, 1), c.j) << c.text;
    EXPECT_EQ(flags(s, 2), c.k) << c.text;
  }
}

}  // namespace
