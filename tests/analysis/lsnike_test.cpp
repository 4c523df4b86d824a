// The LS-NIKE material command: every keyword row of its readers and of
// the common keywords against the tables of the record format (word,
// prompt, form, in the order they are compared), the records that whole
// runs of command files leave (arrays 44, 45, 69 and 82), the end-of-list
// checks and the handler's own decisions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/deckdata.h"
#include "analysis/dyna3d/lsnkmat.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "tests/analysis/keyrows.h"
#include "tests/analysis/lsdysession.h"
#include "tests/support/session.h"

namespace lsniketest {

using namespace hx;
using lsdysession::h;
using lsdysession::line;
using lsdysession::padded;
using lsdysession::w;


using Result = lsdysession::Coderun;
// The commands after "lsnike3d", then "end" (unless given); the state stays
// for the checks.
Result session(const std::string& commands, bool end = true) { return lsdysession::coderun("lsnike3d", commands, end); }
// Finds the text anywhere in the output, so an expected message may be just the start of a line.
// Where the end of the line matters, the caller puts a newline into the text, as with the type
// number 12 in the Handler test.
bool has(const Result& r, const std::string& text) { return r.out.find(text) != std::string::npos; }

using keyrows::F;
using keyrows::Row;
using keyrows::Type;
using keyrows::expectrows;

// Builds the 48 keywords p31 to p88, row digit first, column digit second. The strings live in
// static vectors so that their c_str() pointers stay valid after the return. A second call clears
// and refills the vectors, which invalidates the earlier pointers; types() calls this once, while
// it fills its own static table.
std::vector<Row> cardrows() {
  static std::vector<std::string> keys, prompts;
  keys.clear();
  prompts.clear();
  for (char i = '3'; i <= '8'; ++i)
    for (char j = '1'; j <= '8'; ++j) {
      keys.push_back(std::string("p") + i + j);
      prompts.push_back(" " + keys.back() + ":");
    }
  // The rows are made only after both vectors are full, because a growing vector can move its
  // strings and leave pointers taken earlier dangling. The word is 8 * row + column - 4: p31 gives
  // 24 + 1 - 4 = 21, p47 gives 35 and p88 gives 68.
  std::vector<Row> rows;
  for (std::size_t k = 0; k < keys.size(); ++k)
    rows.push_back({keys[k].c_str(), prompts[k].c_str(), 8 * (keys[k][1] - '0') + (keys[k][2] - '0') - 4});
  return rows;
}
// The point (xp, yp, zp), the vector a and, where withv asks for it, the vector v share words 53
// to 55, so the value given last is the one that stays: "ax 1 xp 3" leaves 3 in word 53. The beta
// row carries no word, since a hook reads its angle list.
std::vector<Row> axes(bool withv) {
  std::vector<Row> r = {{"xp", " xp:", 53},    {"yp", " yp:", 54},    {"zp", " zp:", 55},
                        {"a1/ax", " a1:", 53}, {"a2/ay", " a2:", 54}, {"a3/az", " a3:", 55},
                        {"d1/dx", " d1:", 61}, {"d2/dy", " d2:", 62}, {"d3/dz", " d3:", 63}};
  if (withv) {
    r.push_back({"v1/vx", " v1:", 53});
    r.push_back({"v2/vy", " v2:", 54});
    r.push_back({"v3/vz", " v3:", 55});
    r.push_back({"beta", "", 0, F::hook});
  }
  return r;
}
// Keeps the order of both lists, a before b. The rows are checked in the order in which the
// keywords are compared, so swapping the arguments changes what is expected.
std::vector<Row> join(std::vector<Row> a, const std::vector<Row>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Lays the lists end to end, 8 words each, from word 21. Six lists start at words 21, 29, 37, 45,
// 53 and 61 and end at word 68. The position in kl therefore decides the word: for type 8 the
// fifth list, "a0/a", starts at 53 and its third value lands in word 55.
std::vector<Row> lists(std::vector<std::pair<const char*, const char*>> kl) {
  std::vector<Row> r;
  hxint first = 21;
  for (auto [k, l] : kl) {
    r.push_back({k, l, first, F::list, 8});
    first += 8;
  }
  return r;
}

// The expected keywords of each type, in comparison order, with synonyms of one keyword parted by
// "/". The number after the prompt is the first word written. Gaps in the numbering are meant:
// type 33 goes from m in word 26 to a in word 28, and CurvesBlocksAndAngles checks that word 27
// stays 0. A new type needs an entry here, or the count of readers in the first test no longer
// agrees.
const std::vector<Type>& types() {
  static const std::vector<Type> t = {
      {0, "experimental material type", cardrows()},
      {1, "material type # 1  (Elastic)", {{"e", " Youngs modulus:", 21}, {"pr", " Poissons ratio:", 29}}},
      {2, "material type # 2  (Orthotropic Elastic)",
       join({{"ea", " ea:", 21}, {"eb", " eb:", 22}, {"ec", " ec:", 23}, {"prba", " prba:", 29},
             {"prca", " prca:", 30}, {"prcb", " prcb:", 31}, {"gab", " Gab:", 37}, {"gbc", " Gbc:", 38},
             {"gca", " Gca:", 39}, {"aopt", " material axis option:", 45}},
            axes(false))},
      {3, "material type # 3 (Elastic-Plastic)",
       {{"e", " Youngs modulus:", 21},
        {"pr", " Poissons ratio:", 29},
        {"sigy", " Yield stress:", 37},
        {"fs", " Failure stress:", 38},
        {"etan", " Hardening modulus:", 45},
        {"beta", " Hardening parameter:", 46, F::bounded, 0, {}, " error - Hardening parameter "},
        {"eps", "effective plastic strain", 53, F::list, 8},
        {"es", "effective stress", 61, F::list, 8}}},
      {4, "material type # 4  (Thermo-Elastic-Plastic)",
       lists({{"temp", "Temperature"}, {"e", "Youngs modulus"}, {"pr", "Poissons ratio"},
              {"alpha", "Thermal expansion coefficient"}, {"sigy", "Yield stress"}, {"etan", "Hardening modulus"}})},
      {5, "material type # 5  (Soil and Crushable Foam)",
       {{"g", " Shear modulus:", 21}, {"ku", " Bulk unloading modulus:", 22}, {"a0", " Yield function constant a0:", 23},
        {"a1", " Yield function constant a1:", 24}, {"a2", " Yield function constant a2:", 25},
        {"pc", " Pressure cutoff for tensile fracture:", 26}, {"ul", " Unloading option:", 27},
        {"vs", "volumetric strain", 29, F::pairs}, {"ps", "pressure", 30, F::pairs}}},
      {6, "material type # 6  (Viscoelastic)",
       {{"k", " Bulk modulus:", 21}, {"go/g0", " Short-time shear modulus:", 29},
        {"gi", " Long-time shear modulus:", 37}, {"beta", " Decay constant:", 45}}},
      {7, "material type # 7  (Thermal Ortropic Elastic)",
       {{"ea", " Ea:", 21},     {"eb", " Eb:", 22},     {"ec", " Ec:", 23},       {"prba", " prba:", 29},
        {"prca", " prca:", 30}, {"prcb", " prcb:", 31}, {"alpa", " Alpha-a:", 32}, {"alpb", " Alpha-b:", 33},
        {"alpc", " Alpha-c:", 34}, {"gab", " Gab:", 37}, {"gbc", " Gbc:", 38},     {"gca", " Gca:", 39},
        {"aopt", " material axis option:", 45}, {"xp", " Xp:", 53}, {"yp", " Yp:", 54}, {"zp", " Zp:", 55},
        {"a1", " a1:", 53},     {"a2", " a2:", 54},     {"a3", " a3:", 55},       {"d1", " d1:", 61},
        {"d2", " d2:", 62},     {"d3", " d3:", 63}}},
      {8, "material type #8  (Thermo-Elastic-Creep)",
       lists({{"temp", "temperature"}, {"g", "shear modulus"}, {"k", "bulk modulus"},
              {"alph/alpha", "thermal expansion coefficient"}, {"a0/a", "a-coefficient"}, {"b0/b", "b-coefficient"}})},
      {9, "material type #  9 (Power  Law  Plasticity)",
       {{"e", " Youngs modulus:", 21}, {"pr", " Poissons ratio:", 22}, {"k", " strength coefficient:", 23},
        {"n", " hardening exponent:", 24}}},
      {10, "material type # 10 (Power Law Plastic)",
       lists({{"temp", "temperature"}, {"e", "Youngs modulus"}, {"pr", "Poissons ratio"},
              {"alph/alpha", "thermal expansion coefficient"}, {"k", "strength coefficient"}, {"n", "hardening exponent"}})},
      {11, "material type # 11 (Slightly Compressible Mooney-Rivlin)",
       {{"a", " Constant a:", 21}, {"pr", " Poissons ratio:", 29}, {"b", " Constant b:", 37}}},
      {19, "material type # 19  (Power Law Viscoplasticity)",
       {{"e", " Young's modulus:", 21}, {"pr", " Poisson's ratio:", 22},
        {"sig0", " sigma0 vs. strain rate load curve:", 23}, {"et", " Hardening Modulus:", 24},
        {"eld", " Young's modulus vs. strain rate load curve:", 25},
        {"etld", " Tangent modulus vs. strain rate load curve:", 26},
        {"ssld", " von Mises stress vs. strain rate load curve:", 27}}},
      {20, "material type # 20 (Rigid)",
       {{"e", " Young's modulus:", 21}, {"pr", " Poisson's ratio:", 29},
        {"dx", " x-displacement prescription:", 37, F::negated}, {"dy", " y-displacement prescription:", 38, F::negated},
        {"dz", " z-displacement prescription:", 39, F::negated}, {"rx", " x-rotation prescription:", 40, F::negated},
        {"ry", " y-rotation prescription:", 41, F::negated}, {"rz", " z-rotation prescription:", 42, F::negated}}},
      {23, "material type # 23 (Thermal Orthotropic Elastic with 12 curves)",
       join(join({{"ea", "", 0, F::hook}, {"eb", "", 0, F::hook}, {"ec", "", 0, F::hook}, {"vba", "", 0, F::hook},
                  {"vca", "", 0, F::hook}, {"vcb", "", 0, F::hook}, {"aa", "", 0, F::hook}, {"ab", "", 0, F::hook},
                  {"ac", "", 0, F::hook}, {"gab", "", 0, F::hook}, {"gbc", "", 0, F::hook}, {"gca", "", 0, F::hook},
                  {"t", "", 0, F::hook}, {"aopt", " material axes option:", 45}},
                 axes(true)),
            {})},
      {33, "material type # 33 (Barlat's Anisotropic Plasticity Model)",
       join({{"e", " Young's modulus:", 21}, {"pr", " Poisson's ratio:", 22}, {"k", " scaling factor k:", 23},
             {"e0", " offset e0:", 24}, {"n", " exponent n:", 25}, {"m", " flow potential exponent m:", 26},
             {"a", " anisotropic coefficient a:", 28}, {"b", " anisotropic coefficient b:", 29},
             {"cc", " anisotropic coefficient c:", 30}, {"f", " anisotropic coefficient f:", 31},
             {"g", " anisotropic coefficient g:", 32}, {"h", " anisotropic coefficient h:", 33},
             {"aopt", " material axes option:", 45}},
            axes(true))},
      {37, "material type # 37 (Transversely Anisotropic Elastic-Plastic)",
       {{"e", " Young's modulus:", 21}, {"pr", " Poisson's ratio:", 29}, {"sigy", " Yield stress:", 37},
        {"etan", " Hardening modulus:", 45}, {"r", " hardening parameter:", 53}, {"lcnes", " load curve:", 61}}},
  };
  return t;
}

// The common keywords in the order they are compared; ";", "c" and a blank
// word are no rows.
const std::vector<Row>& commonrows() {
  // Some keywords write the same word, so the last one given wins: userrl and quad share word 16,
  // propt and bmcross word 19, sloc and sarea word 14. The "copies" rows fill several words at
  // once, and a numbered keyword given later replaces a single one of them.
  static const std::vector<Row> r = {
      {"rho", " density:", 4},
      {"head/heading/titl", "", 0, F::hook},
      {"beam/beams", "", 0, F::hook},
      {"shel/shell/shells", "", 3, F::header, 3},
      {"userrl", "", 0, F::hook},
      {"quad/quadratu", " quadrature rule:", 16},
      {"shear", " shear factor:", 17},
      {"sthi", " beam thickness in s-direction:", 10, F::copies, 0, {11}},
      {"shth", " shell thickness:", 10, F::copies, 0, {11, 12, 13}},
      {"sthi1/shth1", " thickness:", 10},
      {"sthi2/shth2", " thickness:", 11},
      {"tthi", " thickness:", 12, F::copies, 0, {13}},
      {"tthi1/shth3", " thickness:", 12},
      {"tthi2/shth4", " thickness:", 13},
      {"shfor", "", 0, F::hook},
      {"brfor", "", 0, F::hook},
      {"reftemp", " Reference temperature:", 2},
      {"besr", " Brick element stress rate:", 3, F::integer, 0, {}, " error - illegal brick element stress rate option"},
      {"sloc/shloc", " reference in s-direction:", 14},
      {"tloc", " reference in t-direction:", 15},
      {"thic/thick", " thickness:", 10, F::copies, 0, {11, 12, 13}},
      {"tsti", " # through shell integrations:", 18, F::integer},
      {"propt", " print out option:", 19},
      {"bmcross", " beam cross section:", 19},
      {"sarea", " Shear area:", 14},
      {"gsf", " Geometric stiffness flag:", 20, F::integer, 0, {}, " error - illegal Geometric stiffness flag"},
  };
  return r;
}

// Compares the tables with the readers' own rows without running a command. The model pointer is
// asserted first because the checks after it read through it.
TEST(Lsnike, EveryKeywordRowAsTheFormatGivesIt) {
  for (const Type& t : types()) {
    const Lsdymodel* m = lsnikemodel(t.type);
    ASSERT_NE(m, nullptr) << t.type;
    EXPECT_EQ(m->family, &lsnikefamily) << t.type;
    EXPECT_EQ(std::string(m->title), t.name) << t.type;
    expectrows(t.rows, m->opts, "type " + std::to_string(t.type));
  }
  expectrows(commonrows(), lsnikecommonrows(), "common");
  // Every other type has no reader.
  hxint built = 0;
  // The loop above has found a reader for each type in the table, so an equal count shows that no
  // other number from -5 to 200 has one. Each comparison adds 0 or 1.
  for (hxint t = -5; t <= 200; ++t) built += lsnikemodel(t) != nullptr;
  EXPECT_EQ(built, static_cast<hxint>(types().size()));
  EXPECT_STREQ(lsnikefamily.prompt, " parameter or ; :");
  EXPECT_FALSE(lsnikefamily.failends);
  EXPECT_FALSE(lsnikefamily.listlen);
  EXPECT_TRUE(lsnikefamily.listkeeps);
}

// With no "/" in the key, find gives npos and substr returns the whole key.
std::string firstkey(const std::string& k) { return k.substr(0, k.find('/')); }
// With no "/" in the key, rfind gives npos, and npos + 1 wraps to 0, so the whole key comes back.
// Keys with three synonyms occur only on hook and header rows, which the storing test skips, so
// the first and last names cover every synonym of the value rows.
std::string lastkey(const std::string& k) { return k.substr(k.rfind('/') + 1); }

// Each value row given a value in a material of its own, through whole
// commands: the value lands in its words, words 10 to 13 are 1.0 unless
// the row writes them, and the title is the type's.
TEST(Lsnike, EveryKeywordStoresInItsWords) {
  // One expected word: material m, word k of its record, value v. The wants are gathered while the
  // commands are written and compared after the single run.
  struct Want {
    hxint m, k;
    double v;
  };
  std::vector<Want> want;
  std::vector<std::pair<hxint, hxint>> typed;
  std::string cmds;
  hxint m = 0;
  // Writes one command for one keyword, in a material of its own, and notes what it should leave.
  // A key without synonyms comes through twice and simply takes two materials. Type 0 asks for the
  // type again, hence the extra 0 in its command.
  auto put = [&](hxint type, const std::string& key, const Row& r) {
    if (r.form == F::hook || r.form == F::header) return;
    ++m;
    typed.emplace_back(m, type);
    // The value differs from material to material, so a value stored under a wrong number is
    // noticed. The fraction 0.25 is exact in binary and within the six decimals of std::to_string,
    // so the text reads back as the same double: material 1 gets 1001.250000.
    const double v = 1000.0 + static_cast<double>(m) + 0.25;
    std::string c = "lsnkmats " + std::to_string(m) + " " + std::to_string(type) + (type == 0 ? " 0 " : " ") + key;
    switch (r.form) {
      case F::real:
      case F::bounded:
      case F::copies:
      case F::negated: {
        // A bounded value has to lie between 0 and 1, so the large value of the material would be
        // refused and end the run.
        const double x = r.form == F::bounded ? 0.25 : v;
        c += " " + std::to_string(x);
        want.push_back({m, r.w, r.form == F::negated ? -x : x});
        for (hxint a : r.also) want.push_back({m, a, x});
        break;
      }
      case F::list:
        c += " " + std::to_string(v) + " " + std::to_string(v + 1) + " ;";
        want.push_back({m, r.w, v});
        want.push_back({m, r.w + 1, v + 1});
        // The third word of the list must stay 0, which shows that the reader stopped at the ";"
        // after two values.
        want.push_back({m, r.w + 2, 0.0});
        break;
      case F::pairs:
        // Pair lists interleave two quantities, two pairs to each 8 words. For "vs", which starts
        // at word 29, the three values go to words 29, 31 and 37. Word 30 belongs to "ps" and has
        // to stay 0.
        c += " 1 2 3 ;";
        want.push_back({m, r.w, 1});
        want.push_back({m, r.w + 2, 2});
        want.push_back({m, r.w + 8, 3});
        want.push_back({m, r.w + 1, 0});
        break;
      case F::integer:
        // The fraction is cut off, not rounded, so 1.9 is stored as 1. That is also an admitted
        // value for besr and gsf, which refuse numbers outside their options.
        c += " 1.9";
        want.push_back({m, r.w, 1});
        break;
      case F::header:
      default: return;
    }
    // A row that writes words 10 to 13 already has its own wants there, and a want of 1.0 would
    // contradict them.
    if (r.w < 10 || r.w > 13)
      for (hxint k = 10; k <= 13; ++k) want.push_back({m, k, 1.0});
    cmds += c + " ;\n";
  };
  for (const Type& t : types())
    for (const Row& r : t.rows)
      for (const std::string& key : {firstkey(r.key), lastkey(r.key)}) put(t.type, key, r);
  // The common keywords run under type 1, whose own keywords e and pr do not occur among them, so
  // none is taken by the type's reader instead.
  for (const Row& r : commonrows())
    for (const std::string& key : {firstkey(r.key), lastkey(r.key)}) put(1, key, r);
  // All commands go through one run and the records are read afterwards from the shared work
  // arrays. Another session before the checks would replace them.
  const Result res = session(cmds);
  ASSERT_EQ(res.status, 0) << res.out;
  for (const Want& x : want) EXPECT_EQ(w(x.m, x.k), x.v) << "material " << x.m << " word " << x.k;
  for (auto [mat, type] : typed) {
    // The tables give more than 400 materials, so the last ones have no title to compare, and
    // line() would index past the titles that are kept.
    if (type == 0 || mat > 400) continue;  // no title line past 400
    EXPECT_EQ(h(mat, 7), type) << mat;
    EXPECT_EQ(line(mat), padded(lsnikemodel(type)->title)) << mat;
  }
  // The numbers were handed out from 1 upwards without a gap, so the highest material number
  // equals the count.
  EXPECT_EQ(matnums.maxmatno, m);
}

// The common keywords that a row cannot say, and the checked values.
TEST(Lsnike, CommonChecksAndElementKinds) {
  Result r = session(
      "lsnkmats 1 1 userrl 3 ;\nlsnkmats 2 1 userrl -3 quad 2 ;\n"
      "lsnkmats 3 1 shth 0.5 shth2 0.7 sloc 1 sarea 2 propt 1 bmcross 4 ;\n"
      "lsnkmats 4 1 shfor 2 ;\nlsnkmats 5 1 shfor 2 brfor 1 ;\nlsnkmats 6 1 shfor 2 brfor 1 beam ;\n"
      "lsnkmats 7 1 gsf -1 besr 2 quadrature 5 ;\nlsnkmats 8 1 userrl -9223372036854775808 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // userrl stores its number as a negative value in word 16, the word quad uses for a positive
  // one, so the sign tells the two apart. In material 2 the later quad replaces it.
  EXPECT_EQ(w(1, 16), -3.0);
  EXPECT_EQ(w(2, 16), 2.0);
  // shth fills words 10 to 13 with 0.5, then shth2 rewrites word 11 alone.
  EXPECT_EQ(w(3, 10), 0.5);
  EXPECT_EQ(w(3, 11), 0.7);
  EXPECT_EQ(w(3, 12), 0.5);
  EXPECT_EQ(w(3, 13), 0.5);
  EXPECT_EQ(w(3, 14), 2.0);
  EXPECT_EQ(w(3, 19), 4.0);
  // Header word 3 holds the element kind: 0 brick, 2 beam, 3 shell. Word 120 holds the formulation
  // for whichever kind is set. shfor makes the material a shell, a later brfor makes it a brick
  // and overwrites word 120, and a later beam clears word 120 to 0.
  EXPECT_EQ(h(4, 3), 3);
  EXPECT_EQ(w(4, 120), 2.0);
  EXPECT_EQ(h(5, 3), 0);
  EXPECT_EQ(w(5, 120), 1.0);
  EXPECT_EQ(h(6, 3), 2);
  EXPECT_EQ(w(6, 120), 0.0);
  EXPECT_EQ(w(7, 20), -1.0);
  EXPECT_EQ(w(7, 3), 2.0);
  EXPECT_EQ(w(7, 16), 5.0);
  // The lowest 64-bit integer has no positive counterpart, so negating it would overflow. It has
  // to be stored as it stands, and as a power of two it is exact in a double.
  EXPECT_EQ(w(8, 16), -0x1p63);

  // Each refused value stores nothing and is reported; the file's last.
  const struct {
    const char* cmd;
    const char* msg;
    hxint k;
  } refused[] = {
      {"userrl 0", " error - illegal integration rule or cross section number", 16},
      {"userrl -1e30", " error - integer value too large", 16},
      {"shfor 5", " error - illegal element formulation", 120},
      {"brfor 2", " error - illegal element formulation", 120},
      {"besr 0", " error - illegal brick element stress rate option", 3},
      {"besr 3", " error - illegal brick element stress rate option", 3},
      {"gsf 2", " error - illegal Geometric stiffness flag", 20},
      {"abc", " error - keyword abc      not a recognized material option", 0},
  };
  // "shell" comes before the refused word, so header word 3 must still be 3 afterwards: what was
  // read earlier stays, and a refused brfor does not turn the material into a brick. The unknown
  // keyword has no word to check, which its k of 0 marks.
  for (const auto& x : refused) {
    r = session(std::string("lsnkmats 1 1 shell ") + x.cmd + " ;");
    EXPECT_EQ(r.status, 1) << x.cmd;
    EXPECT_TRUE(has(r, x.msg)) << x.cmd << r.out;
    if (x.k > 0) {
      EXPECT_EQ(w(1, x.k), 0.0) << x.cmd;
    }
    EXPECT_EQ(h(1, 3), 3) << x.cmd;
  }
}

// "head" takes the next line whole (80 columns), the words after it on its
// own line are still read; above 400 the line is taken and warned of.
TEST(Lsnike, TitleLines) {
  const std::string longline(40, 'x');
  Result r = session("lsnkmats 2 1 head\n" + longline + longline + "0123456789\ne 5 ;\nlsnkmats 401 1 titl\nnot a title\npr 0.2 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // The title line has 90 characters. The ten past column 80 are dropped and not read as keywords,
  // as the exit status 0 and the value of e on the next line show.
  EXPECT_EQ(line(2), longline + longline);
  EXPECT_EQ(w(2, 21), 5.0);
  // The line after "titl" is consumed even though no title can be kept for material 401. Left in
  // the input, its words would be taken for keywords and end the run before pr is read.
  EXPECT_EQ(w(401, 29), 0.2);
  EXPECT_TRUE(has(r, " warning - ignored material header past      400")) << r.out;
  EXPECT_NE(r.journal.find(longline + longline), std::string::npos) << r.journal;

  r = session("lsnkmats 3 1 e 2 heading pr 0.4\nThe title\n;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(line(3), padded("The title"));
  EXPECT_EQ(w(3, 29), 0.4);
}

// The journal of a run, replayed as a command file, leaves the same records
// and titles.
TEST(Lsnike, JournalReplayGivesTheSameRecords) {
  // The commands cover what a journal could easily lose: titles on lines of their own, lists
  // closed by their own ";", angles, and a type 0 with its second type number.
  const Result first = session(
      "lsnkmats 1 3 e 2 head\nA title line\nsigy 5 ;\nlsnkmats 2 23 ea 1 2 ; beta 0 90 ; titl\nSecond\n;\n"
      "lsnkmats 3 0 7 p31 4 shell ;");
  ASSERT_EQ(first.status, 0) << first.out;
  // The arrays are copied out because the replay works in the same global storage. Whole vectors
  // are compared, so a difference in length fails as well as a difference in value.
  std::vector<double> params, lam, angles;
  std::vector<hxint> headers;
  for (hxint k = 1; k <= walen(wa::matparams); ++k) params.push_back(wareal(wa::matparams, k));
  for (hxint k = 1; k <= walen(wa::matheader); ++k) headers.push_back(waint(wa::matheader, k));
  for (hxint k = 1; k <= walen(wa::matlamin); ++k) lam.push_back(wareal(wa::matlamin, k));
  for (hxint k = 1; k <= walen(wa::shmatang); ++k) angles.push_back(wareal(wa::shmatang, k));
  const std::string t1 = line(1), t2 = line(2);
  // Makes sure there is a real title to compare, since two blank lines would agree too.
  EXPECT_EQ(t1, padded("A title line"));

  // The titles are cleared so that those found afterwards can only come from the replay.
  analysis::mattitles = Mattitles{};
  hxtest::Hxrun r;
  r.put("replay.hx", first.journal);
  ASSERT_EQ(r.run({"-nogui", "i=replay.hx"}), 0) << r.out << first.journal;
  std::vector<double> params2, lam2, angles2;
  std::vector<hxint> headers2;
  for (hxint k = 1; k <= walen(wa::matparams); ++k) params2.push_back(wareal(wa::matparams, k));
  for (hxint k = 1; k <= walen(wa::matheader); ++k) headers2.push_back(waint(wa::matheader, k));
  for (hxint k = 1; k <= walen(wa::matlamin); ++k) lam2.push_back(wareal(wa::matlamin, k));
  for (hxint k = 1; k <= walen(wa::shmatang); ++k) angles2.push_back(wareal(wa::shmatang, k));
  EXPECT_EQ(params2, params);
  EXPECT_EQ(headers2, headers);
  EXPECT_EQ(lam2, lam);
  EXPECT_EQ(angles2, angles);
  EXPECT_EQ(line(1), t1);
  EXPECT_EQ(line(2), t2);
}

// At the terminal "head" asks for its line first.
TEST(Lsnike, TitleAtTheTerminal) {
  analysis::mattitles = Mattitles{};
  hxtest::Hxrun r;
  // No command file is named, so the second argument stands for the typed input. The prompt is
  // looked for here because the title is asked for at the terminal.
  ASSERT_EQ(r.run({"-nogui"}, "lsnike3d\nlsnkmats 1 1 head\nTyped title\ne 3 ;\nend\n"), 0) << r.out;
  EXPECT_NE(r.out.find(" type desired heading"), std::string::npos) << r.out;
  EXPECT_EQ(line(1), padded("Typed title"));
  EXPECT_EQ(w(1, 21), 3.0);
}

// The end-of-list checks: brick-only types, the Hughes/Liu shell of type 19
// and the shell of type 23.
TEST(Lsnike, EndOfListChecks) {
  // These types are for bricks only. "shell" first sets header word 3 to 3, and the check at the
  // end of the list puts it back to 0 with two warning lines. Without a kind keyword the material
  // is a brick already, so the second run must not warn.
  for (hxint t : {2, 5, 6, 7, 8, 9, 10, 11}) {
    Result r = session("lsnkmats 1 " + std::to_string(t) + " shell ;");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(h(1, 3), 0) << t;
    const std::string first = " warning - material type " + std::to_string(t) + " can only be used for bricks\n";
    EXPECT_TRUE(has(r, first + " warning   automatically set to brick type\n")) << t << r.out;
    r = session("lsnkmats 1 " + std::to_string(t) + " ;");
    EXPECT_FALSE(has(r, "can only be used")) << t;
  }
  Result r = session("lsnkmats 1 19 shell ;");
  EXPECT_FALSE(has(r, "Hughes")) << r.out;
  // brfor 1 leaves kind 0 and formulation 1. The check has to correct both: the kind becomes 3 and
  // word 120 goes back to 0, because a brick formulation number has no place on a shell.
  r = session("lsnkmats 1 19 brfor 1 ;");
  EXPECT_TRUE(has(r, " warning - material type 19 can only be used for Hughes/Liu Shell\n"
                     " warning   automatically set to Hughes/Liu Shell\n")) << r.out;
  EXPECT_EQ(h(1, 3), 3);
  EXPECT_EQ(w(1, 120), 0.0);
  r = session("lsnkmats 1 23 beam ;");
  EXPECT_TRUE(has(r, " warning - material type 23 can only be used for shells\n")) << r.out;
  EXPECT_EQ(h(1, 3), 3);
  // Type 23 is a shell from the start, so a command without a kind keyword gives no warning and
  // still ends with kind 3.
  r = session("lsnkmats 1 23 ;");
  EXPECT_FALSE(has(r, "can only be used")) << r.out;
  EXPECT_EQ(h(1, 3), 3);
}

// The angle lists of work array 69 walked as a chain: each record's first
// word the position of the next, the chain ending in -1.0.
std::vector<std::vector<double>> anglechain() {
  std::vector<std::vector<double>> recs;
  hxint p = 1;
  const hxint n = walen(wa::shmatang);
  // A record is the position of the next one, the number of angles and the angles themselves.
  // Three angles at word 1 put the next record at 1 + 3 + 2 = 6, an empty record there leads to 8,
  // and one angle at 8 leads to 11, where -1.0 ends the chain. Positions count from 1.
  while (p >= 1 && p <= n && wareal(wa::shmatang, p) != -1.0) {
    const auto next = static_cast<hxint>(wareal(wa::shmatang, p));
    const auto count = static_cast<hxint>(wareal(wa::shmatang, p + 1));
    EXPECT_EQ(next, p + count + 2);
    std::vector<double> v;
    for (hxint k = 0; k < count; ++k) v.push_back(wareal(wa::shmatang, p + 2 + k));
    recs.push_back(v);
    p = next;
  }
  // The end mark must be the last word of the array, so that nothing lies behind the chain and a
  // new record can take the mark's place.
  EXPECT_EQ(p, n);
  EXPECT_EQ(wareal(wa::shmatang, n), -1.0);
  return recs;
}

TEST(Lsnike, CurvesBlocksAndAngles) {
  // Each of the four commands takes a block of 624 words, 13 lists of 48, in the order of the
  // commands and not of the material numbers. Within a block ea starts at word 1, eb at 49, ec at
  // 97 and t, the thirteenth, at 577.
  Result r = session(
      "lsnkmats 1 23 ea 1 2 3 ; t 10 20 30 40 50 ; eb 7 8 ; beta 0 45 -45 ; ;\n"
      "lsnkmats 2 23 beta ; ;\nlsnkmats 3 33 m 8 a 1.1 beta 30 ; ;\nlsnkmats 2 23 ec 9 ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // Word 100 is the offset of the block counted from 0, so the first word of the block is one past
  // it. Material 3 has the third block, at 2 * 624 = 1248.
  EXPECT_EQ(w(1, 100), 0.0);
  EXPECT_EQ(w(3, 100), 1248.0);
  EXPECT_EQ(w(2, 100), 1872.0);  // defined again: a new block
  EXPECT_EQ(walen(wa::matlamin), 4 * 624);
  for (hxint k = 0; k < 3; ++k) EXPECT_EQ(wareal(wa::matlamin, 1 + k), k + 1.0);
  EXPECT_EQ(wareal(wa::matlamin, 49), 7.0);
  EXPECT_EQ(wareal(wa::matlamin, 577), 10.0);
  EXPECT_EQ(wareal(wa::matlamin, 581), 50.0);
  EXPECT_EQ(wareal(wa::matlamin, 1872 + 97), 9.0);
  // The count in word 21 follows the temperatures, of which there are five, and not the three
  // values of ea.
  EXPECT_EQ(w(1, 21), 5.0);
  EXPECT_EQ(w(1, 179), 1.0);
  EXPECT_EQ(h(1, 3), 3);
  EXPECT_EQ(w(3, 26), 8.0);
  EXPECT_EQ(w(3, 28), 1.1);
  EXPECT_EQ(w(3, 27), 0.0);
  EXPECT_EQ(h(3, 3), 0);
  // The redefinition of material 2 gave no angles: no list.
  EXPECT_EQ(w(2, 179), -1.0);
  // The chain still has three records, the empty one from the first definition of material 2 among
  // them: defining a material again does not remove its old list, although its word 179 no longer
  // points there.
  const auto recs = anglechain();
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(recs[0], (std::vector<double>{0, 45, -45}));
  EXPECT_EQ(recs[1], std::vector<double>{});
  EXPECT_EQ(recs[2], std::vector<double>{30});
  EXPECT_EQ(w(3, 179), 8.0);
  EXPECT_EQ(wareal(wa::shmatang, 1), 6.0);
}

TEST(Lsnike, ValueChecksAndLists) {
  Result r = session("lsnkmats 1 3 beta 0 eps 1 2 3 ; ;\nlsnkmats 2 5 vs 0.1 0.2 0.3 ; ps 10 20 30 ; ;\n"
                     "lsnkmats 3 20 rz -0.5 ;\nlsnkmats 4 6 g0 80 ;\nlsnkmats 5 2 ax 1 xp 3 ;\nlsnkmats 6 8 a 1 2 3 ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(w(1, 46), 0.0);
  EXPECT_EQ(w(1, 55), 3.0);
  // The two lists share words 29 to 44 in turn: vs goes to 29, 31 and 37, ps to 30, 32 and 38.
  EXPECT_EQ(w(2, 29), 0.1);
  EXPECT_EQ(w(2, 31), 0.2);
  EXPECT_EQ(w(2, 37), 0.3);
  EXPECT_EQ(w(2, 38), 30.0);
  EXPECT_EQ(w(3, 42), 0.5);
  EXPECT_EQ(w(4, 29), 80.0);
  EXPECT_EQ(w(5, 53), 3.0);
  EXPECT_EQ(w(6, 55), 3.0);
  // The last text has too many digits for a double and reads as exactly 1.0, so it must be refused
  // like "1". The bound applies to the converted value. The 0.5 given before has to survive each
  // refusal.
  for (const char* beta : {"1", "-0.1", "0.99999999999999999"}) {
    r = session(std::string("lsnkmats 1 3 beta 0.5 beta ") + beta + " ;");
    EXPECT_EQ(r.status, 1) << beta;
    EXPECT_TRUE(has(r, " must be between 0 and 1 exclusively")) << r.out;
    EXPECT_EQ(w(1, 46), 0.5) << beta;
  }
  // A ninth temperature is refused (in a command file, the run's end).
  r = session("lsnkmats 1 4 temp 1 2 3 4 5 6 7 8 9 ; e 5 ; ;");
  EXPECT_TRUE(has(r, " error - too many items in the list")) << r.out;
}

// The handler: the material number, the type, the sizes and the words it
// sets before a reader; the decisions on the type and on matcmdword.
TEST(Lsnike, Handler) {
  Result r = session("lsnkmats 2 1 e 7 rho 3 thick 2 ;\nlsnkmats 2 3 sigy 250 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // The second command on material 2 changes the type and the title but does not clear the record,
  // so e and rho from the first are still there.
  EXPECT_EQ(w(2, 21), 7.0);
  EXPECT_EQ(w(2, 4), 3.0);
  EXPECT_EQ(w(2, 37), 250.0);
  // The first command had set these words to 2 through "thick". The handler writes 1.0 again at
  // each command, before the reader runs, so a thickness must be repeated when a material is
  // defined again.
  for (hxint k = 10; k <= 13; ++k) EXPECT_EQ(w(2, k), 1.0);
  EXPECT_EQ(h(2, 7), 3);
  EXPECT_EQ(line(2), padded("material type # 3 (Elastic-Plastic)"));

  for (const char* n : {"0", "-3"}) {
    r = session(std::string("lsnkmats ") + n + " 1 ;");
    EXPECT_TRUE(has(r, " error - material number must be positive")) << r.out;
    // A refused material number must not size the arrays: they stay shorter than one record of 240
    // words.
    EXPECT_LT(walen(wa::matparams), 240);
  }
  r = session("lsnkmats 4 12 ;");
  EXPECT_TRUE(has(r, " error - illegal material type number       12\n")) << r.out;
  // The handler stores the type and the starting words before it looks for a reader, so they
  // remain even when the type is refused.
  EXPECT_EQ(h(4, 7), 12);
  EXPECT_EQ(w(4, 13), 1.0);
  // A type past the integer field is illegal, never another type.
  r = session("lsnkmats 4 1e8 ;");
  EXPECT_TRUE(has(r, " error - illegal material type number")) << r.out;
  EXPECT_EQ(w(4, 21), 0.0);
  for (const char* t : {"-1e8", "1e30"}) {
    r = session(std::string("lsnkmats 4 ") + t + " 1 ;");
    EXPECT_TRUE(has(r, " error - illegal material type number")) << r.out;
    EXPECT_EQ(w(4, 21), 0.0);
  }

  // Type 0 asks for the type again; at the end of input the command ends
  // with header word 7 at 0.
  r = session("lsnkmats 7 0 7 p47 2.5 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // The second number goes to header word 7, while reader and title stay those of type 0. p47
  // lands in word 8 * 4 + 7 - 4 = 35.
  EXPECT_EQ(h(7, 7), 7);
  EXPECT_EQ(w(7, 35), 2.5);
  EXPECT_EQ(line(7), padded("experimental material type"));
  r = session("lsnkmats 7 0", false);
  EXPECT_TRUE(has(r, " material type:\n error - end of input")) << r.out;
  EXPECT_EQ(h(7, 7), 0);

  // The arrays never shrink: a smaller material number keeps the longer
  // length another command left.
  r = session("lsnkmats 9 1 ;\nlsnkmats 3 1 ;");
  // Nine materials need 9 * 11 = 99 header words and 9 * 240 = 2160 record words, and the later
  // command for material 3 leaves both lengths alone.
  EXPECT_EQ(walen(wa::matheader), 99);
  EXPECT_EQ(walen(wa::matparams), 2160);

  // The word that ended an earlier command never ends this one: no reader
  // ran, and matcmdword holds no word of a reader.
  r = session("lsnkmats 5 12 ;", false);
  // The length is given because the word is a field of 8 columns padded with blanks, so the
  // comparison covers the padding too.
  EXPECT_EQ(std::string(matcmdword, 8), "        ");
  r = session("lsnkmats 5 1 e 2 ;\nlsnkmats 6 7 ;", false);
  EXPECT_EQ(std::string(matcmdword, 8), ";       ");
}

// The end-to-end case of every type, read back in its word maps.
using lsdysession::runcase;

TEST(Lsnike, TheCaseOfEveryTypeLeavesItsRecords) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  // The case is expected to finish with status 1, yet the records it left are still read. Its
  // material 18 has type 12, for which there is no reader, and its header word 7 keeps that
  // number.
  ASSERT_EQ(runcase(src, "lsnike-materials"), 1);
  const struct {
    hxint m, k;
    double v;
  } words[] = {{1, 10, 1.0},  {2, 21, 2e5},  {2, 29, 0.3},  {2, 4, 7800}, {3, 53, 3},   {3, 63, 1},
               {4, 37, 250},  {4, 46, 0.5},  {4, 54, 0.1},  {5, 22, 400}, {5, 30, 1.5e5}, {6, 31, 0.1},
               {6, 32, 10},   {7, 29, 2},    {8, 33, 1e-5}, {9, 61, 5},   {10, 24, 0.2},  {11, 69, 0},
               {11, 53, 4},   {12, 37, 2},   {13, 23, 3},   {13, 120, 0}, {14, 39, -1},   {15, 21, 2},
               {15, 100, 0},  {15, 179, 1},  {16, 26, 8},   {16, 179, 3}, {17, 61, 7}};
  for (const auto& x : words) EXPECT_EQ(w(x.m, x.k), x.v) << "material " << x.m << " word " << x.k;
  const struct {
    hxint m, k, v;
  } headers[] = {{1, 3, 3}, {1, 7, 1}, {3, 7, 2}, {6, 3, 0}, {11, 7, 7}, {13, 3, 3}, {15, 3, 3}, {18, 7, 12}};
  for (const auto& x : headers) EXPECT_EQ(h(x.m, x.k), x.v) << "material " << x.m << " header " << x.k;
  EXPECT_EQ(line(2), padded("Structural steel"));
  EXPECT_EQ(wareal(wa::matlamin, 1), 1.0);
  // Two blocks of 624 words. Materials 15 and 16 also have the two angle lists: the second starts
  // at word 3, which is 1 + 0 + 2, so the first holds no angles.
  EXPECT_EQ(walen(wa::matlamin), 1248);
  const auto recs = anglechain();
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[1], (std::vector<double>{0, 90}));
}

}  // namespace lsniketest
