// The material section of the keyword deck from material records set in
// the test: which slots are written, the variants of the model cards, the
// blocks each material gets and its part card.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

#include "analysis/features/intrules.h"
#include "analysis/materials/lsdymat.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/runmode.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "main/runstate.h"
#include "merge/mesh/gather.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwmats.h"
#include "tests/support/capture.h"
#include "tests/support/deckreader.h"
#include "tests/support/matsection.h"
#include "tests/support/session.h"

namespace kwmats_test {

using namespace hx;

struct Kwmats : ::testing::Test {
  hxtest::Tempdir dir{"hxmats"};
  std::vector<std::string> printed;
  void SetUp() override {
    ASSERT_TRUE(wainit(100000));
    setguiflag(0);
    input::msgstate = Msgstate{};
    setmaxmatno(1);
    analysis::mattitles = Mattitles{};
    analysis::matfailflag = 0;
    analysis::intrulemax = Intrulemax{};
  }
  static void mat(hxint l, hxint h7, hxint cls = 0) { hxtest::newmat(l, h7, cls); }
  static void w(hxint l, hxint k, double v) { hxtest::matword(l, k, v); }
  std::string section() { return hxtest::matsection(dir.path("deck"), printed); }
  static std::string block(hxint l, const std::string& body) {
    return "$\n$ DEFINITION OF MATERIAL " + std::string(5 - std::to_string(l).size(), ' ') +
           std::to_string(l) + "\n$\n" + body;
  }
  static std::string blankheading() { return std::string(80, ' ') + "\n"; }
};

TEST_F(Kwmats, SlotsWithoutModelLeaveNoTrace) {
  mat(1, 7);
  w(1, 4, 2.0);
  w(1, 21, 3.0);
  mat(2, 0);
  mat(3, 7);
  const std::string d = section();
  EXPECT_EQ(d.find("$ MATERIAL CARDS \n"), 2u);
  EXPECT_EQ(d.find("MATERIAL CARDS", 10), std::string::npos);
  EXPECT_EQ(d.find("MATERIAL     2"), std::string::npos);
  EXPECT_NE(d.find(block(1, "*MAT_BLATZ-KO_RUBBER\n1,2.0,3.0\n*HOURGLASS\n1,0,0.0,0,0.0,0.0\n"
                            "*SECTION_SOLID\n1,0\n*PART\n") +
                   blankheading() + "1,1,1,0,1,0,0,0\n"),
            std::string::npos)
      << d;
}

TEST_F(Kwmats, ElasticCardsByFormAndClass) {
  mat(1, 1, 2);  // a beam material with formulation 2 and "da"
  w(1, 120, 2.0);
  w(1, 22, 0.5);
  mat(2, 1001);  // the fluid variant
  w(2, 21, 5.0);
  w(2, 23, 0.1);
  const std::string d = section();
  // The beam class: no hourglass block, hourglass id 0, the resultant beam
  // section.
  EXPECT_NE(d.find("*MAT_ELASTIC\n1,0.0,0.0,0.0,0.5,,\n*SECTION_BEAM\n1,2\n0.0,0.0,0.0,0.0,0.0\n*PART\n"),
            std::string::npos) << d;
  EXPECT_NE(d.find("1,1,1,0,0,0,0,0\n"), std::string::npos);
  EXPECT_TRUE(printed.empty());
  EXPECT_NE(d.find("*MAT_ELASTIC_FLUID\n2,0.0,5.0,0.0,,,5.0\n0.1,0.0\n"), std::string::npos) << d;
}

TEST_F(Kwmats, OrthotropicAxisCards) {
  mat(1, 2);
  w(1, 45, 1.0);
  w(1, 53, 7.0);
  mat(2, 2);
  w(2, 45, 0.0);
  const std::string d = section();
  EXPECT_NE(d.find("1,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0,0.0,0.0,1.0\n7.0,0.0,0.0,,,\n\n*HOURGLASS"),
            std::string::npos)
      << d;
  EXPECT_NE(d.find("0.0,0.0,0.0,0.0\n,,,,,\n,,,,,\n*HOURGLASS"), std::string::npos) << d;
}

TEST_F(Kwmats, ErosionThermalExpansionAndShellSections) {
  analysis::matfailflag = 1;
  mat(1, 1, 3);  // a shell with E = 14 and the 2D solid type 2
  w(1, 173, 250.0);
  w(1, 120, 14.0);
  w(1, 188, 2.0);
  w(1, 204, -1.0);
  w(1, 205, 2.5);
  mat(2, 1, 1);  // a thick shell
  w(2, 204, 3.5);
  w(2, 16, -3.0);
  const std::string d = section();
  EXPECT_NE(d.find("*MAT_ADD_EROSION\n1,0.0\n0.0,250.0,0.0,0.0,0.0,0.0,0.0\n"), std::string::npos) << d;
  EXPECT_NE(d.find("*SECTION_SHELL_ALE\n1,14,0.0,0.0,0.0,0.0,0,2\n"), std::string::npos) << d;
  EXPECT_NE(d.find("*MAT_ADD_THERMAL_EXPANSION\n1,0,2.5\n"), std::string::npos);
  EXPECT_NE(d.find("*SECTION_TSHELL\n2,0,0.0,0.0,0.0,-3.0,0\n*MAT_ADD_THERMAL_EXPANSION\n2,4,0.0\n"),
            std::string::npos)
      << d;
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed.back(), " warning - material      2, shell integration rule    3 not defined");
}

// An ALE shell with a layup writes the layup's angle cards, then its ALE
// card.
TEST_F(Kwmats, AleShellLayupBeforeItsAleCard) {
  mat(1, 22, 3);
  w(1, 120, 31.0);
  const double angles[3] = {30.0, 45.0, -45.0};
  w(1, static_cast<hxint>(Matreal::anglepos), static_cast<double>(matlistappend(angles, 3)));
  w(1, 190, 7.0);
  const std::string d = section();
  const auto key = d.find("*SECTION_SHELL_ALE\n1,31,");
  ASSERT_NE(key, std::string::npos) << d;
  const auto lay = d.find("\n30.0,45.0,-45.0\n", key);
  const auto alecard = d.find("\n7.0,", key);
  ASSERT_NE(lay, std::string::npos) << d;
  ASSERT_NE(alecard, std::string::npos) << d;
  EXPECT_LT(lay, alecard) << d;
}

TEST_F(Kwmats, HeadingAbove400) {
  mat(401, 1);
  const std::string d = section();
  EXPECT_NE(d.find("*PART\nMaterial Type   1\n401,401,401,0,401,0,0,0\n"), std::string::npos) << d;
}

TEST_F(Kwmats, ConstantsCount) {
  double block[90] = {};
  EXPECT_EQ(constcount(block), 0);
  block[8] = 3;
  block[17] = 5;
  EXPECT_EQ(constcount(block), 13);
  double only3[90] = {};
  only3[26] = 8;
  EXPECT_EQ(constcount(only3), 24);
}

// The beam sections that only a record set by hand reaches: the quadrature
// rule bound, the formulations without a layout, the models that need no
// coordinate system, the reduced layout of an imported beam.
TEST_F(Kwmats, BeamSectionChecksAndLayouts) {
  struct Beamcase {
    hxint model, h9;
    double e, quad, lcid;
    hxint rulemax;
    std::string cards;                   // from the section keyword to the part card
    std::vector<std::string> warnings;
  };
  const std::vector<Beamcase> cases = {
      {1, 0, 1.0, 2.0, 0.0, 0, "*SECTION_BEAM\n1,1,0.0,2.0,0.0\n0.0,0.0,0.0,0.0,0.0,0.0\n", {}},
      {1, 0, 1.0, -7.0, 0.0, 9, "*SECTION_BEAM\n1,1,0.0,-7.0,0.0\n0.0,0.0,0.0,0.0,0.0,0.0\n", {}},
      {1, 0, 1.0, -10.0, 0.0, 9, "*SECTION_BEAM\n1,1,0.0,-10.0,0.0\n0.0,0.0,0.0,0.0,0.0,0.0\n",
       {" warning - material      1, beam integration rule   10 not defined"}},
      {1, 0, 2.0, -4.0, 0.0, 0, "*SECTION_BEAM\n1,2\n0.0,0.0,0.0,0.0,0.0\n", {}},
      {66, 0, 6.0, 0.0, 0.0, 0, "*SECTION_BEAM\n1,6\n0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n",
       {" warning - material        1 missing local coordinate system"}},
      {71, 0, 6.0, 0.0, 0.0, 0, "*SECTION_BEAM\n1,6\n0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n", {}},
      {66, 0, 6.0, 0.0, 3.0, 0, "*SECTION_BEAM\n1,6\n0.0,0.0,3.0,0.0,0.0,0.0,0.0,0.0\n",
       {" warning - Local Coordinate System        3 not",
        " warning   defined for Discrete Beam Material        1"}},
      {1, 100, 6.0, 0.0, 0.0, 0, "*SECTION_BEAM\n1,2\n0.00,0.00,0.00,0.00,0.00\n", {}},
      {1, 0, 7.0, -4.0, 0.0, 0, "",
       {" warning - material        1, beam formulation    7 has no section layout"}},
  };
  for (const Beamcase& c : cases) {
    SetUp();
    mat(1, c.model, 2);
    setmatint(1, Matint::origin, c.h9);
    w(1, 120, c.e);
    w(1, 16, c.quad);
    w(1, 12, c.lcid);
    analysis::intrulemax.beamrule = c.rulemax;
    const std::string d = section();
    const std::size_t from = d.find("*SECTION_BEAM");
    const std::size_t part = d.find("*PART\n");
    ASSERT_NE(part, std::string::npos) << d;
    EXPECT_EQ(from == std::string::npos ? std::string() : d.substr(from, part - from), c.cards)
        << "model " << c.model << " formulation " << c.e;
    const hxint section = c.cards.empty() ? 0 : 1;
    EXPECT_NE(d.find("\n1," + std::to_string(section) + ",1,0,0,0,0,0\n"), std::string::npos) << d;
    std::vector<std::string> warned;
    for (const std::string& p : printed)
      if (p.find("warning") != std::string::npos) warned.push_back(p);
    EXPECT_EQ(warned, c.warnings) << "model " << c.model << " formulation " << c.e;
  }
}

// A rigid material with inertia data: "*PART_INERTIA" and its cards after
// the part card, without a part number of their own (6, 6, 6 and, with its
// own system, 7 fields); an unset word an empty field in its place. Without
// inertia data the rigid part is a plain "*PART".
TEST_F(Kwmats, RigidInertiaCards) {
  mat(1, 20);
  for (auto [k, v] : std::initializer_list<std::pair<hxint, double>>{
           {154, 1.0}, {129, 1.5}, {130, unsetreal}, {131, 2.0}, {132, 10.0}, {133, 1.0}, {134, 7.4},
           {135, 3.0}, {140, 4.0}, {141, 5.0}, {146, 6.0}, {147, 1.0}, {151, 1.0}, {153, 4.5}})
    w(1, k, v);
  mat(2, 20);
  const std::string d = section();
  EXPECT_NE(d.find("*PART_INERTIA\n" + blankheading() + "1,1,1,0,1,0,0,0\n1.5,,2.0,10.0,1,7\n"
                   "3.0,0.0,0.0,0.0,0.0,4.0\n5.0,0.0,0.0,0.0,0.0,6.0\n1.0,0.0,0.0,0.0,1.0,0.0,5\n"),
            std::string::npos) << d;
  EXPECT_NE(d.find("*PART\n" + blankheading() + "2,2,2,0,2,0,0,0\n"), std::string::npos) << d;
  const hxtest::Deck r = hxtest::readdeck("*KEYWORD\n" + d + "*END\n");
  EXPECT_TRUE(r.errors.empty()) << (r.errors.empty() ? std::string() : r.errors.front());
  ASSERT_EQ(r.inertias.size(), 1u);
  EXPECT_EQ(r.inertias.at(1), (std::vector<double>{1.5, 0, 2, 10, 1, 7, 3, 0, 0, 0, 0, 4, 5, 0, 0, 0, 0, 6,
                                                   1, 0, 0, 0, 1, 0, 5}));
}

// The thermal types of slots set by hand: a thermal-only slot warns and its
// part names no section and no hourglass card; a thermal type without a
// block (7 and above) gives no thermal id, and a thermal-only slot of such
// a type no part at all.
TEST_F(Kwmats, ThermalIdsNameOnlyBlocksWritten) {
  mat(1, 0);
  mat(2, 4);
  mat(3, 0);
  waensure(wa::dynthermint, 6);
  for (auto [l, t] : {std::pair<hxint, hxint>{1, 1}, {2, 7}, {3, 8}}) wasetint(wa::dynthermint, 2 * l - 1, t);
  const std::string d = section();
  EXPECT_NE(d.find("*MAT_THERMAL_ISOTROPIC\n1,0.0,0.0,0.0\n0.0,0.0\n*PART\n" + blankheading() + "1,0,1,0,0,0,0,1\n"),
            std::string::npos) << d;
  EXPECT_NE(d.find("\n2,2,2,0,2,0,0,0\n"), std::string::npos) << d;
  EXPECT_EQ(d.find("\n3,"), std::string::npos) << d;
  std::vector<std::string> warned;
  for (const std::string& p : printed)
    if (p.find("thermal model") != std::string::npos) warned.push_back(p);
  EXPECT_EQ(warned, (std::vector<std::string>{" warning - material        1 has only a thermal model",
                                              " warning - material        3 has only a thermal model"}));
}

// Imported materials (origin 100) keep the elastic constants of their
// property entities: the isotropic card, the orthotropic and thermal cards
// with the empty lines after them; a missing density, modulus or ratio
// warns and writes 0, a group's unset second word an empty field (as every
// unset real of a card); a beam writes the isotropic card whatever its
// constants.
TEST_F(Kwmats, ImportedMaterialCards) {
  auto imported = [](hxint l, hxint h7, hxint cls, std::initializer_list<double> words) {
    mat(l, h7, cls);
    setmatint(l, Matint::origin, 100);
    for (hxint k = 21; k <= 33; ++k) w(l, k, unsetreal);
    hxint k = 21;
    for (double v : words) w(l, k++, v);
  };
  imported(1, 1, 0, {2.1e5, 2.1e5, 2.1e5, 0.3, 0.3, 0.3, 7.8e-9});
  imported(2, 1, 0, {2.1e5, 2.1e5, 2.1e5, 0.3, 0.3, 0.3});
  imported(3, 2, 3, {1e5, unsetreal, 3e5, 0.3, 0.2, 0.1, 1e-9});
  imported(4, 3, 3, {1e5, 2e5, 3e5, 0.3, 0.2, 0.1, 1e-9, 4e4, 5e4, 6e4, 1e-5, 2e-5, 3e-5});
  imported(5, 2, 2, {1e5, 2e5, 3e5, 0.3, 0.2, 0.1, 1e-9});
  imported(6, 1, 0, {});
  const std::string d = section();
  EXPECT_NE(d.find("*MAT_ELASTIC\n1,7.800E-09,210000.0,0.3,,,\n"), std::string::npos) << d;
  EXPECT_NE(d.find("*MAT_ELASTIC\n2,0.0,210000.0,0.3,,,\n"), std::string::npos) << d;
  EXPECT_NE(d.find("*MAT_ORTHOTROPIC_ELASTIC\n3,1.000E-09,100000.0,,300000.0,0.3,0.2,0.1\n"
                   "0.0,0.0,0.0,0.0\n,,,,,,\n,,,,,,\n"),
            std::string::npos) << d;
  EXPECT_NE(d.find("*MAT_ORTHOTROPIC_THERMAL\n4,1.000E-09,100000.0,200000.0,300000.0,0.3,0.2,0.1\n"
                   "40000.0,50000.0,60000.0,0.00001,0.00002,0.00003,0.0\n,,,,,,\n,,,,,,\n"),
            std::string::npos) << d;
  EXPECT_NE(d.find("*MAT_ELASTIC\n5,1.000E-09,100000.0,0.3,,,\n"), std::string::npos) << d;
  std::vector<std::string> warned;
  for (const std::string& p : printed)
    if (p.find("with no") != std::string::npos) warned.push_back(p);
  EXPECT_NE(d.find("*MAT_ELASTIC\n6,0.0,0.0,0.0,,,\n"), std::string::npos) << d;
  EXPECT_EQ(warned, (std::vector<std::string>{" warning - material      2 with no density",
                                              " warning - material      6 with no density",
                                              " warning - material      6 with no Young's modulus",
                                              " warning - material      6 with no Poisson's modulus"}))
      << d;
}

// Cards of eight wide values would pass column 80 packed: the discrete
// beam's geometry and an imported orthotropic material's constants go in
// fixed fields of ten columns, which read back as the values written.
TEST_F(Kwmats, WideCardsKeepToColumnEighty) {
  mat(1, 1, 2);
  w(1, 120, 6.0);
  for (hxint k : {10, 11, 12, 13, 14, 169, 170, 171}) w(1, k, -1.234e-5 * static_cast<double>(k));
  mat(2, 2);
  setmatint(2, Matint::origin, 100);
  for (hxint k = 21; k <= 33; ++k) w(2, k, -2.5e-7 * static_cast<double>(k));
  const std::string d = section();
  const hxtest::Deck r = hxtest::readdeck("*KEYWORD\n" + d + "*END\n");
  EXPECT_TRUE(r.errors.empty()) << (r.errors.empty() ? std::string() : r.errors.front()) << d;
  ASSERT_EQ(r.beamsections.count(1), 1u) << d;
  ASSERT_EQ(r.beamsections.at(1).size(), 2u);
  const std::vector<std::string>& geometry = r.beamsections.at(1)[1];
  ASSERT_EQ(geometry.size(), 8u) << d;
  const hxint words[8] = {10, 11, 12, 13, 14, 169, 170, 171};
  for (int q = 0; q < 8; ++q)
    EXPECT_NEAR(std::stod(geometry[q]), -1.234e-5 * static_cast<double>(words[q]), 1e-7) << geometry[q];
  ASSERT_EQ(r.matblocks.count(2), 1u) << d;
  EXPECT_EQ(r.matblocks.at(2).key, "ORTHOTROPIC_ELASTIC");
  const auto& m = r.matblocks.at(2).cards;
  ASSERT_EQ(m.size(), 4u) << d;
  ASSERT_EQ(m[0].size(), 8u) << d;
  for (int q = 1; q < 8; ++q)
    EXPECT_NEAR(std::stod(m[0][q]), -2.5e-7 * (q == 1 ? 27.0 : static_cast<double>(19 + q)), 1e-9) << m[0][q];
}

}  // namespace kwmats_test

namespace kwmats_test {

// A material of the pressure-dependent, hydrodynamic or EOS tests: its slot,
// model, words and, after its keyword line, the cards expected up to its
// "*HOURGLASS" line.
struct Matcase {
  hxint l, h7;
  std::vector<std::pair<hxint, double>> words;
  std::string key, cards;
};

// The section written between "*KEYWORD" and "*END", read back: every part
// names cards of the deck, each block has its layout's card count; the
// errors the reader finds.
std::vector<std::string> readsback(const std::string& d) {
  return hxtest::readdeck("*KEYWORD\n" + d + "*END\n").errors;
}

TEST_F(Kwmats, SoilHydroCardsFromTheirWords) {
  const double nan = std::nan("");
  auto tiny = [](std::initializer_list<hxint> ks) {
    std::vector<std::pair<hxint, double>> v;
    for (hxint k : ks) v.emplace_back(k, -1.234e-6);
    return v;
  };
  std::string tinyrow, zerorow = "0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n";
  for (int k = 0; k < 8; ++k) tinyrow += "-1.234E-06";
  tinyrow += "\n";
  const std::vector<Matcase> cases = {
      // Soil and foam: no points, three, ten; the failure model alike.
      {1, 5, {{4, 1800}, {21, 1e3}, {27, 1}}, "SOIL_AND_FOAM",
       "1,1800.0,1000.0,0.0,0.0,0.0,0.0,0.0\n1.0\n \n \n \n \n"},
      {2, 5, {{169, 3}, {29, -0.1}, {30, 10}, {31, -0.2}, {32, 20}, {37, -0.3}, {38, 30}}, "SOIL_AND_FOAM",
       "2,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0\n-0.1,-0.2,-0.3\n \n10.0,20.0,30.0\n \n"},
      {3, 14, {{169, 3}, {29, -0.1}, {30, 10}, {31, -0.2}, {32, 20}, {37, -0.3}, {38, 30}},
       "SOIL_AND_FOAM_FAILURE", "3,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0\n-0.1,-0.2,-0.3\n \n10.0,20.0,30.0\n \n"},
      {4, 5, {{169, 10}, {61, 9}, {62, 90}, {63, 10}, {64, 100}}, "SOIL_AND_FOAM",
       "4,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0\n0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n9.0,10.0\n"
       "0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n90.0,100.0\n"},
      {5, 5, {{169, -2}}, "SOIL_AND_FOAM", "5,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0\n"},
      // Pseudo tensor: Poisson's ratio, none, a shear modulus; lists of
      // 0, 5 and 20 values (16 written), a count that is not a number.
      {6, 16, {{4, 2400}, {21, 0.25}, {22, 4}, {26, 1}, {27, 2}, {28, 3}, {34, 7}},
       "PSEUDO_TENSOR",
       "6,2400.0,,0.25\n4.0,0.0,0.0,0.0,2.0,3.0,1.0,0.0\n0.0,0.0,0.0,0.0,7.0,0.0\n,,,,,,,\n,,,,,,,\n"
       ",,,,,,,\n,,,,,,,\n"},
      {7, 16, {{169, 5}, {41, 0.5}, {57, 50}}, "PSEUDO_TENSOR",
       "7,0.0,,0.0\n0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0,0.0,0.0,0.0,0.0,0.0\n0.0,0.0,0.0,0.0,0.5\n,,,,,,,\n"
       "0.0,0.0,0.0,0.0,50.0\n,,,,,,,\n"},
      {8, 16, {{21, -1.5e4}, {169, 20}, {52, 16}, {53, 1}, {68, 2}, {69, 3}}, "PSEUDO_TENSOR",
       "8,0.0,15000.0,\n0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0,0.0,0.0,0.0,0.0,0.0\n"
       "0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0,0.0,0.0,0.0,0.0,0.0,0.0,16.0\n"
       "1.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0,0.0,0.0,0.0,0.0,0.0,0.0,2.0\n"},
      {9, 16, {{169, nan}}, "PSEUDO_TENSOR",
       "9,0.0,,0.0\n0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0,0.0,0.0,0.0,0.0,0.0\n,,,,,,,\n,,,,,,,\n"
       ",,,,,,,\n,,,,,,,\n"},
      // Explosive burn: the bulk modulus, shear modulus and yield stress with
      // burn option 2 only; the null model leaves an unset word empty.
      {10, 8, {{21, 0.69}, {23, 2}, {24, 1e4}, {25, 1e3}, {26, 10}}, "HIGH_EXPLOSIVE_BURN",
       "10,0.0,0.69,0.0,2.0,10000.0,1000.0,10.0\n"},
      {11, 8, {{21, 0.69}, {23, 1}, {24, 1e4}, {25, 1e3}, {26, 10}}, "HIGH_EXPLOSIVE_BURN",
       "11,0.0,0.69,0.0,1.0\n"},
      {12, 9, {{4, 1000}, {21, -10}, {23, unsetreal}, {29, 1}, {30, 0.3}}, "NULL",
       "12,1000.0,-10.0,0.0,,0.0,1.0,0.3\n"},
      // Hydrodynamic: no spall model and no values (the spall card and its
      // keyword go together: a negative word gives neither); the hydro
      // spall; sixteen values.
      {13, 10, {{21, 8e4}, {26, 1}, {27, 2}, {28, -1}}, "ELASTIC_PLASTIC_HYDRO",
       "13,0.0,80000.0,0.0,0.0,0.0,0.0\n\n\n\n\n"},
      {14, 10, {{26, 1}, {27, 2}, {28, 3}, {169, 16}, {37, 0.1}, {52, 1.6}, {53, 250}, {68, 400}},
       "ELASTIC_PLASTIC_HYDRO_SPALL",
       "14,0.0,0.0,0.0,0.0,0.0,0.0\n1.0,2.0,3.0\n0.1,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n"
       "0.0,0.0,0.0,0.0,0.0,0.0,0.0,1.6\n250.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n"
       "0.0,0.0,0.0,0.0,0.0,0.0,0.0,400.0\n"},
      // Steinberg: without LUND data, with the LUND flag alone (activation
      // energy 0), with an activation energy.
      {15, 11, {{21, 0.477}, {29, 0.0064}, {41, -9}, {45, 1}, {54, 2}, {55, 3}, {65, 10}, {59, 3}}, "STEINBERG",
       "15,0.0,0.477,0.0,0.0,0.0,0.0,0.0064\n0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n"
       "-9.0,1.0,0.0,0.0,0.0,0.0,0.0,2.0\n3.0,0.0,0.0,0.0,0.0,0.0,0.0,10.0\n"},
      {16, 11, {{50, 1}, {59, 3}, {68, 0.7}}, "STEINBERG_LUND",
       "16,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n"
       "0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0,3.0,0.0,0.0,0.0,0.7\n"},
      {17, 11, {{58, 2}}, "STEINBERG_LUND",
       "17,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n"
       "0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n2.0,0.0,0.0,0.0,0.0,0.0\n"},
      // Johnson-Cook: words 61 to 63 and the rate formulation on card 1, D5
      // alone on card 4.
      {18, 15, {{21, 8e4}, {61, 2.1e5}, {62, 0.3}, {63, 1e-9}, {50, 1}, {29, 1}, {30, 477}, {40, 0.002}, {41, 0.61}},
       "JOHNSON_COOK",
       "18,0.0,80000.0,210000.0,0.3,1.000E-09,1.0\n0.0,0.0,0.0,0.0,0.0,0.0,0.0,1.0\n"
       "477.0,0.0,0.0,0.0,0.0,0.0,0.0,0.002\n0.61\n"},
      // Eight values of ten characters pack past column 80: fixed fields,
      // on the Steinberg card 2 and on the anisotropic card of model 2.
      {19, 11, tiny({30, 31, 32, 33, 37, 38, 39, 40}), "STEINBERG",
       "19,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n" + tinyrow + zerorow + zerorow},
      {20, 1002, tiny({27, 28, 29, 30, 31, 32, 33, 34}), "ANISOTROPIC_ELASTIC",
       "20,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n" + tinyrow + zerorow + ",,,,,\n,,,,,\n"},
  };
  for (const Matcase& c : cases) {
    mat(c.l, c.h7);
    w(c.l, 4, 0.0);
    for (const auto& [k, v] : c.words) w(c.l, k, v);
  }
  const std::string d = section();
  for (const Matcase& c : cases) {
    const std::string want = "*MAT_" + c.key + "\n" + c.cards + "*HOURGLASS\n";
    EXPECT_NE(d.find(want), std::string::npos) << "material " << c.l << "\n" << d;
  }
  // Only the soil of a negative count, whose cards end after card 2, is
  // short of its layout.
  EXPECT_EQ(readsback(d), std::vector<std::string>{"*MAT_SOIL_AND_FOAM 5 with 2 cards"});
}

// The EOS step: the model against its EOS, the cards of types 1 to 6 and
// 13 (the words left out of JWLB's rows never written), the EOS id of the
// part only where its cards were written.
TEST_F(Kwmats, EquationsOfStateAndTheirWarnings) {
  struct Eoscase {
    hxint l, h7, eos;
    std::vector<std::pair<hxint, double>> words;
    std::string cards;  // from the "*EOS_" line; empty for none
  };
  const std::vector<Eoscase> cases = {
      {1, 15, 0, {}, ""},
      {2, 1, 0, {}, ""},
      {3, 1, 2, {{71, 3.712}, {72, 0.0323}, {73, 4.15}, {74, 0.95}, {75, 0.3}, {76, 0.07}, {77, 1}},
       "*EOS_JWL\n3,3.712,0.0323,4.15,0.95,0.3,0.07,1.0\n"},
      {4, 9, 1, {{72, 2.2e9}, {78, 5}, {79, 1}}, "*EOS_LINEAR_POLYNOMIAL\n4,0.0,2.200E+09,0.0,0.0,0.0,0.0,0.0\n5.0,1.0\n"},
      {5, 10, 6, {{71, 1}, {80, 2.5}}, "*EOS_LINEAR_POLYNOMIAL_WITH_ENERGY_LEAK\n5,1.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0,0.0,3\n"},
      {6, 10, 6, {{80, -2.5}}, "*EOS_LINEAR_POLYNOMIAL_WITH_ENERGY_LEAK\n6,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0,0.0,-3\n"},
      {7, 16, 14, {}, ""},
      {8, 8, 11, {}, "*EOS_TENSOR_PORE_COLLAPSE\n8,0,0,0.0,0.0,0.0,0.0\n"},
      {9, 41, 0, {{28, 1}}, ""},
      {10, 41, 3, {}, "*EOS_SACK_TUESDAY\n10,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n"},
      {11, 7, 3, {{71, unsetreal}}, "*EOS_SACK_TUESDAY\n11,NULL,0.0,0.0,0.0,0.0,0.0,0.0\n"},
      {12, 11, 4, {{71, 0.394}, {72, 1.489}, {75, 2.02}, {78, 1}},
       "*EOS_GRUNEISEN\n12,0.394,1.489,0.0,0.0,2.02,0.0,0.0\n1.0\n"},
      {13, 8, 13, {{71, 1}, {75, 5}, {76, 9}, {83, 2}, {100, 9}, {111, 3}, {117, 0.3}, {106, unsetreal}},
       "*EOS_JWLB\n13,1.0,0.0,0.0,0.0,5.0\n0.0,0.0,0.0,0.0,2.0\n0.0,0.0,0.0,0.0,0.0\n0.0,0.0,0.0,0.0,0.0\n"
       "3.0,0.0,0.0,0.0,0.0\n0.0,0.3,NULL,0.0\n"},
      {14, 8, 5, {{71, 1.5}, {98, 2}, {104, unsetreal}},
       "*EOS_RATIO_OF_POLYNOMIALS\n14\n1.5,0.0,0.0,0.0\n0.0,0.0,0.0,0.0\n0.0,0.0,0.0,0.0\n0.0,0.0,0.0,0.0\n"
       "0.0,0.0,0.0,0.0\n0.0,0.0,0.0,0.0\n0.0,0.0,0.0,2.0\n0.0,0.0\n0.0,0.0,0.0,NULL\n"},
      {15, 8, 8, {{111, unsetreal}, {112, 2}, {171, 0}},
       "*EOS_TABULATED_COMPACTION\n15,,2.0,0.0\n  \n  \n  \n  \n  \n  \n  \n  \n"},
      {16, 8, 9, {{101, unsetreal}, {171, 4.5}, {76, 9}, {86, 9}},
       "*EOS_TABULATED\n16,NULL,0.0,0.0\n0.0,0.0,0.0,0.0,0.0\n  \n0.0,0.0,0.0,0.0,0.0\n  \n0.0,0.0,0.0,0.0,0.0\n  \n"},
  };
  for (const Eoscase& c : cases) {
    mat(c.l, c.h7);
    setmatint(c.l, Matint::eos, c.eos);
    for (const auto& [k, v] : c.words) w(c.l, k, v);
  }
  const std::string d = section();
  for (const Eoscase& c : cases) {
    const std::string l = std::to_string(c.l);
    const std::size_t at = d.find("DEFINITION OF MATERIAL " + std::string(5 - l.size(), ' ') + l + "\n");
    ASSERT_NE(at, std::string::npos) << l;
    const std::size_t end = d.find("DEFINITION OF MATERIAL", at + 1);
    const std::string slot = d.substr(at, end == std::string::npos ? end : end - at);
    if (c.cards.empty()) EXPECT_EQ(slot.find("*EOS_"), std::string::npos) << slot;
    else EXPECT_NE(slot.find("*HOURGLASS\n" + l + ",0,0.0,0,0.0,0.0\n" + c.cards + "*SECTION_SOLID"), std::string::npos) << slot;
    const std::string eosid = c.cards.empty() ? "0" : l;
    EXPECT_NE(slot.find("\n" + l + "," + l + "," + l + "," + eosid + "," + l + ",0,0,0\n"), std::string::npos) << slot;
  }
  std::vector<std::string> warned;
  for (const std::string& p : printed)
    if (p.find("EOS") != std::string::npos || p.find("equation of state") != std::string::npos) warned.push_back(p);
  EXPECT_EQ(warned, (std::vector<std::string>{
                        " warning - material        1 does not have an EOS - use LSDYEOS",
                        " warning - material        3 has an EOS which is illegal",
                        " warning - material        7 has an EOS of type       14 which the deck has no cards for",
                        " warning - no load curve data for EOS number        8",
                        " warning - no load curve data for EOS number        8",
                        " warning - material        9 does not have an EOS - use LSDYEOS",
                        " warning - material       10 has an EOS which is illegal",
                        " warning - material       11 has an EOS which is illegal",
                    }));
  // The user-defined models 9 and 10 have their data cards: every part names its material.
  EXPECT_EQ(readsback(d), std::vector<std::string>{});
}

// The erosion block only once a failure criterion was given and only for a
// material with erosion data; an unset word shows as NULL in the erosion
// and hourglass cards.
TEST_F(Kwmats, ErosionAndHourglassWords) {
  mat(1, 1);
  w(1, 178, 5.0);  // an impulse alone does not set the flag
  EXPECT_EQ(section().find("*MAT_ADD_EROSION"), std::string::npos);
  analysis::matfailflag = 1;
  w(1, 174, unsetreal);
  mat(2, 1);
  mat(3, 1);
  setmatint(3, Matint::hgtype, 4);
  w(3, 3, unsetreal);
  w(3, 1, 1.5);
  w(3, 2, 0.06);
  const std::string d = section();
  EXPECT_NE(d.find("*MAT_ADD_EROSION\n1,0.0\n0.0,0.0,NULL,0.0,0.0,0.0,5.0\n*HOURGLASS\n"), std::string::npos) << d;
  EXPECT_EQ(d.find("*MAT_ADD_EROSION", d.find("MATERIAL     2")), std::string::npos) << d;
  EXPECT_NE(d.find("*HOURGLASS\n3,4,NULL,0,1.5,0.06\n"), std::string::npos) << d;
}

}  // namespace kwmats_test
