// Card text of the keyword deck: packing, the free-format number texts, the
// material fields, the deck identifiers around an excluded part.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "core/nodetable.h"
#include "core/numfield.h"
#include "core/realbest.h"
#include "core/textfmt.h"
#include "core/settings.h"
#include "core/units.h"
#include "merge/mesh/gather.h"
#include "output/cardtext.h"
#include "output/lsdyna/nodetexts.h"
#include "part/exclparts.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace {

using namespace hx;

TEST(Cardtext, Commapack) {
  const std::pair<std::string, std::string> cases[] = {
      {"       1     2.5 |        7.0", "1,2.5,,7.0"},
      {"       1 | | |", "1,,,"},
      {"| | | | | | |", ",,,,,,"},
      {"      12             3.0", "12,3.0"},
      {"    ", ""},
      {"a |b", "a,|b"},
  };
  for (const auto& [in, out] : cases) {
    std::string s = in;
    EXPECT_EQ(commapack(s), static_cast<hxint>(out.size())) << in;
    EXPECT_EQ(s, out) << in;
  }
}

// An unset real is an empty field of a packed card line, never "NULL".
TEST(Cardtext, UnsetRealIsAnEmptyField) {
  Cardline c;
  c.i(1).r(unsetreal).r(2.5).r(unsetreal);
  commapack(c.line);
  EXPECT_EQ(c.line, "1,,2.5,");
}

// Every real field of a card keeps the figures its columns hold: read back
// (as a reader takes a field), it lies no farther from the value than the
// best text of its width, over a sweep of seven-figure and round values
// of both signs from 1e-15 to 1e15; where the card's own formatter held
// the value as nearly, its text is kept byte for byte (the decks of round
// models do not change); and a value met again takes the same text.
TEST(Cardtext, RealFieldsKeepTheFiguresOfTheirColumns) {
  struct Form {
    const char* name;
    int w;
    void (*fill)(Cardline&, double);
    std::string (*own)(double);  // the formatter's own text
  };
  auto trim = [](std::string t) {
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
  };
  static const Form forms[] = {
      {"r", 10, [](Cardline& c, double v) { c.r(v); },
       [](double v) {
         char f[10];
         realfmt10(f, v);
         return std::string(f, 10);
       }},
      {"r20", 20, [](Cardline& c, double v) { c.r20(v); },
       [](double v) {
         char f[20];
         realfmt20(f, v);
         return std::string(f, 20);
       }},
      {"g", 10, [](Cardline& c, double v) { c.g(v); }, [](double v) { return fmtg(v, 10, 3, true); }},
      {"realfield10", 10, [](Cardline& c, double v) {
         std::string f;
         realfield10(f, v);
         c.text(f);
       },
       [](double v) {
         char f[10];
         realfmt10(f, v);
         return std::string(f, 10);
       }},
  };
  std::vector<double> values;
  for (const double m : {1.2345678, 2.0567891, 9.9999999, 1.0, 2.5, 3.0, 1.65, 7.853})
    for (int e = -15; e <= 15; ++e) values.insert(values.end(), {m * std::pow(10.0, e), -m * std::pow(10.0, e)});
  for (const Form& f : forms) {
    for (const double v : values) {
      Cardline c;
      f.fill(c, v);
      const std::string text = trim(c.packed());
      char best[40];
      const int n = realbest(best, f.w, v, Realform::letter);
      ASSERT_GT(n, 0) << v;
      const double got = fieldvalue(text), want = fieldvalue(std::string_view(best, static_cast<std::size_t>(n)));
      ASSERT_LE(std::fabs(got - v), std::fabs(want - v)) << f.name << " " << v << ": " << text;
      // The formatter's own text, where it held the value as nearly.
      const std::string own = trim(f.own(v));
      if (std::fabs(fieldvalue(own) - v) <= std::fabs(want - v)) {
        EXPECT_EQ(text, own) << f.name << " " << v;
      }
      Cardline again;
      f.fill(again, v);
      EXPECT_EQ(trim(again.packed()), text) << f.name << " " << v;
    }
  }
  // The round values of the decks of the tests, as they were written.
  const std::pair<double, std::string> round[] = {{0.3, "0.3"}, {2.1e11, "2.100E+11"}, {1e-5, "0.00001"},
                                                  {100.0, "100.0"}, {7800.0, "7800.0"}, {0.0, "0.0"}};
  for (const auto& [v, text] : round) {
    Cardline c;
    c.r(v);
    EXPECT_EQ(c.packed(), text) << v;
  }
}

// A card of eight real fields that passes column 80 packed keeps every
// field's figures in its fixed form of ten columns a field.
TEST(Cardtext, EightFieldsPastColumnEightyTakeTheFixedForm) {
  Cardline c;
  for (int k = 0; k < 8; ++k) c.r(-1.2345678e-5 * (k + 1));
  EXPECT_GT(c.packed().size(), deckcols);
  const std::string f = c.fixed();
  ASSERT_EQ(f.size(), 80u);
  for (int k = 0; k < 8; ++k) {
    const double v = -1.2345678e-5 * (k + 1);
    char best[10];
    const int n = realbest(best, 10, v, Realform::letter);
    EXPECT_EQ(fieldvalue(f.substr(static_cast<std::size_t>(10 * k), 10)),
              fieldvalue(std::string_view(best, static_cast<std::size_t>(n))))
        << k;
  }
}

TEST(Cardtext, Realtext) {
  const std::pair<double, std::string> cases[] = {
      {0.0, "0.0"},          {1.5, " 1.5"},          {2.0, " 2."},
      {-2.0, "-2."},         {0.25, " 0.25"},        {12.5, " 12.5"},
      {999999.96, " 1000000."},  {123456.7, " 123456.7"}, {1e-7, " 0.1000000E-06"},
      {0.00001234, " 0.00001234"}, {123456789.0, " 123456789.0"}, {1e15, " 0.1000000E+16"},
      // The margin keeps seven digits below 1 and rounds up into the next
      // decade only what would round there.
      {0.9999999, " 0.9999999"}, {0.99999996, " 1."}, {9.999999, " 9.999999"},
      // From 1e9 on the point is followed by one more zero a decade.
      {2500000000.0, " 2500000000.00"}, {-2500000000.0, "-2500000000.00"},
      {999999999.6, " 1000000000.00"}, {5e13, " 50000000000000.000000"},
  };
  for (const auto& [v, text] : cases) {
    std::string s;
    realtext(s, v);
    EXPECT_EQ(s, text) << v;
  }
}

// The free-format real of the cards, formed as the fixed field of its row
// by fieldf and trimmed: the reference that the fast form of the node cards
// must meet character for character.
std::string realref(double x) {
  const double a = std::fabs(x);
  if (x == 0.0) return "0.0";
  std::string e;
  if (!(a >= 0.000001)) {
    realtext(e, x);  // the exponent form is formed one way only
    return e;
  }
  struct Row {
    double margin, limit;
    int w, d, trim;
  };
  static constexpr Row rows[] = {
      {5e-13, 0.00001, 15, 12, 12}, {5e-12, 0.0001, 14, 11, 11}, {5e-11, 0.001, 13, 10, 10},
      {5e-10, 0.01, 12, 9, 9},      {5e-9, 0.1, 11, 8, 8},       {5e-8, 1.0, 10, 7, 7},
      {5e-7, 10.0, 9, 6, 6},        {5e-6, 100.0, 9, 5, 6},      {5e-5, 1000.0, 9, 4, 6},
      {5e-4, 1e4, 9, 3, 6},         {0.005, 1e5, 9, 2, 6},       {0.05, 1e6, 9, 1, 6},
      {0.5, 1e7, 9, 0, 0},          {0.5, 1e8, 10, 0, 0}};
  auto form = [&](int w, int d, int trim, int zeros) {
    char f[40];
    fieldf(f, w, x, d);
    int n = w;
    for (int k = 0; k < trim && n > 1 && f[n - 1] == '0'; ++k) --n;
    return std::string(f, static_cast<std::size_t>(n)) + std::string(static_cast<std::size_t>(zeros), '0');
  };
  for (const Row& r : rows)
    if (a + r.margin < r.limit) return form(r.w, r.d, r.trim, 0);
  for (int k = 0; k < 6; ++k)
    if (a + 0.5 < std::pow(10.0, 9 + k)) return form(11 + k, 0, 0, 1 + k);
  realtext(e, x);
  return e;
}

TEST(Cardtext, RealtextIsTheFieldFormForEveryValue) {
  std::mt19937_64 gen(2024);
  std::uniform_real_distribution<double> mant(1.0, 10.0);
  std::uniform_int_distribution<int> expo(-7, 15);
  std::vector<double> values;
  for (int k = 0; k < 300000; ++k) values.push_back(mant(gen) * std::pow(10.0, expo(gen)));
  // Exact ties of every row (multiples of powers of two), the row limits
  // and their neighbours, and coordinates of a graded grid.
  for (int j = 1; j <= 40; ++j)
    for (int k = 1; k <= 200; ++k) values.push_back(std::ldexp(static_cast<double>(k), -j));
  for (double lim : {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 0.1, 1.0, 10.0, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
                     1e10, 1e13, 1e14}) {
    double below = lim, above = lim;
    for (int k = 0; k < 20; ++k) {
      values.push_back(below = std::nextafter(below, 0.0));
      values.push_back(above = std::nextafter(above, 1e300));
    }
    // Where the margins of the rows decide.
    for (double m : {5e-13, 5e-12, 5e-11, 5e-10, 5e-9, 5e-8, 5e-7, 5e-6, 5e-5, 5e-4, 0.005, 0.05, 0.5})
      values.push_back(lim - m);
  }
  for (int k = 0; k <= 1000; ++k) values.push_back(k / 1000.0);
  for (const double v : values) {
    for (const double x : {v, -v}) {
      std::string s;
      realtext(s, x);
      ASSERT_EQ(s, realref(x)) << x;
    }
  }
}

// The rounding that the node lines are judged by is the distance from the
// value to what its text reads as, in every form of the text.
TEST(Cardtext, RealErrorIsWhatTheTextMoves) {
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> mant(1.0, 10.0);
  std::uniform_int_distribution<int> expo(-320, 300);
  std::vector<double> values = {0.0, 0.025, 1000.00005, 1.0 / 3.0, 2.5e-7, 123456789.25, 9.9999999,
                                0.99999999, 1e-304, 4.9e-324, 1e15 + 0.5, 1e300};
  for (int k = 0; k < 20000; ++k) values.push_back(mant(gen) * std::pow(10.0, expo(gen) % 17));
  for (int k = 0; k < 2000; ++k) values.push_back(mant(gen) * std::pow(10.0, expo(gen)));
  for (const double v : values)
    for (const double x : {v, -v}) {
      std::string s;
      realtext(s, x);
      const double back = std::strtod(s.c_str(), nullptr);
      ASSERT_NEAR(putrealerror(x), std::fabs(back - x), 4e-16 * std::fabs(x)) << x << " " << s;
      // Half a unit of the seventh digit at most: the node lines rely on it.
      ASSERT_LE(putrealerror(x), 5.0001e-7 * std::fabs(x)) << x << " " << s;
    }
  EXPECT_EQ(putrealerror(0.025), 0.0);
  EXPECT_NEAR(putrealerror(1000.00005), 5e-5, 1e-12);  // written "1000."
}

// The memo of the node lines gives for every coordinate what is made of
// that coordinate, whatever took its entry before, and makes it again only
// for a value not kept: runs of a row (one axis moving), rows that come back
// to the same values, more values than entries, and zeros of both signs.
// Rows of a grid make each of their values once when the ring holds them.
TEST(Cardtext, AxisMemoKeepsWhatIsMadeOfEachValue) {
  std::vector<std::array<double, 3>> grid, points;
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 40; ++j)
      for (int i = 0; i <= 100; ++i) grid.push_back({i / 100.0, j * 0.025, k * 0.5});
  points = grid;
  std::mt19937_64 gen(3);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int i = 0; i < 5000; ++i) points.push_back({u(gen), u(gen), i % 7 == 0 ? -0.0 : 0.0});
  // Then the grid again, after the random values have pushed it out.
  points.insert(points.end(), grid.begin(), grid.end());
  // What each memo made for the points given, every answer checked.
  auto made = [](auto memo, const std::vector<std::array<double, 3>>& at) {
    int n = 0;
    for (const auto& p : at)
      for (int a = 0; a < 3; ++a) {
        const std::uint64_t got = memo.at(a, p[a], [&](double x, std::uint64_t& k) {
          k = std::bit_cast<std::uint64_t>(x);
          ++n;
        });
        EXPECT_EQ(got, std::bit_cast<std::uint64_t>(p[a]));
      }
    return n;
  };
  // The values that differ from the one before on their axis: what a memo
  // of the last value alone makes.
  int changes = 3;
  for (std::size_t q = 1; q < points.size(); ++q)
    for (int a = 0; a < 3; ++a)
      changes += std::bit_cast<std::uint64_t>(points[q][a]) != std::bit_cast<std::uint64_t>(points[q - 1][a]);
  // Each grid value once, whatever the hash of its bits; the values of x
  // and y once more after the random values have pushed them out of their
  // rings (those of z, with -0, kept).
  constexpr int gridvalues = 101 + 40 + 3;
  EXPECT_EQ(made(Axismemo<std::uint64_t>{}, grid), gridvalues);
  EXPECT_EQ(made(Axismemo<std::uint64_t>{}, points), gridvalues + 2 * 5000 + 1 + (101 + 40));
  // A ring shorter than a row makes the row's values again, but never more
  // than at each change; one entry keeps the last value only.
  EXPECT_LE(made(Axismemo<std::uint64_t, 64>{}, points), changes);
  EXPECT_LE(made(Axismemo<std::uint64_t, 4>{}, points), changes);
  EXPECT_EQ(made(Axismemo<std::uint64_t, 1>{}, points), changes);
}

TEST(Cardtext, IntegersAreNeverCut) {
  std::vector<hxint> values = {0, std::numeric_limits<hxint>::max(), std::numeric_limits<hxint>::min()};
  for (hxint p = 1;; p *= 10) {
    for (const hxint v : {p - 1, p, p + 1}) values.insert(values.end(), {v, -v});
    if (p > std::numeric_limits<hxint>::max() / 10) break;
  }
  std::mt19937_64 gen(7);
  for (int k = 0; k < 10000; ++k) values.push_back(static_cast<hxint>(gen() >> (gen() % 64)));
  // The eight-digit texts made a word at a time: every number of the first
  // two million and a stride through the rest below 10^8.
  for (hxint v = 0; v < 2000000; ++v) values.push_back(v);
  for (hxint v = 2000000; v < 100000000; v += 9973) values.insert(values.end(), {v, -v});
  for (const hxint v : values) {
    std::string s;
    inttext(s, v);
    ASSERT_EQ(s, std::to_string(v));
  }
  std::string s;
  inttext(s, -42);
  s += ',';
  inttext(s, 1234567890123);
  EXPECT_EQ(s, "-42,1234567890123");
  // A number at one place of a run of lines: kept, stepped by one or made
  // again, the text is putint's. Runs up across every carry of the first
  // two million and across 10^8, down, across 0, repeated, and jumps to and
  // from the numbers that no word holds.
  constexpr hxint big = std::numeric_limits<hxint>::max(), least = std::numeric_limits<hxint>::min();
  std::vector<hxint> run;
  for (hxint v = 0; v < 2000000; ++v) run.push_back(v);
  for (hxint v = 99999980; v < 100000020; ++v) run.insert(run.end(), {v, v});
  for (hxint v = 20; v >= -20; --v) run.push_back(v);
  for (hxint v = -20; v <= 20; ++v) run.push_back(v);
  run.insert(run.end(), {9, 10, 9, 10, 99, 100, 101, 100, big - 1, big, least, least + 1, 0, 1, big, 1, 2,
                         999, 1000, 1001, 19, 20});
  for (hxint v = 1; v < 2000000000; v = v * 3 + 1) run.insert(run.end(), {v, v + 1, v + 2, v + 2});
  Intrun r;
  for (const hxint v : run) {
    char t[introom + 8];
    const std::string got(t, r.put(t, v));
    ASSERT_EQ(got, std::to_string(v));
  }
  std::string f;
  EXPECT_TRUE(intfield(f, 12345678, 8));
  EXPECT_FALSE(intfield(f, 123456789, 8));
  EXPECT_EQ(f, "12345678");
}

}  // namespace


namespace {

// An excluded part keeps its nodes' file numbers (5, 9, 12); the nodes of
// the other parts are numbered around them.
TEST(Cardtext, DeckIdentifiersAroundAnExcludedPart) {
  ASSERT_TRUE(wainit(100000));
  const hxint n = 12;
  part::mesh = Meshcounts{};
  part::mesh.nnode = n;
  partroom(3);
  const hxint ranges[3][2] = {{1, 2}, {3, 5}, {6, 12}};
  for (hxint p = 1; p <= 3; ++p) {
    setpartint(p, Partint::firstnode, ranges[p - 1][0]);
    setpartint(p, Partint::lastnode, ranges[p - 1][1]);
  }
  waensure(wa::work7, nodecols * n);
  for (hxint i = 1; i <= n; ++i) wasetint(wa::work7, nodecolpos(n, Nodecol::merged, i), i);
  waensure(wa::exclparts, exclwords);
  wasetint(wa::exclparts, 1, 2);
  wasetint(wa::exclparts, 2, 3);  // three node file numbers at offset 0
  wasetint(wa::exclparts, 3, 0);
  waensure(wa::exclnodemap, 6);
  const hxint files[6] = {5, 9, 12, 5, 9, 12};
  for (hxint k = 0; k < 6; ++k) wasetint(wa::exclnodemap, k + 1, files[k]);
  part::exclparts.count = 1;
  output::idoffsets = Idoffsets{};
  parmset(parm::nparts, 3);
  hx::Deck deck(deckunit);
  const Deckscope scope(deck, mrgview());
  deckidstart(Idkind::node);
  std::vector<hxint> ids;
  for (hxint c = 1; c <= n; ++c) ids.push_back(deckid(Idkind::node, c));
  deckidfreeze(Idkind::node);
  EXPECT_EQ(ids, (std::vector<hxint>{1, 2, 5, 9, 12, 3, 4, 6, 7, 8, 10, 11}));
  // After the phase a request gives the number handed out in it.
  EXPECT_EQ(deckid(Idkind::node, 4), 9);
  // A deck of a view without excluded parts: the offset and the number.
  part::exclparts.count = 0;
  output::idoffsets.nodes = 1000;
  const Deckscope plain(deck, mrgview());
  EXPECT_EQ(deckid(Idkind::node, 7), 1007);
  output::idoffsets = Idoffsets{};
  parmset(parm::nparts, 0);
}

}  // namespace
