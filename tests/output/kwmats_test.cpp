// The material section of the keyword deck from material records set in
// the test: which slots are written, the variants of the model cards, the
// blocks each material gets and its part card.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis/materials/lsdymat.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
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
#include "tests/support/matsection.h"
#include "tests/support/session.h"

namespace {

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
  // The beam class: no hourglass block, hourglass id 0, no section yet.
  EXPECT_NE(d.find("*MAT_ELASTIC\n1,0.0,0.0,0.0,0.5,,\n*PART\n"), std::string::npos) << d;
  EXPECT_NE(d.find("1,0,1,0,0,0,0,0\n"), std::string::npos);
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed.front(), " warning - the beam section of material        1 is not written to the deck yet");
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

}  // namespace
