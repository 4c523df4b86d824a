// The NIKE3D material command: every common keyword row run through a
// whole command file against the record layout (word, copies, prompt), the
// types built with their titles and words, the element-kind check at ";",
// the shared record words, the titles, the refusals, the matrices and
// checked selectors, the laminate's block and ply chain, and the
// end-to-end case of the directional types read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/deckdata.h"
#include "analysis/materials/mattable.h"
#include "analysis/nike/nikemat.h"
#include "analysis/options/dynaopts.h"
#include "core/matrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/analysis/lsdysession.h"
#include "tests/support/matrun.h"
#include "tests/support/session.h"

namespace niketest {

using namespace hx;
using lsdysession::h;
using lsdysession::line;
using lsdysession::padded;
using lsdysession::w;

std::string word8(const std::string& s) { return s + std::string(8 - s.size(), ' '); }

struct Result {
  int status = -1;
  std::string out;
};
// The commands after "nike3d", then "end" (the file's end with fileends),
// from a command file, or typed at the terminal, where an input error does
// not end the run; the state stays for check.
enum class Feed { file, fileends, terminal };
Result session(const std::string& commands, Feed feed = Feed::file) {
  analysis::mattitles = Mattitles{};
  hxtest::Hxrun r;
  const std::string text = "nike3d\n" + commands + (feed == Feed::fileends ? "\n" : "\nend\n");
  Result res;
  if (feed == Feed::terminal) {
    res.status = r.run({"-nogui"}, text);
    res.out = r.out;
    return res;
  }
  r.put("case.hx", text);
  res.status = r.run({"-nogui", "i=case.hx"});
  res.out = r.out;
  return res;
}

// The common keywords of every NIKE3D material: the words a value goes to
// (record words), or the element kind they set (header word 3).
struct Row {
  const char* key;  // synonyms separated by "/"
  const char* prompt;
  std::vector<hxint> words;  // record words given the value; empty: no value
  hxint kind = -1;           // the element kind set, -1 none
};
const std::vector<Row>& commonrows() {
  static const std::vector<Row> rows = {
      {"rho", " density:", {4}},
      {"rda", " Rayleigh Damping Constant a:", {2}},
      {"rdb", " Rayleigh Damping Constant b:", {3}},
      {"mrt", " Material Reference Temperature:", {8}},
      {"quad/quadratu", " quadrature rule:", {16}},
      {"shear", " shear factor:", {17}},
      {"sthi", " beam thickness in s-direction:", {10, 11}},
      {"shth", " shell thickness:", {10, 11, 12, 13}},
      {"thic/thick", " thickness:", {10, 11, 12, 13}},
      {"sthi1/shth1", " thickness:", {10}},
      {"sthi2/shth2", " thickness:", {11}},
      {"tthi", " thickness:", {12, 13}},
      {"tthi1/shth3", " thickness:", {12}},
      {"tthi2/shth4", " thickness:", {13}},
      {"sloc/shloc", " reference in s-direction:", {14}},
      {"tloc", " reference in t-direction:", {15}},
      {"sarea", " Shear area:", {14}},
      {"tsti", " # through shell integrations:", {18}},
      {"propt", " print out option:", {19}},
      {"bmcross", " beam cross section:", {19}},
      {"beam/beams", "", {}, 2},
      {"shel/shell/shells", "", {}, 3},
  };
  return rows;
}
std::vector<std::string> synonyms(const char* key) {
  std::vector<std::string> out;
  std::string k = key;
  for (std::size_t p; (p = k.find('/')) != std::string::npos; k.erase(0, p + 1)) out.push_back(k.substr(0, p));
  out.push_back(k);
  return out;
}

// Every synonym of every row, typed in a definition of an elastic
// material: its value reaches its words and no other thickness word, its
// kind reaches header word 3; the prompt is the row's.
TEST(Nikemats, EveryCommonKeywordStoresItsWords) {
  for (const Row& r : commonrows()) {
    for (const std::string& key : synonyms(r.key)) {
      SCOPED_TRACE(key);
      const std::string value = r.words.empty() ? "" : " 4.0";
      const Result res = session("nikemats 2 1 " + key + value + " ;");
      ASSERT_EQ(res.status, 0) << res.out;
      EXPECT_EQ(hxtest::countin(res.out, "warning"), 0) << res.out;
      for (hxint k : {10, 11, 12, 13}) {
        const bool given = std::find(r.words.begin(), r.words.end(), k) != r.words.end();
        EXPECT_DOUBLE_EQ(w(2, k), given ? 4.0 : 1.0) << k;
      }
      for (hxint k : r.words) EXPECT_DOUBLE_EQ(w(2, k), 4.0) << k;
      EXPECT_EQ(h(2, 3), r.kind < 0 ? 0 : r.kind);
      const Lsdyopt* o = lsdyfind(nikecommonrows(), word8(key).c_str());
      ASSERT_NE(o, nullptr);
      if (!r.words.empty()) {
        EXPECT_STREQ(o->prompt, r.prompt);
      }
    }
  }
  // The table holds these rows and the two title rows, no more.
  EXPECT_EQ(nikecommonrows().size(), commonrows().size() + 2);
}

// The types built, with their titles and their own keywords.
struct Own {
  const char* key;  // synonyms separated by "/"
  const char* prompt;  // the (first) prompt, or the item text of a list
  hxint word;          // the word of the value, or of a list's first value
  bool list = false;
  double stored = 4.5;  // what the typed value leaves in the word
  const char* typed = " 4.5";  // the operands after the keyword
  // The laminate's lists: the list k of its block (the word the block's
  // k * 48 + 1), or, for 13, the angle list of the ply chain.
  hxint block = -1;
};
constexpr hxint chain = 13;
// The 21 terms of a matrix, each 4.5.
const std::string matrix = [] {
  std::string s;
  for (int k = 0; k < 21; ++k) s += " 4.5";
  return s;
}();
struct Type {
  hxint type;
  const char* title;
  std::vector<Own> rows;
};
const std::vector<Type>& types() {
  static const std::vector<Type> all = {
      {1, "material type # 1  (Elastic)", {{"e", " Youngs modulus:", 21}, {"pr", " Poissons ratio:", 29}}},
      {3,
       "material type # 3 (Elastic-Plastic)",
       {{"e", " Youngs modulus:", 21},
        {"pr", " Poissons ratio:", 29},
        {"sigy", " Yield stress:", 37},
        {"etan", " Hardening modulus:", 45},
        {"beta", " Hardening parameter:", 46, false, 0.5},
        {"eps", "effective plastic strain", 53, true},
        {"es", "effective stress", 61, true}}},
      {4,
       "material type # 4  (Thermo-Elastic-Plastic)",
       {{"temp", "Temperature", 21, true},
        {"e", "Youngs modulus", 29, true},
        {"pr", "Poissons ratio", 37, true},
        {"alpha", "Thermal expansion coefficient", 45, true},
        {"sigy", "Yield stress", 53, true},
        {"etan", "Hardening modulus", 61, true}}},
      {5,
       "material type # 5  (Soil and Crushable Foam)",
       {{"g", " Shear modulus:", 21},
        {"ku", " Bulk unloading modulus:", 22},
        {"a0", " Yield function constant a0:", 23},
        {"a1", " Yield function constant a1:", 24},
        {"a2", " Yield function constant a2:", 25},
        {"pc", " Pressure cutoff for tensile fracture:", 26},
        {"ul", " Unloading option:", 27},
        {"vs", "volumetric strain", 29, true},
        {"ps", "pressure", 30, true}}},
      {6,
       "material type # 6  (Viscoelastic)",
       {{"k", " Bulk modulus:", 21},
        {"go/g0", " Short-time shear modulus:", 29},
        {"gi", " Long-time shear modulus:", 37},
        {"beta", " Decay constant:", 45}}},
      {8,
       "material type #8  (Thermo-Elastic-Creep)",
       {{"temp", "temperature", 21, true},
        {"g", "shear modulus", 29, true},
        {"k", "bulk modulus", 37, true},
        {"alph/alpha", "thermal expansion coefficient", 45, true},
        {"a0/a", "a-coefficient", 53, true},
        {"b0/b", "b-coefficient", 61, true}}},
      {9,
       "material type #  9 (Power  Law  Plasticity)",
       {{"e", " Youngs modulus:", 21},
        {"pr", " Poissons ratio:", 22},
        {"k", " strength coefficient:", 23},
        {"n", " hardening exponent:", 24}}},
      {10,
       "material type # 10 (Power Law Plastic)",
       {{"temp", "temperature", 21, true},
        {"e", "Youngs modulus", 29, true},
        {"pr", "Poissons ratio", 37, true},
        {"alph/alpha", "thermal expansion coefficient", 45, true},
        {"k", "strength coefficient", 53, true},
        {"n", "hardening exponent", 61, true}}},
      {11,
       "material type # 11 (Transient Thermal Creep)",
       {{"pr", " Poissons Ratio:", 21},
        {"n", " Stress Exponent:", 22},
        {"temp", "temperature", 29, true},
        {"e", "Youngs Modulus", 37, true},
        {"a", "Stress coefficient", 45, true},
        {"m", "Time Exponent", 53, true},
        {"alph/alpha", "Thermal Expansion Coefficient", 61, true}}},
      {12,
       "material type # 12  (Ramberg-Osgood Elastoplastic)",
       {{"gammay", " Reference Shear Strain:", 21},
        {"tauy", " Reference Shear Stress:", 29},
        {"alpha", " Stress Coefficient:", 37},
        {"r", " Stess Exponent:", 45},
        {"k", " Bulk Modulus:", 53}}},
      {14,
       "material type # 14 (Oriented Brittle Damage)",
       {{"e", " Young's modulus:", 21},
        {"pr", " Poisson's ratio:", 29},
        {"ft", " Tensile strength:", 37},
        {"fs", " Cracked shear strength:", 38},
        {"sigy", " Compressive yield strength:", 39},
        {"gc", " Fracture toughness:", 45},
        {"beta", " Shear retention factor:", 53},
        {"eta", " Viscosity:", 61}}},
      {15,
       "material type # 15 (Mooney-Rivlin Rubber)",
       {{"ai", " Coef of 1st invariant term:", 21},
        {"bi", " Coef. of 2nd invariant term:", 22},
        {"pr", " Poisson's ratio:", 23},
        {"aflg", " Augmented Lagrangian flag:", 61},
        {"altol", " Lagrangian method tolerance:", 62}}},
      {19,
       "material type # 19 (Strain Rate Sens. Power Law Plastic)",
       {{"e", " Young's Modulus:", 21},
        {"pr", " Poisson's Ratio:", 22},
        {"sck", " Strength coefficient:", 23},
        {"hen", " Hardening exponent:", 24},
        {"srsem", " Strain rate sensitivity exponent:", 25},
        {"isr", " Initial strain rate:", 26}}},
      {20,
       "material type # 20 (Rigid Body)",
       {{"e", " Young's Modulus:", 21},
        {"pr", " Poisson's Ratio:", 29},
        {"xtrans", " X-trans. bound. cond. code:", 37},
        {"ytrans", " Y-trans. bound. cond. code:", 38},
        {"ztrans", " Z-trans. bound. cond. code:", 39},
        {"xrot", " X-rot. bound. cond. code:", 40},
        {"yrot", " Y-rot. bound. cond. code:", 41},
        {"zrot", " Z-rot. bound. cond. code:", 42},
        {"comflg", " Center of mass input flag:", 45, false, 1.0},
        {"xcom", " Center of mass x-coordinate:", 46},
        {"ycom", " Center of mass y-coordinate:", 47},
        {"zcom", " Center of mass z-coordinate:", 48}}},
      {2,
       "material type # 2  (Orthotropic Elastic)",
       {{"ea", " ea:", 21},
        {"eb", " eb:", 22},
        {"ec", " ec:", 23},
        {"prba", " prba:", 29},
        {"prca", " prca:", 30},
        {"prcb", " prcb:", 31},
        {"gab", " Gab:", 37},
        {"gbc", " Gbc:", 38},
        {"gca", " Gca:", 39},
        {"aopt", " material axis option:", 45},
        {"xp", " xp:", 53},
        {"yp", " yp:", 54},
        {"zp", " zp:", 55},
        {"a1/ax", " a1:", 53},
        {"a2/ay", " a2:", 54},
        {"a3/az", " a3:", 55},
        {"d1/dx", " d1:", 61},
        {"d2/dy", " d2:", 62},
        {"d3/dz", " d3:", 63}}},
      {7,
       "material type # 7  (Thermal Ortropic Elastic)",
       {{"ea", " Ea:", 21},
        {"eb", " Eb:", 22},
        {"ec", " Ec:", 23},
        {"prba", " prba:", 29},
        {"prca", " prca:", 30},
        {"prcb", " prcb:", 31},
        {"alpa", " Alpha-a:", 32},
        {"alpb", " Alpha-b:", 33},
        {"alpc", " Alpha-c:", 34},
        {"gab", " Gab:", 37},
        {"gbc", " Gbc:", 38},
        {"gca", " Gca:", 39},
        {"aopt", " material axis option:", 45},
        {"xp", " Xp:", 53},
        {"yp", " Yp:", 54},
        {"zp", " Zp:", 55},
        {"a1", " a1:", 53},
        {"a2", " a2:", 54},
        {"a3", " a3:", 55},
        {"d1", " d1:", 61},
        {"d2", " d2:", 62},
        {"d3", " d3:", 63}}},
      {13,
       "material type # 13 (General Anisotropic Thermo-Elastic)",
       {{"matrix", " next component in compliance matrix:", 21, false, 4.5, matrix.c_str()},
        {"alpha1", " alpha1:", 42},
        {"alpha2", " alpha2:", 43},
        {"alpha3", " alpha3:", 44},
        {"aopt", " material axis option:", 45},
        {"xp", " xp:", 46},
        {"yp", " yp:", 47},
        {"zp", " zp:", 48},
        {"a1", " a1:", 46},
        {"a2", " a2:", 47},
        {"a3", " a3:", 48},
        {"d1", " d1:", 49},
        {"d2", " d2:", 50},
        {"d3", " d3:", 51}}},
      {16,
       "material type # 16 (Thermo-Plastic Melt)",
       {{"lcyt", " Load curve:", 21},
        {"lypt", " Load curve:", 22},
        {"lyet", " Load curve:", 23},
        {"fsm", " Flow strength model:", 24, false, 3.0, " 3"},
        {"ffm", " Fluid flow model:", 25, false, 3.0, " 3"},
        {"vgm", " Void growth model:", 26, false, 2.0, " 2"},
        {"lsm", " Liquid-Solid Model:", 27, false, 1.0},
        {"vardb", " Variable for Database:", 28, false, 3.0, " 3"},
        {"bulk", " Bulk Modulus:", 29},
        {"lcyst/lcist", " Load curve:", 30},
        {"lcptt/lcfst", " Load curve:", 31},
        {"lcsrt", " Load curve:", 32},
        {"lcscbt", " Load curve:", 33},
        {"lcsent", " Load curve:", 34},
        {"lcsck1t", " Load curve:", 37},
        {"lcsen1t", " Load curve:", 38},
        {"lcrck2t", " Load curve:", 39},
        {"lcfren2t", " Load curve:", 40},
        {"lcsren3t", " Load curve:", 41},
        {"lcfvt", " Load curve:", 45},
        {"ivs", " Initial void strain:", 53},
        {"lctpt", " Load curve:", 54},
        {"g1", " First Gurson parameter:", 54},
        {"lccpt", " Load curve:", 55},
        {"g2", " Second Gurson parameter:", 55},
        {"cemf", " Consistent elastic moduli flag:", 60, false, 1.0},
        {"lcfsft", " Load curve:", 61}}},
      {17,
       "material type # 17 (Foundation Boundary Spring)",
       {{"matrix", " next stiffness matrix term:", 21, false, 4.5, matrix.c_str()}}},
      {18,
       "material type # 18 (Transv. Isotropic Hyperelasticity)",
       {{"c1", " Mooney-Rivlin Coefficient, C1:", 21},
        {"c2", " Mooney-Rivlin Coefficient, C2:", 22},
        {"c3", " Exponential Stress Coefficient:", 23},
        {"c4", " Fiber Uncrimping Coefficient:", 24},
        {"c5", " Modulus of Straightened Fibers:", 25},
        {"k", " Bulk Modulus:", 29},
        {"lambda", " Fiber stretch for fibers:", 30},
        {"isf", " Initial stretch flag:", 37, false, 1.0},
        {"lcis", " Load curve for initial stretch:", 38},
        {"aflg", " Augmented Lagrangian flag:", 39},
        {"altol", " Lagrangian tolerance:", 40},
        {"aopt", " Material axes option:", 45, false, 2.0, " 2"},
        {"nodes", " node1:", 53, false, 4.5, " 4.5 4.5 4.5"},
        {"pt", " xp:", 53, false, 4.5, " 4.5 4.5 4.5"},
        {"avec", " a1:", 53, false, 4.5, " 4.5 4.5 4.5"},
        {"dvec", " d1:", 61, false, 4.5, " 4.5 4.5 4.5"}}},
      {23,
       "material type # 23 (Thermal Orthotropic Elastic Laminate)",
       {{"ea", "ea", 0, true, 4.5, " 4.5", 0},
        {"eb", "eb", 0, true, 4.5, " 4.5", 1},
        {"ec", "ec", 0, true, 4.5, " 4.5", 2},
        {"vba", "vba", 0, true, 4.5, " 4.5", 3},
        {"vca", "vca", 0, true, 4.5, " 4.5", 4},
        {"vcb", "vcb", 0, true, 4.5, " 4.5", 5},
        {"aa", "aa", 0, true, 4.5, " 4.5", 6},
        {"ab", "ab", 0, true, 4.5, " 4.5", 7},
        {"ac", "ac", 0, true, 4.5, " 4.5", 8},
        {"gab", "gab", 0, true, 4.5, " 4.5", 9},
        {"gbc", "gbc", 0, true, 4.5, " 4.5", 10},
        {"gca", "gca", 0, true, 4.5, " 4.5", 11},
        {"t", "temperature:", 0, true, 4.5, " 4.5", 12},
        {"aopt", " material axes option:", 45},
        {"xp", " xp:", 53},
        {"yp", " yp:", 54},
        {"zp", " zp:", 55},
        {"a1/ax", " a1:", 53},
        {"a2/ay", " a2:", 54},
        {"a3/az", " a3:", 55},
        {"v1/vx", " v1:", 53},
        {"v2/vy", " v2:", 54},
        {"v3/vz", " v3:", 55},
        {"d1/dx", " d1:", 61},
        {"d2/dy", " d2:", 62},
        {"d3/dz", " d3:", 63},
        {"beta", "material angle", 0, true, 4.5, " 4.5", chain}}},
      {35,
       "material type # 35 (Elastic-Plastic w. Forming Diagram)",
       {{"e", " Young's Modulus:", 21},
        {"pr", " Poisson's Ratio:", 29},
        {"sg0", " Yield stress:", 37},
        {"lcxe", " Tangent modulus or load curve:", 45},
        {"lclh", " Left load curve:", 46},
        {"lcrh", " Right load curve:", 47},
        {"lcrx", " Pressure load curve:", 48},
        {"lcedf", " FLD load curve:", 49},
        {"lcedm", " Yield stress load curve:", 50},
        {"eptr", " Transient strain:", 51},
        {"epf", " Scalar effective strain to fail:", 52},
        {"scldev", " Scale factor for dev. stress:", 53}}},
  };
  return all;
}

// The value a row leaves: its record word, its list of the laminate's
// block, or the angle list the laminate's ply-chain reference names.
double stored(const Own& r) {
  if (r.block < 0) return w(2, r.word);
  if (r.block == chain) {
    const std::vector<double> a = matangles(static_cast<hxint>(w(2, 179)));
    return a.size() == 1 ? a[0] : -1.0;
  }
  return wareal(wa::matlamin, static_cast<hxint>(w(2, 100)) + 48 * r.block + 1);
}

// Every keyword of every type built, typed in a definition of its type (a
// shell where the type wants one): the value in its word, the row's prompt
// (the one the input asks at, heard when the file ends there), the type's
// title and header word; each type's table holds these rows only.
TEST(Nikemats, EveryTypeKeywordStoresItsWord) {
  for (const Type& t : types()) {
    const Lsdymodel* m = nikemodel(t.type);
    ASSERT_NE(m, nullptr) << t.type;
    for (const Own& r : t.rows) {
      for (const std::string& key : synonyms(r.key)) {
        SCOPED_TRACE(std::to_string(t.type) + " " + key);
        const bool shells = t.type == 19 || t.type == 35;
        // The hardening parameter must lie below 1.
        const std::string value = r.stored == 0.5 ? " 0.5" : r.typed;
        const std::string start = "nikemats 2 " + std::to_string(t.type) + (shells ? " shell " : " ") + key;
        const Result res = session(start + value + (r.list ? " ; ;" : " ;"));
        ASSERT_EQ(res.status, 0) << res.out;
        EXPECT_EQ(hxtest::countin(res.out, "warning"), 0) << res.out;
        EXPECT_DOUBLE_EQ(stored(r), r.stored);
        EXPECT_EQ(h(2, 7), t.type);
        EXPECT_EQ(line(2), padded(t.title));
        const Lsdyopt* o = lsdyfind(m->opts, word8(key).c_str());
        ASSERT_NE(o, nullptr);
        if (o->kind != Lsdykind::hook) {
          EXPECT_STREQ(o->prompt, r.prompt);
        }
        const std::string asked = r.list ? " next " + std::string(r.prompt) + " or ; :" : r.prompt;
        const Result ended = session(start, Feed::fileends);
        EXPECT_NE(ended.out.find(asked + "\n error - end of input"), std::string::npos) << ended.out;
      }
    }
    EXPECT_EQ(m->opts.size(), t.rows.size()) << t.type;
  }
}

// The end check of a whole definition: a shell of a brick type and a brick
// of a shell type are set back, with the two warnings.
TEST(Nikemats, KindCheckedAtSemicolon) {
  const Result bricks = session("nikemats 1 6 shell k 2 ;");
  ASSERT_EQ(bricks.status, 0) << bricks.out;
  EXPECT_EQ(h(1, 3), 0);
  EXPECT_NE(bricks.out.find(" warning - material type 6 can only be used for bricks\n"
                            " warning   automatically set to brick type\n"),
            std::string::npos)
      << bricks.out;
  const Result shells = session("nikemats 1 35 e 2 ;");
  ASSERT_EQ(shells.status, 0) << shells.out;
  EXPECT_EQ(h(1, 3), 3);
  EXPECT_NE(shells.out.find(" warning - material type 35 can only be used for shells\n"
                            " warning   automatically set to shell type\n"),
            std::string::npos)
      << shells.out;
}

// A good elastic definition: the type, the modulus, the thicknesses, the
// kind of a material nothing set, and the default title.
TEST(Nikemats, ElasticDefinition) {
  const Result res = session("nikemats 3 1 e 2.0e11 pr 0.3 ;");
  ASSERT_EQ(res.status, 0) << res.out;
  EXPECT_EQ(h(3, 7), 1);
  EXPECT_DOUBLE_EQ(w(3, 21), 2.0e11);
  EXPECT_DOUBLE_EQ(w(3, 29), 0.3);
  for (hxint k : {10, 11, 12, 13}) EXPECT_DOUBLE_EQ(w(3, k), 1.0);
  EXPECT_EQ(h(3, 3), 0);
  EXPECT_EQ(line(3), padded("material type # 1  (Elastic)"));
  EXPECT_EQ(matnums.maxmatno, 3);
}

// A second definition finds the slot again and clears nothing but what it
// gives: the modulus stays, the thicknesses are 1.0 again.
TEST(Nikemats, SecondDefinitionKeepsWhatItDoesNotGive) {
  const Result res = session("nikemats 3 1 e 5.0 thick 0.5 ;\nnikemats 3 1 pr 0.25 ;");
  ASSERT_EQ(res.status, 0) << res.out;
  EXPECT_EQ(matnums.maxmatno, 3);
  EXPECT_DOUBLE_EQ(w(3, 21), 5.0);
  EXPECT_DOUBLE_EQ(w(3, 29), 0.25);
  for (hxint k : {10, 11, 12, 13}) EXPECT_DOUBLE_EQ(w(3, k), 1.0);
}

// The thickness, then one node's: only that word changes; the integration
// count is the integer value; the later of two keywords of one word stays.
TEST(Nikemats, ThicknessIntegrationsAndSharedWords) {
  const Result res = session("nikemats 1 1 thick 0.5 shth2 0.7 tsti 3.7 propt 2 bmcross 5 ;");
  ASSERT_EQ(res.status, 0) << res.out;
  EXPECT_DOUBLE_EQ(w(1, 10), 0.5);
  EXPECT_DOUBLE_EQ(w(1, 11), 0.7);
  EXPECT_DOUBLE_EQ(w(1, 12), 0.5);
  EXPECT_DOUBLE_EQ(w(1, 13), 0.5);
  EXPECT_DOUBLE_EQ(w(1, 18), 3.0);
  EXPECT_DOUBLE_EQ(w(1, 19), 5.0);
}

// Two keywords of one record word in one definition warn once; the later
// value stays. One of them alone, or each in its own definition, is quiet.
TEST(Nikemats, SharedRecordWordsWarn) {
  struct Case {
    const char* commands;
    int warnings;
    hxint word;
    double value;
  };
  const Case cases[] = {
      {"nikemats 1 1 propt 2 bmcross 5 propt 6 ;", 1, 19, 6.0},
      {"nikemats 1 1 sloc 1 sarea 2 ;", 1, 14, 2.0},
      {"nikemats 1 1 shloc 1 sarea 2 propt 1 bmcross 3 ;", 2, 19, 3.0},
      {"nikemats 1 1 sarea 2 sarea 3 ;", 0, 14, 3.0},
      {"nikemats 1 1 sloc 1 ;\nnikemats 1 1 sarea 2 ;", 0, 14, 2.0},
      {"nikemats 1 16 lctpt 3 g1 0.5 ;", 1, 54, 0.5},
      {"nikemats 1 16 g2 0.5 lccpt 3 lccpt 4 ;", 1, 55, 4.0},
      {"nikemats 1 16 lctpt 3 g1 0.5 lccpt 1 g2 2 ;", 2, 55, 2.0},
      {"nikemats 1 16 g1 1 g1 2 ;", 0, 54, 2.0},
      {"nikemats 1 16 lctpt 1 ;\nnikemats 1 16 g1 2 ;", 0, 54, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commands);
    const Result res = session(c.commands);
    ASSERT_EQ(res.status, 0) << res.out;
    EXPECT_EQ(hxtest::countin(res.out, " share record word "), c.warnings) << res.out;
    EXPECT_DOUBLE_EQ(w(1, c.word), c.value);
  }
  EXPECT_NE(session("nikemats 1 1 sloc 1 sarea 2 ;").out.find(
                " warning - sloc and sarea share record word 14; the later value is kept"),
            std::string::npos);
  EXPECT_NE(session("nikemats 1 16 g1 1 lctpt 2 ;").out.find(
                " warning - lctpt and g1 share record word 54; the later value is kept"),
            std::string::npos);
}

// The user-defined type asks the type twice and keeps the second answer;
// its card fields go to words 21 to 68.
TEST(Nikemats, ExperimentalType) {
  const Result res = session("nikemats 6 0 7 p31 1.5 p47 2.5 p88 3.5 ;");
  ASSERT_EQ(res.status, 0) << res.out;
  EXPECT_EQ(h(6, 7), 7);
  EXPECT_DOUBLE_EQ(w(6, 21), 1.5);
  EXPECT_DOUBLE_EQ(w(6, 35), 2.5);
  EXPECT_DOUBLE_EQ(w(6, 68), 3.5);
  EXPECT_EQ(line(6), padded("experimental material type"));
}

// "mhead" takes columns 7 to 80 of its line as typed and reads on after
// column 80; past material 400 it warns with 400 and changes no title.
TEST(Nikemats, MaterialHeadings) {
  const std::string title = "A Steel Plate";
  const std::string text = "mhead " + title + std::string(80 - 6 - title.size(), ' ') + "e 3.0 ;";
  const Result res = session("nikemats 2 1 \n" + text);
  ASSERT_EQ(res.status, 0) << res.out;
  EXPECT_EQ(line(2).substr(0, 74), padded(title).substr(0, 74));
  EXPECT_DOUBLE_EQ(w(2, 21), 3.0);
  const Result past = session("nikemats 401 1 mhead x\n;");
  ASSERT_EQ(past.status, 0) << past.out;
  EXPECT_NE(past.out.find(" warning - ignored material header past      400"), std::string::npos) << past.out;
  // An "mhead" past column 80 reads on after itself, not from column 81
  // again: the line ends, the modulus is read once.
  const std::string start = "nikemats 2 1 rho 1";
  const Result late = session(start + std::string(90 - start.size(), ' ') + "mhead e 6.0 ;");
  ASSERT_EQ(late.status, 0) << late.out;
  EXPECT_DOUBLE_EQ(w(2, 21), 6.0);
  EXPECT_EQ(line(2).substr(0, 10), "ts 2 1 rho");
  const Result head = session("nikemats 2 1 head\nThe Next Line Title\n;");
  ASSERT_EQ(head.status, 0) << head.out;
  EXPECT_EQ(line(2), padded("The Next Line Title"));
}

// The end check at ";": each class of the type table against the kinds.
TEST(Nikemats, ElementKindCheck) {
  struct Case {
    hxint type, kind, after;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {2, 3, 0, " warning - material type 2 can only be used for bricks", " warning   automatically set to brick type"},
      {16, 2, 0, " warning - material type 16 can only be used for bricks", " warning   automatically set to brick type"},
      {4, 2, 0, " warning - material type 4 can only be used for bricks or shells",
       " warning   automatically set to brick type"},
      {15, 2, 0, " warning - material type 15 can only be used for bricks", " warning   or shells; setting type to brick"},
      {19, 0, 3, " warning - material type 19 can only be used for shells", " warning   automatically set to shell type"},
      {23, 2, 3, " warning - material type 23 can only be used for shells", " warning   automatically set to shell type"},
      {18, 3, 3, nullptr, nullptr},
      {18, 0, 0, nullptr, nullptr},
      {4, 3, 3, nullptr, nullptr},
      {1, 2, 2, nullptr, nullptr},
      {20, 3, 3, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_EQ(session("nikemats 1 1 ;").status, 0);
    setmatint(1, Matint::model, c.type);
    setmatint(1, Matint::elclass, c.kind);
    Lsdyctx ctx;
    ctx.mat = 1;
    testing::internal::CaptureStdout();
    nikekindcheck(ctx);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(h(1, 3), c.after);
    const std::string want = c.first == nullptr ? "" : std::string(c.first) + "\n" + c.second + "\n";
    EXPECT_EQ(out, want);
  }
}

// A type the family does not have is refused before anything is stored:
// the material keeps its type and thicknesses. Every type of the family has
// its reader, and no other type has one.
TEST(Nikemats, IllegalTypeStoresNothing) {
  const Result res = session("nikemats 3 1 thick 0.5 ;\nnikemats 3 22 ;");
  EXPECT_NE(res.status, 0);
  EXPECT_NE(res.out.find(" error - illegal material type number       22\n"), std::string::npos) << res.out;
  EXPECT_EQ(h(3, 7), 1);
  EXPECT_DOUBLE_EQ(w(3, 10), 0.5);
  const Result big = session("nikemats 3 1 ;\nnikemats 3 1e9 ;");
  EXPECT_NE(big.status, 0);
  EXPECT_EQ(h(3, 7), 1);
  const std::vector<hxint> family = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 35};
  for (hxint t = -2; t <= 60; ++t)
    EXPECT_EQ(nikemodel(t) != nullptr, std::find(family.begin(), family.end(), t) != family.end()) << t;
  EXPECT_EQ(nikemodels().size(), family.size());
  for (hxint t : {21, 22, 24, 36}) {
    const Result other = session("nikemats 4 " + std::to_string(t) + " ;");
    EXPECT_NE(other.out.find(" error - illegal material type number " + std::string(8 - std::to_string(t).size(), ' ') +
                             std::to_string(t) + "\n"),
              std::string::npos)
        << other.out;
    EXPECT_EQ(matnums.maxmatno, 1) << t;
  }
}

// A definition over a slot that the NASTRAN materials placed warns and
// makes the slot a numbered material; a refused type claims nothing.
TEST(Nikemats, DefinitionOverNastranSlotWarns) {
  const Result refused = session("nastmats 7 1 e 1 ;\nnikemats 2 22 ;");
  EXPECT_EQ(hxtest::countin(refused.out, "overwrites a NASTRAN material slot"), 0) << refused.out;
  EXPECT_NE(matowner(2), Outcode::none);
  const Result res = session("nastmats 7 1 e 1 ;\nnikemats 2 1 e 5 ;");
  ASSERT_EQ(res.status, 0) << res.out;
  EXPECT_NE(res.out.find(" warning - material        2 overwrites a NASTRAN material slot\n"), std::string::npos)
      << res.out;
  EXPECT_EQ(matowner(2), Outcode::none);
  EXPECT_DOUBLE_EQ(w(2, 21), 5.0);
}

// A hardening parameter of 1 or more or below 0 is refused with its message
// and an input error (which ends a command file); the word keeps its value.
TEST(Nikemats, HardeningParameterOutsideZeroToOneRefused) {
  for (const char* v : {"1.0", "-0.1"}) {
    SCOPED_TRACE(v);
    const Result res = session(std::string("nikemats 2 3 beta 0.0 ;\nnikemats 2 3 beta ") + v + " ;");
    EXPECT_NE(res.status, 0);
    EXPECT_NE(res.out.find(" error - Hardening parameter "), std::string::npos) << res.out;
    EXPECT_NE(res.out.find(" must be between 0 and 1 exclusively\n"), std::string::npos) << res.out;
    EXPECT_DOUBLE_EQ(w(2, 46), 0.0);
  }
}

// Lists fill only as many words as values were given; the pairs of the
// soil model fill the first four words of each group; the rubber's
// tolerance reaches the global tolerance; the rigid body's flag is 0 or 1.
TEST(Nikemats, ListsPairsAndFlags) {
  const Result plastic = session("nikemats 2 3 eps 9 9 9 9 9 9 9 9 ; ;\nnikemats 2 3 eps 0.0 0.1 0.2 ; ;");
  ASSERT_EQ(plastic.status, 0) << plastic.out;
  EXPECT_DOUBLE_EQ(w(2, 54), 0.1);
  EXPECT_DOUBLE_EQ(w(2, 55), 0.2);
  for (hxint k = 56; k <= 60; ++k) EXPECT_DOUBLE_EQ(w(2, k), 9.0) << k;
  const Result soil = session("nikemats 2 5 vs 1 2 3 ; ps 4 5 6 ; ;");
  ASSERT_EQ(soil.status, 0) << soil.out;
  const std::vector<std::pair<hxint, double>> pairs = {{29, 1}, {31, 2}, {37, 3}, {30, 4}, {32, 5}, {38, 6},
                                                       {33, 0}, {39, 0}, {40, 0}};
  for (const auto& [k, v] : pairs) EXPECT_DOUBLE_EQ(w(2, k), v) << k;
  const Result rubber = session("nikemats 2 15 altol 0.001 ;");
  ASSERT_EQ(rubber.status, 0) << rubber.out;
  EXPECT_DOUBLE_EQ(w(2, 62), 0.001);
  EXPECT_DOUBLE_EQ(dynaopt().altol, 0.001);
  const Result rigid = session("nikemats 2 20 comflg 5 ;\nnikemats 3 20 comflg 0 ;");
  ASSERT_EQ(rigid.status, 0) << rigid.out;
  EXPECT_DOUBLE_EQ(w(2, 45), 1.0);
  EXPECT_DOUBLE_EQ(w(3, 45), 0.0);
  const Result thermal = session("nikemats 2 4 e 7 7 7 ; ;\nnikemats 2 4 temp 20 100 200 ; e 2e5 1.9e5 ; ;");
  ASSERT_EQ(thermal.status, 0) << thermal.out;
  EXPECT_DOUBLE_EQ(w(2, 23), 200.0);
  EXPECT_DOUBLE_EQ(w(2, 30), 1.9e5);
  EXPECT_DOUBLE_EQ(w(2, 31), 7.0);
  const Result creep = session("nikemats 2 11 pr 0.3 temp 1 2 3 4 5 6 7 8 ; ;");
  ASSERT_EQ(creep.status, 0) << creep.out;
  EXPECT_DOUBLE_EQ(w(2, 21), 0.3);
  EXPECT_DOUBLE_EQ(w(2, 36), 8.0);
}

// A word that is no keyword: its message with the word blank-filled to 8
// characters, and the input error that ends the file.
TEST(Nikemats, UnknownKeyword) {
  const Result res = session("nikemats 1 1 dens 4 ;");
  EXPECT_NE(res.status, 0);
  EXPECT_NE(res.out.find(" error - keyword dens     not a recognized material option\n"), std::string::npos)
      << res.out;
}

// The axes words of the orthotropic type: a point and a vector share their
// words, the later value kept; the thermal orthotropic type has no "ax",
// which goes to the common keywords and is refused there.
TEST(Nikemats, OrthotropicAxesShareWords) {
  const Result res = session("nikemats 1 2 ax 1.0 a1 1.5 ;\nnikemats 2 2 a1 1.0 xp 2.0 ;");
  ASSERT_EQ(res.status, 0) << res.out;
  EXPECT_DOUBLE_EQ(w(1, 53), 1.5);
  EXPECT_DOUBLE_EQ(w(2, 53), 2.0);
  const Result thermal = session("nikemats 1 7 ax 1.0 ;");
  EXPECT_NE(thermal.status, 0);
  EXPECT_NE(thermal.out.find(" error - keyword ax       not a recognized material option\n"), std::string::npos)
      << thermal.out;
}

// The 21 terms of "matrix": packed in words 21 to 41 for the general
// anisotropic type, the upper triangle of the 6 x 6 stiffness row by row for
// the foundation spring (row i in group i + 2 from field i on). A file that
// ends inside the matrix keeps the terms read before, and no other word
// changes.
TEST(Nikemats, MatrixTermsReachTheirWords) {
  std::string terms;
  for (int k = 1; k <= 21; ++k) terms += " " + std::to_string(k);
  const std::vector<hxint> triangle = {21, 22, 23, 24, 25, 26, 30, 31, 32, 33, 34,
                                       39, 40, 41, 42, 48, 49, 50, 57, 58, 66};
  struct Case {
    hxint type;
    std::vector<hxint> words;
  };
  std::vector<hxint> packed;
  for (hxint k = 21; k <= 41; ++k) packed.push_back(k);
  for (const Case& c : {Case{13, packed}, Case{17, triangle}}) {
    SCOPED_TRACE(c.type);
    const Result res = session("nikemats 1 " + std::to_string(c.type) + " matrix" + terms + " ;");
    ASSERT_EQ(res.status, 0) << res.out;
    for (hxint k = 21; k <= 68; ++k) {
      const auto at = std::find(c.words.begin(), c.words.end(), k);
      EXPECT_DOUBLE_EQ(w(1, k), at == c.words.end() ? 0.0 : static_cast<double>(at - c.words.begin() + 1)) << k;
    }
  }
  // Term (2, 4) of the spring is its ninth; term (6, 6) its last.
  EXPECT_EQ(triangle[8], 32);
  const Result cut = session("nikemats 1 13 alpha1 7 matrix 1 2 3 4 5 6 7 8 9 10", Feed::fileends);
  EXPECT_NE(cut.status, 0);
  EXPECT_NE(cut.out.find(" next component in compliance matrix:\n error - end of input"), std::string::npos)
      << cut.out;
  for (hxint k = 21; k <= 30; ++k) EXPECT_DOUBLE_EQ(w(1, k), k - 20.0) << k;
  for (hxint k = 31; k <= 41; ++k) EXPECT_DOUBLE_EQ(w(1, k), 0.0) << k;
  EXPECT_DOUBLE_EQ(w(1, 42), 7.0);
}

// The transversely isotropic hyperelastic type: the axes option is 0, 1 or
// 2 (another value is not stored, reported, and ends the command), the
// initial stretch flag 0 or 1.0, the tolerance also global, and the points
// and vectors three values each.
TEST(Nikemats, HyperelasticAxesFlagsAndTolerance) {
  const Result res =
      session("nikemats 1 18 aopt 2 isf 4 altol 0.25 nodes 1 2 3 dvec 4 5 6 ;\nnikemats 2 18 isf 0 avec 7 8 9 ;");
  ASSERT_EQ(res.status, 0) << res.out;
  EXPECT_DOUBLE_EQ(w(1, 45), 2.0);
  EXPECT_DOUBLE_EQ(w(1, 37), 1.0);
  EXPECT_DOUBLE_EQ(w(1, 40), 0.25);
  EXPECT_DOUBLE_EQ(dynaopt().altol, 0.25);
  for (hxint k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(w(1, 53 + k), k + 1.0);
    EXPECT_DOUBLE_EQ(w(1, 61 + k), k + 4.0);
    EXPECT_DOUBLE_EQ(w(2, 53 + k), k + 7.0);
  }
  EXPECT_DOUBLE_EQ(w(2, 37), 0.0);
  const Result bad = session("nikemats 1 18 aopt 1 ;\nnikemats 1 18 aopt 3 k 5 ;");
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.out.find(" error - invalid material axes option\n"), std::string::npos) << bad.out;
  EXPECT_DOUBLE_EQ(w(1, 45), 1.0);
  EXPECT_DOUBLE_EQ(w(1, 29), 0.0);
  const Result cut = session("nikemats 1 18 pt 1 2", Feed::fileends);
  EXPECT_NE(cut.out.find(" zp:\n error - end of input"), std::string::npos) << cut.out;
  EXPECT_DOUBLE_EQ(w(1, 54), 2.0);
}

// The selectors of the thermo-plastic melt: each within its range is
// stored as a real; one outside is not stored, prints its message, and the
// input error ends the file (the words before it stay).
TEST(Nikemats, MeltSelectorsCheckedBeforeStoring) {
  struct Case {
    const char* key;
    hxint word;
    int good, bad;
    const char* message;
  };
  const Case cases[] = {
      {"fsm", 24, 3, 4, " error - invalid flow strength model"},
      {"ffm", 25, 3, -1, " error - invalid fluid flow model"},
      {"vgm", 26, 2, 3, " error - invalid void growth model"},
      {"vardb", 28, 3, 4, " error - invalid liquid-solid transition model"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::string k = c.key;
    const Result res = session("nikemats 1 16 " + k + " " + std::to_string(c.good) + " ;\nnikemats 1 16 bulk 9 " + k +
                               " " + std::to_string(c.bad) + " ivs 2 ;");
    EXPECT_NE(res.status, 0);
    EXPECT_NE(res.out.find(std::string(c.message) + "\n"), std::string::npos) << res.out;
    EXPECT_EQ(hxtest::countin(res.out, " error - "), 1) << res.out;
    EXPECT_DOUBLE_EQ(w(1, c.word), c.good);
    EXPECT_DOUBLE_EQ(w(1, 29), 9.0);
    EXPECT_DOUBLE_EQ(w(1, 53), 0.0);
  }
  const Result flags = session("nikemats 1 16 lsm 5 cemf 2 lcist 3 lcyst 4 ;");
  ASSERT_EQ(flags.status, 0) << flags.out;
  EXPECT_DOUBLE_EQ(w(1, 27), 1.0);
  EXPECT_DOUBLE_EQ(w(1, 60), 1.0);
  EXPECT_DOUBLE_EQ(w(1, 30), 4.0);
  EXPECT_EQ(hxtest::countin(flags.out, "warning"), 0) << flags.out;
}

// The laminate's records read back: its block of 624 words in the
// lamination array (list k at words 48k + 1 to 48k + 48 of the block, the
// block's place in word 100), the longest list in word 21, each "beta" a
// new record of the ply chain (its position in word 179), a shell.
TEST(Nikemats, LaminateBlockAndPlyChain) {
  std::string full;
  for (int k = 1; k <= 48; ++k) full += " " + std::to_string(k);
  const Result res = session("nikemats 1 23 beam ea" + full + " ; t 10 20 ; gab 1 2 3 ; vba 1 2 3 4 5 ; "
                             "beta 30 60 ; beta 0 45 90 ; ;");
  ASSERT_EQ(res.status, 0) << res.out;
  EXPECT_NE(res.out.find(" warning - material type 23 can only be used for shells\n"
                         " warning   automatically set to shell type\n"),
            std::string::npos)
      << res.out;
  EXPECT_EQ(h(1, 3), 3);
  EXPECT_EQ(h(1, 7), 23);
  EXPECT_EQ(walen(wa::matlamin), 624);
  EXPECT_DOUBLE_EQ(w(1, 100), 0.0);
  EXPECT_DOUBLE_EQ(w(1, 21), 48.0);
  // The block: list k's values from block word 48k + 1, zero after them.
  struct List {
    hxint k;
    std::vector<double> values;
  };
  std::vector<double> ea;
  for (int k = 1; k <= 48; ++k) ea.push_back(k);
  const List lists[] = {{0, ea}, {12, {10, 20}}, {9, {1, 2, 3}}, {3, {1, 2, 3, 4, 5}}, {1, {}}};
  for (const List& l : lists)
    for (hxint i = 0; i < 48; ++i) {
      const double want = i < static_cast<hxint>(l.values.size()) ? l.values[static_cast<std::size_t>(i)] : 0.0;
      EXPECT_DOUBLE_EQ(wareal(wa::matlamin, 48 * l.k + i + 1), want) << l.k << " " << i;
    }
  // The chain: a record at 1 (link 5, 2 angles), one at 5 (link 10, 3
  // angles), the terminator at 10; the material keeps the last.
  const std::vector<double> words = {5, 2, 30, 60, 10, 3, 0, 45, 90, -1};
  ASSERT_EQ(walen(wa::shmatang), 10);
  for (hxint k = 1; k <= 10; ++k) EXPECT_DOUBLE_EQ(wareal(wa::shmatang, k), words[static_cast<std::size_t>(k - 1)]) << k;
  EXPECT_DOUBLE_EQ(w(1, 179), 5.0);
  EXPECT_EQ(matangles(5), (std::vector<double>{0, 45, 90}));
  EXPECT_EQ(matangles(1), (std::vector<double>{30, 60}));
}

// Every definition of a laminate takes a fresh block and starts with no
// angle list; the longest list grows from the word's former value; a list
// cut short keeps its values, ends the command and leaves the longest list
// as it was.
TEST(Nikemats, LaminateRedefinedAndCutShort) {
  const Result res = session("nikemats 1 23 ea 1 2 3 4 5 ; gab 1 2 3 ; beta 10 ; ;\n"
                             "nikemats 1 23 eb 7 ; ;\nnikemats 2 23 ;");
  ASSERT_EQ(res.status, 0) << res.out;
  EXPECT_EQ(walen(wa::matlamin), 3 * 624);
  EXPECT_DOUBLE_EQ(w(1, 100), 624.0);
  EXPECT_DOUBLE_EQ(w(2, 100), 1248.0);
  EXPECT_DOUBLE_EQ(w(1, 21), 5.0);
  EXPECT_DOUBLE_EQ(w(1, 179), -1.0);
  EXPECT_DOUBLE_EQ(w(2, 179), -1.0);
  EXPECT_DOUBLE_EQ(wareal(wa::matlamin, 5), 5.0);  // the first block stays
  EXPECT_DOUBLE_EQ(wareal(wa::matlamin, 624 + 49), 7.0);
  // Ten values a line: a terminal line holds 80 characters.
  std::string many;
  for (int k = 1; k <= 49; ++k) many += (k % 10 == 0 ? "\n" : " ") + std::to_string(k);
  const Result cut = session("nikemats 1 23 ea 1 2 ; ;\nnikemats 1 23 gca" + many + " ; t 5 ; ;", Feed::terminal);
  EXPECT_NE(cut.out.find(" error - too many items in the list"), std::string::npos) << cut.out;
  EXPECT_DOUBLE_EQ(w(1, 21), 2.0);
  const hxint b = static_cast<hxint>(w(1, 100));
  EXPECT_EQ(b, 624);
  EXPECT_DOUBLE_EQ(wareal(wa::matlamin, b + 11 * 48 + 1), 1.0);
  EXPECT_DOUBLE_EQ(wareal(wa::matlamin, b + 11 * 48 + 48), 48.0);
  EXPECT_DOUBLE_EQ(wareal(wa::matlamin, b + 12 * 48 + 1), 0.0);
  const Result angles = session("nikemats 1 23 beta 10 20", Feed::fileends);
  EXPECT_NE(angles.out.find(" next material angle or ; :\n error - end of input"), std::string::npos) << angles.out;
  EXPECT_DOUBLE_EQ(w(1, 179), -1.0);
  EXPECT_LE(walen(wa::shmatang), 1);
}

// The end-to-end case of the directional, melt and laminate types, read
// back: the record and header words of each material, the global
// tolerance, the laminate's block and its two angle lists.
TEST(Nikemats, TheCaseOfTheDirectionalTypesLeavesItsRecords) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  ASSERT_EQ(lsdysession::runcase(src, "nike-aniso-materials"), 1);
  const struct {
    hxint m, k;
    double v;
  } words[] = {{1, 10, 1.0}, {1, 21, 2e11}, {1, 23, 1e10}, {1, 29, 0.3}, {1, 37, 5e9},  {1, 45, 2},
               {1, 53, 1},   {1, 62, 1},    {1, 63, 0},    {2, 32, 1e-5}, {2, 33, 2e-5}, {2, 53, 1},
               {2, 55, 3},   {3, 21, 1},    {3, 22, 0},    {3, 27, 1},    {3, 36, 2},    {3, 41, 2},
               {3, 42, 1e-5}, {3, 45, 1},   {3, 48, 1},    {4, 21, 1e6},  {4, 22, 0},    {4, 30, 1e6},
               {4, 39, 1e6}, {4, 48, 1e3},  {4, 57, 1e3},  {4, 66, 1e3},  {4, 27, 0},    {5, 21, 1e3},
               {5, 29, 1e6}, {5, 37, 1},    {5, 40, 0.01}, {5, 45, 0},    {5, 53, 1},    {5, 55, 3},
               {6, 21, 1},   {6, 24, 3},    {6, 26, 2},    {6, 27, 1},    {6, 29, 1e9},  {6, 30, 4},
               {6, 54, 1.5}, {6, 60, 1},    {7, 21, 2},    {7, 100, 0},   {7, 179, 5},   {7, 45, 0},
               {8, 26, 2},   {8, 24, 0},    {8, 13, 1.0}};
  for (const auto& x : words) EXPECT_EQ(w(x.m, x.k), x.v) << "material " << x.m << " word " << x.k;
  const struct {
    hxint m, k, v;
  } headers[] = {{1, 3, 0}, {1, 7, 2}, {2, 7, 7}, {4, 7, 17}, {5, 3, 0}, {5, 7, 18}, {7, 3, 3}, {7, 7, 23}, {8, 7, 16}};
  for (const auto& x : headers) EXPECT_EQ(h(x.m, x.k), x.v) << "material " << x.m << " header " << x.k;
  EXPECT_EQ(line(3), padded("material type # 13 (General Anisotropic Thermo-Elastic)"));
  EXPECT_EQ(dynaopt().altol, 0.01);
  ASSERT_EQ(walen(wa::matlamin), 624);
  const struct {
    hxint k;
    double v;
  } block[] = {{1, 1e11}, {2, 1.1e11}, {3, 0}, {433, 4e9}, {577, 20}, {578, 200}};
  for (const auto& x : block) EXPECT_EQ(wareal(wa::matlamin, x.k), x.v) << "block word " << x.k;
  EXPECT_EQ(matangles(1), (std::vector<double>{0, 90}));
  EXPECT_EQ(matangles(5), (std::vector<double>{0, 45, 90}));
  EXPECT_EQ(walen(wa::shmatang), 10);
}

}  // namespace niketest
