// The data cards of the composite, foam, viscous and discrete beam models
// from material records filled as their readers fill them: every card of
// each model, read back by the tests' deck reader, against the layouts
// written out below (a record whose word k holds k shows each field's
// word), the material-axes cards of every option, the element classes of
// the composite failure model, the viscoelastic terms of the foam and the
// orifices of the damper, and the warnings of the load-curve check and of
// the composite failure form.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/matrec.h"
#include "core/numfield.h"
#include "tests/support/deckreader.h"
#include "tests/support/matsection.h"
#include "tests/support/session.h"

namespace kwmatcomp_test {

using namespace hx;

constexpr double none = hxtest::emptyfield;

struct Kwcomp : hxtest::Matcardtest {
  // The lines printed that hold what.
  std::vector<std::string> warned(const std::string& what) const {
    std::vector<std::string> v;
    for (const std::string& p : printed)
      if (p.find(what) != std::string::npos) v.push_back(p);
    return v;
  }
};

using hxtest::Cards;
using hxtest::expectcards;

// Header word 3 of each element class.
constexpr hxint solid = 0, beam = 2, shell = 3, tshell = 1, sph = 5;

// The words of each model set to their number; the words of the options
// set apart (the axes option, the angle, the counts).
struct Layoutcase {
  hxint h7, h3;
  std::vector<hxint> words;
  std::vector<std::pair<hxint, double>> options;
  const char* key;
  Cards cards;
};

std::vector<hxint> span(std::vector<hxint> v, hxint from, hxint to) {
  for (hxint k = from; k <= to; ++k) v.push_back(k);
  return v;
}

const std::vector<hxint> damagewords =
    span(span(span(span({4, 24, 25, 26, 27, 28, 48, 49, 50, 51, 56, 57}, 21, 23), 29, 31), 37, 39),
         53, 55);
const std::vector<hxint> damageall = span(damagewords, 61, 68);
const std::vector<hxint> failureall =
    span(span(span(span(span({4, 24, 25, 26, 46, 48, 49, 50, 51}, 21, 23), 29, 34), 37, 42), 53, 55), 61, 68);

Cards damagecards(hxint model, double aopt, Cards axes) {
  Cards c = {{1, 4, 21, 22, 23, 29, 30, 31}, {37, 38, 39, 0, aopt}};
  for (auto& a : axes) c.push_back(a);
  c.push_back({48, 49, 50, 51, 25, 56, 57, 28});
  c.push_back({64, 65, 66, 67, 68, static_cast<double>(model), 24});
  return c;
}
const Cards::value_type empty6(6, none), zero6(6, 0.0);
Cards::value_type with(Cards::value_type a, const Cards::value_type& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
Cards failurecards(double aopt, Cards axes, bool shellcards) {
  Cards c = {{1, 4, 21, 22, 23, 29, 30, 31}, {37, 38, 39, 24, aopt, 46}};
  for (auto& a : axes) c.push_back(a);
  if (shellcards) {
    c.push_back({48, 49, 50, 51, 25, 26});
    c.push_back({64, 65, 66, 67, 68});
  } else {
    c.push_back({32, 33, 34, 40, 41, 42});
    c.push_back({64, 65, 66});
  }
  return c;
}

TEST_F(Kwcomp, CardsOfEachModelFieldByField) {
  const Cards::value_type p53 = {53, 54, 55}, p61 = {61, 62, 63}, z3 = {0, 0, 0}, e3 = {none, none, none};
  const char* solidkey = "*MAT_COMPOSITE_FAILURE_SOLID_MODEL";
  const char* shellkey = "*MAT_COMPOSITE_FAILURE_SHELL_MODEL";
  const std::vector<Layoutcase> cases = {
      // The enhanced composite damage models, each axes option.
      {54, solid, damageall, {{45, 0}}, "*MAT_ENHANCED_COMPOSITE_DAMAGE",
       damagecards(54, 0, {empty6, with(zero6, {26, 27})})},
      {55, solid, damageall, {{45, 1}}, "*MAT_ENHANCED_COMPOSITE_DAMAGE",
       damagecards(55, 1, {with(p53, z3), with(zero6, {26, 27})})},
      {54, solid, damageall, {{45, 2}}, "*MAT_ENHANCED_COMPOSITE_DAMAGE",
       damagecards(54, 2, {with(z3, p53), with(with(z3, p61), {26, 27})})},
      {54, solid, damageall, {{45, 2.5}, {185, 30}}, "*MAT_ENHANCED_COMPOSITE_DAMAGE",
       damagecards(54, 2.5, {with(zero6, {30}), with(with(p53, z3), {26, 27})})},
      {55, solid, damageall, {{45, 3}, {185, 0}}, "*MAT_ENHANCED_COMPOSITE_DAMAGE",
       damagecards(55, 3, {empty6, with(with(p53, z3), {26, 27})})},
      {54, solid, damageall, {{45, -0.4}}, "*MAT_ENHANCED_COMPOSITE_DAMAGE",
       damagecards(54, -0.4, {empty6, with(zero6, {26, 27})})},
      // An option without a layout: cards 3 and 4 empty, the others in place.
      {54, solid, damageall, {{45, 7}}, "*MAT_ENHANCED_COMPOSITE_DAMAGE", damagecards(54, 7, {{}, {}})},
      {55, solid, damageall, {{45, 4}}, "*MAT_ENHANCED_COMPOSITE_DAMAGE", damagecards(55, 4, {{}, {}})},
      // The composite failure model: the axes options and the classes.
      {59, solid, failureall, {{45, 0}}, solidkey, failurecards(0, {empty6, empty6}, false)},
      {59, shell, failureall, {{45, 1}}, shellkey, failurecards(1, {with(p53, z3), empty6}, true)},
      {59, solid, failureall, {{45, 2}}, solidkey, failurecards(2, {with(z3, p53), with(z3, p61)}, false)},
      {59, solid, failureall, {{45, 3}, {185, 30}}, solidkey,
       failurecards(3, {empty6, with(with(p53, z3), {30})}, false)},
      {59, shell, failureall, {{45, 2.5}, {185, 0}}, shellkey, failurecards(2.5, {empty6, with(p53, z3)}, true)},
      {59, solid, failureall, {{45, 4}}, solidkey, failurecards(4, {with(p61, e3), with(p53, e3)}, false)},
      {59, shell, failureall, {{45, -1}}, shellkey, failurecards(-1, {{}, {}}, true)},
      {59, beam, failureall, {{45, 1}}, solidkey, failurecards(1, {with(p53, z3), empty6}, false)},
      {59, tshell, failureall, {{45, 5}}, solidkey, failurecards(5, {{}, {}}, false)},
      {59, sph, failureall, {{45, 0}}, solidkey, failurecards(0, {empty6, empty6}, false)},
      // The foams.
      {57, solid, span({4, 37}, 21, 31), {}, "*MAT_LOW_DENSITY_FOAM",
       {{1, 4, 21, 22, 23, 24, 25, 26}, {27, 28, 29, 30, 31, 37}}},
      {62, solid, span({4}, 21, 29), {}, "*MAT_VISCOUS_FOAM", {{1, 4, 21, 22, 23, 24, 25, 29}}},
      {63, solid, span({4}, 21, 25), {}, "*MAT_CRUSHABLE_FOAM", {{1, 4, 21, 22, 23, 24, 25}}},
      {73, solid, span(span(span({4}, 21, 29), 37, 40), 53, 64), {{41, 3}, {38, 0}}, "*MAT_LOW_DENSITY_VISCOUS_FOAM",
       {{1, 4, 21, 22, 23, 24, 25, 26}, {27, 28, 29, 37, 0, 39, 40, 3}, {53, 54}, {55, 56}, {57, 58}}},
      {73, solid, span(span(span({4}, 21, 29), 37, 40), 53, 64), {{41, 9}, {38, 0}}, "*MAT_LOW_DENSITY_VISCOUS_FOAM",
       {{1, 4, 21, 22, 23, 24, 25, 26}, {27, 28, 29, 37, 0, 39, 40, 9}, {53, 54}, {55, 56}, {57, 58}, {59, 60},
        {61, 62}, {63, 64}}},
      {73, solid, span({4}, 53, 64), {{41, 0}}, "*MAT_LOW_DENSITY_VISCOUS_FOAM",
       {{1, 4, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}}},
      {73, solid, span({4}, 53, 64), {{41, 3}, {38, 12}}, "*MAT_LOW_DENSITY_VISCOUS_FOAM",
       {{1, 4, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 12, 0, 0, 3}}},
      {73, solid, span({4}, 53, 64), {{41, 2.5}}, "*MAT_LOW_DENSITY_VISCOUS_FOAM",
       {{1, 4, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 3}, {53, 54}, {55, 56}, {57, 58}}},
      {73, solid, span({4}, 53, 64), {{41, -0.7}}, "*MAT_LOW_DENSITY_VISCOUS_FOAM",
       {{1, 4, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}}},
      // The viscous and rate-dependent models; model 60 leaves out its w21.
      {60, solid, span({4}, 21, 68), {}, "*MAT_ELASTIC_WITH_VISCOSITY",
       {{1, 4, 22, 23, 24, 25, 26},
        {29, 30, 31, 32, 33, 34, 35, 36},
        {37, 38, 39, 40, 41, 42, 43, 44},
        {45, 46, 47, 48, 49, 50, 51, 52},
        {53, 54, 55, 56, 57, 58, 59, 60},
        {61, 62, 63, 64, 65, 66, 67, 68}}},
      {61, solid, span({4}, 21, 68), {}, "*MAT_KELVIN-MAXWELL_VISCOELASTIC", {{1, 4, 21, 29, 37, 45, 53, 61}}},
      {64, solid, span({4, 35, 50}, 21, 26), {}, "*MAT_RATE_SENSITIVE_POWERLAW_PLASTICITY",
       {{1, 4, 21, 22, 23, 24, 25, 26}, {50, 35}}},
      {65, solid, span(span(span(span({4, 50}, 21, 27), 29, 34), 37, 39), 45, 48), {},
       "*MAT_MODIFIED_ZERILLI_ARMSTRONG",
       {{1, 4, 21, 22, 23, 24, 25, 26}, {29, 30, 31, 32, 33, 34, 27, 50}, {37, 38, 39, 45, 46, 47, 48}}},
      // The discrete beams.
      {66, beam, span(span({4}, 21, 26), 29, 34), {}, "*MAT_LINEAR_ELASTIC_DISCRETE_BEAM",
       {{1, 4, 21, 22, 23, 24, 25, 26}, {29, 30, 31, 32, 33, 34}}},
      {67, beam, span(span({4}, 21, 26), 29, 34), {}, "*MAT_NONLINEAR_ELASTIC_DISCRETE_BEAM",
       {{1, 4, 21, 22, 23, 24, 25, 26}, {29, 30, 31, 32, 33, 34}}},
      {68, beam, span({4}, 21, 58), {}, "*MAT_NONLINEAR_PLASTIC_DISCRETE_BEAM",
       {{1, 4, 21, 22, 23, 24, 25, 26},
        {29, 30, 31, 32, 33, 34},
        {37, 38, 39, 40, 41, 42},
        {45, 46, 47, 48, 49, 50},
        {53, 54, 55, 56, 57, 58}}},
      {69, beam, span({4}, 26, 67), {{21, 21}, {22, 22}, {23, 23}, {24, 24}, {25, 3}, {184, 0}, {185, 2.5}},
       "*MAT_SID_DAMPER_DISCRETE_BEAM",
       {{1, 4, 21, 22, 23, 24, 26, 27}, {67, 28, 61, 62, 63, 64, 65, 66}, {29, 45, none, 2.5}, {30, 46}, {31, 47}}},
      {69, beam, span({4}, 26, 67), {{25, 0}, {184, 1.5}}, "*MAT_SID_DAMPER_DISCRETE_BEAM",
       {{1, 4, 0, 0, 0, 0, 26, 27}, {67, 28, 61, 62, 63, 64, 65, 66}}},
      {69, beam, span({4}, 26, 67), {{25, -2}}, "*MAT_SID_DAMPER_DISCRETE_BEAM",
       {{1, 4, 0, 0, 0, 0, 26, 27}, {67, 28, 61, 62, 63, 64, 65, 66}}},
      {69, beam, span({4}, 26, 67), {{25, 2.5}, {184, 1.5}, {185, 0.8}}, "*MAT_SID_DAMPER_DISCRETE_BEAM",
       {{1, 4, 0, 0, 0, 0, 26, 27}, {67, 28, 61, 62, 63, 64, 65, 66}, {29, 45, 1.5, 0.8}, {30, 46}, {31, 47}}},
      {69, beam, span({4}, 26, 67), {{25, 1}, {184, 0}, {185, 0}}, "*MAT_SID_DAMPER_DISCRETE_BEAM",
       {{1, 4, 0, 0, 0, 0, 26, 27}, {67, 28, 61, 62, 63, 64, 65, 66}, {29, 45, none, none}}},
      {70, beam, span({4}, 21, 30), {}, "*MAT_HYDRAULIC_GAS_DAMPER_DISCRETE_BEAM",
       {{1, 4, 21, 22, 23, 24, 25, 26}, {27, 28, 29, 30}}},
      {71, beam, span({4}, 21, 23), {}, "*MAT_CABLE_DISCRETE_BEAM", {{1, 4, 21, 22, 23}}},
  };
  hxint l = 0;
  for (const Layoutcase& c : cases) {
    hxtest::newmat(++l, c.h7, c.h3);
    for (hxint k : c.words) w(l, k, static_cast<double>(k));
    for (const auto& [k, v] : c.options) w(l, k, v);
  }
  expectlayouts(section(), cases);
}

// The damper with more orifices than it has room for writes fifteen, the
// locations and radii of words 29 to 43 and 45 to 59.
TEST_F(Kwcomp, DamperOrificesCappedAtFifteen) {
  hxtest::newmat(1, 69, beam);
  for (hxint k = 29; k <= 60; ++k) w(1, k, static_cast<double>(k));
  w(1, 25, 20);
  w(1, 184, 1.5);
  const hxtest::Deck d = section();
  Cards want = {{1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {29, 45, 1.5, none}};
  for (int k = 2; k <= 15; ++k) want.push_back({28.0 + k, 44.0 + k});
  expectcards(d, "*MAT_SID_DAMPER_DISCRETE_BEAM", 1, want);
}

// An unset real is written as NULL; a card whose packed text would pass
// column 80 is written in fixed fields of ten columns and reads the same.
TEST_F(Kwcomp, UnsetRealsAndLongCards) {
  const double v = -1.234e-6;
  hxtest::newmat(1, 61);
  w(1, 29, unsetreal);
  w(1, 4, 1.0);
  hxtest::newmat(1001, 60);
  for (hxint k = 29; k <= 36; ++k) w(1001, k, v);
  hxtest::newmat(1002, 73);
  for (hxint k : {27, 28, 29, 37, 38, 39, 40}) w(1002, k, v);
  w(1002, 41, 12345678);
  const hxtest::Deck d = section();
  expectcards(d, "*MAT_KELVIN-MAXWELL_VISCOELASTIC", 1, {{1, 1, 0, "NULL", 0, 0, 0, 0}});
  const Cards::value_type zero8(8, 0.0), v8(8, v);
  expectcards(d, "*MAT_ELASTIC_WITH_VISCOSITY", 1001, {{1001, 0, 0, 0, 0, 0, 0}, v8, zero8, zero8, zero8, zero8});
  EXPECT_NE(text.find("\n-1.234E-06-1.234E-06-1.234E-06"), std::string::npos) << text;
  Cards foam = {{1002, 0, 0, 0, 0, 0, 0, 0}, {v, v, v, v, v, v, v, 12345678}};
  for (int k = 1; k <= 6; ++k) foam.push_back({0, 0});
  expectcards(d, "*MAT_LOW_DENSITY_VISCOUS_FOAM", 1002, foam);
  EXPECT_NE(text.find("-1.234E-06  12345678\n"), std::string::npos) << text;
}

// Counts and options from outside the range of an integer (huge, infinite,
// not a number) saturate before they choose anything: the foam's terms and
// the damper's orifices are capped at six and fifteen, NaN counts none, and
// an axes option far outside the layouts writes the two empty cards.
TEST_F(Kwcomp, HugeCountsAndOptionsSaturate) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  hxtest::newmat(1, 73);
  w(1, 41, 1e300);
  hxtest::newmat(2, 73);
  w(2, 41, nan);
  hxtest::newmat(3, 69, beam);
  w(3, 25, inf);
  hxtest::newmat(4, 69, beam);
  w(4, 25, -inf);
  hxtest::newmat(5, 54);
  w(5, 45, 1e300);
  hxtest::newmat(6, 59);
  w(6, 45, -inf);
  hxtest::newmat(7, 59);
  w(7, 45, nan);
  const hxtest::Deck d = section();
  EXPECT_EQ(d.matblocks.at(1).cards.size(), 8u);
  EXPECT_EQ(d.matblocks.at(2).cards.size(), 2u);
  EXPECT_EQ(d.matblocks.at(3).cards.size(), 17u);
  EXPECT_EQ(d.matblocks.at(4).cards.size(), 2u);
  for (long l : {5L, 6L}) {
    const auto& cards = d.matblocks.at(l).cards;
    ASSERT_EQ(cards.size(), 6u) << l;
    EXPECT_TRUE(cards[2].empty()) << l;
    EXPECT_TRUE(cards[3].empty()) << l;
  }
  // NaN reads as option 0: its two cards of six empty fields.
  EXPECT_EQ(d.matblocks.at(7).cards[2].size(), 6u);
  EXPECT_EQ(d.matblocks.at(7).cards[3].size(), 6u);
}

// The load-curve check: the words that hold a value or a negated curve
// number (models 64 and 69) are checked as curves only when negative, and
// then by the curve's own number; the curve words are checked as curves.
TEST_F(Kwcomp, SignedCurveWordsWarnedOnlyWhenNegative) {
  hxtest::newmat(1, 64);
  w(1, 23, -7);
  w(1, 24, 350);
  w(1, 25, 0.2);
  hxtest::newmat(2, 69, beam);
  w(2, 26, 0.5);
  w(2, 64, 4);
  hxtest::newmat(3, 69, beam);
  w(3, 26, -12);
  hxtest::newmat(4, 73);
  w(4, 22, 9);
  w(4, 38, 10);
  (void)section();
  EXPECT_EQ(warned("load curve"), (std::vector<std::string>{
                                      " warning - load curve        7 does not exist",
                                      " warning - load curve        4 does not exist",
                                      " warning - load curve       12 does not exist",
                                      " warning - load curve        9 does not exist",
                                      " warning - load curve       10 does not exist",
                                  }));
}

// The composite failure model takes its keyword and its cards 5 and 6 from
// the element class; options of the other form typed (w59) are warned of.
TEST_F(Kwcomp, CompositeFailureFormFromTheClass) {
  struct Formcase {
    hxint h3;
    double form;
    const char* key;
  };
  const std::vector<Formcase> cases = {
      {solid, 1, "*MAT_COMPOSITE_FAILURE_SOLID_MODEL"}, {shell, 2, "*MAT_COMPOSITE_FAILURE_SHELL_MODEL"},
      {shell, 1, "*MAT_COMPOSITE_FAILURE_SHELL_MODEL"}, {solid, 2, "*MAT_COMPOSITE_FAILURE_SOLID_MODEL"},
      {shell, 0, "*MAT_COMPOSITE_FAILURE_SHELL_MODEL"}, {tshell, 0, "*MAT_COMPOSITE_FAILURE_SOLID_MODEL"},
      {beam, 1, "*MAT_COMPOSITE_FAILURE_SOLID_MODEL"},
  };
  hxint l = 0;
  for (const Formcase& c : cases) {
    hxtest::newmat(++l, 59, c.h3);
    w(l, 59, c.form);
    w(l, 45, 0);
  }
  const hxtest::Deck d = section();
  l = 0;
  for (const Formcase& c : cases) {
    ++l;
    const bool shellform = c.h3 == shell;
    Cards want = {Cards::value_type(8, 0.0), Cards::value_type(6, 0.0), empty6, empty6,
                  Cards::value_type(6, 0.0), Cards::value_type(shellform ? 5 : 3, 0.0)};
    want[0][0] = static_cast<double>(l);
    expectcards(d, c.key, l, want);
  }
  EXPECT_EQ(warned("options"),
            (std::vector<std::string>{
                " warning - material        1 has shell options but no shell elements: solid model written",
                " warning - material        2 has solid options but shell elements: shell model written",
                " warning - material        7 has shell options but no shell elements: solid model written",
            }));
}

// The deck reader's counts of the cards that follow their own fields: a
// foam short of the terms its card 2 names, or with terms after a fitted
// curve, and a damper whose orifice card has too many fields are errors.
TEST(Kwcompreader, TermAndOrificeCountsChecked) {
  const std::string foam = "1,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n";
  const hxtest::Deck d = hxtest::readdeck(
      "*KEYWORD\n*MAT_LOW_DENSITY_VISCOUS_FOAM\n" + foam + "0.0,0.0,0.0,0.0,0.0,0.0,0.0,3\n1.0,2.0\n"
      "*MAT_LOW_DENSITY_VISCOUS_FOAM\n2,0.0\n0.0,0.0,0.0,0.0,7.0,0.0,0.0,2\n1.0,2.0\n"
      "*MAT_LOW_DENSITY_VISCOUS_FOAM\n3,0.0\n0.0,0.0,0.0,0.0,0.0,0.0,0.0,9\n" +
      std::string("1.0,2.0\n1.0,2.0\n1.0,2.0\n1.0,2.0\n1.0,2.0\n1.0,2.0\n") +
      "*MAT_SID_DAMPER_DISCRETE_BEAM\n4,0.0\n0.0\n1.0,2.0,3.0,4.0,5.0\n"
      "*MAT_SID_DAMPER_DISCRETE_BEAM\n5,0.0\n0.0\n1.0,2.0,,4.0\n1.0,2.0\n*END\n");
  EXPECT_EQ(d.errors, (std::vector<std::string>{"*MAT_LOW_DENSITY_VISCOUS_FOAM 1 with 3 cards",
                                                "*MAT_LOW_DENSITY_VISCOUS_FOAM 2 with 3 cards",
                                                "*MAT_SID_DAMPER_DISCRETE_BEAM 4 with 3 cards"}));
}

}  // namespace kwmatcomp_test
