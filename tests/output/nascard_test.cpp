// The NASTRAN small-field card assembler and the node card's PS field: the
// lines a card of each mode writes (the fields as the caller filled them), trailing lines without data dropped, a
// card of more lines than the old fixed room written whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <initializer_list>
#include <string>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/units.h"
#include "core/workspace.h"
#include "output/cardtext.h"
#include "output/nastran/nascard.h"
#include "output/nastran/nasmats.h"
#include "output/realint.h"
#include "output/nastran/nasdeck.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace nascardtest {

using namespace hx;

// What the calls write to a deck.
std::string written(const std::function<void(Nascard&)>& calls) {
  hxtest::Tempdir dir("hxnascard");
  EXPECT_TRUE(wainit(10000));
  EXPECT_EQ(unitopen(deckunit, dir.path("deck"), {.status = Fstatus::replace}), 0);
  {
    const Mergedmesh view;
    hx::Deck deck(deckunit);
    const Deckscope scope(deck, view);
    Nascard card;
    calls(card);
    deck.flush();
  }
  EXPECT_EQ(unitclose(deckunit), 0);
  return hxtest::readfile(dir.path("deck"));
}

Nasfields fields(std::initializer_list<const char*> texts) {
  Nasfields f;
  std::size_t k = 0;
  for (auto& x : f) nasfield(x, k < texts.size() ? texts.begin()[k++] : "");
  return f;
}

std::string pad80(std::string s) {
  s.resize(80, ' ');
  return s + "\n";
}

TEST(Nascard, Modes) {
  // A one-line card: its fields, blanks to column 80.
  EXPECT_EQ(written([](Nascard& c) {
              Nasfields f = fields({"PROD", "1", "2", "0.5"});
              c.put(f, 4, nasmode::one);
            }),
            pad80("PROD    1       2       0.5"));
  // Only the name: nothing in columns 9 to 72, no line.
  EXPECT_EQ(written([](Nascard& c) {
              Nasfields f = fields({"PBAR"});
              c.put(f, 1, nasmode::one);
            }),
            "");
  // A continuation without data is not written; field 1 of a continuation
  // line stays blank whatever the caller's field 1 holds.
  EXPECT_EQ(written([](Nascard& c) {
              Nasfields f = fields({"PBAR", "7", "3"});
              c.put(f, 3, nasmode::start);
              Nasfields g = fields({"XX"});
              c.put(g, 1, nasmode::last);
            }),
            pad80("PBAR    7       3"));
  EXPECT_EQ(written([](Nascard& c) {
              Nasfields f = fields({"PBAR", "7", "3"});
              c.put(f, 3, nasmode::start);
              Nasfields g = fields({"XX", "1.", "2."});
              c.put(g, 3, nasmode::more);
              Nasfields h = fields({"XX"});
              c.put(h, 1, nasmode::last);
            }),
            pad80("PBAR    7       3") + pad80("        1.      2."));
  // nfields blanks the fields above it in the caller's card.
  Nasfields f = fields({"A", "1", "2", "3", "4"});
  (void)written([&f](Nascard& c) { c.put(f, 3, nasmode::start); });
  EXPECT_EQ(std::string(f[3].data(), 8), "        ");
  EXPECT_EQ(std::string(f[2].data(), 8), "2       ");
}

TEST(Nascard, LongCardWrittenWhole) {
  // 30 lines: every one written, in order, the blank line between data kept.
  std::string want = pad80("SPC1    1       123     1");
  const std::string text = written([&want](Nascard& c) {
    Nasfields f = fields({"SPC1", "1", "123", "1"});
    c.put(f, 4, nasmode::start);
    for (int k = 2; k <= 30; ++k) {
      Nasfields g = fields({"", k == 15 ? "" : std::to_string(k).c_str()});
      c.put(g, 2, k == 30 ? nasmode::last : nasmode::more);
      std::string line(8, ' ');
      if (k != 15) line += std::to_string(k);
      want += pad80(line);
    }
  });
  EXPECT_EQ(text, want);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 30);
}

TEST(Nascard, PsField) {
  const std::pair<hxint, hxint> cases[] = {
      {0, 0},
      {01 | 02 << 3 | 04 << 6, 321},  // every non-zero digit fixes its freedom
      {01 | 01 << 12 | 01 << 15, 651},
      {01 | 01 << 6, 31},
      {0111111, 654321},
  };
  for (const auto& [code, ps] : cases) EXPECT_EQ(nasps(code), ps) << code;
}

TEST(Nascard, LargeFieldLines) {
  // n values after the identifier: three on the first line, four on each
  // next; a last value that fills a line before the format's end leaves a
  // line holding only "*".
  auto card = [](std::size_t n, std::size_t capacity) {
    return written([&](Nascard&) {
      std::vector<Nasfield16> f = {nasint16(7)};
      for (std::size_t k = 1; k <= n; ++k) f.push_back(nasint16(static_cast<hxint>(k)));
      naslargecard("MAT1*   ", f, 4, capacity + 1);
    });
  };
  const std::string i7 = "               7", i1 = "               1", i2 = "               2",
                    i3 = "               3", i4 = "               4";
  EXPECT_EQ(card(0, 7), "MAT1*   " + i7 + "\n");
  EXPECT_EQ(card(3, 7), "MAT1*   " + i7 + i1 + i2 + i3 + "\n*\n");
  EXPECT_EQ(card(4, 7), "MAT1*   " + i7 + i1 + i2 + i3 + "\n*       " + i4 + "\n");
  const std::string seven = card(7, 7);
  EXPECT_EQ(std::count(seven.begin(), seven.end(), '\n'), 2);
  const std::string full = card(31, 31);
  EXPECT_EQ(std::count(full.begin(), full.end(), '\n'), 8);
  EXPECT_EQ(full.substr(full.size() - 2), "1\n");  // no "*" line after a full format
  // The unset real is a blank field.
  EXPECT_EQ(std::string(nasreal16(unsetreal, "MAT1").data(), 16), std::string(16, ' '));
}

TEST(Nascard, PlainText) {
  // A title keeps its text and its columns; control characters become
  // blanks, so that no line break or tab reaches the case control.
  EXPECT_EQ(nasplaintext("plate\tA\r\n\x7f" " end"), "plate A    end");
  EXPECT_EQ(nasplaintext(std::string(3, '\0')), "   ");
}

TEST(Realint, OneRule) {
  const std::pair<double, std::optional<hxint>> cases[] = {
      {0.0, 0},   {0.49, 0},  {0.5, 1},   {2.5, 3},    {2.4999, 2}, {-1.0, -1}, {-2.5, -3},
      {-2.7, -3}, {-0.4, 0},  {1e18, 1000000000000000000},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
      {1e30, std::nullopt},   {-1e19, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
  };
  for (const auto& [v, k] : cases) EXPECT_EQ(realtoint(v), k) << v;
  Badvalues bad;
  EXPECT_EQ(bad.take(3.2), 3);
  EXPECT_EQ(bad.take(std::nan("")), std::nullopt);
  EXPECT_EQ(bad.count, 1);
}

}  // namespace nascardtest
