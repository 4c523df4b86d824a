// The data cards of the soil, plasticity, acoustic, brittle damage, spot
// weld, anisotropic viscoplastic and modified honeycomb models from material
// records filled as their readers fill them, read back by the tests' deck
// reader against the layouts written out below (a record whose word k holds
// k shows each field's word); the load-curve check of the soil/concrete
// model; the slots of models without data cards left out of the section.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/numfield.h"
#include "output/lsdyna/kwmatcards.h"
#include "output/writers.h"
#include "tests/support/deckreader.h"
#include "tests/support/matsection.h"

namespace kwplasttest {

using namespace hx;

constexpr double e = hxtest::emptyfield;

struct Kwplast : hxtest::Matcardtest {};

using hxtest::Cards;
using hxtest::expectcards;

// One material: its model word, header element kind (0 brick, 1 thick
// shell, 2 beam, 3 shell, 5 SPH), the words set to their number, then the
// words set to a value of their own.
struct Layoutcase {
  hxint h7, h3;
  std::vector<hxint> words;
  std::vector<std::pair<hxint, double>> values;
  const char* key;
  Cards cards;
};

std::vector<hxint> span(hxint a, hxint b, std::vector<hxint> more = {}) {
  for (hxint k = a; k <= b; ++k) more.push_back(k);
  return more;
}

TEST_F(Kwplast, CardsOfEachModelFieldByField) {
  const std::vector<hxtest::Field> six(6, e);
  const std::vector<hxint> aniso = span(21, 44, {4, 53, 54, 55, 61, 62, 63});
  const std::vector<Layoutcase> cases = {
      // 78: the failure flag w30 closes card 2; w31 is not written.
      {78, 0, span(21, 31, {4}), {}, "*MAT_SOIL_CONCRETE", {{1, 4, 21, 22, 23, 24, 25, 26}, {27, 28, 29, 30}}},
      {78, 0, {}, {{24, -12.0}}, "*MAT_SOIL_CONCRETE", {{1, 0, 0, 0, 0, -12, 0, 0}, {0, 0, 0, 0}}},
      // 79: the load curve and its scale ahead of the strains and stresses.
      {79, 0, span(21, 33, {4, 37, 38, 39, 40, 41, 45, 46}), {}, "*MAT_HYSTERETIC_SOIL",
       {{1, 4, 21, 22, 23, 24, 25, 26}, {27, 28, 45, 46}, {29, 30, 31, 32, 33}, {37, 38, 39, 40, 41}}},
      {80, 0, {4, 21, 29, 37, 45, 53}, {}, "*MAT_RAMBERG_OSGOOD", {{1, 4, 21, 29, 37, 45, 53}}},
      // 81: three strains and five stresses fill five places of both lists.
      {81, 0, span(45, 51, {4, 21, 22, 23, 29, 37, 38, 53, 54, 55, 61, 62, 63, 64, 65}), {{52, 2.6}, {181, 5}},
       "*MAT_PLASTICITY_WITH_DAMAGE",
       {{1, 4, 21, 29, 37, 45, 46, 47}, {22, 23, 38, 48, 49, 50, 51, 3}, {53, 54, 55, 0, 0}, {61, 62, 63, 64, 65}}},
      {81, 0, {}, {{52, -0.6}}, "*MAT_PLASTICITY_WITH_DAMAGE",
       {{1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {}, {}}},
      // A count past the table's eight places writes the eight.
      {81, 0, span(53, 68), {{181, 12}}, "*MAT_PLASTICITY_WITH_DAMAGE",
       {{1, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {53, 54, 55, 56, 57, 58, 59, 60},
        {61, 62, 63, 64, 65, 66, 67, 68}}},
      // 88: the bulk modulus w50 closes card 1; card 5 skips it.
      {88, 0, span(21, 52, {4}), {}, "*MAT_MTS",
       {{1, 4, 21, 22, 23, 24, 50},
        {25, 26, 27, 28, 29, 30, 31, 32},
        {33, 34, 35, 36, 37, 38, 39, 40},
        {41, 42, 43, 44, 45, 46, 47},
        {48, 49, 51, 52}}},
      // 90: the free surface in full although none was given; an unset real
      // shows as NULL.
      {90, 0, {4, 21, 23, 24, 29}, {{22, unsetreal}}, "*MAT_ACOUSTIC",
       {{1, 4, 21, "NULL", 23, 24, 29}, {0, 0, 0, 0, 0, 0}}},
      {90, 0, span(29, 35, {4}), {}, "*MAT_ACOUSTIC", {{1, 4, 0, 0, 0, 0, 29}, {30, 31, 32, 33, 34, 35}}},
      // 96: the viscosity opens card 2.
      {96, 0, span(21, 27, {4, 29, 37, 38, 45, 53, 61}), {}, "*MAT_BRITTLE_DAMAGE",
       {{1, 4, 21, 29, 37, 38, 45, 53}, {61, 22, 23, 24, 25, 26, 27}}},
      {100, 0, span(61, 67, {4, 21, 29, 37, 45, 53}), {}, "*MAT_SPOTWELD",
       {{1, 4, 21, 29, 37, 45, 53}, {61, 62, 63, 64, 65, 66, 67}}},
      // 103 on a brick: the eight coefficients in both variants.
      {103, 0, aniso, {{27, 0.0}, {45, 1.0}}, "*MAT_ANISOTROPIC_VISCOPLASTIC",
       {{1, 4, 21, 22, 23, 24, 25, 26},
        {29, 30, 31, 32, 33, 34, 35, 36},
        {37, 38, 39, 40, 41, 42, 43, 44},
        {1},
        {53, 54, 55},
        six}},
      {103, 0, aniso, {{27, 1.0}, {45, 4.0}}, "*MAT_ANISOTROPIC_PLASTIC",
       {{1, 4, 21, 22, 23, 25},
        {29, 30, 31, 32},
        {37, 38, 39, 40, 41, 42, 43, 44},
        {4},
        {61, 62, 63},
        {53, 54, 55, e, e, e}}},
      // 103 on a shell: the plastic variant's local yield stresses.
      {103, 3, aniso, {{27, 1.0}, {45, 3.0}, {185, 30.0}}, "*MAT_ANISOTROPIC_PLASTIC",
       {{1, 4, 21, 22, 23, 25}, {29, 30, 31, 32}, {39, 40, 41, 33, 34, 35, 36}, {3}, six,
        {53, 54, 55, e, e, e, 30}}},
      // w27 = 0.4 taken as an integer is 0: the viscoplastic variant.
      {103, 3, aniso, {{27, 0.4}, {45, 2.0}}, "*MAT_ANISOTROPIC_VISCOPLASTIC",
       {{1, 4, 21, 22, 23, 24, 25, 26},
        {29, 30, 31, 32, 33, 34, 35, 36},
        {37, 38, 39, 40, 41},
        {2},
        {e, e, e, 53, 54, 55},
        {e, e, e, 61, 62, 63}}},
      {103, 3, aniso, {{27, 0.0}, {45, 3.0}}, "*MAT_ANISOTROPIC_VISCOPLASTIC",
       {{1, 4, 21, 22, 23, 24, 25, 26},
        {29, 30, 31, 32, 33, 34, 35, 36},
        {37, 38, 39, 40, 41},
        {3},
        six,
        {53, 54, 55, e, e, e}}},
      // 103 on a thick shell, a beam and SPH particles: the solid's card 3;
      // an option outside 1 to 4 writes six empty fields on cards 5 and 6.
      {103, 1, aniso, {{27, 0.0}, {45, 0.0}}, "*MAT_ANISOTROPIC_VISCOPLASTIC",
       {{1, 4, 21, 22, 23, 24, 25, 26}, {29, 30, 31, 32, 33, 34, 35, 36}, {37, 38, 39, 40, 41, 42, 43, 44}, {0}, six,
        six}},
      {103, 2, aniso, {{27, 1.0}, {45, 2.5}}, "*MAT_ANISOTROPIC_PLASTIC",
       {{1, 4, 21, 22, 23, 25}, {29, 30, 31, 32}, {37, 38, 39, 40, 41, 42, 43, 44}, {2.5}, six, six}},
      {103, 5, aniso, {{27, 0.0}, {45, 0.0}}, "*MAT_ANISOTROPIC_VISCOPLASTIC",
       {{1, 4, 21, 22, 23, 24, 25, 26}, {29, 30, 31, 32, 33, 34, 35, 36}, {37, 38, 39, 40, 41, 42, 43, 44}, {0}, six,
        six}},
      // 126: the axes by option, the failure strains behind them.
      {126, 0, span(21, 42, {4, 53, 54, 55, 61, 62, 63}), {{45, 1.0}}, "*MAT_MODIFIED_HONEYCOMB",
       {{1, 4, 21, 22, 23, 28, 35, 36},
        {24, 25, 26, 27, 37, 38, 39, 40},
        {29, 30, 31, 32, 33, 34, 1},
        {53, 54, 55},
        {e, e, e, 41, 42}}},
      {126, 0, span(21, 42, {4, 53, 54, 55, 61, 62, 63}), {{45, 2.0}}, "*MAT_MODIFIED_HONEYCOMB",
       {{1, 4, 21, 22, 23, 28, 35, 36},
        {24, 25, 26, 27, 37, 38, 39, 40},
        {29, 30, 31, 32, 33, 34, 2},
        {e, e, e, 53, 54, 55},
        {61, 62, 63, 41, 42}}},
      {126, 0, span(21, 42, {4, 53, 54, 55, 61, 62, 63}), {{45, 3.0}}, "*MAT_MODIFIED_HONEYCOMB",
       {{1, 4, 21, 22, 23, 28, 35, 36},
        {24, 25, 26, 27, 37, 38, 39, 40},
        {29, 30, 31, 32, 33, 34, 3},
        six,
        {e, e, e, 41, 42}}},
  };
  hxint l = 0;
  for (const Layoutcase& c : cases) {
    hxtest::newmat(++l, c.h7, c.h3);
    for (hxint k : c.words) w(l, k, static_cast<double>(k));
    for (const auto& [k, v] : c.values) w(l, k, v);
  }
  const hxtest::Deck d = section();
  expectlayouts(d, cases);
  for (hxint p = 1; p <= l; ++p) {
    ASSERT_EQ(d.parts.count(p), 1u) << p;
    EXPECT_EQ(d.parts.at(p)[2], p);
  }
}

// A card whose packed text would pass column 80 (eight fields of ten
// characters) is written in fixed fields of ten columns; the integer point
// count of model 81 keeps its 8 columns, and one too large for them is an
// error of the deck, which is dropped, never asterisks.
TEST_F(Kwplast, LongCardsInFixedFields) {
  const double v = -1.234e-6;
  mat(1001, 96);
  for (hxint k : {4, 21, 29, 37, 38, 45, 53}) w(1001, k, v);
  mat(1002, 81);
  for (hxint k : {22, 23, 38, 48, 49, 50, 51}) w(1002, k, v);
  w(1002, 52, 99999999);
  setdeckfailed(0);
  const hxtest::Deck d = section();
  expectcards(d, "*MAT_BRITTLE_DAMAGE", 1001, {{1001, v, v, v, v, v, v, v}, {0, 0, 0, 0, 0, 0, 0}});
  EXPECT_NE(text.find("\n      1001-1.234E-06-1.234E-06"), std::string::npos) << text;
  const auto& damage = d.matblocks.at(1002).cards;
  ASSERT_EQ(damage.size(), 4u);
  EXPECT_EQ(damage[1].size(), 8u);
  EXPECT_EQ(damage[1].back(), "99999999");
  EXPECT_NE(text.find("\n-1.234E-06-1.234E-06"), std::string::npos) << text;
  EXPECT_EQ(deckstate.failed, 0);
  w(1002, 52, 1e12);
  (void)hxtest::matsection(dir.path("deck"), printed);
  EXPECT_EQ(deckstate.failed, 1);
}

// The soil/concrete model's curves: "lcvm", kept negated in w24, is
// checked as its own number; "lcyp" in the same word as it stands.
TEST_F(Kwplast, SoilConcreteCurvesWarnedByTheirNumbers) {
  mat(1, 78);
  w(1, 24, -12.0);
  mat(2, 78);
  w(2, 24, 7.0);
  w(2, 26, 3.0);
  (void)section();
  EXPECT_EQ(printed, (std::vector<std::string>{
                         " warning - load curve       12 does not exist",
                         " warning - load curve        7 does not exist",
                         " warning - load curve        3 does not exist",
                     }));
}

// A slot whose model has no data cards (one the material commands reject
// but keep, one past the name table, the viscoelastic fabric) is left out
// whole with a warning: no "*MAT_NONE", no keyword without cards, no part
// naming a material the deck lacks.
TEST_F(Kwplast, ModelsWithoutCardsLeaveTheirSlotOut) {
  mat(1, 1, {4, 21, 29});
  mat(2, 56, {4});
  mat(3, 134, {4, 21});
  mat(4, 1000);
  mat(5, 300);
  mat(6, 100, {4, 21});
  mat(7, 74);
  const hxtest::Deck d = section();
  for (const std::string& k : d.keywords) {
    EXPECT_NE(k, "*MAT_NONE");
    EXPECT_NE(k, "*MAT_VISCOLASTIC_FABRIC");
  }
  EXPECT_EQ(d.matblocks.size(), 2u);
  EXPECT_EQ(d.matblocks.count(1), 1u);
  EXPECT_EQ(d.matblocks.count(6), 1u);
  EXPECT_EQ(d.parts.size(), 2u);
  EXPECT_EQ(d.parts.count(6), 1u);
  EXPECT_EQ(d.hourglasses.size(), 2u);
  EXPECT_EQ(printed, (std::vector<std::string>{
                         " warning - material        2 of type       56 has no keyword cards - not written",
                         " warning - material        3 of type      134 has no keyword cards - not written",
                         " warning - material        4 of type     1000 has no keyword cards - not written",
                         " warning - material        5 of type      300 has no keyword cards - not written",
                         " warning - material        7 of type       74 has no keyword cards - not written",
                     }));
}

// Every model the section writes is one whose data cards are written: a
// material of each model number (its density set) gives a block with at
// least one card exactly when kwhascards says so, and a slot left out
// otherwise.
TEST_F(Kwplast, EveryModelWithCardsHasItsWriter) {
  for (hxint m = 1; m <= 136; ++m) mat(m, m, {4});
  const hxtest::Deck d = section();
  for (hxint m = 1; m <= 136; ++m) {
    const auto it = d.matblocks.find(m);
    if (kwhascards(m)) {
      ASSERT_NE(it, d.matblocks.end()) << m;
      EXPECT_FALSE(it->second.cards.empty()) << m;
    } else {
      EXPECT_EQ(it, d.matblocks.end()) << m;
    }
  }
  EXPECT_FALSE(kwhascards(0));
  EXPECT_FALSE(kwhascards(-1));
}

}  // namespace kwplasttest
