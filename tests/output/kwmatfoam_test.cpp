// The data cards of the concrete damage, foam, viscoelastic and rubber
// models and the tensor pore collapse equation of state, from material
// records filled as their readers fill them: every card of each model and
// variant, read back by the tests' deck reader, against the layouts written
// out below (a word set to its own number shows each field's word); the
// EOS curve tables from the stored points, with their warnings.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/matrec.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/deckreader.h"
#include "tests/support/matsection.h"

namespace {

using namespace hx;

constexpr double e = hxtest::emptyfield;

using Kwfoam = hxtest::Matcardtest;

using hxtest::Cards;
using hxtest::expectcards;

std::vector<hxint> words(hxint from, hxint to) {
  std::vector<hxint> v;
  for (hxint k = from; k <= to; ++k) v.push_back(k);
  return v;
}

// A material of model h7: the words listed hold their own number, the
// pairs their value; its keyword and cards (the material number of card 1
// filled in by the test).
struct Layoutcase {
  hxint h7;
  std::vector<hxint> own;
  std::vector<std::pair<hxint, double>> set;
  const char* key;
  Cards cards;
};

TEST_F(Kwfoam, CardsOfEachModelFieldByField) {
  std::vector<hxint> all72 = words(21, 68);
  all72.push_back(4);
  const std::vector<Layoutcase> cases = {
      // Concrete damage: the strain rate curve rounded into an integer field.
      {72, all72, {{34, 2.5}}, "*MAT_CONCRETE_DAMAGE_REL3",
       {{1, 4, 21}, {22, 23, 24, 25, 26, 27, 28}, {29, 30, 31, 32, 33, 3, 35, 36}, {37, 38, 39, 40, 41, 42, 43, 44},
        {45, 46, 47, 48, 49, 50, 51, 52}, {53, 54, 55, 56, 57, 58, 59, 60}, {61, 62, 63, 64, 65, 66, 67, 68}}},
      {72, {}, {}, "*MAT_CONCRETE_DAMAGE_REL3",
       {{1, 0, 0}, Cards::value_type(7, 0.0), Cards::value_type(8, 0.0), Cards::value_type(8, 0.0),
        Cards::value_type(8, 0.0), Cards::value_type(8, 0.0), Cards::value_type(8, 0.0)}},
      {75, {4, 21}, {}, "*MAT_BILKHU/DUBOIS_FOAM", {{1, 4, 21, 0, 0, 0, 0, 0}, {0, 0, 0, 0}}},
      {75, words(21, 30), {}, "*MAT_BILKHU/DUBOIS_FOAM", {{1, 0, 21, 22, 23, 24, 25, 26}, {27, 28, 29, 30}}},
      // Fu-Chang: words 27, 28, 35 and 36 are never written.
      {83, words(21, 51), {{4, 4}}, "*MAT_FU_CHANG_FOAM",
       {{1, 4, 21, 22, 23, 24, 25, 26}, {29, 30, 31, 32, 33, 34}, {37, 38, 39, 40, 41, 42, 43, 44},
        {45, 46, 47, 48, 49, 50, 51}}},
      // General viscoelastic: one shear term and no fit curve; three shear
      // and five bulk terms; the fit card; a shear fit curve without a count
      // beside two bulk terms; nine shear terms typed as the fit's count
      // without its curve write the six the record holds.
      {76, {4, 21, 23, 29, 30}, {{22, 1}, {46, 1}}, "*MAT_GENERAL_VISCOELASTIC", {{1, 4, 21, 1, 23}, {e, e}, {29, 30}}},
      {76, {29, 30, 31, 32, 33, 34, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62}, {{46, 3}, {50, 5}},
       "*MAT_GENERAL_VISCOELASTIC",
       {{1, 0, 0, 0, 0}, {e, e}, {29, 30, 53, 54}, {31, 32, 55, 56}, {33, 34, 57, 58}, {e, e, 59, 60}, {e, e, 61, 62}}},
      {76, {47, 48, 51, 52, 29, 30}, {{45, 7}, {46, 6}}, "*MAT_GENERAL_VISCOELASTIC",
       {{1, 0, 0, 0, 0}, {7, 6, 47, 48, 0, 0, 51, 52}}},
      {76, {53, 54, 55, 56}, {{45, 7}, {50, 2}}, "*MAT_GENERAL_VISCOELASTIC",
       {{1, 0, 0, 0, 0}, {e, e}, {e, e, 53, 54}, {e, e, 55, 56}}},
      {76, words(29, 44), {{46, 9}}, "*MAT_GENERAL_VISCOELASTIC",
       {{1, 0, 0, 0, 0}, {e, e}, {29, 30}, {31, 32}, {33, 34}, {35, 36}, {37, 38}, {39, 40}}},
      // Orthotropic viscoelastic, by the axes option: 3 the angle and the
      // vector v; 2 the vectors a and d; 1 and 4 the point; 2.5 nothing.
      {86, {4, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 37, 38, 39, 53, 54, 55, 61, 62, 63}, {{45, 3}},
       "*MAT_ORTHOTROPIC_VISCOELASTIC",
       {{1, 4, 21, 22, 23, 24, 25}, {26, 27, 28, 29, 30, 31}, {37, 38, 39, 3, 61}, {}, {53, 54, 55}}},
      {86, {53, 54, 55, 61, 62, 63}, {{45, 2}}, "*MAT_ORTHOTROPIC_VISCOELASTIC",
       {{1, 0, 0, 0, 0, 0, 0}, Cards::value_type(6, 0.0), {0, 0, 0, 2, 0}, {e, e, e, 53, 54, 55}, {e, e, e, 61, 62, 63}}},
      {86, {53, 54, 55, 61}, {{45, 1}}, "*MAT_ORTHOTROPIC_VISCOELASTIC",
       {{1, 0, 0, 0, 0, 0, 0}, Cards::value_type(6, 0.0), {0, 0, 0, 1, 0}, {53, 54, 55}, {}}},
      {86, {53, 54, 55, 61}, {{45, 4}}, "*MAT_ORTHOTROPIC_VISCOELASTIC",
       {{1, 0, 0, 0, 0, 0, 0}, Cards::value_type(6, 0.0), {0, 0, 0, 4, 0}, {53, 54, 55}, {}}},
      {86, {53, 54, 55, 61}, {{45, 2.5}}, "*MAT_ORTHOTROPIC_VISCOELASTIC",
       {{1, 0, 0, 0, 0, 0, 0}, Cards::value_type(6, 0.0), {0, 0, 0, 2.5, 0}, {}, {}}},
      // Hyperelastic rubber: order 2 with three terms; order 0 in the Ogden
      // form with a fit curve (no term); order 0 in a form that has no
      // coefficient card; halves of the order rounded away from zero; the
      // polynomial form with eight terms asked for writes six.
      {77, {4, 21, 25, 26, 29, 30, 31, 32, 33, 36, 65, 53, 54, 55, 56, 57, 58}, {{22, 2}, {24, 3}},
       "*MAT_HYPERELASTIC_RUBBER",
       {{1, 4, 21, 2, 3, 25, 26}, {29, 30, 31, 32, 33, 0, 65, 36}, {53, 54}, {55, 56}, {57, 58}}},
      {77, words(37, 52), {{23, 1}, {24, 2}, {34, 5}}, "*MAT_OGDEN_RUBBER",
       {{1, 0, 0, 0, 2, 0, 0}, {37, 38, 39, 40, 41, 42, 43, 44}, {45, 46, 47, 48, 49, 50, 51, 52}}},
      {77, {53, 54}, {{23, 0.5}, {24, 1}}, "*MAT_HYPERELASTIC_RUBBER", {{1, 0, 0, 0, 1, 0, 0}, {}, {53, 54}}},
      {77, {}, {{22, 2.5}}, "*MAT_HYPERELASTIC_RUBBER", {{1, 0, 0, 3, 0, 0, 0}, Cards::value_type(8, 0.0)}},
      {77, {}, {{22, -0.5}}, "*MAT_HYPERELASTIC_RUBBER", {{1, 0, 0, -1, 0, 0, 0}, Cards::value_type(8, 0.0)}},
      {77, words(37, 65), {{22, 0}, {24, 8}, {34, 0}}, "*MAT_HYPERELASTIC_RUBBER",
       {{1, 0, 0, 0, 8, 0, 0}, {37, 38, 39, 40, 41}, {53, 54}, {55, 56}, {57, 58}, {59, 60}, {61, 62}, {63, 64}}},
      // Cellular rubber: the coefficients below order 1, the specimen from 1.
      {87, {4, 21, 37, 38, 39, 40, 41, 53, 54, 55, 61, 62}, {{22, -1}}, "*MAT_CELLULAR_RUBBER",
       {{1, 4, 21, -1}, {37, 38, 39, 40, 41}, {53, 54, 55, 61, 62}}},
      {87, {37, 29}, {{22, 0.4}}, "*MAT_CELLULAR_RUBBER", {{1, 0, 0, 0}, {37, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
      {87, {29, 30, 31, 32, 37}, {{22, 0.6}}, "*MAT_CELLULAR_RUBBER", {{1, 0, 0, 1}, {29, 30, 31, 32}, {0, 0, 0, 0, 0}}},
  };
  hxint l = 0;
  for (const Layoutcase& c : cases) {
    hxtest::newmat(++l, c.h7);
    for (hxint k : c.own) w(l, k, static_cast<double>(k));
    for (const auto& [k, v] : c.set) w(l, k, v);
  }
  expectlayouts(section(), cases);
  // The blank card of the term layout is as long as card 1.
  const std::string first = "\n6,4.0,21.0,1.0,23.0\n";
  EXPECT_NE(text.find(first + std::string(first.size() - 2, ' ') + "\n29.0,30.0\n"), std::string::npos) << text;
}

// An unset word is written as the NULL text of the real field, and a card
// too long for free format in fixed fields of ten columns.
TEST_F(Kwfoam, UnsetWordsAndLongCards) {
  hxtest::newmat(1, 75);
  w(1, 21, unsetreal);
  hxtest::newmat(1234, 83);
  for (hxint k : {4, 21, 22, 23, 24, 25, 26}) w(1234, k, -1.234e-6);
  const hxtest::Deck d = section();
  expectcards(d, "*MAT_BILKHU/DUBOIS_FOAM", 1, {{1, 0, "NULL", 0, 0, 0, 0, 0}, {0, 0, 0, 0}});
  const double v = -1.234e-6;
  expectcards(d, "*MAT_FU_CHANG_FOAM", 1234,
              {{1234, v, v, v, v, v, v, v}, Cards::value_type(6, 0.0), Cards::value_type(8, 0.0),
               Cards::value_type(7, 0.0)});
  EXPECT_NE(text.find("\n      1234-1.234E-06"), std::string::npos) << text;
}

// The tensor pore collapse equation of state: a table per curve typed as
// points, numbered on from the deck's curve counter, then the card naming
// both; a count of 0.5 is one point, 0.4 none (warned of, named 0); a count
// that the stored points do not hold is warned of the same way; a curve
// given by number is named by it and checked as that curve, the counts of
// points are no curves.
TEST_F(Kwfoam, PoreCollapseCurveTables) {
  const std::vector<double> points = {0.0, 0.0, 0.02, 1.5, 0.1, 3.0, 0.0, 0.0, 0.05, 2.0};
  waensure(wa::eosdata, static_cast<hxint>(points.size()));
  for (std::size_t q = 0; q < points.size(); ++q)
    wasetreal(wa::eosdata, static_cast<hxint>(q + 1), points[q]);
  auto pore = [&](hxint l, double virgin, double vstart, double crushed, double cstart) {
    hxtest::newmat(l, 9);
    setmatint(l, Matint::eos, 11);
    w(l, 71, virgin);
    w(l, 77, vstart);
    w(l, 72, crushed);
    w(l, 78, cstart);
    for (hxint k : {73, 74, 75, 76}) w(l, k, static_cast<double>(k));
  };
  pore(1, 3, 0, 2, 6);
  pore(2, 0.5, 6, 0.4, 0);
  pore(3, -12, 0, 4, 6);  // four points from 6 on: past the stored ten words
  text = hxtest::matsection(dir.path("deck"), printed);
  const hxtest::Deck d = hxtest::readdeck("*KEYWORD\n" + text + "*END\n");
  // Curve 12 is no curve of this deck (it would be a load curve of the model).
  EXPECT_EQ(d.errors, std::vector<std::string>{"EOS 3 names no curve 12"}) << text;
  EXPECT_EQ(d.curvepoints.at(1), (std::vector<std::array<double, 2>>{{0.0, 0.0}, {0.02, 1.5}, {0.1, 3.0}}));
  EXPECT_EQ(d.curvepoints.at(2), (std::vector<std::array<double, 2>>{{0.0, 0.0}, {0.05, 2.0}}));
  EXPECT_EQ(d.curvepoints.at(3), (std::vector<std::array<double, 2>>{{0.0, 0.0}}));
  EXPECT_EQ(d.curvepoints.size(), 3u);
  EXPECT_NE(text.find("*DEFINE_CURVE\n1,0,1.,1.,0.,0.\n"), std::string::npos) << text;
  expectcards(d, "*EOS_TENSOR_PORE_COLLAPSE", 1, {{1, 1, 2, 73, 74, 75, 76}});
  expectcards(d, "*EOS_TENSOR_PORE_COLLAPSE", 2, {{2, 3, 0, 73, 74, 75, 76}});
  EXPECT_NE(text.find("\n3,12,0,73.0,"), std::string::npos) << text;
  EXPECT_EQ(printed, (std::vector<std::string>{
                         " warning - no load curve data for EOS number        2",
                         " warning - load curve       12 does not exist",
                         " warning - no load curve data for EOS number        3",
                     }));
  for (long p = 1; p <= 3; ++p) EXPECT_EQ(d.parts.at(p)[3], p);
}

}  // namespace
