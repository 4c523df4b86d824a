// Number fields of the fixed-column decks, packed text.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/numfield.h"

namespace {

using namespace hx;

using Fmt = void (*)(char*, double);

// The field a formatter writes, with a guard on each side that must survive.
std::string run(Fmt fn, int width, double v) {
  // The formatter gets the address one past the front guard and is told no width, so it must know
  // its own. For width 5 the buffer has 7 characters: the field is 1..5 and the guards are 0 and
  // 6. A terminating null after the field would overwrite the back guard and fail the check.
  std::string buf(static_cast<std::size_t>(width) + 2, '#');
  fn(buf.data() + 1, v);
  EXPECT_EQ(buf.front(), '#');
  EXPECT_EQ(buf.back(), '#') << "formatter wrote past its width for " << v;
  return buf.substr(1, static_cast<std::size_t>(width));
}

// The general-width counterpart of run. The buffer holds a guard and 101 more characters, so w may
// be at most 100 for the closing guard at n + 1 to stay inside it.
std::string runw(hxint w, double v) {
  std::string buf(102, '#');
  realfmtw(w, buf.data() + 1, v);
  EXPECT_EQ(buf[0], '#');
  // The field is never shorter than 20 columns: for w = 12 the number sits in the first 12 and
  // blanks follow up to 20, while for w = 30 the whole field is 30 wide.
  const std::size_t n = static_cast<std::size_t>(w > 20 ? w : 20);
  EXPECT_EQ(buf[n + 1], '#');
  return buf.substr(1, n);
}

// Pairs a formatter with the field width run must allow for it, since the function's signature
// does not carry one.
struct Formatter {
  const char* name;
  Fmt fn;
  int width;
};
// The order is part of the contract: WorkedTables and Zero index this array and their columns of
// expected texts with the same k, and both loop to a literal 10. A new entry needs a new column in
// each table.
const Formatter fmts[] = {
    {"realfmt5", realfmt5, 5},   {"realfmt6", realfmt6, 6},   {"realfmt7", realfmt7, 7},
    {"realfmt8", realfmt8, 8},   {"realfmt8b", realfmt8b, 8}, {"realfmt9", realfmt9, 9},
    {"realfmt10", realfmt10, 10}, {"realfmt12", realfmt12, 12}, {"realfmt16", realfmt16, 16},
    {"realfmt20", realfmt20, 20},
};

// Looks a formatter up by the name used in the threshold table. A misspelt name ends the test
// program at once, as there is no entry a reference could be returned to.
const Formatter& byname(const std::string& name) {
  for (const auto& f : fmts)
    if (name == f.name) return f;
  std::abort();
}

TEST(Numfield, WorkedTables) {
  struct Row {
    double v;
    const char* want[10];  // realfmt5 ... realfmt20 in the order of fmts
  };
  // The same value across all widths shows where each formatter changes form. 98765.4 needs six
  // characters even as "98765.", and realfmt6 fills its field with asterisks, while realfmt5 turns
  // to a compact exponent and realfmt7 still fits it after a blank.
  const Row rows[] = {
      {1.5,
       {" 1.50", " 1.500", " 1.5000", "     1.5", " 1.50000", " 1.5     ", "       1.5",
        "   1.5      ", "             1.5", "                 1.5"}},
      {-2.7,
       {" -2.7", "-2.700", "-2.7000", "    -2.7", "-2.70000", "-2.7     ", "      -2.7",
        "  -2.7      ", "            -2.7", "-2.70000000000000018"}},
      {0.0123,
       {"0.012", " 0.012", " 0.0123", "  0.0123", " 0.01230", " 0.0123  ", "    0.0123",
        " 0.0123     ", "          0.0123", "              0.0123"}},
      {1234.56,
       {"123e1", " 1235.", " 1234.6", " 1234.56", " 1234.56", " 1234.56 ", "   1234.56",
        "   1234.56  ", "         1234.56", " 1234.55999999999995"}},
      {98765.4,
       {"988e2", "******", " 98765.", " 98765.4", " 98765.4", " 98765.4 ", "   98765.4", nullptr,
        nullptr, nullptr}},
      {3.0e-7,
       {"30e-8", " 0.000", " 3.E-07", " 3.0E-07", " 3.0E-07", " 3.00E-07", " 3.000E-07",
        " 3.00000E-07", "   3.0000000E-07", "           0.0000003"}},
      {1.2e9,
       {"120e7", "******", " 1.E+09", " 1.2E+09", " 1.2E+09", " 1.20E+09", " 1.200E+09",
        " 1200000000.", "     1200000000.", " 1.2000000000000E+09"}},
      {6.5e9,
       {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, " 6500000000.",
        "     6500000000.", " 6.5000000000000E+09"}},
  };
  for (const Row& r : rows) {
    for (int k = 0; k < 10; ++k) {
      // A null entry means the table states no expectation for that formatter, so the row checks
      // the others only.
      if (r.want[k] == nullptr) continue;
      EXPECT_EQ(run(fmts[k].fn, fmts[k].width, r.v), r.want[k]) << fmts[k].name << " of " << r.v;
    }
  }
}

TEST(Numfield, GeneralWidth) {
  struct Case {
    hxint w;
    double v;
    const char* want;
  } cases[] = {
      {12, 1.5, "  1.5               "},
      {12, 123456.0, " 1.23456E+05        "},
      {12, 0.0625, " 6.25E-02           "},
      {20, 123456.0, "  123456.           "},
      {12, 0.0, "  0.                "},
      // Rounding to 5 significant digits carries 0.099999999 into the fixed range
      // and 99999.7 out of it (the exponent form then shows 6 digits).
      {12, 0.099999999, " 0.1                "},
      {12, 99999.7, " 9.99997E+04        "},
      {12, -2.5e-3, "-2.5E-03            "},
      // A three-digit exponent has no letter; its zeros are not the mantissa's.
      {12, 1.5e200, " 1.5+200            "},
      {12, 1.0e-100, " 1.-100             "},
  };
  for (const auto& c : cases) EXPECT_EQ(runw(c.w, c.v), c.want) << c.w << " " << c.v;
  // Widths outside 8..99 are taken as the nearest of those, within the
  // field the caller must provide.
  EXPECT_EQ(runw(3, 1.5), runw(8, 1.5));
  // The request for 150 is cut to 99 characters, which fill 1..99 after the guard at 0. Everything
  // from index 100 on, 202 - 100 = 102 characters, must still be the filler.
  std::string wide(202, '#');
  realfmtw(150, wide.data() + 1, -1.0 / 3.0);
  EXPECT_EQ(wide.substr(100), std::string(102, '#')) << "at most 99 characters";
  // Wider than 20: the number may use all w characters.
  EXPECT_EQ(runw(30, -1.0 / 3.0), "-0.33333333333333331482962    ");
}

// realwtext is realfmtw's field with its blanks dropped, for every width
// and every kind of value: fixed and exponent forms, the carries at their
// edges, signs, the unset real, zeros, non-finite values, and values of
// random magnitude and digits.
TEST(Numfield, GeneralWidthText) {
  // Picked to sit on the edges: rounding carries, both zeros, the smallest subnormal, three-digit
  // exponents, the unset marker and the non-finite values. The random values are appended to
  // these.
  std::vector<double> values = {1.5,        -1.5,      123456.0,   0.0625,     0.0,        -0.0,
                                0.099999999, 99999.7,  -2.5e-3,    1.5e200,    1.0e-100,   0.1,
                                -0.1,       9.9999995, 0.99999995, 99999995.0, 1e17,       -1e18,
                                5e-324,     1e308,     unsetreal,  bigreal,    INFINITY,   -INFINITY,
                                NAN,        2.0 / 3.0, -1.0 / 3.0, 12.0,       -2.25e-3,   1e-5};
  // A fixed seed makes a failure repeatable from run to run of the same build.
  std::mt19937_64 rng(67);
  std::uniform_real_distribution<double> mant(-1.0, 1.0);
  std::uniform_int_distribution<int> expo(-12, 22);
  for (int i = 0; i < 20000; ++i) {
    double v = mant(rng) * std::pow(10.0, expo(rng));
    // Rounds to four decimals, so 0.123456 becomes 0.1235. Values below 0.00005 in size collapse
    // to a zero, which keeps its sign.
    if (i % 3 == 0) v = std::round(v * 1e4) / 1e4;  // short decimals: trailing zeros
    values.push_back(v);
  }
  // The range starts below the smallest width realfmtw honours and ends above 20, so it covers the
  // clamped widths, those padded to 20 columns and those where the field grows with w.
  for (hxint w = 6; w <= 26; ++w)
    for (const double v : values) {
      // The expected text comes from realfmtw itself, so this test proves only that the two
      // functions agree; the literal tables elsewhere pin down what the text should be.
      std::string want;
      for (const char c : runw(w, v))  // (the unset real leaves a field wider than 20 past 20 as it was)
        if (c != ' ' && c != '#') want += c;
      std::string got(102, '#');
      const int n = realwtext(w, got.data(), v);
      // Must come before the casts below: a negative length would turn into a huge unsigned
      // position and substr would throw.
      ASSERT_GE(n, 0);
      EXPECT_EQ(got.substr(static_cast<std::size_t>(n)), std::string(102 - static_cast<std::size_t>(n), '#'))
          << "wrote past its text for " << w << " " << v;
      // Fatal on purpose of volume: about 420,000 combinations pass here, and one wrong rule could
      // otherwise report thousands of times.
      ASSERT_EQ(got.substr(0, static_cast<std::size_t>(n)), want) << w << " " << v;
    }
}

// A free-format deck's real keeps the letter of a three-digit exponent,
// in the field's leading blank or one character wider; every other text
// stays as it is (a two-digit exponent, a fixed form, an integer, NULL).
TEST(Numfield, FreeFormatExponentKeepsItsLetter) {
  // The letter goes in only where a sign follows a mantissa with a decimal point. "100-100" has no
  // point and "-100" only a leading sign, so both stay. With a leading blank " 1.000-100" keeps
  // its 10 characters; "-1.000-100" has none to give up and grows to 11.
  const std::pair<const char*, const char*> cases[] = {
      {" 1.000-100", "1.000E-100"},     {"-1.000-100", "-1.000E-100"},   {"1.+100", "1.E+100"},
      {"-1.000000+100", "-1.000000E+100"}, {" 1.000E-10", " 1.000E-10"}, {"   NULL   ", "   NULL   "},
      {"  100-100", "  100-100"},       {"      12.5", "      12.5"},    {"1.000D+100", "1.000D+100"},
      {"-100", "-100"},                  {"", ""}};
  for (const auto& [in, want] : cases) EXPECT_EQ(freeexponent(std::string(in)), want) << in;
  // The in-place form works on a counted field and returns the resulting length. Here the blank is
  // used up, so 10 characters go in and 10 come out.
  char f[11] = " 5.000+123";
  EXPECT_EQ(freeexponent(f, 10), 10);
  EXPECT_EQ(std::string(f, 10), "5.000E+123");
  // The second argument chooses the letter, D here in place of the default E.
  EXPECT_EQ(freeexponent(std::string("-1.0000000000000+300"), 'D'), "-1.0000000000000D+300");
  // The exponent field of the files whose readers are not Fortran: one
  // column wider only where the value leaves no blank.
  char g[17];
  // putpeletter returns the length it wrote, and the string is built from g only after that call
  // has finished. The longest text here, "-1.00000000E-100", takes 16 of the 17 characters.
  EXPECT_EQ(std::string(g, putpeletter(g, 1e100, 15, 8)), "1.00000000E+100");
  EXPECT_EQ(std::string(g, putpeletter(g, -1e-100, 15, 8)), "-1.00000000E-100");
  EXPECT_EQ(std::string(g, putpeletter(g, -2.5, 15, 8)), "-2.50000000E+00");
}

// The figures of a value rounded to the most a field holds, its trailing
// zeros dropped: where they are fewer, a field of fewer holds it as nearly.
TEST(Numfield, SignificantFigures) {
  struct Case {
    double v;
    int most, want;
  };
  // Rounding comes before the zeros are dropped. 9.9999999 to 7 figures is 10.00000, which leaves
  // 1. 0.1 counts 1 figure out of 7 but 17 out of 17, because its binary value reads
  // 0.10000000000000001 there. A zero has no figures.
  const Case cases[] = {{1234.5678, 7, 7},         {-1234.5678, 7, 7},   {1234.5678, 17, 8},  {0.1, 7, 1},
                        {0.1, 17, 17},             {1.0 / 3.0, 7, 7},    {0.49999999999999994, 7, 1},
                        {-0.15000000000000002, 7, 2}, {2.0567891e11, 7, 7}, {1.65e-5, 7, 3},   {300.0, 7, 1},
                        {1.2345650000001, 7, 7},   {1.2345600000001, 7, 6}, {1.2345678e-300, 4, 4},
                        {9.9999999, 7, 1},         {0.0, 7, 0},          {-0.0, 7, 0},        {5e-324, 7, 7}};
  for (const Case& c : cases) EXPECT_EQ(sigfigures(c.v, c.most), c.want) << c.v << " " << c.most;
  // Non-finite values have no digits to count and give 0, like a zero.
  EXPECT_EQ(sigfigures(std::nan(""), 7), 0);
  EXPECT_EQ(sigfigures(HUGE_VAL, 7), 0);
}

TEST(Numfield, UnsetValue) {
  // The marker is one exact bit pattern, not a range of values, so it is built from its bits and
  // not from a decimal literal.
  const double unset = std::bit_cast<double>(std::uint64_t{0xC3C5ED49A0F91E00});
  // Fatal because each expectation below depends on this being the very value the formatters test
  // for.
  ASSERT_EQ(unset, unsetreal);
  EXPECT_EQ(run(realfmt10, 10, unset), "   NULL   ");
  EXPECT_EQ(run(realfmt20, 20, unset), "        NULL        ");
  // The formatters do not treat the marker alike: some write NULL, realfmt8b leaves blanks, and
  // realfmt5 and realfmt8 print it as the number it is.
  EXPECT_EQ(run(realfmt8b, 8, unset), "        ");
  EXPECT_EQ(run(realfmt5, 5, unset), "-3e18");
  EXPECT_EQ(run(realfmt8, 8, unset), "-3.2E+18");
  EXPECT_EQ(runw(12, unset), "        NULL        ");
  // Only the first 20 columns are compared, as the marker's text fills just those even when w is
  // larger.
  EXPECT_EQ(runw(40, unset).substr(0, 20), "        NULL        ");
  // A value next to it is an ordinary number.
  EXPECT_EQ(run(realfmt10, 10, std::nextafter(unset, 0.0)), "-3.160E+18");
}

// Zero has a form of its own: "0.0" at the right edge, even in realfmt9 and realfmt12, which place
// other short numbers further left, and in realfmt16, which writes 12 as "12.". Negative zero must
// show no minus sign.
TEST(Numfield, Zero) {
  const char* want[] = {"  0.0",      "   0.0",       "    0.0",          "     0.0",
                        "     0.0",   "      0.0",    "       0.0",       "         0.0",
                        "             0.0", "                 0.0"};
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(run(fmts[k].fn, fmts[k].width, 0.0), want[k]) << fmts[k].name;
    EXPECT_EQ(run(fmts[k].fn, fmts[k].width, -0.0), want[k]) << fmts[k].name << " of -0";
  }
}

// Pairs of values on either side of a switch show that the form is chosen by the rounded number.
// In realfmt8, 999999.4 still prints as "999999.", but 999999.6 would round to 1000000. and leave
// no leading blank, so it goes to the exponent form.
TEST(Numfield, ThresholdsAndTrailingZeros) {
  struct Case {
    const char* fmt;
    double v;
    const char* want;
  } cases[] = {
      {"realfmt7", 9.99994, " 9.9999"},
      {"realfmt7", 9.99996, " 10.000"},
      {"realfmt8", 2.0, "     2.0"},
      {"realfmt8", 10.0, "    10.0"},
      {"realfmt8", 9999.99, " 9999.99"},
      {"realfmt8", 999999.4, " 999999."},
      {"realfmt8", 999999.6, " 1.0E+06"},
      {"realfmt8", -0.00001, "-0.00001"},
      {"realfmt8b", 2.0, " 2.00000"},
      {"realfmt16", 12.0, "             12."},
      {"realfmt16", 1.0, "              1."},
      {"realfmt16", 123456789.0, "      123456790."},
      {"realfmt16", -123456789.0, "     -123456790."},
      {"realfmt16", 12345678901234.0, " 12345679000000."},
      {"realfmt16", 1.0e15, "   1.0000000E+15"},
      {"realfmt16", 5.0e-6, "        0.000005"},
      {"realfmt16", 7.5e-7, "   7.5000000E-07"},
      {"realfmt16", 9999999.0, "        9999999."},
      {"realfmt9", 100.0, " 100.0   "},
      {"realfmt9", 1234567.0, " 1234567."},
      {"realfmt9", 9999999.4, " 9999999."},
      {"realfmt12", 0.5, "  0.5       "},
      {"realfmt12", 123456789.0, "  123456789."},
      {"realfmt12", 1.0e11, " 1.00000E+11"},
      {"realfmt10", 100.0, "     100.0"},
      {"realfmt10", 12345678.0, " 12345678."},
      {"realfmt10", 123456789.0, " 1.235E+08"},
      {"realfmt10", 0.5e-5, " 5.000E-06"},
      {"realfmt20", 0.1, " 0.10000000000000001"},
      {"realfmt20", 12345678.0, " 12345678.0000000000"},
      {"realfmt20", 0.5, "                 0.5"},
      // Negative values leave the fixed forms of realfmt5 early.
      {"realfmt5", 0.005, "0.005"},
      {"realfmt5", -0.005, "-5e-3"},
      {"realfmt5", 9.94, " 9.94"},
      {"realfmt5", -9.94, " -9.9"},
      {"realfmt5", -9.96, "-10e0"},
      {"realfmt5", 999.4, " 999."},
      {"realfmt5", 999.6, "100e1"},
      {"realfmt5", 0.0009, "90e-5"},
      {"realfmt6", 9999.4, " 9999."},
      {"realfmt6", 9999.5, "******"},
      {"realfmt6", 1.0e-6, " 0.000"},
  };
  for (const auto& c : cases) {
    const Formatter& f = byname(c.fmt);
    EXPECT_EQ(run(f.fn, f.width, c.v), c.want) << c.fmt << " of " << c.v;
  }
}

// The mantissa is a whole number that gets whatever columns the sign and exponent leave. 1.2e11 is
// "120e9", but 1.23e12 would need six characters as "123e10" and becomes "12e11". When not even
// one digit fits, as for 1e-100, the field is asterisks.
TEST(Numfield, CompactExponent) {
  struct Case {
    double v;
    const char* want;
  } cases[] = {
      {1234.56, "123e1"},   {12.3, " 12e0"},     {0.000123, "12e-5"}, {5e-5, "50e-6"},
      {1e-10, "1e-10"},     {1.2e10, "120e8"},   {1.2e11, "120e9"},   {1.23e12, "12e11"},
      {-45.678, "-46e0"},   {-0.0004, "-4e-4"},  {999.6, "100e1"},    {-9.96, "-10e0"},
      {0.0, " 0.0 "},       {1e-99, "1e-99"},    {1e-100, "*****"},   {-1e-9, "-1e-9"},
      {-1e-10, "*****"},    {-1e99, "-1e99"},    {-1e100, "*****"},   {1e300, "1e300"},
      {std::nan(""), "*****"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(expfmt5, 5, c.v), c.want) << c.v;
}

// The building blocks against the C library's exact conversions, over
// magnitudes from 1e-30 to 1e30, with binary ties among them.
TEST(Numfield, BlocksAgreeWithLibrary) {
  std::mt19937_64 gen(12345);
  std::uniform_real_distribution<double> mant(1.0, 10.0);
  std::uniform_int_distribution<int> ex(-30, 30);
  std::uniform_int_distribution<int> dd(0, 17);
  // Rebuilds a Fortran F field from snprintf. The # flag keeps the decimal point when d is 0,
  // giving "123." and not "123". The 512 characters hold even the largest double, which has 309
  // digits before the point.
  auto fortranf = [](double v, int w, int d) {
    char buf[512];
    std::snprintf(buf, sizeof buf, d == 0 ? "%#.*f" : "%.*f", d, v);
    std::string s = buf;
    // The zero before the point is optional and is given up only when the text is too wide: 0.5
    // with 10 decimals is 12 characters and fits 11 columns as ".5000000000". If it is still too
    // wide, the field is asterisks.
    if (static_cast<int>(s.size()) > w) {
      if (s.rfind("0.", 0) == 0) s.erase(0, 1);
      else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    }
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
  };
  // Rebuilds a Fortran E field with one digit before the point. An exponent beyond two digits
  // drops the letter, so 1.5E+200 becomes 1.5+200.
  auto fortrane = [](double v, int w, int d) {
    char buf[512];
    std::snprintf(buf, sizeof buf, d == 0 ? "%#.*E" : "%.*E", d, v);
    std::string s = buf;
    const std::size_t e = s.find('E');
    const int x = std::atoi(s.c_str() + e + 1);
    if (std::abs(x) > 99) s.erase(e, 1);
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
  };
  std::vector<double> values;
  for (int i = 0; i < 20000; ++i) {
    double v = mant(gen) * std::pow(10.0, ex(gen));
    if (i % 3 == 0) v = -v;
    values.push_back(v);
  }
  // The short fractions are exact in binary and so are true ties, 2.5 at no decimals and 0.125 at
  // two. The last two are a subnormal and the largest double, which overflows the 40-column fixed
  // field and needs a three-digit exponent.
  for (double t : {0.125, 2.5, 0.5, 1.5, 1e22, 9.5, 0.375, 1e-310, 1.7976931348623157e308})
    values.push_back(t);
  // The fields are not null-terminated, so each comparison builds its string with an explicit
  // length.
  char got[64];
  for (double v : values) {
    const int d = dd(gen);
    fieldf(got, 40, v, d);
    ASSERT_EQ(std::string(got, 40), fortranf(v, 40, d)) << v << " d=" << d;
    fielde(got, 30, v, d);
    ASSERT_EQ(std::string(got, 30), fortrane(v, 30, d)) << v << " d=" << d;
  }
  fieldf(got, 5, 123.0, 0);
  EXPECT_EQ(std::string(got, 5), " 123.");
  fieldf(got, 11, 0.5, 10);
  EXPECT_EQ(std::string(got, 11), ".5000000000");
  // Five columns hold "0.500" in full, so the leading zero stays, unlike in the case before.
  fieldf(got, 5, 0.5, 3);
  EXPECT_EQ(std::string(got, 5), "0.500");
  fieldf(got, 5, 123456.0, 1);
  EXPECT_EQ(std::string(got, 5), "*****");
  fielde(got, 8, 1.5e200, 1);
  EXPECT_EQ(std::string(got, 8), " 1.5+200");
  // Rounding 9.96 to no decimals carries to 10, and the exponent must rise with it: 1.E+01, not
  // 10.E+00.
  fielde(got, 7, 9.96, 0);
  EXPECT_EQ(std::string(got, 7), " 1.E+01");
}

TEST(Numfield, Powers) {
  EXPECT_EQ(pow10int(0), 1.0);
  EXPECT_EQ(pow10int(3), 1000.0);
  // 10^22 is the largest power of ten a double holds exactly, so equality is a fair demand up to
  // here.
  EXPECT_EQ(pow10int(22), 1e22);
  EXPECT_EQ(pow10int(-2), 1.0 / 100.0);
  EXPECT_EQ(pow10int(400), HUGE_VAL);
  // Out-of-range exponents saturate to infinity or zero. This one does not fit in 32 bits, so it
  // also shows that the argument is not narrowed on the way.
  EXPECT_EQ(pow10int(-1000000000000), 0.0);
}

// Trailing blanks move to the front in place, and the length is passed because the field has no
// terminator. A full field and an all-blank one come back unchanged.
TEST(Numfield, Rjustify) {
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {
      {"abc     ", "     abc"}, {"abcdefgh", "abcdefgh"}, {"        ", "        "},
      {"a       ", "       a"}, {"abcdefg ", " abcdefg"},
  };
  for (const auto& c : cases) {
    std::string f = c.in;
    rjustify(f.data(), 8);
    EXPECT_EQ(f, c.want);
  }
}

TEST(Numfield, PackedText) {
  hxint w[3] = {7, 7, 7};
  packtext("abc", 3, w, 1);
  // The first character goes into the lowest byte: a, b, c are 0x61, 0x62, 0x63 from the bottom
  // up. The unused upper bytes are zero, which is how unpacktext finds the end.
  EXPECT_EQ(w[0], 0x636261);
  EXPECT_EQ(w[1], 7) << "packtext wrote past its m words";
  char t[9] = "########";
  // len goes in as the capacity of the target and comes back as the number of characters written,
  // so it must be set again before each call.
  hxint len = 8;
  unpacktext(w, 1, t, len);
  EXPECT_EQ(len, 3);
  EXPECT_EQ(std::string(t, 8), "abc#####");

  // Two words, characters beyond 8m dropped; all eight bits kept in the word.
  packtext("0123456789abcdefXYZ", 19, w, 2);
  len = 20;
  char u[20];
  unpacktext(w, 2, u, len);
  // Two words carry 16 characters, so the words end the text here before the capacity of 20 does.
  EXPECT_EQ(len, 16);
  EXPECT_EQ(std::string(u, 16), "0123456789abcdef");
  const char high[] = {static_cast<char>(0xC1), 'b'};
  packtext(high, 2, w, 1);
  // 0xC1 stays whole in the low byte with b, 0x62, above it. Unpacking then masks it: 0xC1 & 0x7F
  // is 0x41, the letter A.
  EXPECT_EQ(w[0], 0x62C1);
  len = 8;
  unpacktext(w, 1, u, len);
  EXPECT_EQ(len, 2);
  EXPECT_EQ(u[0], 'A') << "unpacking keeps the low seven bits";

  // The capacity stops the unpacking and stays the length.
  packtext("abcdefgh", 8, w, 1);
  // The word is full, so no zero byte marks an end and only the capacity stops the copy after e;
  // the three characters behind it must stay untouched.
  len = 5;
  std::string v(8, '#');
  unpacktext(w, 1, v.data(), len);
  EXPECT_EQ(len, 5);
  EXPECT_EQ(v, "abcde###");
  len = 8;
  unpacktext(w, 1, v.data(), len);
  EXPECT_EQ(len, 8);
  // No words: an empty text.
  len = 4;
  unpacktext(w, 0, v.data(), len);
  EXPECT_EQ(len, 0);
}

}  // namespace
