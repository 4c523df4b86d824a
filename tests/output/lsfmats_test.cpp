// The material section of the fixed-format LS-DYNA deck: the codes of the
// control card derived from the material records, and whole runs whose
// deck the tests' own column reader reads back against the keyword deck of
// the same model (the materials, their densities and moduli, their element
// codes and formulations; the discrete groups, the temperatures, the
// integration rules, the gravity initialization, the thermal groups, the
// time-history blocks and the small groups); the block runs and the
// shell-solid tie groups on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <cmath>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/mergedmesh.h"
#include "output/dyna/lsfgroups.h"
#include "output/dyna/lsfmats.h"
#include "output/dyna/lsfthblocks.h"
#include "tests/support/capture.h"
#include "tests/support/deckreader.h"
#include "tests/support/fixdeckreader.h"
#include "tests/support/session.h"

namespace lsfmatstest {

using hx::hxint;

// One material's records: its header words and parameter words by number.
struct Matrec {
  std::vector<hxint> headers = std::vector<hxint>(hx::matheaderwords, 0);
  std::vector<std::int64_t> params = std::vector<std::int64_t>(hx::matparamwords, 0);
  void header(hx::Matint w, hxint v) { headers[static_cast<std::size_t>(w) - 1] = v; }
  void param(hxint k, double v) { params[static_cast<std::size_t>(k - 1)] = std::bit_cast<std::int64_t>(v); }
  hx::Lsfmatcodes codes() const {
    hx::Mergedmats mats;
    mats.count = 1;
    mats.headers = headers;
    mats.params = params;
    return hx::lsfmatcodes(mats, 1);
  }
};

TEST(Lsfmats, ControlCodesFromTheRecords) {
  struct Case {
    hxint model, cls;
    double formulation, ambient;
    hxint type, element, form, amb;
  };
  const Case cases[] = {
      {1, hx::matclass::brick, 0.0, 0.0, 1, 0, 1, 0},     // a solid's formulation 0 becomes 1
      {1001, hx::matclass::brick, 0.0, 0.0, 1, 0, 1, 0},  // the elastic fluid as type 1
      {3, hx::matclass::shell, 0.0, 3.0, 3, 2, 2, 3},     // a shell's formulation 0 becomes 2
      {3, hx::matclass::shell, 150.0, 12.0, 3, 2, 2, 0},  // out of range: 0, then the shell's 2
      {1, hx::matclass::beam, 3.0, 0.0, 1, 1, 3, 0},
      {1, hx::matclass::tshell, 0.0, 0.0, 1, 3, 1, 0},
      {1, 7, 6.4, 10.0, 1, 0, 6, 10},                     // an unknown class is a solid
  };
  for (const Case& c : cases) {
    Matrec r;
    r.header(hx::Matint::model, c.model);
    r.header(hx::Matint::elclass, c.cls);
    r.param(120, c.formulation);
    r.param(20, c.ambient);
    const hx::Lsfmatcodes got = r.codes();
    EXPECT_EQ(got.type, c.type) << c.model;
    EXPECT_EQ(got.element, c.element) << c.model << " class " << c.cls;
    EXPECT_EQ(got.formulation, c.form) << c.formulation;
    EXPECT_EQ(got.ambient, c.amb) << c.ambient;
  }
}

// The fixed-format deck and the keyword deck of one model.
struct Decks {
  fixdeck::Deck fixed;
  hxtest::Deck kw;
  std::string out, text, kwtext;
};
Decks writeboth(const std::string& model) {
  Decks d;
  for (const bool fixed : {true, false}) {
    hxtest::Hxrun r;
    r.put("case.hx", std::string(fixed ? "lsdyna fixed\nmof m.dyn\n" : "lsdyna keyword\nmof m.k\n") + model +
                         "write\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 0) << r.out;
    if (fixed) {
      d.out = r.out;
      d.text = r.file("m.dyn");
      d.fixed = fixdeck::read(d.text, '$');
    } else {
      d.kwtext = r.file("m.k");
      d.kw = hxtest::readdeck(d.kwtext);
    }
  }
  for (const std::string& e : d.fixed.errors) ADD_FAILURE() << "fixed deck: " << e;
  for (const std::string& e : d.kw.errors) ADD_FAILURE() << "keyword deck: " << e;
  return d;
}

// One steel block of a brick with the commands before the block and at
// the merge prompt.
Decks steelblock(const std::string& before, const std::string& merged) {
  return writeboth("lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n" + before +
                   "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\nendpart\nmerge\n" + merged);
}

TEST(Lsfmats, MaterialsAgainstTheKeywordDeck) {
  const Decks d = writeboth(
      "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
      "lsdymats 2 1 struct shell e 7e10 pr 0.33 rho 2700 ;\n"
      "lsdymats 3 1 struct beam elfom truss carea 0.02 e 2e11 pr 0.29 rho 7850 ;\n"
      "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\nendpart\nmerge\n");
  EXPECT_EQ(d.out.find("not built yet"), std::string::npos) << d.out;
  // Control card #1 announces the materials the section holds.
  ASSERT_EQ(d.fixed.control.at(1)[0], "3");
  ASSERT_EQ(d.fixed.mats.size(), 3u);
  ASSERT_EQ(d.kw.mats.size(), 3u);
  for (long m = 1; m <= 3; ++m) {
    const fixdeck::Material& f = d.fixed.mats.at(m);
    const std::vector<std::string>& k = d.kw.matblocks.at(m).cards.at(0);
    EXPECT_EQ(f.model, 1) << m;
    EXPECT_EQ(d.kw.matblocks.at(m).key, "ELASTIC") << m;
    EXPECT_DOUBLE_EQ(f.density, std::stod(k.at(1))) << m;
    ASSERT_GE(f.props.size(), 2u);
    EXPECT_DOUBLE_EQ(f.props[0][0], std::stod(k.at(2))) << m;  // Young's modulus
    EXPECT_DOUBLE_EQ(f.props[1][0], std::stod(k.at(3))) << m;  // Poisson's ratio
    EXPECT_NE(f.title.find("Elastic"), std::string::npos) << f.title;
  }
  EXPECT_EQ(d.fixed.mats.at(1).cls, 0);
  EXPECT_EQ(d.fixed.mats.at(1).formulation, 1);
  EXPECT_EQ(d.fixed.mats.at(2).cls, 2);
  EXPECT_EQ(d.fixed.mats.at(2).formulation, 2);
  EXPECT_EQ(d.fixed.mats.at(3).cls, 1);
  EXPECT_EQ(d.fixed.mats.at(3).formulation, 3);
  EXPECT_EQ(d.fixed.solids.size(), 1u);
  EXPECT_EQ(d.fixed.solids.at(1).mat, 1);
}

TEST(Lsfmats, MissingLoadCurveOfAMaterialIsWarnedOf) {
  // Model 24's yield curve names curve 7, which is not defined.
  const Decks d = writeboth(
      "lsdymats 1 24 e 2e5 pr 0.3 sigy 250 et 10 rho 7.8e-9 lcss 7 ;\n"
      "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\nendpart\nmerge\n");
  EXPECT_NE(d.out.find(" warning - load curve        7 does not exist"), std::string::npos) << d.out;
  ASSERT_EQ(d.fixed.mats.size(), 1u);
  EXPECT_EQ(d.fixed.mats.at(1).model, 24);
}

}  // namespace lsfmatstest

namespace lsfdiscretetest {

constexpr const char* springmodel =
    "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
    "spd 1 le 250\nspd 2 dhpt 100 5\nspd 3 iep 10 20 30\n"
    "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\n"
    "spdp 1 1 1 1 1 1 1 m 1 dx dy dz ;\nspdp 2 2 1 2 2 1 1 s dx dy dz ;\n"
    "spdp 2 1 1 2 1 1 2 m 1 dx ;\nspdp 2 1 2 2 1 2 2 s dx ;\n"
    "spdp 1 2 1 1 2 1 3 m 1 ;\nspdp 1 2 2 1 2 2 3 s ;\n"
    "endpart\nmerge\n"
    "npm 1 2 0 0 5.0 ;\npm 2 2.5 ;\npm 3 2.5 ;\npm 4 3.5 ;\n"
    "spring 1 n1 1 n2 8 dx1 dx2 dy1 dy2 dz1 dz2 sddn 1 ;\n"
    "spring 2 n1 2 pm2 1 sddn 2 ;\n"
    "spring 3 n1 3 n2 6 orop 1 xco 1 prflg 1 sddn 3 ;\n";

// The spring and damper definitions, the springs of both phases and the
// point masses: control card #6 announces what the groups hold, the
// elements join the nodes the keyword deck's do, a spring and damper
// definition gives two materials and two elements of each spring.
TEST(Lsfdiscrete, SpringsAndMassesAgainstTheKeywordDeck) {
  const lsfmatstest::Decks d = lsfmatstest::writeboth(springmodel);
  EXPECT_EQ(d.out.find("discrete spring, damper and mass cards are not built yet"), std::string::npos) << d.out;
  const fixdeck::Deck& f = d.fixed;
  // Definitions 1 (linear), 2 (spring and damper: two) and 3 (elastoplastic).
  ASSERT_EQ(f.discretemats.size(), 4u);
  EXPECT_EQ(f.discretemats.at(1), 1);
  EXPECT_EQ(f.discretemats.at(2), 1);
  EXPECT_EQ(f.discretemats.at(3), 2);
  EXPECT_EQ(f.discretemats.at(4), 3);
  EXPECT_EQ(f.sdvectors.size(), 1u);
  ASSERT_EQ(f.discretes.size(), d.kw.discretes.size());
  std::multiset<std::pair<long, long>> fixedends, kwends;
  for (const auto& [id, e] : f.discretes) fixedends.insert({e.n1, e.n2});
  for (const auto& [id, e] : d.kw.discretes) kwends.insert({e[2], e[3]});
  EXPECT_EQ(fixedends, kwends);
  // The second spring stands on a mass point: its damper, then its spring.
  EXPECT_EQ(f.discretes.at(6).mat, 3);
  EXPECT_EQ(f.discretes.at(7).mat, 2);
  EXPECT_EQ(f.discretes.at(8).vector, 1);
  ASSERT_EQ(f.lumped.size(), 4u);
  EXPECT_DOUBLE_EQ(f.lumped[3].mass, 5.0);
  EXPECT_EQ(f.lumped[3].node, f.discretes.at(6).n2);
}

}  // namespace lsfdiscretetest

namespace lsftempstest {

// Nodal temperatures ("te", the last on a node kept): option -2 on control
// card #13 and a card of every node, the temperatures those of the keyword
// deck's *LOAD_THERMAL_CONSTANT_NODE cards and 0 elsewhere.
TEST(Lsftemps, NodalTemperaturesAgainstTheKeywordDeck) {
  const lsfmatstest::Decks d = lsfmatstest::steelblock("", "te n 8 300\nte n 1 250\nte n 1 275\n");
  EXPECT_EQ(d.out.find("not built yet"), std::string::npos) << d.out;
  EXPECT_EQ(d.fixed.control.at(13).at(7), "-2");
  std::map<long, double> kw;
  const std::string key = "*LOAD_THERMAL_CONSTANT_NODE\n";
  for (std::size_t at = d.kwtext.find(key); at != std::string::npos; at = d.kwtext.find(key, at + 1)) {
    const std::size_t line = at + key.size();
    const std::string card = d.kwtext.substr(line, d.kwtext.find('\n', line) - line);
    kw[std::stol(card.substr(0, card.find(',')))] = std::stod(card.substr(card.find(',') + 1));
  }
  ASSERT_EQ(kw.size(), 2u);
  ASSERT_EQ(d.fixed.lstemperatures.size(), d.fixed.nodes.size());
  for (const auto& [node, t] : d.fixed.lstemperatures) EXPECT_DOUBLE_EQ(t, kw.count(node) ? kw.at(node) : 0.0) << node;
  EXPECT_DOUBLE_EQ(d.fixed.lstemperatures.at(1), 275.0);
}

}  // namespace lsftempstest

namespace lsfrulestest {

// The user integration rules after the materials: beam rule 2 of two
// points (rule 1 not given: the default card), shell rules 3 (equal
// spacing) and 4 (two points) after the defaults of 1 and 2; card #12
// announces their counts and the most points of each kind.
TEST(Lsfrules, RulesAnnouncedOnControlCard12) {
  const lsfmatstest::Decks d =
      lsfmatstest::steelblock("bind 2 0.5 0 0 1 0.5 0.5 1 ;\nsind 3 y 5\nsind 4 n 0 0 1 0 0.5 1 ;\n", "");
  EXPECT_EQ(d.out.find("not built yet"), std::string::npos) << d.out;
  const std::vector<std::string>& c12 = d.fixed.control.at(12);
  EXPECT_EQ(c12.at(6), "2");
  EXPECT_EQ(c12.at(7), "2");
  EXPECT_EQ(c12.at(8), "4");
  EXPECT_EQ(c12.at(9), "5");
  EXPECT_EQ(d.fixed.lsbeamrules, (std::vector<long>{0, 2}));
  EXPECT_EQ(d.fixed.lsshellrules, (std::vector<long>{-1, -1, 5, 2}));
  EXPECT_EQ(d.fixed.nodes.size(), 8u);
}

}  // namespace lsfrulestest

namespace lsfgravitytest {

// The gravity stress initialization of two materials and two density-depth
// pairs, announced on card #3; of thirteen materials the card keeps twelve
// and the thirteenth is warned of.
TEST(Lsfgravity, DensityDepthPairsAndTheMaterialsTheCardHolds) {
  const lsfmatstest::Decks d = lsfmatstest::steelblock("gvst 9.81 z 1 2 ; 1000 0 1000 10 ;\n", "");
  EXPECT_EQ(d.out.find("not built yet"), std::string::npos) << d.out;
  EXPECT_EQ(d.fixed.control.at(3).at(7), "2");
  EXPECT_EQ(d.fixed.lsgravity, (std::vector<double>{9.81, 3, 2, 1, 2}));
  ASSERT_EQ(d.fixed.densitydepth.size(), 2u);
  EXPECT_DOUBLE_EQ(d.fixed.densitydepth[1][1], 10.0);
  const lsfmatstest::Decks many =
      lsfmatstest::steelblock("gvst 9.81 z 1 2 3 4 5 6 7 8 9 10 11 12 13 ; 1000 0 ;\n", "");
  EXPECT_NE(many.out.find(" warning - gravity stress initialization: material     13 left out"), std::string::npos)
      << many.out;
  ASSERT_EQ(many.fixed.lsgravity.size(), 15u);
  EXPECT_EQ(many.fixed.lsgravity[2], 12.0);
}

}  // namespace lsfgravitytest

namespace lsfcardstest {

using hx::hxint;

std::size_t occurrences(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The two decks of a model of one elastic material.
using lsfmatstest::Decks;
Decks writeboth(const std::string& model) {
  return lsfmatstest::writeboth("lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n" + model);
}

// The data cards after every line keyword of the keyword deck, each split
// at its commas.
std::vector<std::vector<std::string>> kwcards(const std::string& text, const std::string& keyword) {
  std::vector<std::vector<std::string>> out;
  std::istringstream in(text);
  bool on = false;
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && (l[0] == '*' || l[0] == '$')) {
      on = l == keyword;
      continue;
    }
    if (!on) continue;
    std::vector<std::string> f;
    std::stringstream s(l);
    for (std::string x; std::getline(s, x, ',');) f.push_back(x);
    out.push_back(f);
  }
  return out;
}
long il(const std::string& s) { return std::stol(s); }
double rl(const std::string& s) { return std::stod(s); }

// A face's corners turned so that the smallest stands first: the same face
// in the same sense whatever corner a deck starts from.
std::array<long, 4> cycled(std::array<long, 4> c) {
  std::rotate(c.begin(), std::min_element(c.begin(), c.end()), c.end());
  return c;
}

// A thermal analysis of two merged blocks, the first at 20 and the second
// at 30, a node of the first at 100; heat generations in the first
// block's bricks; boundary temperatures on curves 2 and 1 (a node given
// again on curve 2 replacing its first); flux, convection and radiation
// faces. Each group holds what the keyword deck holds, its count on
// control card #27 its cards; every deck node once.
TEST(Lsftherm, ThermalGroupsAgainstTheKeywordDeck) {
  const Decks d = writeboth(
      "lcd 1 0 0 1 1 ;\nlcd 2 0 0 1 1 ;\nlsdyopts\nianprc 1\n"
      "block 1 2 3;1 2;1 2;0 1 2;0 1;0 1\ntemp 20\nfl 1 1 1 3 2 1 1 2.0\ncv 1 1 2 3 2 2 2 10.0 1 300.0 1.0\n"
      "rb 1 1 1 1 2 2 2 0.5 0 300.0\nvhg 1 1 1 3 2 2 1 1.5\nendpart\n"
      "block 1 2;1 2;1 2;2 3;0 1;0 1\ntemp 30\nendpart\nmerge\nstp 1e-6\n"
      "tm n 1 100\nft n 2 2 1.5\nft n 3 1 3.0\nft n 2 2 1.0\nft n 5 1 2.0\n");
  EXPECT_EQ(d.out.find("not built yet"), std::string::npos) << d.out;
  const fixdeck::Deck& f = d.fixed;
  ASSERT_TRUE(f.thermal);
  std::map<long, double> init;
  for (const auto& c : kwcards(d.kwtext, "*INITIAL_TEMPERATURE_NODE")) init[il(c[0])] = rl(c[1]);
  EXPECT_EQ(f.inittemps, init);
  EXPECT_EQ(f.inittemps.size(), 16u);
  EXPECT_DOUBLE_EQ(f.inittemps.at(1), 100.0);
  std::vector<std::pair<std::array<long, 2>, double>> heat, bnd;
  for (const auto& c : kwcards(d.kwtext, "*LOAD_HEAT_GENERATION_SOLID")) heat.push_back({{il(c[0]), il(c[1])}, rl(c[2])});
  for (const auto& c : kwcards(d.kwtext, "*BOUNDARY_TEMPERATURE_NODE")) bnd.push_back({{il(c[0]), il(c[1])}, rl(c[2])});
  EXPECT_EQ(f.heatgens, heat);
  EXPECT_EQ(f.heatgens.size(), 2u);
  EXPECT_EQ(f.bndtemps, bnd);
  ASSERT_EQ(f.bndtemps.size(), 3u);
  EXPECT_EQ(f.bndtemps[2].first, (std::array<long, 2>{2, 2}));  // curve 1 first, node 2 with its later value
  EXPECT_DOUBLE_EQ(f.bndtemps[2].second, 1.0);
  struct Group {
    const char* keyword;
    const std::vector<fixdeck::Deck::Face>* faces;
  };
  for (const Group& g : {Group{"*BOUNDARY_FLUX_SEGMENT", &f.fluxes}, Group{"*BOUNDARY_CONVECTION_SEGMENT", &f.convections},
                         Group{"*BOUNDARY_RADIATION_SEGMENT", &f.radiations}}) {
    const auto kw = kwcards(d.kwtext, g.keyword);
    ASSERT_EQ(kw.size(), 2 * g.faces->size()) << g.keyword;
    ASSERT_FALSE(g.faces->empty()) << g.keyword;
    for (std::size_t q = 0; q < g.faces->size(); ++q) {
      const fixdeck::Deck::Face& face = (*g.faces)[q];
      const auto& n = kw[2 * q];
      EXPECT_EQ(face.nodes, cycled({il(n[0]), il(n[1]), il(n[2]), il(n[3])})) << g.keyword << q;
      const auto& v = kw[2 * q + 1];
      EXPECT_EQ(face.curves.front(), il(v[0])) << g.keyword;
      EXPECT_DOUBLE_EQ(face.values.front(), rl(v[1])) << g.keyword;
    }
  }
  EXPECT_EQ(f.control.at(27)[3], "2");
}

// Without a thermal analysis the deck has no thermal group and says that
// its thermal conditions wait for one.
TEST(Lsftherm, ThermalConditionsNeedAThermalAnalysis) {
  const Decks d = writeboth("block 1 2;1 2;1 2;0 1;0 1;0 1\nfl 1 1 1 2 2 1 1 2.0\nendpart\nmerge\nft n 2 1 1.5\n");
  EXPECT_FALSE(d.fixed.thermal);
  EXPECT_EQ(d.text.find("FLUX BOUNDARY"), std::string::npos);
  EXPECT_EQ(occurrences(d.out, " warning - the thermal conditions are written for a thermal analysis only"), 1u) << d.out;
  EXPECT_EQ(d.out.find("not built yet"), std::string::npos) << d.out;
}

// Temperature profiles: option -9999 on card #13 and a card of every node
// with the two values and the curve of the keyword deck's
// *LOAD_THERMAL_VARIABLE_NODE cards (zeros elsewhere).
TEST(Lsftemps, TemperatureProfilesAgainstTheKeywordDeck) {
  const Decks d = writeboth("lcd 1 0 0 1 1 ;\nblock 1 2;1 2;1 2;0 1;0 1;0 1\nendpart\nmerge\ntepro n 8 1 x+100 ; 50 ;\n");
  EXPECT_EQ(d.out.find("not built yet"), std::string::npos) << d.out;
  EXPECT_EQ(d.fixed.control.at(13).at(7), "-9999");
  std::map<long, std::array<double, 3>> kw;
  for (const auto& c : kwcards(d.kwtext, "*LOAD_THERMAL_VARIABLE_NODE"))
    kw[il(c[0])] = {rl(c[1]), rl(c[2]), static_cast<double>(il(c[3]))};
  ASSERT_EQ(kw.size(), 1u);
  ASSERT_EQ(d.fixed.temperatures.size(), 8u);
  for (const auto& [node, t] : d.fixed.temperatures)
    EXPECT_EQ(t, kw.count(node) ? kw.at(node) : (std::array<double, 3>{})) << node;
}

// The time-history nodes and solids, the momentum deposition, the
// nonreflecting segments, the ALE smoothing constraints and the tracer
// particles of a block of 2 x 2 x 2 bricks: each group what the keyword
// deck holds, announced on its control card.
TEST(Lsfgroups, GroupsAgainstTheKeywordDeck) {
  const Decks d = writeboth(
      "trp fixed point 1 1 1 ;\ntrp fixed point 2 0 1 ;\nblock 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n"
      "npb 1 1 3 3 2 3\nsc 2 1 1 2 3 3 k\nmdep 1 1 1 2 2 2 1.0 2.0 3.0 0.5\nnr 1 1 1 3 3 1\nendpart\nmerge\n"
      "eset top = lb 8 ;\neset top u lb 4 ;\neset top u lb 3 ;\nepb s top\n");
  EXPECT_EQ(d.out.find("not built yet"), std::string::npos) << d.out;
  const fixdeck::Deck& f = d.fixed;
  auto expand = [](const std::vector<std::array<long, 2>>& blocks) {
    std::vector<long> v;
    for (const auto& b : blocks)
      for (long k = b[0]; k <= b[1]; ++k) v.push_back(k);
    return v;
  };
  auto kwids = [&](const char* keyword) {
    std::vector<long> v;
    for (const auto& c : kwcards(d.kwtext, keyword))
      for (const std::string& x : c) v.push_back(il(x));
    return v;
  };
  ASSERT_TRUE(f.thblocks.count(0) && f.thblocks.count(1));
  EXPECT_EQ(expand(f.thblocks.at(0)), kwids("*DATABASE_HISTORY_NODE"));
  EXPECT_EQ(f.thblocks.at(0), (std::vector<std::array<long, 2>>{{9, 12}, {23, 24}}));
  EXPECT_EQ(expand(f.thblocks.at(1)), kwids("*DATABASE_HISTORY_SOLID"));
  EXPECT_EQ(f.thblocks.at(1).size(), 2u);
  std::vector<std::array<long, 3>> ale;
  for (const auto& c : kwcards(d.kwtext, "*ALE_SMOOTHING")) ale.push_back({il(c[0]), il(c[1]), il(c[2])});
  EXPECT_EQ(f.alesmooth, ale);
  EXPECT_EQ(f.alesmooth.size(), 3u);
  const auto tr = kwcards(d.kwtext, "*DATABASE_TRACER");
  ASSERT_EQ(f.tracers.size(), tr.size());
  for (std::size_t q = 0; q < tr.size(); ++q) {
    EXPECT_EQ(f.tracers[q].mat, il(tr[q][1]));  // the tracking option
    EXPECT_EQ(f.tracers[q].x, (std::array<double, 3>{rl(tr[q][2]), rl(tr[q][3]), rl(tr[q][4])}));
  }
  const auto mom = kwcards(d.kwtext, "*INITIAL_MOMENTUM");
  ASSERT_EQ(f.momentum.size(), mom.size());
  ASSERT_EQ(f.momentum.size(), 1u);
  EXPECT_EQ(f.momentum[0].first, il(mom[0][0]));
  EXPECT_EQ(f.momentum[0].second, (std::array<double, 4>{1.0, 2.0, 3.0, 0.5}));
  // The four bottom faces, each once.
  EXPECT_EQ(f.nonrefl.size(), 4u);
  EXPECT_EQ(f.control.at(2)[3], "4");
}

// A second momentum deposition on a solid: warned of once, left out, the
// count on control card #3 the one card written.
TEST(Lsfgroups, MomentumDepositedOnceASolid) {
  const Decks d = writeboth(
      "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\nmdep 1 1 1 2 2 2 1.0 2.0 3.0 0.5\nmdep 1 1 1 2 2 2 4.0 5.0 6.0 0.5\n"
      "endpart\nmerge\n");
  ASSERT_EQ(d.fixed.momentum.size(), 1u);
  EXPECT_EQ(d.fixed.control.at(3)[6], "1");
  EXPECT_EQ(d.fixed.momentum[0].second[0], 1.0);
  EXPECT_EQ(occurrences(d.out, " appears more than once in momentum deposition"), 1u) << d.out;
  EXPECT_EQ(occurrences(d.out, " warning -      1 duplicate nodes in momentum deposition"), 1u) << d.out;
}

// The runs of marked entries: a run closes at the last entry; beyond the
// most kept the rest are counted.
TEST(Lsfthblocks, RunsOfConsecutiveEntries) {
  struct Case {
    std::vector<char> marks;
    std::size_t most;
    std::vector<std::pair<hxint, hxint>> runs;
    hxint dropped;
  } cases[] = {
      {{0, 0, 1, 1, 1, 0, 0, 0, 1}, 10, {{3, 5}, {9, 9}}, 0},
      {{1, 0, 1, 1}, 10, {{1, 1}, {3, 4}}, 0},
      {{1, 0, 1, 0, 1, 0, 1}, 2, {{1, 1}, {3, 3}}, 2},
      {{0, 0}, 10, {}, 0},
  };
  for (const Case& c : cases) {
    hxint dropped = -1;
    EXPECT_EQ(hx::thruns(c.marks, c.most, dropped), c.runs) << c.marks.size();
    EXPECT_EQ(dropped, c.dropped) << c.marks.size();
  }
}

// The shell-solid tie list: two groups counted and written, three shell
// parts on two cards, a side of no parts an empty card; a list of one word
// the heading alone; a group running past the list ends it with a warning.
TEST(Lsfgroups, ShellPartsTiedToSolidParts) {
  const std::vector<hxint> list{1, 1, 2, 3, 3, 0, 4, 5, 6};
  EXPECT_EQ(hx::tiegroupcount(list), 2);
  const hx::Cardgroup g = hx::lsfshelltied(list);
  EXPECT_EQ(g.cards, 2);
  const std::vector<std::string> want{
      "$", "$----------------- SHELL PARTS TIED TO SOLID PARTS -----------------$", "$",
      "    1    1", "    2", "    3", "    3    0", "    4    5", "    6", ""};
  EXPECT_EQ(g.lines, want);
  const std::vector<hxint> one{7};
  EXPECT_EQ(hx::tiegroupcount(one), 0);
  EXPECT_EQ(hx::lsfshelltied(one).lines.size(), 3u);
  const std::vector<hxint> past{1, 1, 2, 3, 9, 9, 1};
  int st = 0;
  std::vector<std::string> printed;
  hx::Cardgroup cut;
  printed = hxtest::capturefd(1, [&] { cut = hx::lsfshelltied(past); }, st);
  EXPECT_EQ(cut.cards, 1);
  EXPECT_EQ(hx::tiegroupcount(past), 1);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_NE(printed[0].find("runs past their list"), std::string::npos);
}

}  // namespace lsfcardstest

namespace lsfconstrtest {

using lsfcardstest::il;
using lsfcardstest::kwcards;
using lsfcardstest::rl;

// Nodes sliding on the top face (a plane), along the normal of the face
// x = 0 (a line; its nodes on the top face slide along it, the later
// condition) and constrained in x of a local vector system on the face
// y = 0: two sliding boundary plane cards and the nodes' codes naming
// them, the plane or line the keyword deck gives each node last; nine
// single point constraints in one system after the local systems, on the
// nodes and with the flags of the keyword deck's; each counted on card #2.
TEST(Lsfconstr, SlidingPlanesAndVectorSystemsAgainstTheKeywordDeck) {
  const lsfcardstest::Decks d = lsfcardstest::writeboth(
      "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\nsfb 1 1 3 3 3 3 m n n\nsfb 1 1 1 1 3 3 m n t\n"
      "sfb 1 1 1 3 1 3 m i dx 1 ;\nendpart\nmerge\n");
  EXPECT_EQ(d.out.find("not built yet"), std::string::npos) << d.out;
  const fixdeck::Deck& f = d.fixed;
  ASSERT_EQ(f.slideplanes.size(), 2u);
  EXPECT_EQ(f.slideplanes[0], (std::array<double, 4>{0, 0, 1, 0}));
  EXPECT_EQ(f.slideplanes[1], (std::array<double, 4>{1, 0, 0, 1}));
  // The keyword deck: each sliding plane's node set, the last for a node.
  const hxtest::Deck kw = hxtest::readdeck(d.kwtext);
  std::map<long, std::array<double, 4>> last;
  for (const auto& c : kwcards(d.kwtext, "*BOUNDARY_SLIDING_PLANE"))
    for (const long n : kw.nodesets.at(il(c[0]))) last[n] = {rl(c[1]), rl(c[2]), rl(c[3]), rl(c[4])};
  ASSERT_EQ(last.size(), 15u);
  for (const auto& [id, n] : f.nodes) {
    if (n.tc <= 7) {
      EXPECT_EQ(last.count(id), 0u) << id;
      continue;
    }
    ASSERT_EQ(last.count(id), 1u) << id;
    EXPECT_EQ(f.slideplanes.at(static_cast<std::size_t>(n.tc - 8)), last.at(id)) << id;
  }
  std::map<long, std::string> spc;
  for (const auto& c : kwcards(d.kwtext, "*BOUNDARY_SPC_NODE"))
    spc[il(c[0])] = c[2] + c[3] + c[4] + c[5] + c[6] + c[7];
  ASSERT_EQ(f.spcs.size(), spc.size());
  ASSERT_EQ(f.spcs.size(), 9u);
  for (const fixdeck::Deck::Spc& s : f.spcs) {
    EXPECT_EQ(s.sys, 1);
    ASSERT_EQ(spc.count(s.node), 1u) << s.node;
    EXPECT_EQ(s.flags, spc.at(s.node)) << s.node;
  }
  ASSERT_EQ(f.systems.size(), 1u);
  EXPECT_EQ(f.systems.at(1).first, 0);
}

}  // namespace lsfconstrtest

namespace lsfcardstest {

// Eleven single nodes of a row of bricks: eleven blocks, two full cards of
// five and a third of one, the nodes of the keyword deck's.
TEST(Lsfthblocks, ElevenBlocksOnThreeCards) {
  std::string idx, xs, npb;
  for (int i = 1; i <= 22; ++i) idx += std::to_string(i) + " ", xs += std::to_string(i - 1) + " ";
  for (int i = 1; i <= 21; i += 2) npb += "npb " + std::to_string(i) + " 1 1 " + std::to_string(i) + " 1 1\n";
  const Decks d = writeboth("block " + idx + "; 1 2; 1 2; " + xs + "; 0 1; 0 1\n" + npb + "endpart\nmerge\n");
  ASSERT_EQ(d.fixed.thblocks.count(0), 1u);
  const std::vector<std::array<long, 2>>& b = d.fixed.thblocks.at(0);
  ASSERT_EQ(b.size(), 11u);
  EXPECT_EQ(d.fixed.control.at(20)[3], "11");
  std::vector<long> kw;
  for (const auto& c : kwcards(d.kwtext, "*DATABASE_HISTORY_NODE"))
    for (const std::string& x : c) kw.push_back(il(x));
  ASSERT_EQ(kw.size(), 11u);
  for (std::size_t q = 0; q < 11; ++q) EXPECT_EQ(b[q], (std::array<long, 2>{kw[q], kw[q]})) << q;
  // The cards after the heading's line.
  const std::size_t heading = d.text.find("NODAL TIME HISTORY BLOCKS");
  const std::string text = d.text.substr(d.text.find('\n', heading) + 1);
  std::istringstream in(text);
  std::vector<std::string> cards;
  for (std::string l; std::getline(in, l) && cards.size() < 4;)
    if (!l.empty() && l[0] != '$') cards.push_back(l);
  EXPECT_EQ(cards[0].size(), 80u);
  EXPECT_EQ(cards[1].size(), 80u);
  EXPECT_EQ(cards[2].size(), 16u);
}

}  // namespace lsfcardstest
