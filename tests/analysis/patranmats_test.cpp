// The PATRAN material command: every keyword of the seven types read back
// from the record (each value in the words of its layout, no other word
// written), its prompts at the terminal, the warnings that still store, the
// type tested before the material is touched, and a word of no keyword left
// in the input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/materials/mattable.h"
#include "analysis/materials/patranmats.h"
#include "core/codetable.h"
#include "core/matrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/matrun.h"
#include "tests/support/session.h"

namespace patranmatstest {

using namespace hx;
using hxtest::math;
using hxtest::matw;

using hxtest::mattyped;
// A whole run of commands at " control>" from a file (the run ends at an
// input error).
hxtest::Matresult session(const std::string& commands) { return hxtest::matrun("c PATRAN", commands, true); }
int count(const std::string& text, const std::string& part) { return hxtest::countin(text, part); }

// One keyword of a type: its prompts in the order asked, and for each value
// the record words it goes to.
struct Row {
  hxint type;
  const char* key;
  std::vector<const char*> prompts;
  std::vector<std::vector<hxint>> words;
};

const std::vector<const char*> sprompts = {" s11:", " s12:", " s13:", " s14:", " s15:", " s16:", " s22:",
                                           " s23:", " s24:", " s25:", " s26:", " s33:", " s34:", " s35:",
                                           " s36:", " s44:", " s45:", " s46:", " s55:", " s56:", " s66:"};
const std::vector<const char*> cprompts = {" c11:", " c12:", " c13:", " c14:", " c15:", " c16:", " c22:",
                                           " c23:", " c24:", " c25:", " c26:", " c33:", " c34:", " c35:",
                                           " c36:", " c44:", " c45:", " c46:", " c55:", " c56:", " c66:"};
// The 21 matrix terms, in the order asked, go to these words.
const std::vector<std::vector<hxint>> matrixwords = {{37}, {38}, {39}, {49}, {50}, {51}, {40},
                                                     {41}, {52}, {53}, {54}, {42}, {55}, {56},
                                                     {57}, {43}, {44}, {45}, {46}, {47}, {48}};
const std::vector<const char*> a6prompts = {" Thermal expansion coefficients:", " a12:", " a13:", " a22:",
                                            " a23:", " a33:"};

const std::vector<Row>& rows() {
  static const std::vector<Row> all = [] {
    std::vector<Row> r;
    const Row rho{0, "rho", {" Mass density:"}, {{2}}};
    const Row tref{0, "tref", {" Thermal expansion reference temperature:"}, {{1}}};
    const Row ge{0, "ge", {" Structural element damping coefficient:"}, {{6}}};
    const Row st{0, "st", {" stress limits for tension:"}, {{79}}};
    const Row sc{0, "sc", {" stress limits for compression:"}, {{80}}};
    const Row ss{0, "ss", {" stress limits for shear:"}, {{81}}};
    const Row cp{0, "cp", {" Thermal capacity:"}, {{7}}};
    const Row emis{0, "emis", {" Emissivity:"}, {{82}}};
    auto add = [&r](hxint type, std::vector<Row> rs) {
      for (Row& x : rs) {
        x.type = type;
        r.push_back(x);
      }
    };
    add(1, {{0, "e", {" Youngs Modulus:"}, {{27, 28, 29}}},
            {0, "g", {" Shear Modulus:"}, {{33, 34, 35}}},
            {0, "nu", {" Poissons Ratio:"}, {{30, 31, 32}}},
            rho,
            {0, "a", {" Thermal expansion coefficient:"}, {{9, 12, 14}}},
            tref, ge, st, sc, ss});
    add(2, {{0, "e", {" Youngs Moduli (2):", " e22:"}, {{27}, {28}}},
            {0, "nu", {" Poissons Ratio:"}, {{30}}},
            {0, "g", {" Shear Modulus:"}, {{33}}},
            {0, "a", {" Thermal expansion coefficients (3):", " a12:", " a22:"}, {{9}, {10}, {12}}},
            rho, tref, ge, st, sc, ss});
    add(3, {{0, "e", {" Youngs Moduli (3):", " e22:", " e33:"}, {{27}, {28}, {29}}},
            {0, "nu", {" Poissons Ratios (3):", " nu23:", " nu31:"}, {{30}, {31}, {32}}},
            {0, "g", {" Shear Moduli (3):", " g23:", " g31:"}, {{33}, {34}, {35}}},
            {0, "a", {" Thermal expansion coefficients (3):", " a22:", " a33:"}, {{9}, {12}, {14}}},
            rho, tref, ge});
    add(4, {{0, "k", {" Thermal conductivity:"}, {{15, 18, 20}}}, rho, cp, emis});
    add(5, {{0, "k", {" Thermal conductivities (6):", " k12:", " k13:", " k22:", " k23:", " k33:"},
             {{15}, {16}, {17}, {18}, {19}, {20}}},
            rho, cp, emis});
    const Row a6{0, "a", a6prompts, {{9}, {10}, {11}, {12}, {13}, {14}}};
    add(6, {{0, "ssc", sprompts, matrixwords}, a6, rho, ge, cp, tref});
    add(7, {{0, "ssc", cprompts, matrixwords}, a6, rho, ge, cp, tref});
    return r;
  }();
  return all;
}

// The value typed for the k-th prompt: positive and below 0.5, so that no
// check warns.
double value(std::size_t k) { return 0.01 * static_cast<double>(k + 1); }

// Each keyword in a definition of material 2 of its own: its values in the
// words of the layout and in no other word, the type in header word 7 and
// record word 8, no warning.
TEST(Patmats, EveryKeywordStoresItsWords) {
  for (const Row& r : rows()) {
    SCOPED_TRACE(std::to_string(r.type) + " " + r.key);
    std::string line = "patmats 2 " + std::to_string(r.type) + " " + r.key;
    for (std::size_t k = 0; k < r.prompts.size(); ++k) line += " " + std::to_string(value(k));
    const auto s = session(line + " ;");
    ASSERT_EQ(s.status, 0) << s.out;
    EXPECT_EQ(count(s.out, "warning"), 0) << s.out;
    ASSERT_EQ(matnums.maxmatno, 2);
    EXPECT_EQ(math(2, 7), r.type);
    std::vector<double> expect(241, 0.0);
    expect[8] = static_cast<double>(r.type);
    for (std::size_t k = 0; k < r.words.size(); ++k)
      for (hxint w : r.words[k]) expect[static_cast<std::size_t>(w)] = value(k);
    for (hxint w = 1; w <= 240; ++w) EXPECT_DOUBLE_EQ(matw(2, w), expect[static_cast<std::size_t>(w)]) << w;
    for (hxint w = 1; w <= 11; ++w) {
      if (w == 7) continue;
      EXPECT_EQ(math(2, w), 0) << w;
    }
  }
}

// Each keyword typed at the terminal with one value a line: its prompts, in
// order.
TEST(Patmats, EveryKeywordPromptsInOrder) {
  for (const Row& r : rows()) {
    SCOPED_TRACE(std::to_string(r.type) + " " + r.key);
    std::string lines = "patmats 2 " + std::to_string(r.type) + " " + r.key + "\n";
    for (std::size_t k = 0; k < r.prompts.size(); ++k) lines += std::to_string(value(k)) + "\n";
    const auto s = mattyped(lines + ";\n");
    ASSERT_EQ(s.status, 0) << s.out;
    std::size_t at = 0;
    for (const char* p : r.prompts) {
      at = s.out.find(std::string(p), at);
      ASSERT_NE(at, std::string::npos) << p << "\n" << s.out;
      ++at;
    }
    EXPECT_NE(s.out.find(" parameter or ; :", at), std::string::npos) << s.out;
    EXPECT_DOUBLE_EQ(matw(2, r.words.back().front()), value(r.words.size() - 1));
  }
}

// The keywords of each type and no more: a keyword of another type ends the
// material with the warning and is left for the interpreter.
TEST(Patmats, KeywordsOfAnotherTypeEndTheMaterial) {
  struct Foreign {
    const char* line;
    const char* word;
  };
  const Foreign cases[] = {{"patmats 2 1 k", "k       "},    {"patmats 2 1 cp", "cp      "},
                           {"patmats 2 2 emis", "emis    "}, {"patmats 2 3 ss", "ss      "},
                           {"patmats 2 4 e", "e       "},    {"patmats 2 4 a", "a       "},
                           {"patmats 2 5 ge", "ge      "},   {"patmats 2 6 e", "e       "},
                           {"patmats 2 7 k", "k       "},    {"patmats 2 6 st", "st      "}};
  for (const Foreign& f : cases) {
    const auto s = mattyped(std::string(f.line) + " 5 ;\n");
    EXPECT_NE(s.out.find(std::string(" warning - ") + f.word + " is not a patmats option - material ended"),
              std::string::npos)
        << f.line << "\n" << s.out;
  }
}

TEST(Patmats, TheSpecifiedValues) {
  // Type 1: one modulus in all three words, the ratio in its three, the
  // expansion in 9, 12 and 14 with 10, 11 and 13 zero.
  auto s = session("patmats 3 1 e 210000 nu 0.3 a 1.2e-5 ;");
  ASSERT_EQ(s.status, 0) << s.out;
  for (hxint w : {27, 28, 29}) EXPECT_DOUBLE_EQ(matw(3, w), 210000.0);
  for (hxint w : {30, 31, 32}) EXPECT_DOUBLE_EQ(matw(3, w), 0.3);
  for (hxint w : {9, 12, 14}) EXPECT_DOUBLE_EQ(matw(3, w), 1.2e-5);
  for (hxint w : {10, 11, 13}) EXPECT_DOUBLE_EQ(matw(3, w), 0.0);
  EXPECT_DOUBLE_EQ(matw(3, patw::type), 1.0);
  // Type 2: the two moduli, the third zero.
  s = session("patmats 3 2 e 100 50 ;");
  ASSERT_EQ(s.status, 0) << s.out;
  EXPECT_DOUBLE_EQ(matw(3, 27), 100.0);
  EXPECT_DOUBLE_EQ(matw(3, 28), 50.0);
  EXPECT_DOUBLE_EQ(matw(3, 29), 0.0);
  // The matrix terms through the layout's own function.
  s = session("patmats 3 7 ssc 11 12 13 14 15 16 22 23 24 25 26 33 34 35 36 44 45 46 55 56 66 ;");
  ASSERT_EQ(s.status, 0) << s.out;
  for (hxint i = 1; i <= 6; ++i)
    for (hxint j = i; j <= 6; ++j) EXPECT_DOUBLE_EQ(matw(3, patmatrixword(i, j)), 10.0 * i + j) << i << j;
}

// The checks warn and store all the same, except the Poisson's ratio of
// type 1, which keeps its two copies as they were.
TEST(Patmats, WarningsStoreTheValues) {
  struct Warned {
    const char* commands;
    const char* warning;  // null: none
    hxint word;
    double value;
  };
  const Warned cases[] = {
      {"patmats 2 1 e 0 ;", nullptr, 27, 0.0},
      {"patmats 2 1 g -1 ;", nullptr, 33, -1.0},
      {"patmats 2 1 e 0 g 0 ;", " warning - One of E or G must be positive", 33, 0.0},
      {"patmats 2 1 g 0 e -2 ;", " warning - One of E or G must be positive", 29, -2.0},
      {"patmats 2 1 g 0 e -2 e 1 g 0 ;", " warning - One of E or G must be positive", 27, 1.0},
      {"patmats 2 1 nu -1 ;", " warning - NU must be > -1. and < .5", 30, -1.0},
      {"patmats 2 3 e 1 1 0 ;", " warning - E must be > 0.", 29, 0.0},
      {"patmats 2 3 g -1 1 1 ;", " warning - G must be > 0.", 33, -1.0},
      {"patmats 2 4 k 0 ;", " warning - Conductivity must be > 0", 20, 0.0},
      {"patmats 2 4 k -3 ;", " warning - Conductivity must be > 0", 18, -3.0},
      {"patmats 2 4 rho -1 ;", " warning - Density must be > 0", 2, -1.0},
      {"patmats 2 5 rho 0 ;", " warning - Density must be > 0", 2, 0.0},
      {"patmats 2 4 cp -1 ;", " warning - Capacity must be > 0", 7, -1.0},
      {"patmats 2 5 cp -2 ;", " warning - Capacity must be > 0", 7, -2.0},
      {"patmats 2 4 emis 0 ;", " warning - Emissivity must be > 0", 82, 0.0},
      {"patmats 2 5 emis -1 ;", " warning - Emissivity must be > 0", 82, -1.0},
      {"patmats 2 5 k 1 1 1 1 1 -1 ;", nullptr, 20, -1.0},
      {"patmats 2 1 rho -1 ;", nullptr, 2, -1.0},
      {"patmats 2 6 rho -1 cp -1 ;", nullptr, 7, -1.0},
      {"patmats 2 3 nu -5 2 9 ;", nullptr, 32, 9.0},
  };
  for (const Warned& c : cases) {
    const auto s = session(c.commands);
    ASSERT_EQ(s.status, 0) << c.commands << "\n" << s.out;
    EXPECT_EQ(count(s.out, "warning"), c.warning == nullptr ? 0 : 1) << c.commands << "\n" << s.out;
    if (c.warning != nullptr) {
      EXPECT_NE(s.out.find(c.warning), std::string::npos) << c.commands << "\n" << s.out;
    }
    EXPECT_DOUBLE_EQ(matw(2, c.word), c.value) << c.commands;
  }
  // A ratio of 0.5 stays in word 30; words 31 and 32 keep the ratio given
  // before.
  const auto s = session("patmats 2 1 nu 0.25 nu 0.5 ;");
  EXPECT_EQ(count(s.out, " warning - NU must be > -1. and < .5"), 1) << s.out;
  EXPECT_DOUBLE_EQ(matw(2, 30), 0.5);
  EXPECT_DOUBLE_EQ(matw(2, 31), 0.25);
  EXPECT_DOUBLE_EQ(matw(2, 32), 0.25);
}

// A second definition of a number clears everything the first stored and
// header words 1 to 10 of any material before; header words 5 and 11 (the
// display flag and the colour stamp of the pictures) stay.
TEST(Patmats, RedefinitionClears) {
  const std::string before = hxtest::stampedmaterial(2);
  const auto header = hxtest::headerafter(before, 2);
  const auto s = session(before + "neutral\npatmats 2 1 e 5 g 3 ;\npatmats 2 4 k 1 ;");
  ASSERT_EQ(s.status, 0) << s.out;
  for (hxint w = 1; w <= 10; ++w) EXPECT_EQ(math(2, w), w == 7 ? 4 : w == 5 ? header[5] : 0) << w;
  EXPECT_EQ(math(2, 11), header[11]);
  for (hxint w : {4, 27, 28, 29, 33, 34, 35}) EXPECT_DOUBLE_EQ(matw(2, w), 0.0) << w;
  for (hxint w : {15, 18, 20}) EXPECT_DOUBLE_EQ(matw(2, w), 1.0) << w;
}

// A type outside 1 to 7 is refused before the material is touched: the
// material defined before stays, and a new number raises nothing.
TEST(Patmats, BadTypeTouchesNoMaterial) {
  auto s = mattyped("patmats 3 1 e 5 ;\npatmats 3 9 ;\npatmats 3 0 e 7 ;\npatmats 8 -1 ;\n");
  ASSERT_EQ(s.status, 1) << s.out;  // the errors counted, the run gone on
  EXPECT_EQ(count(s.out, " error - illegal material type"), 3) << s.out;
  EXPECT_EQ(math(3, 7), 1);
  EXPECT_DOUBLE_EQ(matw(3, 27), 5.0);
  EXPECT_EQ(matnums.maxmatno, 3);
  EXPECT_EQ(walen(wa::matheader), 33);
  // From a file the error ends the run.
  const auto f = session("patmats 2 8 ;");
  EXPECT_EQ(f.status, 1);
  EXPECT_EQ(matnums.maxmatno, 1);
}

// A word of no keyword ends the material with a warning and stays in the
// input: the next command runs, the values before it stay. "endmat" ends
// the material like ";", and is taken.
TEST(Patmats, UnknownWordStaysInTheInput) {
  const auto s = session("patmats 2 1 e 5 starmats 4 solid ;");
  ASSERT_EQ(s.status, 0) << s.out;
  EXPECT_NE(s.out.find(" warning - starmats is not a patmats option - material ended"), std::string::npos) << s.out;
  EXPECT_DOUBLE_EQ(matw(2, 27), 5.0);
  EXPECT_EQ(math(4, 7), 2);
  const auto e = session("patmats 3 1 e 6\nendmat\npatmats 4 2 ;");
  ASSERT_EQ(e.status, 0) << e.out;
  EXPECT_EQ(count(e.out, "warning"), 0) << e.out;
  EXPECT_DOUBLE_EQ(matw(3, 27), 6.0);
  EXPECT_EQ(math(4, 7), 2);
}

// The frame: room for a first material 5 (2 to 4 all zero), end of input at
// " material type:" leaving everything as it was, a NASTRAN slot taken over
// with the warning.
TEST(Patmats, RoomEndOfInputAndSlots) {
  auto s = session("patmats 5 1 rho 2 ;");
  ASSERT_EQ(s.status, 0) << s.out;
  EXPECT_EQ(matnums.maxmatno, 5);
  EXPECT_EQ(walen(wa::matheader), 55);
  EXPECT_EQ(walen(wa::matparams), 1200);
  for (hxint m = 2; m <= 4; ++m)
    for (hxint w = 1; w <= 240; ++w) ASSERT_EQ(matw(m, w), 0.0) << m << " " << w;
  // The store of a run without the command, against one that ends at the
  // type.
  (void)mattyped("", false);
  const hxint lens[2] = {walen(wa::matheader), walen(wa::matparams)};
  s = mattyped("patmats 5\n", false);
  EXPECT_EQ(s.status, 0) << s.out;
  EXPECT_EQ(matnums.maxmatno, 1);
  EXPECT_EQ(walen(wa::matheader), lens[0]);
  EXPECT_EQ(walen(wa::matparams), lens[1]);
  s = hxtest::matrun("nastran", "nastmats 7 1 e 1 ;\npatmats 2 1 e 5 ;", true);
  ASSERT_EQ(s.status, 0) << s.out;
  EXPECT_NE(s.out.find(" warning - material        2 overwrites a NASTRAN material slot"), std::string::npos)
      << s.out;
  EXPECT_EQ(matowner(2), Outcode::none);
  EXPECT_EQ(math(2, 6), 0);
}

// "patmats" makes NEUTRAL the code at " control>" only; at " merge>" it is a
// command only while NEUTRAL is the code.
TEST(Patmats, HandlerOfTheCode) {
  EXPECT_EQ(codecmds(Outcode::neutral).material, &matpatran);
  hxint found = 1;
  matpatran("patmat  ", found);
  EXPECT_EQ(found, 0);
  const std::string block = "block 1 2;1 2;1 2;0 1;0 1;0 1;\nendpart\nmerge\n";
  auto s = session(block + "neutral\npatmats 2 4 k 3 ;");
  ASSERT_EQ(s.status, 0) << s.out;
  EXPECT_DOUBLE_EQ(matw(2, 20), 3.0);
  s = session(block + "patmats 2 4 k 3 ;");
  EXPECT_EQ(s.status, 1);
  EXPECT_NE(s.out.find(" error - keyword patmats  is not a recognized command"), std::string::npos) << s.out;
}

}  // namespace patranmatstest
