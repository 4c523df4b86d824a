// The key-by-key checks of dialogue entries: plain numbers, bracketed
// expressions with their functions, and parameter items.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/fieldkeys.h"

namespace fieldkeystest {

using namespace hx;

// The statuses of the number checker for each key, as digits.
std::string numkeys(Fieldcheck& c, const std::string& keys) {
  // The checker c is the caller's, so its text and counts carry over from one key, and one call,
  // to the next. A status becomes a single digit, which holds for 0 to 9 only.
  std::string s;
  for (const char k : keys) {
    hxint st = 0;
    numfieldkey(c, static_cast<unsigned char>(k), st, 1);
    s += static_cast<char>('0' + st);
  }
  return s;
}

// Status 0 takes the key, 1 refuses it, 2 ends a complete number, and 3 and 4 answer an opening
// bracket and a percent sign. A refused key leaves the number as it was: in "1e38\r" the 8 is
// refused, and the return then finishes 1e3.
TEST(Fieldkeys, Numbers) {
  const struct {
    const char* keys;
    const char* statuses;
  } cases[] = {
      {"12.5e-3\r", "00000002"}, {"1e\r", "001"},      {"\r", "2"},         {"1e37", "0000"},
      {"1e38\r", "00012"},       {"1e45", "0001"},     {".5\r", "002"},     {"5.\r", "002"},
      {".\r", "01"},             {"-\r", "01"},        {"[", "3"},          {"%", "4"},
      {"1[", "01"},              {"1.2.", "0001"},     {"1e+5", "0000"},    {"1-", "01"},
      {"1234567890123456", "0000000000000001"},      {"1e12", "0000"},    {"1x", "01"},
      // sign, 15 digits, point, exponent letter, sign and two digits: the
      // twenty-first character finds the number text full.
      {"-123456789012345.e-37", "000000000000000000001"},
  };
  for (const auto& c : cases) {
    Fieldcheck f;
    EXPECT_EQ(numkeys(f, c.keys), c.statuses) << c.keys;
  }
}

TEST(Fieldkeys, NumberRecount) {
  Fieldcheck f;
  // The text is set directly, so the call with -1 has to rebuild the counts from it: two mantissa
  // digits, a point, the exponent letter at position 4, counted from 1.
  f.num.text = "1.5e";
  hxint st = 5;
  numfieldkey(f, 0, st, -1);
  EXPECT_EQ(f.num.mantissa, 2);
  EXPECT_TRUE(f.num.point);
  EXPECT_EQ(f.num.epos, 4);
  // An exponent without digits can't be finished, so the first return is refused; after the 3 the
  // second one ends 1.5e3.
  EXPECT_EQ(numkeys(f, "\r3\r"), "102");
  st = 1;
  numfieldkey(f, 0, st, -1);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(f.num.p, 1);
}

struct Exprcase {
  const char* item;
  // When set, a blank after a complete item ends the entry with status 3; otherwise the blank
  // gives 0 and the list may go on.
  bool oneitem;
  hxint refused;  // position of the first refused key, 0 for none
  hxint status;   // of the last key checked
};

TEST(Fieldkeys, Expressions) {
  std::string nested = "[";
  // The bracket and eleven times four characters make 45, so the refused key is the last opening
  // parenthesis; ten open functions still fit.
  for (int k = 0; k < 11; ++k) nested += "sin(";
  const Exprcase cases[] = {
      {"[max(1,2,3)]", false, 0, 2}, {"[max(1)]", false, 7, 1},   {"[mod(1)]", false, 7, 1},
      {"[mod(1,2)]", false, 0, 2},   {"[sin(1,2)]", false, 7, 1}, {"[rand(1)]", false, 0, 2},
      {"[rand(1,2)]", false, 0, 2},  {"[rand(1,2,3)]", false, 10, 1}, {"[]", false, 2, 1},
      {"[(1)(2)]", false, 5, 1},     {"[1 +2]", false, 3, 1},     {"[-2]", false, 0, 2},
      {"[%a+1]", false, 0, 2},       {"[2**3]", false, 0, 2},     {"[2*-3]", false, 0, 2},
      {"[SIN(1)]", false, 2, 1},     {"[si(1)]", false, 4, 1},    {"%a ", true, 0, 3},
      {"%a+1", true, 3, 1},          {"%a ", false, 0, 0},        {"[1] ", false, 0, 0},
      {"[1]x", false, 4, 1},         {"[1] ", true, 0, 3},        {"[1e+5*2]", false, 0, 2},
      {"[(1]", false, 4, 1},         {"[1,2]", false, 3, 1},      {"[log10(2)^atan2(1,2)]", false, 0, 2},
      {"x", false, 1, 1},            {"[1.5e]", false, 6, 1},     {"[(2+3)/-4]", false, 0, 2},
      {nested.c_str(), false, 45, 1},  // the eleventh function
  };
  for (const Exprcase& c : cases) {
    Fieldcheck f;
    f.oneitem = c.oneitem;
    f.nummode = false;
    const std::string item = c.item;
    // The length goes in as the item's size and comes back as the position of the refused key.
    hxint status = 0, length = static_cast<hxint>(item.size());
    dlgfieldkey(f, 0, 0, status, item, length);
    EXPECT_EQ(status, c.status) << item;
    // Where no refusal is expected, both sides are 0 and the returned length is not compared.
    EXPECT_EQ(c.refused == 0 ? 0 : length, c.refused) << item;
  }
}

TEST(Fieldkeys, RefusedKeyKeepsTheState) {
  Fieldcheck f;
  hxint status = 0, length = 3;
  dlgfieldkey(f, 0, 0, status, "[si", length);
  ASSERT_EQ(status, 0);
  const Exprcheck before = f.expr;
  length = 0;
  // "si" names no function, so the parenthesis is refused, but the name stays open and the n below
  // can still complete it to "[sin(1)]".
  dlgfieldkey(f, '(', 1, status, "", length);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(f.expr.inname);
  EXPECT_EQ(f.expr.depth, before.depth);
  EXPECT_EQ(f.fn.letters, "si");
  // A number list goes on with a number after a finished item.
  length = 0;
  dlgfieldkey(f, 'n', 1, status, "", length);
  dlgfieldkey(f, '(', 1, status, "", length);
  dlgfieldkey(f, '1', 1, status, "", length);
  dlgfieldkey(f, ')', 1, status, "", length);
  dlgfieldkey(f, ']', 1, status, "", length);
  EXPECT_EQ(status, 2);
  // Cleared by hand so that the true value below can only come from the blank.
  f.nummode = false;
  dlgfieldkey(f, ' ', 1, status, "", length);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(f.nummode);
}

TEST(Fieldkeys, FunctionNames) {
  Fieldcheck f;
  hxint st = 0;
  fnnamekey(f, 'l', 0, st);
  for (const char k : std::string("og10")) {
    fnnamekey(f, k, 1, st);
    EXPECT_EQ(st, 0) << k;
  }
  EXPECT_EQ(fnargcode(f, st), 1);
  EXPECT_EQ(st, 0);
  fnnamekey(f, '0', 1, st);
  EXPECT_EQ(st, 1);  // a sixth character
  // Key 8 is a backspace. The refused sixth character was not stored: two backspaces turn "log10"
  // into "log", where a stored one would have left "log1".
  fnnamekey(f, 8, 1, st);
  fnnamekey(f, 8, 1, st);
  EXPECT_EQ(f.fn.letters, "log");
  EXPECT_TRUE(f.fn.whole);
  fnnamekey(f, 8, 1, st);
  EXPECT_EQ(fnargcode(f, st), 0);
  EXPECT_EQ(st, 1);  // "lo" is no whole name
  const struct {
    const char* name;
    hxint code;
  } codes[] = {{"atan2", 2}, {"rand", 10}, {"min", 20}, {"sign", 2}, {"tanh", 1}};
  for (const auto& c : codes) {
    f.fn.letters = c.name;
    EXPECT_EQ(fnargcode(f, st), c.code) << c.name;
  }
  fnnamekey(f, 'q', 0, st);
  EXPECT_EQ(st, 1);
  // A backspace with no letters left reports -1, distinct from the 1 of a refused key.
  f.fn.letters.clear();
  fnnamekey(f, 8, 1, st);
  EXPECT_EQ(st, -1);
}

}  // namespace fieldkeystest
