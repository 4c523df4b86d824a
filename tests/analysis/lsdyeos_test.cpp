// The LS-DYNA equations of state and thermal materials: every keyword row
// against its record format from one table per family, the records read
// back after whole runs, the curves of type 11, the list counts and the
// load-curve check, and the shared record words.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/materials/lsdyeos.h"
#include "analysis/materials/lsdymat.h"
#include "analysis/materials/lsdythermal.h"
#include "analysis/materials/mattable.h"
#include "analysis/options/dynaopts.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/analysis/lsdysession.h"

namespace lsdyeostest {
namespace {

using namespace hx;

using lsdysession::h;
using lsdysession::Result;
using lsdysession::session;
using lsdysession::w;

// The test's own reader of the thermal records and the titles.
double tw(hxint t, hxint k) { return wareal(wa::dynthermreal, 55 * (t - 1) + k); }
hxint th(hxint t) { return waint(wa::dynthermint, 2 * (t - 1) + 1); }
std::string eostitle(hxint m) { return std::string(trimmed(eostitles.text[m - 1], 80)); }
std::string mattitle(hxint m) { return std::string(trimmed(mattitles.text[m - 1], 80)); }

// The keyword as the readers hold it: 8 characters, blank-padded.
std::array<char, 8> word8(const char* key) {
  std::array<char, 8> a{};
  putfield(a.data(), 8, key);
  return a;
}

bool has(const Result& r, const std::string& text) { return r.out.find(text) != std::string::npos; }

// The equation-of-state rows as the record format gives them: type,
// keyword, prompt (list label for the lists), first word.
struct Eosrow {
  hxint type;
  const char* key;
  const char* prompt;
  hxint w;
  bool list = false;
};
std::vector<Eosrow> eosformat() {
  std::vector<Eosrow> r;
  for (hxint t : {1, 6}) {
    const char* k[] = {"c0", "c1", "c2", "c3", "c4", "c5", "c6", "e0", "v0"};
    const char* p[] = {" Pressure Constant:", " Linear Compression Coefficient:",
                       " Quadratic Compression Coefficient:", " Cubic Compression Coefficient:",
                       " First Energy Coefficient:", " Second Energy Coefficient:", " Third Energy Coefficient:",
                       " Initial Internal Energy:", " Initial Relative Volume:"};
    for (int i = 0; i < 9; ++i) r.push_back({t, k[i], p[i], 71 + i});
  }
  r.push_back({6, "lc", " Energy Deposition Load Curve:", 80});
  for (auto [k, p, n] : std::vector<std::tuple<const char*, const char*, hxint>>{
           {"a", " A:", 71}, {"b", " B:", 72}, {"r1", " R1:", 73}, {"r2", " R2:", 74}, {"omeg", " Omega:", 75},
           {"omega", " Omega:", 75}, {"e0", " Initial Internal Energy:", 76}, {"v0", " Initial Relative Volume:", 77}})
    r.push_back({2, k, p, n});
  for (auto [k, p, n] : std::vector<std::tuple<const char*, const char*, hxint>>{
           {"a1", " A1:", 71}, {"a2", " A2:", 72}, {"a3", " A3:", 73}, {"b1", " B1:", 74}, {"b2", " B2:", 75},
           {"e0", " Initial Internal Energy:", 76}, {"v0", " Initial Relative Volume:", 77}})
    r.push_back({3, k, p, n});
  for (auto [k, p, n] : std::vector<std::tuple<const char*, const char*, hxint>>{
           {"vci", " Velocity Curve Intercept:", 71}, {"s1", " First Slope Coefficient:", 72},
           {"s2", " Second Slope Coefficient:", 73}, {"s3", " Third Slope Coefficient:", 74},
           {"gamm", " Gamma:", 75}, {"gamma", " Gamma:", 75},
           {"sa", " First Order Volume Correction Coefficient:", 76}, {"e0", " Initial Internal Energy:", 77},
           {"v0", " Initial Relative Volume:", 78}})
    r.push_back({4, k, p, n});
  static std::vector<std::string> keep;
  keep.reserve(200);
  for (int i = 1; i <= 7; ++i)
    for (int j = 0; j <= 3; ++j) {
      keep.push_back("a" + std::to_string(i) + std::to_string(j));
      const char* key = keep.back().c_str();
      keep.push_back(" A" + std::to_string(i) + std::to_string(j) + ":");
      r.push_back({5, key, keep.back().c_str(), 71 + 4 * (i - 1) + j});
    }
  for (auto [k, p, n] : std::vector<std::tuple<const char*, const char*, hxint>>{
           {"alph", " Alpha:", 99}, {"alpha", " Alpha:", 99}, {"beta", " Beta:", 100}, {"a14", " A14:", 101},
           {"a24", " A24:", 102}, {"e0", " Initial Internal Energy:", 103}, {"v0", " Initial Relative Volume:", 104}})
    r.push_back({5, k, p, n});
  for (auto [k, p, n] : std::vector<std::tuple<const char*, const char*, hxint>>{
           {"ap", " Ap:", 71}, {"bp", " Bp:", 72}, {"r1p", " R1p:", 73}, {"r2p", " R2p:", 74},
           {"g", " Second  Ignition Coeffient, G:", 75}, {"wpcp", " WpCp:", 79}, {"ae", " Ae:", 80},
           {"be", " Be:", 81}, {"wece", " WeCe:", 82}, {"r1e", " R1e:", 83}, {"r2e", " R2e:", 87},
           {"fcri", " Critical Friction Reacted:", 88}, {"fcrit", " Critical Friction Reacted:", 88},
           {"i", " First Ignition Coefficient, I:", 89}, {"h", " Growth Coefficient, H:", 90},
           {"z", " Pressure Exponent, z:", 91}, {"x", " x:", 95}, {"y", " Reacted Fraction Exponent, y:", 96},
           {"cp", " Heat Capacity Of Reaction Products:", 97}, {"ce", " Heat Capacity Of Unreacted HE:", 98},
           {"m", " Product Compression Exponent, m:", 103}, {"e0", " Initial Energy Of HE Per Unit Volume:", 104},
           {"eo", " Initial Energy Of HE Per Unit Volume:", 104}, {"t0", " Initial Temperature (Kelvin):", 105},
           {"to", " Initial Temperature (Kelvin):", 105}})
    r.push_back({7, k, p, n});
  r.push_back({8, "eps", "Volumetric Strain", 71, true});
  r.push_back({8, "pc", "C", 81, true});
  r.push_back({8, "t", "Temperature", 91, true});
  r.push_back({8, "ku", "Unloading Bulk Modulus", 101, true});
  r.push_back({8, "gamm", " Gamma:", 111});
  r.push_back({8, "gamma", " Gamma:", 111});
  r.push_back({8, "e0", " Initial Internal Energy:", 112});
  r.push_back({8, "v0", " Initial Relative Volume:", 113});
  r.push_back({9, "eps", "Volumetric Strain", 71, true});
  r.push_back({9, "pc", "C", 81, true});
  r.push_back({9, "t", "Temperature", 91, true});
  r.push_back({9, "gamm", " Gamma:", 101});
  r.push_back({9, "gamma", " Gamma:", 101});
  r.push_back({9, "e0", " Initial Internal Energy:", 102});
  r.push_back({9, "v0", " Initial Relative Volume:", 103});
  for (hxint t : {10, 12})
    for (auto [k, n] : std::vector<std::pair<const char*, hxint>>{
             {"a", 71},      {"b", 72},     {"xp1", 73},   {"xp2", 74},  {"frer", 75},   {"g", 79},
             {"r1", 80},     {"r2", 81},    {"r3", 82},    {"r5", 83},   {"r6", 87},     {"fmxig", 88},
             {"freq", 89},   {"grow1", 90}, {"em", 91},    {"ar1", 95},  {"es1", 96},    {"cvp", 97},
             {"cvr", 98},    {"eetal", 99}, {"ccrit", 103}, {"enq", 104}, {"tmp0", 105}, {"grow2", 111},
             {"ar2", 112},   {"es2", 113},  {"en", 114},   {"fmxgr", 115}, {"fmngr", 116}}) {
      keep.push_back(std::string(" ") + k + ":");
      r.push_back({t, k, keep.back().c_str(), n});
    }
  r.push_back({11, "mu1", " Excess Compression Before Collapse:", 73});
  r.push_back({11, "mu2", " Virgin And Crushed Curve Intersection:", 74});
  r.push_back({11, "e0", " Initial Internal Energy:", 75});
  r.push_back({11, "mu0", " Initial Excess Compression:", 76});
  const char* jw[] = {"a", "r", "al", "bl", "rl"};
  const hxint first[] = {71, 79, 87, 95, 111};
  for (int g = 0; g < 5; ++g)
    for (int i = 1; i <= 5; ++i) {
      keep.push_back(jw[g] + std::to_string(i));
      const char* key = keep.back().c_str();
      keep.push_back(" " + std::string(jw[g]) + std::to_string(i) + ":");
      r.push_back({13, key, keep.back().c_str(), first[g] + i - 1});
    }
  r.push_back({13, "c0", " c0:", 116});
  r.push_back({13, "omega", " omega:", 117});
  r.push_back({13, "e0", " e0:", 106});
  r.push_back({13, "v0", " v0:", 107});
  return r;
}

// Every row: the descriptor's row that the keyword finds has the format's
// prompt and word; a whole run gives each keyword of a type its own value
// and reads the record back.
TEST(Lsdyeos, EveryKeywordRow) {
  const std::vector<Eosrow> rows = eosformat();
  for (const Eosrow& e : rows) {
    const Lsdyopt* o = lsdyfind(lsdyeosmodel(e.type).opts, word8(e.key).data());
    ASSERT_NE(o, nullptr) << e.type << " " << e.key;
    EXPECT_STREQ(o->prompt, e.prompt) << e.type << " " << e.key;
    EXPECT_EQ(o->w, e.w) << e.type << " " << e.key;
    EXPECT_EQ(o->kind == Lsdykind::list, e.list) << e.type << " " << e.key;
  }
  for (hxint t = 1; t <= 13; ++t) {
    std::string cmd = "lsdyeos 3 " + std::to_string(t);
    std::vector<std::pair<hxint, double>> want;
    double v = 1.0;
    for (const Eosrow& e : rows) {
      if (e.type != t) continue;
      v += 1.0;
      cmd += std::string("\n") + e.key + " " + std::to_string(v) + (e.list ? " " + std::to_string(v + 0.5) + " ;" : "");
      // A synonym given later wins its word.
      std::erase_if(want, [&](const auto& p) { return p.first == e.w; });
      want.push_back({e.w, v});
      if (e.list) want.push_back({e.w + 1, v + 0.5});
    }
    const Result r = session(cmd + " ;");
    ASSERT_EQ(r.status, 0) << cmd << "\n" << r.out;
    EXPECT_EQ(h(3, 8), t);
    for (auto [k, val] : want) EXPECT_EQ(w(3, k), val) << cmd << ": word " << k;
  }
}

// The titles: the equation-of-state table only, none above 300; "head"
// writes the equation-of-state title; type 12 is named form 7 and reads
// type 10's keywords, type 13 form 14, other numbers run type 1.
TEST(Lsdyeos, TitlesAndTypes) {
  Result r = session("lsdymats 1 1 struct e 1 ;\nlsdyeos 1 12 r6 4 ;\nlsdyeos 2 13 ;\nlsdyeos 4 0 c6 2 ;\n"
                     "lsdyeos 5 14 ;\nlsdyeos 6 -3 ;\nlsdyeos 7 2 head Detonation products\n;\n"
                     "lsdyeos 300 2 ;\nlsdyeos 301 2 a 5 head lost\n;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(eostitle(1), "equation of state form 7 (Ignition And Growth Of Reaction In High Explosive)");
  EXPECT_EQ(mattitle(1), "material type # 1  (Elastic)");
  EXPECT_EQ(w(1, 87), 4.0);
  EXPECT_EQ(eostitle(2), "equation of state form 14 (JWLB)");
  EXPECT_EQ(eostitle(4), "equation of state form 1  (Linear Polynomial)");
  EXPECT_EQ(h(4, 8), 0);
  EXPECT_EQ(w(4, 77), 2.0);
  EXPECT_EQ(h(5, 8), 14);
  EXPECT_EQ(h(6, 8), -3);
  EXPECT_EQ(eostitle(7), "Detonation products");
  EXPECT_EQ(mattitle(7), "");
  EXPECT_EQ(eostitle(300), "equation of state form 2 (JWL High Explosive)");
  EXPECT_EQ(w(301, 71), 5.0);
  EXPECT_TRUE(has(r, " warning - ignored material header past      300")) << r.out;
}

// Types 8 and 9: the warning pairs and the point count in word 171.
TEST(Lsdyeos, TabulatedCounts) {
  Result r = session("lsdyeos 1 8 eps 1 2 3 4 5 ; pc 1 2 3 ; t 7 ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(w(1, 171), 5.0);
  const std::string b = " warning - curves are of different lengths\n warning   in LS-DYNA material number        1";
  const std::string a = " warning - curve requires at least 2 points\n warning   in LS-DYNA material number        1";
  // Pair B after "pc"; pairs A and B after "t"; so B twice and A once.
  EXPECT_TRUE(has(r, b + "\n" + a + "\n" + b)) << r.out;
  EXPECT_EQ(r.out.find(a), r.out.rfind(a)) << r.out;
  EXPECT_EQ(w(1, 81), 1.0);
  EXPECT_EQ(w(1, 91), 7.0);
  // A new definition counts again from 0.
  r = session("lsdyeos 1 9 eps 1 2 3 4 5 ; ;\nlsdyeos 1 9 pc 1 2 ; gamma 3 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(w(1, 171), 2.0);
  EXPECT_EQ(w(1, 101), 3.0);
  EXPECT_FALSE(has(r, "different lengths")) << r.out;
}

// Type 11: the curves appended to work array eosdata whole, the count and
// where they start in the record; "lcvir" negated; the refusals.
TEST(Lsdyeos, PoreCollapseCurves) {
  Result r = session("lsdyeos 1 11 virgin 0.1 100 0.2 300 ; crushed ; mu1 0.5 ;\n"
                     "lsdyeos 2 11 virgin 0.05 50 0.1 150 ; lccru 7 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  const hxint a = static_cast<hxint>(w(1, 77));
  EXPECT_EQ(w(1, 71), 2.0);
  EXPECT_EQ(wareal(wa::eosdata, a + 1), 0.1);
  EXPECT_EQ(wareal(wa::eosdata, a + 2), 100.0);
  EXPECT_EQ(wareal(wa::eosdata, a + 3), 0.2);
  EXPECT_EQ(wareal(wa::eosdata, a + 4), 300.0);
  EXPECT_EQ(w(1, 72), 0.0);
  EXPECT_EQ(w(1, 78), static_cast<double>(a + 4));
  EXPECT_EQ(w(1, 73), 0.5);
  EXPECT_EQ(w(2, 71), 2.0);
  EXPECT_EQ(w(2, 77), static_cast<double>(a + 4));
  EXPECT_EQ(wareal(wa::eosdata, a + 8), 150.0);
  EXPECT_EQ(walen(wa::eosdata), a + 8);
  EXPECT_EQ(w(2, 72), -7.0);

  r = session("lsdyeos 1 11 lcvir 0 mu1 3 ;", false);
  EXPECT_TRUE(has(r, " error - load curve number out of range")) << r.out;
  EXPECT_EQ(w(1, 73), 0.0);
  r = session("lsdyeos 1 11 mu1 3 ;");
  const hxint before = walen(wa::eosdata);
  r = session("lsdyeos 1 11 virgin 0.1 100 : mu1 3 ;", false);
  EXPECT_TRUE(has(r, " error - :        illegal list terminator")) << r.out;
  EXPECT_EQ(w(1, 71), 0.0);
  EXPECT_EQ(walen(wa::eosdata), before);
}

// A reader that ends on an error leaves no word to go on with: an error in
// one equation of state does not start another from the next item.
TEST(Lsdyeos, ContinuationOnlyOnReadersWord) {
  Result r = session("lsdymats 1 1 struct e 2 ; lsdyeos 1 2 a 3 ; lsdythmt 1 1 tro 5 ; lsdyeos 2 4 vci 9 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(h(1, 8), 2);
  EXPECT_EQ(w(1, 71), 3.0);
  EXPECT_EQ(tw(1, 1), 5.0);
  EXPECT_EQ(w(2, 71), 9.0);
  r = session("lsdyeos 1 11 lcvir 0 lsdyeos 5 2 ;", false);
  EXPECT_TRUE(has(r, " error - load curve number out of range")) << r.out;
  // Material 5 was never asked for: the records stop before it.
  EXPECT_LT(walen(wa::matheader), 11 * 5);
}

// The JWLB form's "e0" and "v0" have words of their own, so the common
// "excl" (word 118) never overwrites them; the point count of types 8 and 9
// keeps its word shared with "cabrz", and a material given both is warned
// of once.
TEST(Lsdyeos, SharedWordsWarned) {
  Result r = session("lsdymats 1 1 struct e 2 excl 4 ;\nlsdyeos 1 13 e0 6 v0 0.9 ;\nlsdyeos 1 13 e0 7 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(w(1, 118), 4.0);
  EXPECT_EQ(w(1, 106), 7.0);
  EXPECT_EQ(w(1, 107), 0.9);
  EXPECT_FALSE(has(r, "share record word")) << r.out;
  r = session("lsdyeos 3 9 eps 1 2 ; ;\nlsdymats 3 1 struct e 2 cabrz ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r, "\"cabrz\" and the equation of state's point count share record word 171\n"
                     " warning   in LS-DYNA material number        3"))
      << r.out;
}

// The thermal rows as the record format gives them: type, keyword, prompt
// (list label), word.
struct Thermrow {
  hxint type;
  const char* key;
  const char* prompt;
  hxint w;
  Thermkind kind = Thermkind::real;
};
std::vector<Thermrow> thermformat() {
  using K = Thermkind;
  std::vector<Thermrow> r;
  for (hxint t = 1; t <= 6; ++t) {
    r.push_back({t, "tro", " density:", 1});
    r.push_back({t, "tgrlc", " thermal generation curve:", 2, K::curve});
    r.push_back({t, "tgmult", " thermal generation multiplier:", 3});
  }
  r.push_back({1, "hc", " capacity:", 4});
  r.push_back({1, "tc", " thermal conductivity:", 5});
  r.push_back({2, "hc", " capacity:", 4});
  r.push_back({2, "k1", " thermal conductivity in direction 1:", 5});
  r.push_back({2, "k2", " thermal conductivity in direction 2:", 6});
  r.push_back({2, "k3", " thermal conductivity in direction 3:", 7});
  for (hxint t : {2, 4}) {
    r.push_back({t, "aopt", " material axis option:", 44});
    r.push_back({t, "xp", " xp:", 45});
    r.push_back({t, "a1", " a1:", 45});
    r.push_back({t, "yp", " yp:", 46});
    r.push_back({t, "a2", " a2:", 46});
    r.push_back({t, "zp", " zp:", 47});
    r.push_back({t, "a3", " a3:", 47});
    r.push_back({t, "d1", " d1:", 48});
    r.push_back({t, "d2", " d2:", 49});
    r.push_back({t, "d3", " d3:", 50});
  }
  for (hxint t : {3, 5}) {
    r.push_back({t, "temp", "temperature", 5, K::list});
    r.push_back({t, "hc", "capacity", 13, K::list});
    r.push_back({t, "k", "thermal conductivity", 21, K::list});
  }
  r.push_back({5, "solt", " Solidus Temperature:", 52});
  r.push_back({5, "liqt", " Liquidus Temerature:", 53});
  r.push_back({5, "lh", " Latent Heat:", 54});
  r.push_back({4, "temp", "temperature", 4, K::list});
  r.push_back({4, "hc", "capacity", 12, K::list});
  r.push_back({4, "k1", "thermal conductivity in direction 1", 20, K::list});
  r.push_back({4, "k2", "thermal conductivity in direction 2", 28, K::list});
  r.push_back({4, "k3", "thermal conductivity in direction 3", 36, K::list});
  r.push_back({6, "hclc", " load curve:", 4, K::curve});
  r.push_back({6, "tclc", " load curve:", 5, K::curve});
  return r;
}

TEST(Lsdythermal, EveryKeywordRow) {
  const std::vector<Thermrow> rows = thermformat();
  std::size_t perType[7] = {};
  for (const Thermrow& e : rows) {
    const Thermopt* o = nullptr;
    for (auto set : {thermcommonrows(), thermrows(e.type)})
      for (const Thermopt& x : set)
        if (o == nullptr && lsdykeyis(word8(e.key).data(), x.key)) o = &x;
    ASSERT_NE(o, nullptr) << e.type << " " << e.key;
    EXPECT_STREQ(o->prompt, e.prompt) << e.type << " " << e.key;
    EXPECT_EQ(o->w, e.w) << e.type << " " << e.key;
    EXPECT_EQ(o->kind, e.kind) << e.type << " " << e.key;
    ++perType[e.type];
  }
  // No row of the readers that the format does not name.
  for (hxint t = 1; t <= 6; ++t) EXPECT_EQ(thermrows(t).size() + 3, perType[t]) << t;
  for (hxint t = 1; t <= 6; ++t) {
    std::string cmd = "lcd 1 0 0 1 1 ;\nlsdythmt 2 " + std::to_string(t);
    std::vector<std::pair<hxint, double>> want;
    double v = 1.0;
    for (const Thermrow& e : rows) {
      if (e.type != t) continue;
      v += 1.0;
      const double val = e.kind == Thermkind::curve ? 1.0 : v;
      cmd += std::string("\n") + e.key + " " + std::to_string(val) +
             (e.kind == Thermkind::list ? " " + std::to_string(v + 0.5) + " ;" : "");
      std::erase_if(want, [&](const auto& p) { return p.first == e.w; });
      want.push_back({e.w, val});
      if (e.kind == Thermkind::list) want.push_back({e.w + 1, v + 0.5});
    }
    const Result r = session(cmd + " ;");
    ASSERT_EQ(r.status, 0) << cmd << "\n" << r.out;
    EXPECT_FALSE(has(r, "not defined")) << r.out;
    EXPECT_EQ(th(2), t);
    for (auto [k, val] : want) EXPECT_EQ(tw(2, k), val) << cmd << ": word " << k;
  }
}

// The type in the header; counts of the list read last; the load-curve
// check, the number stored in every case, 0 or less never looked up;
// the terminators and the refusals.
TEST(Lsdythermal, ReadersAndChecks) {
  Result r = session("lcd 1 0 0 1 1 ;\nlsdythmt 1 9 tro 7800 ;\nlsdythmt 2 3 temp 1 2 3 4 ; k 5 6 7 ; ;\n"
                     "lsdythmt 3 1 tgrlc 2 ;\nlsdythmt 4 1 tgrlc -2 ;\nlsdythmt 5 2 tgrlc -2 ;\n"
                     "lsdythmt 6 6 hclc 0 tclc -1 endmat");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(th(1), 1);
  EXPECT_EQ(tw(1, 1), 7800.0);
  EXPECT_EQ(th(2), 3);
  EXPECT_EQ(tw(2, 51), 3.0);
  EXPECT_EQ(tw(2, 8), 4.0);
  EXPECT_EQ(tw(2, 21), 5.0);
  EXPECT_EQ(tw(3, 2), 2.0);
  EXPECT_EQ(tw(4, 2), -2.0);
  EXPECT_EQ(tw(5, 2), -2.0);
  EXPECT_EQ(tw(6, 4), 0.0);
  EXPECT_EQ(tw(6, 5), -1.0);
  EXPECT_TRUE(has(r, " warning - load curve        2 not defined")) << r.out;
  EXPECT_TRUE(has(r, " warning - load curve       -2 not defined")) << r.out;
  // Type 1 weighs the magnitude, type 2 the number itself: one warning for -2.
  EXPECT_EQ(r.out.find("      -2 not defined"), r.out.rfind("      -2 not defined")) << r.out;
  EXPECT_FALSE(has(r, "       0 not defined")) << r.out;
  EXPECT_FALSE(has(r, "      -1 not defined")) << r.out;

  r = session("lsdythmt 1 1 rho 2 ;", false);
  EXPECT_TRUE(has(r, " error - illegal LS-DYNA thermal material option")) << r.out;
  r = session("lsdythmt 1 5 rho 2 ;", false);
  EXPECT_TRUE(has(r, " error - illegal material option")) << r.out;
  EXPECT_EQ(th(1), 5);
}

}  // namespace
}  // namespace lsdyeostest
