// The data cards of the metal plasticity and rigid models from material
// records filled as their readers fill them, read back by the tests' deck
// reader: the list forms at and past their counts, the rigid body's alias,
// the cards too long for free format and the curves not defined. Each
// model's cards field by field come from the command words in the cases
// deck-lsdyna-plasticity, deck-lsdyna-rigid-cards and
// deck-lsdyna-force-limited, which tests/output/deckcases reads back too.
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
