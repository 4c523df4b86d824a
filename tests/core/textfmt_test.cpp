// Fixed-width edit fields, blank squeezing and word helpers.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/textfmt.h"

namespace {

using namespace hx;

// The arguments are value, width and, for reals, decimals. A value too long for its width fills it
// with asterisks: 1000 in width 3 gives "***". In width 4, -0.5 with two decimals drops its
// leading zero to fit as "-.50", and width 0 gives the bare text "-2.50". An exponent past 99
// takes three digits and gives up the letter E, so 1.5e200 ends in "+201".
TEST(Textfmt, EditFields) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {fmti(15, 3), " 15"},         {fmti(1000, 3), "***"},       {fmti(-28, 8), "     -28"},
      {fmti(0, 1), "0"},            {fmtf(3.14159, 8, 3), "   3.142"}, {fmtf(-0.5, 4, 2), "-.50"},
      {fmtf(123456.0, 5, 1), "*****"}, {fmtf(123.0, 5, 0), " 123."}, {fmtf(-2.5, 0, 2), "-2.50"}, {fmte(1234.56, 12, 4), "  0.1235E+04"},
      {fmte(-0.000123, 11, 3), " -0.123E-03"}, {fmte(0.0, 10, 3), " 0.000E+00"}, {fmte(1.5e200, 11, 4), " 0.1500+201"},
      {fmte(-2.5e-150, 11, 3), " -0.250-149"},
      {fmtpe(1.234568, 13, 6), " 1.234568E+00"}, {fmtpe(0.0, 13, 6), " 0.000000E+00"},
      {fmtpe(-1e10, 13, 6), "-1.000000E+10"}, {fmtpe(-1e-100, 13, 6), "-1.000000-100"},
      {fmtpe(2.5e120, 13, 6), " 2.500000+120"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Squeezing drops leading blanks, makes each later run one blank and fills the freed tail with
// blanks. A run after the last word still counts as one: "  a  b  " gives "a b" and a count of 4,
// while "a b" gives 3. Stripping moves the characters that are not blank to the front and leaves
// the bytes past the count as they were, so the same input becomes "ab" followed by its old "a  b
// ".
TEST(Textfmt, BlanksSqueezedAndStripped) {
  struct Case {
    std::string in, squeezed;
    hxint squeezedn;
    std::string stripped;
    hxint strippedn;
  } cases[] = {
      {"  a  b  ", "a b     ", 4, "aba  b  ", 2},
      {"a b", "a b", 3, "abb", 2},
      {"   ", "   ", 0, "   ", 0},
      {"", "", 0, "", 0},
      {"x,  1.5   2.", "x, 1.5 2.   ", 9, "x,1.52.   2.", 7},
      {" q", "q ", 1, "qq", 1},
  };
  for (const Case& c : cases) {
    std::string s = c.in;
    EXPECT_EQ(squeezeblanks(s.data(), static_cast<hxint>(s.size())), c.squeezedn) << c.in;
    EXPECT_EQ(s, c.squeezed) << c.in;
    // Both functions edit the buffer in place, so the second needs a fresh copy of the input.
    s = c.in;
    EXPECT_EQ(stripblanks(s.data(), static_cast<hxint>(s.size())), c.strippedn) << c.in;
    EXPECT_EQ(s, c.stripped) << c.in;
  }
}

TEST(Textfmt, FieldsAndWords) {
  char f[6];
  // The field fills all six bytes and has no terminator, so the checks build their strings with an
  // explicit length.
  putfield(f, 6, "ab");
  EXPECT_EQ(std::string(f, 6), "ab    ");
  EXPECT_EQ(trimlen(f, 6), 2u);
  putfield(f, 6, "abcdefgh");
  EXPECT_EQ(std::string(f, 6), "abcdef");
  EXPECT_EQ(fmtiz(7, 4), "0007");
  EXPECT_EQ(fmtiz(12345, 4), "****");
  EXPECT_TRUE(wordis("block   ", "block"));
  // The whole word must agree and only trailing blanks are ignored: neither a longer nor a shorter
  // word matches.
  EXPECT_FALSE(wordis("blocks  ", "block"));
  EXPECT_FALSE(wordis("bloc    ", "block"));
  EXPECT_TRUE(wordis("cylinder", "cylinder"));
  EXPECT_TRUE(wordin("rota    ", {"velo", "rota"}));
  EXPECT_FALSE(wordin("rotation", {"velo", "rota"}));
  EXPECT_FALSE(wordin("velo    ", {}));
  // The first entry that matches gives the code; no match gives 0.
  constexpr Wordcode<> table[] = {{"kiva", 51}, {"kiva5", 52}, {"kiva", 53}};
  EXPECT_EQ(wordcode("kiva    ", table), 51);
  EXPECT_EQ(wordcode("kiva5   ", table), 52);
  // A shared beginning is not a match, so "kiva3v" does not fall back to the code of "kiva".
  EXPECT_EQ(wordcode("kiva3v  ", table), 0);
}


// The scaled exponent form against printf's "%.*e" digits, for values of
// every kind (random bit patterns, decimals, integers, powers of ten, the
// subnormals, signed zeros) and every count of decimals from 0 to 16.
TEST(Textfmt, ScaledExponentFormHasPrintfsDigits) {
  // Rewrites printf's text into the form putpe must give: the digits stay, and the exponent
  // becomes E, sign and two digits up to 99, or sign and three digits beyond. With six decimals
  // "2.500000e+120" becomes "2.500000+120". Either exponent takes four characters.
  const auto reference = [](double v, int d) {
    char b[512];
    std::snprintf(b, sizeof b, "%.*e", d, v);
    std::string t(b);
    const std::size_t e = t.find('e');
    const int x = std::atoi(t.c_str() + e + 1), a = std::abs(x);
    std::string out = t.substr(0, e) + (a <= 99 ? "E" : "") + (x < 0 ? "-" : "+");
    if (a > 99) out += static_cast<char>('0' + a / 100);
    out += static_cast<char>('0' + a / 10 % 10);
    out += static_cast<char>('0' + a % 10);
    return out;
  };
  // The fixed seed makes the values the same in each run, so a failure can be repeated.
  std::mt19937_64 rng(12345);
  std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.1, 0.3, 0.1 + 0.2, 2.5, 1e-300, 5e-324, 1.7976931348623157e308,
                                123456789012345.0, 9.9999999999999995e-1, 0.5, 1e22, 1e23,
                                // shortest forms that end in a 5 one place past a rounding, and
                                // nines that round up to the next power
                                0.125, 2.675, 0.15, 1.005, -9.995, 9.9999999995, 0.99999999996, 1.25e-7};
  for (int k = 0; k <= 1000; ++k) values.push_back(k * (1.0 / 100));
  for (int k = 0; k < 20000; ++k) {
    const std::uint64_t bits = rng();
    const double v = std::bit_cast<double>(bits);
    // Random bits can also form infinities and NaNs, which have no digits to compare.
    if (std::isfinite(v)) values.push_back(v);
    // Gives -1000.000 to 1000.000 in steps of a thousandth.
    values.push_back(static_cast<double>(static_cast<std::int64_t>(rng() % 2000001) - 1000000) / 1000.0);
    values.push_back(static_cast<double>(rng() % 100000) * std::pow(10.0, static_cast<int>(rng() % 40) - 20));
  }
  for (const double v : values)
    for (int d = 0; d <= 16; ++d) {
      char out[64];
      const std::string want = reference(v, d);
      // The width is exactly that of the expected text, so neither padding nor asterisks come into
      // this comparison.
      const int w = static_cast<int>(want.size());
      putpe(out, v, w, d);
      // The hexadecimal form shows the failing value exactly.
      ASSERT_EQ(std::string(out, static_cast<std::size_t>(w)), want) << std::hexfloat << v << " d " << d;
    }
}

// The fields written in place match the text made on its own, right
// justified, and asterisks where it does not fit: integers of every length
// and sign (the least integer too), reals in fields too narrow and wider
// than their text.
TEST(Textfmt, FieldsInPlaceMatchTheirText) {
  std::mt19937_64 rng(2026);
  std::vector<hxint> ints = {0, 1, -1, 9, 10, -10, 99, 100, 999999999, 1000000000, -999999999,
                             std::numeric_limits<hxint>::max(), std::numeric_limits<hxint>::min()};
  for (int k = 0; k < 5000; ++k) {
    // Raw 64-bit values are nearly all close to the longest length; the next line adds short ones
    // below a million or so.
    ints.push_back(static_cast<hxint>(rng()));
    ints.push_back(static_cast<hxint>(rng() % 2000000) - 1000000);
  }
  for (const hxint v : ints) {
    const std::string digits = std::to_string(v);
    // The least integer takes 20 characters with its sign, so widths up to 22 cover both the
    // overflow and the padding of every value. For -10, width 2 gives "**" and width 5 gives "
    // -10".
    for (int w = 1; w <= 22; ++w) {
      char out[32];
      // The filler shows a write past the field: the byte at out[w] must still be '#' afterwards.
      std::memset(out, '#', sizeof out);
      // The returned pointer is the end of the field, where a next field could start.
      ASSERT_EQ(putiw(out, v, w), out + w);
      const std::string want = static_cast<int>(digits.size()) > w
                                   ? std::string(static_cast<std::size_t>(w), '*')
                                   : std::string(static_cast<std::size_t>(w) - digits.size(), ' ') + digits;
      ASSERT_EQ(std::string(out, static_cast<std::size_t>(w)), want) << v << " in " << w;
      ASSERT_EQ(out[w], '#');
      ASSERT_EQ(fmti(v, w), want);
    }
  }
  for (const double v : {0.0, -1.5, 0.37, 1e-300, -2.5e300, 123456.789, 1e100}) {
    for (const int d : {0, 5, 8}) {
      // Width 0 gives the text without padding, the reference for all widths below. For -1.5 with
      // five decimals it is "-1.50000E+00", 12 characters: widths 1 to 11 must give asterisks and
      // 13 onwards leading blanks.
      const std::string text = fmtpe(v, 0, d);
      for (int w = 1; w <= 30; ++w) {
        char out[40];
        std::memset(out, '#', sizeof out);
        ASSERT_EQ(putpe(out, v, w, d), out + w);
        const std::string want = static_cast<int>(text.size()) > w
                                     ? std::string(static_cast<std::size_t>(w), '*')
                                     : std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
        ASSERT_EQ(std::string(out, static_cast<std::size_t>(w)), want) << v << " d " << d << " in " << w;
        ASSERT_EQ(out[w], '#');
      }
    }
  }
}

}  // namespace
