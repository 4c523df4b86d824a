// The data cards of the metal plasticity and rigid models from material
// records filled as their readers fill them: every card of each model, read
// back by the tests' deck reader, against the layouts written out below
// (a record whose word k holds k shows each field's word), the list forms,
// the rigid body's alias and the cards too long for free format.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/numfield.h"
#include "core/runmode.h"
#include "core/workspace.h"
#include "input/message.h"
#include "tests/support/deckreader.h"
#include "tests/support/matsection.h"
#include "tests/support/session.h"

namespace kwmatmetal_test {

using namespace hx;

constexpr double none = hxtest::emptyfield;

struct Kwmetal : hxtest::Matcardtest {
  static void alias(hxint l, const std::string& text) {
    hxint words[3];
    packtext(text.data(), static_cast<hxint>(text.size()), words, 3);
    for (hxint i = 0; i < 3; ++i) w(l, 126 + i, std::bit_cast<double>(words[i]));
  }
};

using hxtest::Cards;
using hxtest::expectcards;

// The layouts of the cards, each field the word it holds (1 the material
// number), written out apart from the writer's tables.
struct Layoutcase {
  hxint h7;
  std::vector<hxint> words;  // words set to their number
  double count;                        // w169
  const char* key;
  Cards cards;
};

TEST_F(Kwmetal, CardsOfEachModelFieldByField) {
  const std::vector<Layoutcase> cases = {
      {3, {4, 21, 22, 23, 29, 37, 45, 50, 53, 61}, 0, "*MAT_PLASTIC_KINEMATIC",
       {{1, 4, 21, 29, 37, 45, 53}, {22, 23, 61, 50}}},
      {4, {4, 21, 22, 23, 29, 30, 31, 37, 38, 39, 45, 46, 47}, 3, "*MAT_ELASTIC_PLASTIC_THERMAL",
       {{1, 4}, {21, 22, 23}, {29, 30, 31}, {37, 38, 39}, {45, 46, 47}}},
      {1004, {4, 21, 22, 29, 30, 37, 38, 45, 46, 53, 54, 61, 62}, 2, "*MAT_ELASTIC_PLASTIC_THERMAL",
       {{1, 4}, {21, 22}, {29, 30}, {37, 38}, {45, 46}, {53, 54}, {61, 62}}},
      {1004, {4}, 0, "*MAT_ELASTIC_PLASTIC_THERMAL", {{1, 4}, {}, {}, {}, {}, {}, {}}},
      {12, {4, 21, 22, 23, 29}, 0, "*MAT_ISOTROPIC_ELASTIC_PLASTIC", {{1, 4, 21, 22, 23, 29}}},
      {13, {4, 21, 22, 23, 24, 25, 29, 37, 45}, 0, "*MAT_ISOTROPIC_ELASTIC_FAILURE",
       {{1, 4, 21, 22, 23, 29}, {24, 25, 37, 45}}},
      {17, {4, 21, 29, 37, 45, 53, 61}, 0, "*MAT_ORIENTED_CRACK", {{1, 4, 21, 29, 37, 45, 53, 61}}},
      {18, {4, 21, 22, 23, 24, 25, 26, 27, 50}, 0, "*MAT_POWER_LAW_PLASTICITY",
       {{1, 4, 21, 22, 23, 24, 25, 26}, {27, 50}}},
      {19, {4, 21, 22, 24, 28, 50}, 0, "*MAT_STRAIN_RATE_DEPENDENT_PLASTICITY",
       {{1, 4, 21, 22, 50}, {0, 24, 0, 0, 0, 28}}},
      {20, {4, 21, 26, 27, 28, 29, 37, 45, 53, 61, 62, 63, 64, 65, 66}, 0, "*MAT_RIGID",
       {{1, 4, 21, 29, 26, 27, 28, none}, {37, 45, 53}, {61, 62, 63, 64, 65, 66}}},
      {20, {61}, 0, "*MAT_RIGID", {{1, 0, 0, 0, 0, 0, 0, none}, {0, 0, 0}, {61}}},
      {20, {64}, 0, "*MAT_RIGID", {{1, 0, 0, 0, 0, 0, 0, none}, {0, 0, 0}, {0, 0, 0, 64, 0, 0}}},
      {24, {4, 21, 22, 23, 29, 37, 45, 46, 47, 50, 53, 54, 55, 61, 62, 63}, 3,
       "*MAT_PIECEWISE_LINEAR_PLASTICITY",
       {{1, 4, 21, 29, 37, 45, 46, 47}, {22, 23, 0, 0, 50}, {53, 54, 55}, {61, 62, 63}}},
      {24, {}, 0, "*MAT_PIECEWISE_LINEAR_PLASTICITY",
       {{1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, Cards::value_type(8, 0.0), Cards::value_type(8, 0.0)}},
      {28, {4, 21, 29, 37, 45}, 0, "*MAT_RESULTANT_PLASTICITY", {{1, 4, 21, 29, 37, 45}}},
      {29, {4, 21, 22, 24, 29, 30, 45, 46, 50, 54, 56, 57, 58, 62, 64, 65, 66, 49}, 2, "*MAT_FORCE_LIMITED",
       {{1, 4, 21, 22, 24, 45, 46, 50}, {29, 30}, {0, 0}, {0, 54, 0, 56, 57, 58}, {0, 62, 0, 64, 65, 66},
        {0, 0, 49}}},
      {29, {}, 0, "*MAT_FORCE_LIMITED",
       {Cards::value_type(8, 0.0), {none, none, none}, {none, none, none}, Cards::value_type(6, 0.0),
        Cards::value_type(6, 0.0), {0, 0, 0}}},
  };
  hxint l = 0;
  for (const Layoutcase& c : cases) {
    mat(++l, c.h7, c.words);
    w(l, 169, c.count);
    if (c.h7 == 20) alias(l, "");
  }
  const hxtest::Deck d = section();
  expectlayouts(d, cases);
}

// Cards whose packed text would pass column 80 (here from a material number
// of four digits) are written in fixed fields of ten columns, the rigid
// body's alias in columns 71 to 80; the alias keeps its blanks and is cut at
// ten characters.
TEST_F(Kwmetal, LongCardsInFixedFields) {
  const double v = -1.234e-6;
  mat(1001, 17);
  for (hxint k : {4, 21, 29, 37, 45, 53, 61}) w(1001, k, v);
  mat(1002, 20);
  for (hxint k : {4, 21, 29, 26, 27, 28}) w(1002, k, v);
  alias(1002, "SEAT SURFACE 15");
  mat(1003, 20);
  alias(1003, "SEAT");
  mat(1004, 20);
  alias(1004, "            ");
  const hxtest::Deck d = section();
  expectcards(d, "*MAT_ORIENTED_CRACK", 1001, {{1001, v, v, v, v, v, v, v}});
  EXPECT_NE(text.find("\n      1001-1.234E-06"), std::string::npos) << text;
  const auto& rigid = d.matblocks.at(1002).cards;
  ASSERT_EQ(rigid.front().size(), 8u);
  EXPECT_EQ(rigid.front().back(), "SEAT SURFA");
  EXPECT_NE(text.find("\n      1002-1.234E-06"), std::string::npos) << text;
  EXPECT_NE(text.find("-1.234E-06SEAT SURFA\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n1003,0.0,0.0,0.0,0.0,0.0,0.0,SEAT\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n1004,0.0,0.0,0.0,0.0,0.0,0.0,          \n0.0,0.0,0.0\n0.0\n"), std::string::npos)
      << text;
}

// The list counts: a count above the eight words of a list writes the eight
// (also through the load-curve check of model 29), one of no number the
// form without values.
TEST_F(Kwmetal, ListCountsCappedAtTheirWords) {
  mat(1, 24, {53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68});
  w(1, 169, 1e30);
  mat(2, 29, {29, 30, 31, 32, 33, 34, 35, 36});
  w(2, 169, 1e30);
  mat(3, 4);
  w(3, 169, none);
  const hxtest::Deck d = section();
  const auto& pw = d.matblocks.at(1).cards;
  ASSERT_EQ(pw.size(), 4u);
  EXPECT_EQ(pw[2], (std::vector<std::string>{"53.0", "54.0", "55.0", "56.0", "57.0", "58.0", "59.0", "60.0"}));
  EXPECT_EQ(pw[3].size(), 8u);
  const auto& fl = d.matblocks.at(2).cards;
  ASSERT_EQ(fl.size(), 6u);
  EXPECT_EQ(fl[1].size(), 8u);
  EXPECT_EQ(fl[2].size(), 8u);
  // The eight moment curves are checked (all 0: no curve), nothing more.
  EXPECT_TRUE(printed.empty()) << printed.front();
  expectcards(d, "*MAT_ELASTIC_PLASTIC_THERMAL", 3, {{3, 0}, {}, {}, {}, {}});
}

// The load-curve check of the plasticity models: the curve words of model
// 19, 24 and 29 that name no curve are warned of; the axial load flag and
// the scale factor of model 29 are no curves.
TEST_F(Kwmetal, UndefinedCurvesWarned) {
  mat(1, 19);
  w(1, 23, 3.0);
  w(1, 27, 4.0);
  mat(2, 24);
  w(2, 38, 5.0);
  mat(3, 29);
  w(3, 45, 1.0);
  w(3, 48, 2.5);
  w(3, 47, 7.0);
  w(3, 169, 1.0);
  w(3, 37, 6.0);
  (void)section();
  EXPECT_EQ(printed, (std::vector<std::string>{
                         " warning - load curve        3 does not exist",
                         " warning - load curve        4 does not exist",
                         " warning - load curve        5 does not exist",
                         " warning - load curve        6 does not exist",
                         " warning - load curve        7 does not exist",
                     }));
}

}  // namespace kwmatmetal_test
