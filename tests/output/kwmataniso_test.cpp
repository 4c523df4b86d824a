// The data cards of the anisotropic, fabric, orthotropic, user-defined,
// Bamman and closed-cell foam models from material records filled as their
// readers fill them: every card of each model, read back by the tests' deck
// reader, against the layouts written out below (a record whose word k
// holds k shows each field's word), the material-axes pairs by option, the
// angle lists and constants blocks of the side lists, the integer fields
// and the warnings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/runmode.h"
#include "core/workspace.h"
#include "input/message.h"
#include "output/writers.h"
#include "tests/support/deckreader.h"
#include "tests/support/matsection.h"
#include "tests/support/session.h"

namespace kwmataniso_test {

using namespace hx;
using hxtest::Cards;
using hxtest::expectcards;

constexpr double e = hxtest::emptyfield;
const std::vector<hxtest::Field> none(6, e);

struct Kwaniso : ::testing::Test {
  hxtest::Tempdir dir{"hxaniso"};
  std::vector<std::string> printed;
  std::string text;
  void SetUp() override {
    ASSERT_TRUE(wainit(1000000));
    setguiflag(0);
    input::msgstate = Msgstate{};
    setmaxmatno(1);
  }
  // Material l of model h7 whose words of the list hold their number, then
  // the values given.
  static void mat(hxint l, hxint h7, const std::vector<hxint>& words,
                  const std::vector<std::pair<hxint, double>>& values = {}) {
    hxtest::newmat(l, h7);
    for (hxint k : words) hxtest::matword(l, k, static_cast<double>(k));
    for (const auto& [k, v] : values) hxtest::matword(l, k, v);
  }
  // A side list of the values, as the material commands append it; its
  // position.
  static double sidelist(const std::vector<double>& v) {
    return static_cast<double>(matlistappend(v.data(), static_cast<hxint>(v.size())));
  }
  hxtest::Deck section() {
    text = hxtest::matsection(dir.path("deck"), printed);
    hxtest::Deck d = hxtest::readdeck("*KEYWORD\n" + text + "*END\n");
    EXPECT_TRUE(d.errors.empty()) << d.errors.front() << "\n" << text;
    return d;
  }
  std::vector<std::string> warnings() const {
    std::vector<std::string> w;
    for (const std::string& p : printed)
      if (p.find("load curve") == std::string::npos) w.push_back(p);
    return w;
  }
};

struct Layoutcase {
  hxint h7;
  std::vector<hxint> words;                       // words set to their number
  std::vector<std::pair<hxint, double>> values;  // words set to a value
  const char* key;
  Cards cards;  // the first field of card 1, the material number, is set by the test
};

// Every model and form, the material-axes pairs of each option (rounded,
// 2.5 to 3 and 2.4 to 2), an option outside the table as two empty cards,
// the seventh field of option 3 where the angle is not 0, the fabric's
// curve card of form 4 only, the signed coefficients, Bamman's constants
// in their card order and the integer fields rounded each its own way.
TEST_F(Kwaniso, CardsOfEachModelFieldByField) {
  const std::vector<hxint> barlatwords{4, 21, 22, 23, 24, 25, 26, 29, 30, 31, 32, 33, 34, 35, 53, 54, 55, 61, 62, 63};
  const std::vector<hxint> yldwords{4, 21, 22, 23, 24, 25, 26, 29, 30, 31, 32, 33, 34, 36, 37, 38, 39, 53, 54, 55};
  const std::vector<hxint> fabricwords{4,  21, 22, 23, 24, 25, 26, 29, 30, 31, 32, 33, 34, 35,
                                       37, 38, 39, 40, 41, 42, 43, 47, 48, 51, 52, 53, 54, 55};
  const std::vector<hxint> threewords{4, 21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32, 53, 54, 55, 61, 62, 63};
  const std::vector<hxint> orthowords{4,  21, 22, 23, 29, 30, 31, 32, 33, 34, 37, 38,
                                      39, 53, 54, 55, 61, 62, 63, 64, 65, 66, 67, 68};
  std::vector<hxint> bammanwords{4, 21, 22, 23, 24, 28, 59, 60};
  for (hxint k : {29, 30, 31, 32}) bammanwords.push_back(k);
  for (hxint k = 37; k <= 42; ++k) bammanwords.push_back(k);
  for (hxint k = 45; k <= 58; ++k) bammanwords.push_back(k);
  const std::vector<Cards::value_type> barlat12{{1, 4, 21, 22, 23, 24, 25, 26}, {29, 30, 31, 32, 33, 34, 35}};
  auto with = [](std::vector<Cards::value_type> head, const Cards& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const Cards::value_type fabric1{1, 4, 21, 22, 23, 29, 30, 31}, fabric2{37, 38, 39, 32, 40, 41, 42, 43};
  const Cards::value_type ortho123[3] = {{1, 4, 21, 22, 23, 29, 30, 31}, {37, 38, 39, 32, 33, 34}, {64, 65, 66, 67, 68, 0}};
  const std::vector<Layoutcase> cases = {
      {33, barlatwords, {{45, 1}}, "*MAT_BARLAT_ANISTROPIC_PLASTICITY",
       with(barlat12, {{1}, {53, 54, 55, 0, 0, 0}, none})},
      {33, barlatwords, {{45, 2.4}}, "*MAT_BARLAT_ANISTROPIC_PLASTICITY",
       with(barlat12, {{2.4}, {0, 0, 0, 53, 54, 55}, {0, 0, 0, 61, 62, 63}})},
      {33, barlatwords, {{45, 0}}, "*MAT_BARLAT_ANISTROPIC_PLASTICITY", with(barlat12, {{0}, none, none})},
      {33, barlatwords, {{45, 4}}, "*MAT_BARLAT_ANISTROPIC_PLASTICITY", with(barlat12, {{4}, {}, {}})},
      {33, barlatwords, {{45, -1}}, "*MAT_BARLAT_ANISTROPIC_PLASTICITY", with(barlat12, {{-1}, {}, {}})},
      // The YLD96 form, its hardening option 0 with load curve 12.
      {33, yldwords, {{27, 1}, {35, -12}, {45, 2.5}}, "*MAT_BARLAT_YLD96",
       {{1, 4, 21, 22, 23}, {24, 25, 30, 26, 31, 29}, {32, 33, 34, -12, 36, 37, 38, 39}, {2.5}, none,
        {53, 54, 55, 0, 0, 0}}},
      {34, fabricwords, {{45, 1}, {46, -5}, {49, 1}, {50, 4}}, "*MAT_FABRIC",
       {fabric1, fabric2, {1, -5, 47, 48, 1, 4, 51, 52}, {53, 54, 55, 0, 0, 0}, none, {24, 25, 26, 33, 34, 35}}},
      {34, fabricwords, {{45, 7}, {46, 0.5}, {49, 0}, {50, 4}}, "*MAT_FABRIC",
       {fabric1, fabric2, {7, 0.5, 47, 48, 0, 4, 51, 52}, {}, {}, {24, 25, 26, 33, 34, 35}}},
      {34, fabricwords, {{45, 3}, {46, 0}, {49, 0}, {50, 2}, {185, 15}}, "*MAT_FABRIC",
       {fabric1, fabric2, {3, 0, 47, 48, 0, 2, 51, 52}, none, {53, 54, 55, 0, 0, 0, 15}}},
      {35, {4, 21, 22, 23, 29, 37, 45, 53}, {}, "*MAT_PLASTIC_GREEN-NAGHDI_RATE", {{1, 4, 21, 29}, {37, 45, 22, 23, 53}}},
      {36, threewords, {{26, 7}, {45, 3}, {185, 30}}, "*MAT_3-PARAMETER_BARLAT",
       {{1, 4, 21, 22, 23, 24, 25}, {29, 30, 31, 32, 7, 27, 28}, {3}, none, {53, 54, 55, 0, 0, 0, 30}}},
      {36, threewords, {{26, 2.5}, {45, 3}, {185, 0}}, "*MAT_3-PARAMETER_BARLAT",
       {{1, 4, 21, 22, 23, 24, 25}, {29, 30, 31, 32, 3, 27, 28}, {3}, none, {53, 54, 55, 0, 0, 0}}},
      {36, threewords, {{26, -2.5}, {45, 2}, {185, 30}}, "*MAT_3-PARAMETER_BARLAT",
       {{1, 4, 21, 22, 23, 24, 25}, {29, 30, 31, 32, -3, 27, 28}, {2}, {0, 0, 0, 53, 54, 55}, {0, 0, 0, 61, 62, 63}}},
      {37, {4, 21, 29, 37, 45, 53, 61}, {}, "*MAT_TRANSVERSELY_ANISOTROPIC_ELASTIC_PLASTIC",
       {{1, 4, 21, 29, 37, 45, 53, 61}}},
      {38, {4, 21}, {}, "*MAT_BLATZ-KO_FOAM", {{1, 4, 21}}},
      {39, {4, 21, 22, 29, 37, 45, 53, 61}, {}, "*MAT_FLD_TRANSVERSELY_ANISOTROPIC",
       {{1, 4, 21, 29, 37, 45, 53, 61}, {22}}},
      {40, orthowords, {{45, 3}, {185, 0}}, "*MAT_NONLINEAR_ORTHOTROPIC",
       {ortho123[0], ortho123[1], {64, 65, 66, 67, 68, 3}, none, {53, 54, 55, 0, 0, 0}}},
      {40, orthowords, {{45, 0}}, "*MAT_NONLINEAR_ORTHOTROPIC", {ortho123[0], ortho123[1], ortho123[2], none, none}},
      {40, orthowords, {{45, 3}, {185, -20}}, "*MAT_NONLINEAR_ORTHOTROPIC",
       {ortho123[0], ortho123[1], {64, 65, 66, 67, 68, 3}, none, {53, 54, 55, 0, 0, 0, -20}}},
      {51, bammanwords, {}, "*MAT_BAMMAN",
       {{1, 4, 21, 22, 23, 24}, {29, 30, 31, 32, 37, 38, 39, 40}, {45, 46, 49, 50, 41, 42, 47, 48},
        {51, 52, 53, 54, 55, 56, 57, 58}}},
      {52, bammanwords, {}, "*MAT_BAMMAN_DAMAGE",
       {{1, 4, 21, 22, 23, 24}, {29, 30, 31, 32, 37, 38, 39, 40}, {45, 46, 49, 50, 41, 42, 47, 48},
        {51, 52, 53, 54, 55, 56, 57, 58}, {59, 60, 28}}},
      {53, {4, 21, 22, 23, 24, 25, 26, 27}, {{28, 12}}, "*MAT_CLOSED_CELL_FOAM",
       {{1, 4, 21, 22, 23, 24, 25, 26}, {27, 12}}},
      {53, {}, {{28, 3.7}}, "*MAT_CLOSED_CELL_FOAM", {{1, 0, 0, 0, 0, 0, 0, 0}, {0, 4}}},
      {53, {}, {{28, -2.7}}, "*MAT_CLOSED_CELL_FOAM", {{1, 0, 0, 0, 0, 0, 0, 0}, {0, -2}}},
  };
  hxint l = 0;
  for (const Layoutcase& c : cases) mat(++l, c.h7, c.words, c.values);
  const hxtest::Deck d = section();
  l = 0;
  for (const Layoutcase& c : cases) {
    Cards want = c.cards;
    want[0][0] = static_cast<double>(++l);
    expectcards(d, c.key, l, want);
  }
  EXPECT_TRUE(warnings().empty()) << warnings().front();
}

// The unset real is the word NULL in a real field and an empty integer
// field; an integer too large for its 8 columns is an error of the deck,
// which is dropped, never asterisks.
TEST_F(Kwaniso, UnsetRealsAndHugeIntegers) {
  mat(1, 38, {}, {{4, unsetreal}, {21, 2.0}});
  mat(2, 53, {}, {{28, 99999999}});
  mat(3, 36, {}, {{26, unsetreal}, {45, 9}});
  setdeckfailed(0);
  const hxtest::Deck d = section();
  expectcards(d, "*MAT_BLATZ-KO_FOAM", 1, {{1, "NULL", 2}});
  expectcards(d, "*MAT_CLOSED_CELL_FOAM", 2, {{2, 0, 0, 0, 0, 0, 0, 0}, {0, 99999999}});
  expectcards(d, "*MAT_3-PARAMETER_BARLAT", 3, {{3, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, "", 0, 0}, {9}, {}, {}});
  EXPECT_EQ(deckstate.failed, 0);
  mat(2, 53, {}, {{28, 1e12}});
  (void)section();
  EXPECT_EQ(deckstate.failed, 1);
  EXPECT_NE(std::find(printed.begin(), printed.end(),
                      " error - 1000000000000 does not fit the 8 columns of field 2 of the *MAT cards: no deck is written"),
            printed.end());
}

// A card whose packed text would pass column 80 is written in fixed fields
// of ten columns, and reads the same.
TEST_F(Kwaniso, LongCardsInFixedFields) {
  const double v = -1.234e-6;
  mat(1001, 51, {}, {});
  for (hxint k : {4, 21, 22, 23, 24, 29, 30, 31, 32, 37, 38, 39, 40}) hxtest::matword(1001, k, v);
  const hxtest::Deck d = section();
  const Cards::value_type z8(8, 0.0);
  expectcards(d, "*MAT_BAMMAN", 1001, {{1001, v, v, v, v, v}, Cards::value_type(8, v), z8, z8});
  EXPECT_NE(text.find("\n-1.234E-06-1.234E-06-1.234E-06"), std::string::npos) << text;
}

// Model 33's option card names the first angle of its list for option 3
// with an angle w185; without a list (or with a position past the lists)
// it holds the option alone; the second axes card never has the angle.
TEST_F(Kwaniso, BarlatOptionCardAngle) {
  const double list = sidelist({45, 90});
  mat(1, 33, {}, {{45, 3}, {185, 30}, {179, list}, {53, 1}});
  mat(2, 33, {}, {{45, 3}, {185, 30}, {179, -1}, {53, 1}});
  mat(3, 33, {}, {{45, 3}, {185, 30}, {179, 1e9}, {53, 1}});
  mat(4, 33, {}, {{45, 3}, {185, 0}, {179, list}, {53, 1}});
  mat(5, 33, {}, {{45, 2}, {185, 30}, {179, list}, {53, 1}});
  const hxtest::Deck d = section();
  const Cards::value_type z8(8, 0.0), z7(7, 0.0);
  auto cards = [&](hxint l, Cards::value_type option, Cards::value_type a1, Cards::value_type a2) {
    Cards::value_type c1 = z8;
    c1[0] = static_cast<double>(l);
    expectcards(d, "*MAT_BARLAT_ANISTROPIC_PLASTICITY", l, {c1, z7, option, a1, a2});
  };
  cards(1, {3, 45}, none, {1, 0, 0, 0, 0, 0});
  cards(2, {3}, none, {1, 0, 0, 0, 0, 0});
  cards(3, {3}, none, {1, 0, 0, 0, 0, 0});
  cards(4, {3}, none, {1, 0, 0, 0, 0, 0});
  cards(5, {2}, {0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0});
}

// The fabric warns once of an angle list with a form above 2, naming the
// material in 4 columns (as many as its digits need past them) and the
// form; the cards are written all the same, without the list. Form 2, or
// no list, no warning.
TEST_F(Kwaniso, FabricAngleListWarning) {
  const double list = sidelist({15, -15});
  mat(1, 34, {}, {{50, 3}, {179, list}});
  mat(2, 34, {}, {{50, 2}, {179, list}});
  mat(3, 34, {}, {{50, 4}, {179, -1}});
  mat(12345, 34, {}, {{50, 12}, {179, list}});
  const hxtest::Deck d = section();
  EXPECT_EQ(warnings(), (std::vector<std::string>{
                            " warning - angle list in material    1 not allowed with form 3",
                            " warning - angle list in material 12345 not allowed with form 12"}));
  const Cards::value_type z8(8, 0.0);
  Cards::value_type c1 = z8;
  c1[0] = 1;
  expectcards(d, "*MAT_FABRIC", 1, {c1, z8, {0, 0, 0, 0, 0, 3, 0, 0}, none, none});
  EXPECT_EQ(d.matblocks.at(12345).cards.size(), 5u);
}

// The user-defined models: the constants count of the last row given (a
// row before it counting eight), the rows written up to it (an empty row
// as eight empty fields), the model number in card 1, the axes of an
// orthotropic material by its option (none for option 5 but two empty
// cards, none at all when not orthotropic) and the three warnings.
// The Barlat hardening curve (w35) and the fabric's coefficients and
// reduction factor (w46-w48, w52) hold a value or a load curve negated:
// only a negative word names a curve, by its own number; the fabric's axis
// curves (form 4) are plain curves.
TEST_F(Kwaniso, SignedCurveWordsWarnedOnlyWhenNegative) {
  mat(1, 33, {}, {{27, 1}, {35, -12}});
  mat(2, 34, {}, {{46, 0.5}, {47, -3}, {48, 350}, {52, -7}});
  mat(3, 34, {}, {{50, 4}, {24, 9}, {46, 2.5}});
  (void)section();
  std::vector<std::string> curves;
  for (const std::string& p : printed)
    if (p.find("load curve") != std::string::npos) curves.push_back(p);
  EXPECT_EQ(curves, (std::vector<std::string>{
                        " warning - load curve       12 does not exist",
                        " warning - load curve        3 does not exist",
                        " warning - load curve        7 does not exist",
                        " warning - load curve        9 does not exist",
                    }));
}

TEST_F(Kwaniso, UserDefinedModels) {
  auto block = [](const std::vector<std::pair<int, std::vector<double>>>& rows) {
    std::vector<double> b(90, 0.0);
    for (const auto& [r, v] : rows) {
      for (std::size_t q = 0; q < v.size(); ++q) b[static_cast<std::size_t>(9 * (r - 1)) + q] = v[q];
      b[static_cast<std::size_t>(9 * r - 1)] = static_cast<double>(v.size());
    }
    return sidelist(b);
  };
  const std::vector<double> eight{1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<hxint> flags{4, 21, 23, 24, 45, 46, 53, 54, 55, 61, 62, 63};
  mat(1, 41, flags, {{180, block({})}, {22, 0}});
  mat(2, 42, flags, {{180, block({{1, {1, 2, 3}}, {2, {4, 5, 6, 7, 8}}})}, {22, 0}, {25, 1}, {26, 1}, {28, 1}, {30, 1}});
  mat(3, 47, flags, {{180, block({{3, eight}})}, {22, 1}, {27, -1}, {45, 4}});
  mat(4, 50, flags, {{180, block({{1, eight}, {2, eight}, {3, eight}, {4, eight}, {5, eight}, {6, eight}})},
                     {22, 1}, {45, 2}});
  mat(5, 43, flags, {{180, block({})}, {22, 0}, {27, -1}});
  mat(6, 44, flags, {{180, block({})}, {22, 1}, {27, 2}, {45, 5}});
  mat(7, 45, flags, {{180, block({})}, {22, 1}, {45, 3}, {185, 12}});
  mat(8, 46, flags, {{180, 1e9}, {22, 1}, {45, 0}});  // a block past the lists holds no constants
  const hxtest::Deck d = section();
  const std::string key = "*MAT_USER_DEFINED_MATERIAL_MODELS";
  const Cards::value_type e8(8, e);
  expectcards(d, key, 1, {{1, 4, 41, 0, 21, 0, 23, 24}, {0, 0, 0, 0, 0}});
  expectcards(d, key, 2, {{2, 4, 42, 13, 21, 0, 23, 24}, {1, 1, 1, 0, 1}, {1, 2, 3, e, e, e, e, e},
                          {4, 5, 6, 7, 8, e, e, e}});
  expectcards(d, key, 3, {{3, 4, 47, 24, 21, 1, 23, 24}, {0, 0, 0, -1, 0}, {4, 46, 61, 62, 63, 0, 0, 0},
                          {53, 54, 55, 0, 0, 0}, e8, e8, {1, 2, 3, 4, 5, 6, 7, 8}});
  Cards four{{4, 4, 50, 48, 21, 1, 23, 24}, {0, 0, 0, 0, 0}, {2, 46, 0, 0, 0, 53, 54, 55}, {0, 0, 0, 61, 62, 63}};
  for (int r = 0; r < 6; ++r) four.push_back({1, 2, 3, 4, 5, 6, 7, 8});
  expectcards(d, key, 4, four);
  expectcards(d, key, 5, {{5, 4, 43, 0, 21, 0, 23, 24}, {0, 0, 0, -1, 0}});
  expectcards(d, key, 6, {{6, 4, 44, 0, 21, 1, 23, 24}, {0, 0, 0, 2, 0}, {}, {}});
  expectcards(d, key, 7, {{7, 4, 45, 0, 21, 1, 23, 24}, {0, 0, 0, 0, 0}, {3, 46, 0, 0, 0, 0, 0, 0},
                          {53, 54, 55, 0, 0, 0, 12}});
  expectcards(d, key, 8, {{8, 4, 46, 0, 21, 1, 23, 24}, {0, 0, 0, 0, 0}, {0, 46, 0, 0, 0, 0, 0, 0}, none});
  EXPECT_EQ(warnings(), (std::vector<std::string>{
                            " warning - material        2 does not have an EOS - use LSDYEOS",
                            " warning - orthotropic mat.        4: number of constants > 40",
                            " warning - mat.        5: IHYPER can = -1 only if IORHTO = 1",
                            " warning - mat.        6: illegal deformation gradient flag        2"}));
}

// A row whose count passes its eight words writes the eight, and counts
// eight in card 1.
TEST_F(Kwaniso, UserRowCountCapped) {
  std::vector<double> b(90, 0.0);
  for (int q = 0; q < 8; ++q) b[static_cast<std::size_t>(q)] = q + 1;
  b[8] = 20;
  mat(1, 41, {4}, {{180, sidelist(b)}});
  const hxtest::Deck d = section();
  expectcards(d, "*MAT_USER_DEFINED_MATERIAL_MODELS", 1,
              {{1, 4, 41, 8, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8}});
}

}  // namespace kwmataniso_test
