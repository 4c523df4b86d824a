// The data cards of the orthotropic, temperature-dependent orthotropic,
// cap, honeycomb, shape memory, Frazer-Nash rubber and laminated glass
// models from material records filled as their readers fill them: every
// card of each model by its axes option, read back by the tests' deck
// reader against the layouts written out below (a record whose word k
// holds k shows each field's word), the temperature tables from their own
// blocks, the glass list eight entries a card, the Mooney-Rivlin rubber by
// its constants or its specimen, the load-curve checks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/deckreader.h"
#include "tests/support/matsection.h"

namespace kwmatortho_test {

using namespace hx;

constexpr double none = hxtest::emptyfield;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct Kwortho : hxtest::Matcardtest {};

using hxtest::Cards;
using Row = Cards::value_type;
using hxtest::expectcards;

std::vector<hxint> words(hxint from, hxint to, std::vector<hxint> more = {}) {
  for (hxint k = from; k <= to; ++k) more.push_back(k);
  return more;
}

// The layouts of the cards, each field the word it holds (1 the material
// number), written out apart from the writer's tables.
struct Layoutcase {
  hxint h7;
  std::vector<hxint> words;  // words set to their number
  double aopt;               // w45
  double angle;              // w185
  const char* key;
  Cards cards;
};

TEST_F(Kwortho, CardsOfEachModelByAxesOption) {
  const auto e = none;
  const Row six(6, none), seven(7, none);
  const std::vector<hxint> ortho = words(21, 23, words(29, 34, words(37, 39, words(53, 55, {4, 61, 62, 63}))));
  const Row t1 = {1, 4, 21, 22, 23, 29, 30, 31};
  const std::vector<hxint> comp = words(21, 24, words(29, 31, words(37, 39, words(53, 55, words(61, 68, {4, 46, 71, 72, 73})))));
  const Row c5 = {64, 65, 66, 67, 68, 71, 72, 73};
  const std::vector<hxint> honey = words(21, 23, words(28, 36, words(41, 42, words(53, 55, {4, 61, 62, 63}))));
  const Row h1 = {1, 4, 21, 22, 23, 28, 35, 36}, h2(8, 0.0);
  auto honeycards = [&](double aopt, Row c4, Row c5h) {
    return Cards{h1, h2, {29, 30, 31, 32, 33, 34, aopt}, c4, c5h};
  };
  const std::vector<Layoutcase> cases = {
      {21, ortho, 0, 0, "*MAT_ORTHOTROPIC_THERMAL", {t1, {37, 38, 39, 32, 33, 34, 0}, six, seven}},
      {21, ortho, 1, 0, "*MAT_ORTHOTROPIC_THERMAL", {t1, {37, 38, 39, 32, 33, 34, 1}, {53, 54, 55, e, e, e}, seven}},
      {21, ortho, 2, 0, "*MAT_ORTHOTROPIC_THERMAL",
       {t1, {37, 38, 39, 32, 33, 34, 2}, {e, e, e, 53, 54, 55}, {e, e, e, 61, 62, 63, e}}},
      {21, ortho, 3, 0, "*MAT_ORTHOTROPIC_THERMAL", {t1, {37, 38, 39, 32, 33, 34, 3}, six, {53, 54, 55, e, e, e, 61}}},
      {21, ortho, 4, 0, "*MAT_ORTHOTROPIC_THERMAL",
       {t1, {37, 38, 39, 32, 33, 34, 4}, {61, 62, 63, e, e, e}, {53, 54, 55, e, e, e}}},
      {21, ortho, 2.5, 0, "*MAT_ORTHOTROPIC_THERMAL", {t1, {37, 38, 39, 32, 33, 34, 2.5}, six, seven}},
      {22, comp, 1, 0, "*MAT_COMPOSITE_DAMAGE", {t1, {37, 38, 39, 24, 1, 46}, {53, 54, 55, e, e, e}, six, c5}},
      {22, comp, 2, 0, "*MAT_COMPOSITE_DAMAGE",
       {t1, {37, 38, 39, 24, 2, 46}, {e, e, e, 53, 54, 55}, {e, e, e, 61, 62, 63}, c5}},
      {22, comp, 3, 0, "*MAT_COMPOSITE_DAMAGE", {t1, {37, 38, 39, 24, 3, 46}, six, {53, 54, 55, e, e, e}, c5}},
      {22, comp, 3, 30, "*MAT_COMPOSITE_DAMAGE", {t1, {37, 38, 39, 24, 3, 46}, six, {53, 54, 55, e, e, e, 30}, c5}},
      {22, comp, 4, 30, "*MAT_COMPOSITE_DAMAGE",
       {t1, {37, 38, 39, 24, 4, 46}, {61, 62, 63, e, e, e}, {53, 54, 55, e, e, e}, c5}},
      {22, comp, 2.5, 30, "*MAT_COMPOSITE_DAMAGE", {t1, {37, 38, 39, 24, 2.5, 46}, six, six, c5}},
      // Without points, one pair of empty table cards.
      {23, {4, 53, 54, 55, 61, 62, 63}, 3, 30, "*MAT_TEMPERATURE_DEPENDENT_ORTHOTROPIC",
       {{1, 4, 3}, six, {53, 54, 55, e, e, e, 30}, {}, {}}},
      {23, {4, 53, 54, 55, 61, 62, 63}, 1, 30, "*MAT_TEMPERATURE_DEPENDENT_ORTHOTROPIC",
       {{1, 4, 1}, {53, 54, 55, e, e, e}, six, {}, {}}},
      {23, {4, 53, 54, 55, 61, 62, 63}, 4, 0, "*MAT_TEMPERATURE_DEPENDENT_ORTHOTROPIC",
       {{1, 4, 4}, {61, 62, 63, e, e, e}, {53, 54, 55, e, e, e}, {}, {}}},
      {25, words(21, 22, words(29, 33, words(37, 41, {4, 53, 54, 61}))), 45, 0, "*MAT_GEOLOGIC_CAP_MODEL",
       {{1, 4, 21, 22, 29, 30, 31, 32}, {33, 37, 38, 39, 40, 41}, {45, 53, 54, 61}}},
      {26, honey, 1, 0, "*MAT_HONEYCOMB", honeycards(1, {53, 54, 55, e, e, e}, {e, e, e, 41, 42})},
      {26, honey, 2, 0, "*MAT_HONEYCOMB", honeycards(2, {e, e, e, 53, 54, 55}, {61, 62, 63, 41, 42})},
      {26, honey, 3, 0, "*MAT_HONEYCOMB", honeycards(3, six, {e, e, e, 41, 42})},
      {26, honey, 4, 0, "*MAT_HONEYCOMB", honeycards(4, six, {e, e, e, 41, 42})},
      // Words 22 to 25 hold values here: no curves.
      // The constants given: an empty second card; none: the specimen.
      {27, {4, 21, 23, 29, 30, 31}, 0, 0, "*MAT_MOONEY-RIVLIN_RUBBER", {{1, 4, 23, 21, 0}, {}}},
      {27, {4, 23, 29, 30, 31}, 0, 0, "*MAT_MOONEY-RIVLIN_RUBBER", {{1, 4, 23, 0, 0}, {29, 30, 31, 0}}},
      {30, words(21, 29, {4}), 0, 0, "*MAT_SHAPE_MEMORY", {{1, 4, 21, 29}, {22, 23, 24, 25, 26, 27, 28}}},
      {31, words(21, 25, words(29, 32, {4, 37, 45, 46, 53, 54, 55})), 45, 0, "*MAT_FRAZER_NASH_RUBBER_MODEL",
       {{1, 4, 21, 22, 23, 24, 25}, {29, 30, 31, 32, 37, 45, 46}, {53, 54, 55, 0}}},
      {32, words(21, 25, words(29, 32, words(37, 68, {4}))), 0, 0, "*MAT_LAMINATED_GLASS",
       {{1, 4, 21, 22, 23, 24, 25, 29}, {30, 31, 32}}},
  };
  hxint l = 0;
  for (const Layoutcase& c : cases) {
    mat(++l, c.h7, c.words);
    w(l, 45, c.aopt);
    w(l, 185, c.angle);
  }
  const hxtest::Deck d = section();
  EXPECT_TRUE(printed.empty()) << printed.front();
  expectlayouts(d, cases);
}

// An axes option that compares unequal to everything (NaN) writes the
// rows of any other value; a single angle of NaN is not zero and is
// written, and a Mooney-Rivlin constant of NaN counts as given.
TEST_F(Kwortho, NanOptionAndAngle) {
  mat(1, 21, {53, 61});
  w(1, 45, nan);
  mat(2, 22, {53});
  w(2, 45, 3.0);
  w(2, 185, nan);
  mat(3, 27, {29});
  w(3, 22, nan);
  const hxtest::Deck d = section();
  ASSERT_EQ(d.matblocks.at(3).cards.size(), 2u);
  EXPECT_TRUE(d.matblocks.at(3).cards[1].empty());
  const auto& m21 = d.matblocks.at(1).cards;
  ASSERT_EQ(m21.size(), 4u);
  EXPECT_EQ(m21[2], std::vector<std::string>(6, ""));
  EXPECT_EQ(m21[3], std::vector<std::string>(7, ""));
  const auto& m22 = d.matblocks.at(2).cards;
  ASSERT_EQ(m22.size(), 5u);
  ASSERT_EQ(m22[3].size(), 7u);
  EXPECT_EQ(m22[3][0], "53.0");
  EXPECT_FALSE(m22[3][6].empty());
}

// The temperature tables of two laminates, each from its own block at its
// own offset; a count above the 48 points of a table is capped at them,
// a block offset past the array reads zeros.
TEST_F(Kwortho, TemperatureTablesFromTheirOwnBlocks) {
  waensure(wa::matlamin, 2 * 624);
  auto value = [](hxint block, hxint k, hxint j) { return 1000.0 * static_cast<double>(block + 1) + 50.0 * k + j; };
  for (hxint b = 0; b < 2; ++b)
    for (hxint k = 0; k < 13; ++k)
      for (hxint j = 1; j <= 48; ++j) wasetreal(wa::matlamin, 624 * b + 48 * k + j, value(b, k, j));
  mat(1, 23, {4});
  w(1, 21, 3.0);
  w(1, 184, 0.0);
  mat(2, 23, {4});
  w(2, 21, 2.0);
  w(2, 184, 624.0);
  mat(3, 23);
  w(3, 21, 1e30);
  w(3, 184, 624.0);
  mat(4, 23);
  w(4, 21, 1.0);
  w(4, 184, 1e30);
  const hxtest::Deck d = section();
  const Row six(6, none);
  for (hxint l : {1, 2}) {
    const hxint b = l - 1, n = l == 1 ? 3 : 2;
    Cards want = {{static_cast<double>(l), 4, 0}, six, six};
    for (hxint j = 1; j <= n; ++j) {
      Row a, c;
      for (hxint k = 0; k < 6; ++k) a.push_back(value(b, k, j));
      for (hxint k = 6; k < 13; ++k) c.push_back(value(b, k, j));
      want.push_back(a);
      want.push_back(c);
    }
    expectcards(d, "*MAT_TEMPERATURE_DEPENDENT_ORTHOTROPIC", l, want);
  }
  const auto& capped = d.matblocks.at(3).cards;
  ASSERT_EQ(capped.size(), 3u + 96u);
  EXPECT_EQ(capped.back().back(), "2648.0");  // temperature 48 of the second block
  expectcards(d, "*MAT_TEMPERATURE_DEPENDENT_ORTHOTROPIC", 4,
              {{4, 0, 0}, six, six, Row(6, 0.0), Row(7, 0.0)});
}

// The glass list: eight entries a card from w37, the count in w184 capped at
// the 32 words of the list; without a list two cards only.
TEST_F(Kwortho, GlassListEightEntriesACard) {
  const std::vector<hxint> list = words(37, 68);
  const std::vector<double> counts = {0, 8, 9, 32, 1e30, -3};
  hxint l = 0;
  for (double n : counts) {
    mat(++l, 32, list);
    w(l, 184, n);
  }
  const hxtest::Deck d = section();
  auto entries = [](hxint from, hxint to) {
    Row v;
    for (hxint k = from; k <= to; ++k) v.push_back(static_cast<double>(k));
    return v;
  };
  const Row c2 = {0, 0, 0};
  auto fixed = [&](double m) { return Cards{{m, 0, 0, 0, 0, 0, 0, 0}, c2}; };
  auto with = [&](double m, Cards more) {
    Cards c = fixed(m);
    c.insert(c.end(), more.begin(), more.end());
    return c;
  };
  const Cards all = {entries(37, 44), entries(45, 52), entries(53, 60), entries(61, 68)};
  expectcards(d, "*MAT_LAMINATED_GLASS", 1, fixed(1));
  expectcards(d, "*MAT_LAMINATED_GLASS", 2, with(2, {entries(37, 44)}));
  expectcards(d, "*MAT_LAMINATED_GLASS", 3, with(3, {entries(37, 44), {45}}));
  expectcards(d, "*MAT_LAMINATED_GLASS", 4, with(4, all));
  expectcards(d, "*MAT_LAMINATED_GLASS", 5, with(5, all));
  expectcards(d, "*MAT_LAMINATED_GLASS", 6, fixed(6));
}

// A card whose packed text passes column 80 is written in fixed fields of
// ten columns; an unset real is written as NULL.
TEST_F(Kwortho, LongCardsInFixedFieldsAndUnsetAsNull) {
  const double v = -1.234e-6;
  mat(1, 22);
  for (hxint k : {64, 65, 66, 67, 68, 71, 72, 73}) w(1, k, v);
  mat(2, 25);
  w(2, 21, unsetreal);
  const hxtest::Deck d = section();
  expectcards(d, "*MAT_COMPOSITE_DAMAGE", 1,
              {{1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, Row(6, none), Row(6, none), Row(8, v)});
  EXPECT_NE(text.find("\n-1.234E-06-1.234E-06-1.234E-06-1.234E-06-1.234E-06-1.234E-06-1.234E-06-1.234E-06\n"),
            std::string::npos)
      << text;
  const auto& cap = d.matblocks.at(2).cards;
  ASSERT_EQ(cap.size(), 3u);
  EXPECT_EQ(cap[0][2], "NULL");
}

// The load-curve checks: the honeycomb's eight curves and the rubber's
// specimen curve that name no curve are warned of; the shape memory's
// phase words are curves only when negative (curve 7 held as -7), never
// the values they hold otherwise.
TEST_F(Kwortho, UndefinedCurvesWarned) {
  mat(1, 26, {24, 25, 26, 27, 37, 38, 39, 40});
  mat(2, 31);
  w(2, 56, 3.0);
  mat(3, 30);
  w(3, 22, 350.0);
  w(3, 23, -7.0);
  w(3, 24, 0.0);
  w(3, 25, -2.5);
  (void)section();
  std::vector<std::string> want;
  for (int n : {24, 25, 26, 27, 37, 38, 39, 40, 3, 7, 3})
    want.push_back(" warning - load curve " + std::string(8 - std::to_string(n).size(), ' ') + std::to_string(n) +
                   " does not exist");
  EXPECT_EQ(printed, want);
}

}  // namespace kwmatortho_test
