// Number conversion: the correctly rounded readers and the digit-by-digit parsers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "input/lexutil.h"

namespace {

using namespace hx;

// Pads to the 24-character blank-filled field that textnum and textreal read without being given a
// length. Text longer than 24 would be cut. The temporary string lives until the end of the
// calling expression, so passing its data() directly is valid.
std::string field24(const std::string& s) {
  std::string f = s;
  f.resize(24, ' ');
  return f;
}

// Turns the parsers' output argument into a return value; -99 shows up in the comparison if a
// parser leaves the argument unset.
double pr(void (*f)(const char*, hxint, double&), const std::string& s) {
  double x = -99.0;
  f(s.data(), static_cast<hxint>(s.size()), x);
  return x;
}

TEST(Parsereal, DigitByDigit) {
  EXPECT_EQ(pr(parsereal, "1.5e2"), 150.0);
  EXPECT_EQ(pr(parsereal, "2.5D-3"), 2.5 / 1000.0);
  // Powers beyond single precision's are a double's: 1e-39 is no 0, 1e-400
  // below the doubles is, and 1e400 beyond them an infinity (refused by the
  // callers as out of range).
  EXPECT_DOUBLE_EQ(pr(parsereal, "1e-39"), 1e-39);
  EXPECT_DOUBLE_EQ(pr(parsereal, "2.5e-300"), 2.5e-300);
  EXPECT_EQ(pr(parsereal, "1e-400"), 0.0);
  EXPECT_TRUE(std::isinf(pr(parsereal, "1e400")));
  EXPECT_EQ(pr(parsereal, "-0.25"), -0.25);
  EXPECT_EQ(pr(parsereal, "+3"), 3.0);
  // The fraction sums digit times a weight of repeated tenths: 0.3 is not the
  // correctly rounded 0.3.
  EXPECT_EQ(pr(parsereal, "0.3"), 0.30000000000000004);
  EXPECT_EQ(pr(parsereal2, "1e-39"), 1e-39);
  EXPECT_EQ(pr(parsereal2, "1e-2048"), 0.0);
  // Reading stops at the first character that cannot belong to the number, and the value so far
  // stands: "12x5" is 12, with no error.
  EXPECT_EQ(pr(parsereal3, "12x5"), 12.0);
  EXPECT_EQ(pr(parsereal3, "1.25e1"), 12.5);
}

TEST(Parseint, EveryDigitCountsOrTheValueIsRefused) {
  hxint v = 0;
  EXPECT_TRUE(parseint("1234567890", 10, v));
  EXPECT_EQ(v, 1234567890);
  EXPECT_TRUE(parseint("-42", 3, v));
  EXPECT_EQ(v, -42);
  EXPECT_TRUE(parseint("+7", 2, v));
  EXPECT_EQ(v, 7);
  EXPECT_TRUE(parseint("9223372036854775807", 19, v));
  EXPECT_EQ(v, std::numeric_limits<hxint>::max());
  // The smallest value has no positive counterpart in 64 bits, so it cannot be read as a positive
  // number and negated afterwards. The same digits without the sign are refused below.
  EXPECT_TRUE(parseint("-9223372036854775808", 20, v));
  EXPECT_EQ(v, std::numeric_limits<hxint>::min());
  EXPECT_FALSE(parseint("9223372036854775808", 19, v));
  EXPECT_FALSE(parseint("123456789012345678901", 21, v));
}

TEST(Tokennum, LongIntegerTokens) {
  double r = 0;
  hxint i = 0, st = 0;
  tokennum("1234567890", 10, 1, r, i, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(r, 1234567890.0);
  // Beyond 64 bits a real is still read from every digit; an integer is refused.
  tokennum("123456789012345678901", 21, 1, r, i, st);
  EXPECT_EQ(st, 0);
  // Near 1.2e20 neighbouring doubles lie 16384 apart, so the tolerance of 1e6 allows some sixty
  // steps of rounding built up digit by digit.
  EXPECT_NEAR(r, 1.23456789012345678901e20, 1e6);
  tokennum("123456789012345678901", 21, 2, r, i, st);
  EXPECT_EQ(st, 1);
}

// Fractions are cut toward zero. The limit depends on how the number is written: 1.07e9 is
// refused, yet plain digits pass up to the largest 64-bit value. Text after the number refuses it
// too.
TEST(Textnum, IntegersOfTokens) {
  struct Case {
    const char* text;
    hxint status;
    hxint value;
  } cases[] = {
      {"2.9", 0, 2},      {"-2.9", 0, -2},  {"  17", 0, 17},  {"1e12", 1, 0},
      {"abc", 1, 0},      {"1069999999", 0, 1069999999},      {"1.07e9", 1, 0},
      {"9223372036854775807", 0, 9223372036854775807LL},   {"9223372036854775808", 1, 0},
      {"12 x", 1, 0},
  };
  for (const Case& c : cases) {
    hxint v = -1;
    hxint st = -1;
    textnum(field24(c.text).data(), v, st);
    EXPECT_EQ(st, c.status) << c.text;
    // A refused row promises no value; the 0 in its third column is never compared.
    if (c.status == 0) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

// Here 0.3 must equal the compiler's own 0.3, unlike parsereal's sum of tenths. A field without
// any digit, such as "." or "e5", reads as 0 with status 0, and so does a value too small for a
// double.
TEST(Textreal, CorrectlyRounded) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"0.3", 0.3},  {"1.5d2", 150.0}, {"-2.5E-3", -0.0025}, {".", 0.0},
      {"e5", 0.0},   {"7", 7.0},        {"1e-320", 1e-320},   {"1.5e-400", 0.0},
  };
  for (const Case& c : cases) {
    double x = -1.0;
    hxint st = -1;
    textreal(field24(c.text).data(), x, st);
    EXPECT_EQ(st, 0) << c.text;
    EXPECT_EQ(x, c.value) << c.text;
  }
  double x = 0;
  hxint st = 0;
  textreal(field24("1.5.2").data(), x, st);
  EXPECT_EQ(st, 1);
}

// The third argument picks the reading: 1 and 3 give a real by two different parsers, 2 and 0 an
// integer. The two real parsers may differ in the last bit, as the two results for "1.5e-1" show,
// so swapping them changes values.
TEST(Tokennum, Kinds) {
  double r = 0;
  hxint i = 0;
  hxint st = 0;
  tokennum("3.0", 3, 2, r, i, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(i, 3);
  tokennum("2.75", 4, 2, r, i, st);
  EXPECT_EQ(i, 2);
  tokennum("1e18", 4, 2, r, i, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(i, 1000000000000000000LL);
  tokennum("1e19", 4, 2, r, i, st);
  EXPECT_EQ(st, 1);  // beyond 64 bits
  tokennum("42", 2, 1, r, i, st);
  EXPECT_EQ(r, 42.0);
  tokennum("0.3", 3, 1, r, i, st);
  EXPECT_EQ(r, 0.30000000000000004);
  tokennum("1.5e-1", 6, 1, r, i, st);
  EXPECT_EQ(r, 0.15);  // divided by ten
  tokennum("1.5e-1", 6, 3, r, i, st);
  EXPECT_EQ(r, 1.5 * 0.1);  // the alternative parser multiplies by a power of ten
  tokennum("abc", 3, 1, r, i, st);
  EXPECT_EQ(st, 1);
  tokennum("12", 2, 0, r, i, st);
  EXPECT_EQ(i, 12);
}

TEST(Lexbits, LeftjustLowerTabs) {
  // Exactly 24 characters are written and no terminator, hence the comparisons with an explicit
  // length.
  char out[24];
  const std::string in = field24("   12");
  leftjust24(out, in.data());
  EXPECT_EQ(std::string(out, 24), field24("12"));
  const std::string blanks(24, ' ');
  leftjust24(out, blanks.data());
  EXPECT_EQ(std::string(out, 24), blanks);
  char t[] = "AZaz09+-";
  // The zero-filled ninth character ends the string after the eight that are copied.
  char u[9] = {};
  lowercopy(t, u, 8);
  EXPECT_STREQ(u, "azaz09+-");
  char tabs[] = "a\tb\t";
  tabtoblank(tabs, 4);
  EXPECT_STREQ(tabs, "a b ");
}

TEST(Realtoint, NudgeAndLimits) {
  bool fits = false;
  // This is the double just below 3; plain truncation would give 2, so the value is nudged before
  // it is cut. 1.5 below is too far from 2 to be lifted.
  EXPECT_EQ(realtoint(2.9999999999999996, fits), 3);
  EXPECT_TRUE(fits);
  EXPECT_EQ(realtoint(1.5, fits), 1);
  EXPECT_EQ(realtoint(-1.5, fits), -1);
  EXPECT_EQ(realtoint(1e9, fits), 1000000000);
  EXPECT_EQ(realtoint(4e18, fits), 4000000000000000000LL);
  EXPECT_TRUE(fits);
  // The literal 2^53 + 1 has no double of its own and is already rounded to 2^53 before the call;
  // the nudge must not move it further.
  EXPECT_EQ(realtoint(-9007199254740993.0, fits), -9007199254740992LL);
  realtoint(1e19, fits);
  EXPECT_FALSE(fits);
}

// The comma splitter of the free-format cards: blanks separate, a comma is
// a token of its own, "$ " ends the card, "c " and "$ " cards have none.
TEST(Linetokens, CommasAndComments) {
  const struct {
    const char* card;
    std::vector<std::string> tokens;
  } rows[] = {{"1, 2.5 ,x", {"1", ",", "2.5", ",", "x"}},
              {"1,,2", {"1", ",", ",", "2"}},
              {"  a b  $ rest", {"a", "b"}},
              {"a$b c", {"a$b", "c"}},
              {"c 1,2", {}},
              {"$ 1,2", {}},
              {"cat,1", {"cat", ",", "1"}},
              {"", {}}};
  for (const auto& r : rows) {
    Linetoken t[8];
    const std::string_view card(r.card);
    const hxint n = linetokens(card, ",", t, 8);
    std::vector<std::string> got;
    for (hxint k = 0; k < n; ++k)
      got.emplace_back(card.substr(static_cast<std::size_t>(t[k].start), static_cast<std::size_t>(t[k].len)));
    EXPECT_EQ(got, r.tokens) << r.card;
  }
  Linetoken t[2];
  EXPECT_EQ(linetokens("a b c d", ",", t, 2), 2) << "at most max tokens";
}

}  // namespace
