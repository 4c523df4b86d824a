// The NIKE3D material command: every common keyword row run through a
// whole command file against the record layout (word, copies, prompt), the
// types built with their titles and words, the element-kind check at ";",
// the shared record words, the titles, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/materials/mattable.h"
#include "analysis/nike/nikemat.h"
#include "analysis/options/dynaopts.h"
#include "core/matrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/matrun.h"
#include "tests/support/session.h"

namespace niketest {

using namespace hx;

double w(hxint m, hxint k) { return wareal(wa::matparams, 240 * (m - 1) + k); }
hxint h(hxint m, hxint k) { return waint(wa::matheader, 11 * (m - 1) + k); }
std::string line(hxint m) { return std::string(mattitles.text[m - 1], 80); }
std::string padded(const std::string& s) { return s + std::string(80 - s.size(), ' '); }
std::string word8(const std::string& s) { return s + std::string(8 - s.size(), ' '); }

struct Result {
  int status = -1;
  std::string out;
};
// The commands after "nike3d", then "end"; the state stays for check.
Result session(const std::string& commands) {
  analysis::mattitles = Mattitles{};
  hxtest::Hxrun r;
  r.put("case.hx", "nike3d\n" + commands + "\nend\n");
  Result res;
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
  const char* prompt;  // the prompt, or the item text of a list
  hxint word;          // the word of the value, or of a list's first value
  bool list = false;
  double stored = 4.5;  // what the typed 4.5 leaves in the word
};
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

// Every keyword of every type built, typed in a definition of its type (a
// shell where the type wants one): the value in its word, the row's prompt,
// the type's title and header word; each type's table holds these rows only.
TEST(Nikemats, EveryTypeKeywordStoresItsWord) {
  for (const Type& t : types()) {
    const Lsdymodel* m = nikemodel(t.type);
    ASSERT_NE(m, nullptr) << t.type;
    for (const Own& r : t.rows) {
      for (const std::string& key : synonyms(r.key)) {
        SCOPED_TRACE(std::to_string(t.type) + " " + key);
        const bool shells = t.type == 19 || t.type == 35;
        // The hardening parameter must lie below 1.
        const std::string value = r.stored == 0.5 ? " 0.5" : " 4.5";
        const Result res = session("nikemats 2 " + std::to_string(t.type) + (shells ? " shell " : " ") + key +
                                   value + (r.list ? " ; ;" : " ;"));
        ASSERT_EQ(res.status, 0) << res.out;
        EXPECT_EQ(hxtest::countin(res.out, "warning"), 0) << res.out;
        EXPECT_DOUBLE_EQ(w(2, r.word), r.stored);
        EXPECT_EQ(h(2, 7), t.type);
        EXPECT_EQ(line(2), padded(t.title));
        const Lsdyopt* o = lsdyfind(m->opts, word8(key).c_str());
        ASSERT_NE(o, nullptr);
        EXPECT_STREQ(o->prompt, r.prompt);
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

// A type without a reader is refused before anything is stored: the
// material keeps its type and thicknesses; a type of the family still to
// come says so.
TEST(Nikemats, IllegalTypeStoresNothing) {
  const Result res = session("nikemats 3 1 thick 0.5 ;\nnikemats 3 22 ;");
  EXPECT_NE(res.status, 0);
  EXPECT_NE(res.out.find(" error - illegal material type number       22\n"), std::string::npos) << res.out;
  EXPECT_EQ(h(3, 7), 1);
  EXPECT_DOUBLE_EQ(w(3, 10), 0.5);
  const Result big = session("nikemats 3 1 ;\nnikemats 3 1e9 ;");
  EXPECT_NE(big.status, 0);
  EXPECT_EQ(h(3, 7), 1);
  const Result later = session("nikemats 4 2 e 1 ;");
  EXPECT_NE(later.out.find(" error - nikemats material type        2 is not built yet"), std::string::npos)
      << later.out;
  EXPECT_EQ(matnums.maxmatno, 1);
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

}  // namespace niketest
