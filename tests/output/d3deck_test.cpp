// The DYNA3D deck: whole runs read back by the tests' own fixed-column
// reader and checked against the keyword deck of the same model (nodes,
// coordinates, elements, connectivity, material per element, no card left
// over), the shapes of degenerate bricks, the title card and the counts
// that the control cards announce.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis/options/dynaopts.h"
#include "core/parchunks.h"
#include "core/textfmt.h"
#include "output/deckints.h"
#include "output/dyna/d3cards.h"
#include "tests/support/capture.h"
#include "tests/support/deckreader.h"
#include "tests/support/fixdeckreader.h"
#include "tests/support/session.h"

namespace d3decktest {

using hx::hxint;

std::size_t occurrences(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The commands of a model, written once as a DYNA3D deck and once as a
// keyword deck, each with its code's material commands (by default one
// elastic material).
struct Pair {
  fixdeck::Deck d3;
  hxtest::Deck kw;
  std::string out;
  std::string kwtext;
};

constexpr const char* kwsteel = "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n";
// The fixed-column deck's code: "dyna3d" or "lsdyna fixed".
Pair writeboth(const std::string& model, const std::string& d3mats = "", const std::string& kwmats = kwsteel,
               const std::string& code = "dyna3d") {
  Pair p;
  {
    hxtest::Hxrun r;
    r.put("case.hx", code + "\nmof model.d3\n" + d3mats + model + "write\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 0) << r.out;
    p.out = r.out;
    p.d3 = fixdeck::read(r.file("model.d3"), code == "dyna3d" ? '*' : '$');
  }
  {
    hxtest::Hxrun r;
    r.put("case.hx", "lsdyna keyword\nmof model.k\n" + kwmats + model + "write\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 0) << r.out;
    p.kwtext = r.file("model.k");
    p.kw = hxtest::readdeck(p.kwtext);
  }
  for (const std::string& e : p.d3.errors) ADD_FAILURE() << "DYNA3D deck: " << e;
  for (const std::string& e : p.kw.errors) ADD_FAILURE() << "keyword deck: " << e;
  return p;
}

// The signed volume of a hexahedron by its centre Jacobian's sign: the
// triple product of the mean edge vectors.
double hexsign(const fixdeck::Deck& d, const std::vector<long>& n) {
  auto p = [&](int k) { return d.nodes.at(n[static_cast<std::size_t>(k)]); };
  double e[3][3];
  const int pairs[3][4][2] = {
      {{0, 1}, {3, 2}, {4, 5}, {7, 6}}, {{0, 3}, {1, 2}, {4, 7}, {5, 6}}, {{0, 4}, {1, 5}, {2, 6}, {3, 7}}};
  for (int a = 0; a < 3; ++a) {
    e[a][0] = e[a][1] = e[a][2] = 0;
    for (const auto& q : pairs[a]) {
      e[a][0] += p(q[1]).x - p(q[0]).x;
      e[a][1] += p(q[1]).y - p(q[0]).y;
      e[a][2] += p(q[1]).z - p(q[0]).z;
    }
  }
  return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) - e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
         e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

// Both decks hold the same nodes at the same places and the same solids
// on the same nodes and materials; every DYNA3D solid is the right way out.
// slides: node codes above 7 (the sliding boundary planes, which the
// keyword deck writes as constraints of their own) not compared.
void same(const Pair& p, bool slides = false) {
  ASSERT_EQ(p.d3.nodes.size(), p.kw.nodes.size());
  for (const auto& [id, n] : p.kw.nodes) {
    ASSERT_TRUE(p.d3.nodes.count(id)) << id;
    const fixdeck::Node& m = p.d3.nodes.at(id);
    EXPECT_NEAR(m.x, n.x, 1e-12) << id;
    EXPECT_NEAR(m.y, n.y, 1e-12) << id;
    EXPECT_NEAR(m.z, n.z, 1e-12) << id;
    if (!slides || m.tc <= 7) {
      EXPECT_EQ(m.tc, n.tc) << id;
    }
    EXPECT_EQ(m.rc, n.rc) << id;
  }
  ASSERT_EQ(p.d3.solids.size(), p.kw.solids.size());
  for (const auto& [id, e] : p.kw.solids) {
    ASSERT_TRUE(p.d3.solids.count(id)) << id;
    const fixdeck::Element& s = p.d3.solids.at(id);
    EXPECT_EQ(s.mat, e.first) << id;
    std::vector<long> a = s.nodes, b = e.second;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b) << id;
    EXPECT_GT(hexsign(p.d3, s.nodes), 0.0) << id;
  }
  // The material count: DYNA3D's on card #2, LS-DYNA's on card #1.
  const bool d3 = p.d3.control.count(2) > 0 && p.d3.control.count(1) == 0;
  EXPECT_EQ(p.d3.mats.size(), static_cast<std::size_t>(std::stol(p.d3.control.at(d3 ? 2 : 1)[0])));
}

TEST(D3deck, BlockOfEightBricksAgainstTheKeywordDeck) {
  const Pair p = writeboth(
      "title cube test\nblock 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 "
      "; 0 1 ;\nendpart\nmerge\n");
  EXPECT_NE(p.out.find(" creating dyna3d input deck"), std::string::npos) << p.out;
  EXPECT_EQ(p.out.find("not built yet"), std::string::npos) << p.out;
  EXPECT_EQ(p.d3.title, "cube test" + std::string(63, ' '));
  EXPECT_EQ(p.d3.titletag, "88 large");
  EXPECT_EQ(p.d3.nodes.size(), 27u);
  EXPECT_EQ(p.d3.solids.size(), 8u);
  same(p);
}

// The deck text without its banner's date line, which two runs may differ in.
std::string undated(const std::string& text) {
  std::istringstream in(text);
  std::string out, line;
  while (std::getline(in, line))
    if (line.find("generated on") == std::string::npos) out += line + "\n";
  return out;
}

// A block of 51^3 cells: enough node and solid cards for the chunks of
// each group to be shared by two threads. With four work threads the deck
// is the one that a single thread writes, byte for byte, in both layouts,
// and it holds the keyword deck's mesh.
TEST(D3deck, LargeBlockOnSeveralThreadsIsTheSerialDeck) {
  const std::string model = "block 1 52 ; 1 52 ; 1 52 ; 0 51 ; 0 51 ; 0 51 ;\nendpart\nmerge\n";
  auto deck = [&](const std::string& code, hxint threads, const char* name) {
    hx::setworkthreads(threads);
    hxtest::Hxrun r;
    r.put("case.hx", code + "\nmof " + name + "\n" + model + "write\nend\n");
    r.run({"-nogui", "i=case.hx"});
    hx::setworkthreads(0);
    EXPECT_EQ(r.status, 0) << r.out;
    return r.file(name);
  };
  Pair p;
  p.kwtext = deck("lsdyna keyword\n" + std::string(kwsteel), 4, "model.k");
  p.kw = hxtest::readdeck(p.kwtext);
  for (const std::string& e : p.kw.errors) ADD_FAILURE() << "keyword deck: " << e;
  for (const std::string code : {"dyna3d", "lsdyna fixed"}) {
    const std::string serial = deck(code, 1, "model.d3"), parallel = deck(code, 4, "model.d3");
    EXPECT_GT(serial.size(), std::size_t{20000000}) << code;
    EXPECT_TRUE(undated(serial) == undated(parallel)) << code;
    p.d3 = fixdeck::read(parallel, code == "dyna3d" ? '*' : '$');
    for (const std::string& e : p.d3.errors) ADD_FAILURE() << code << " deck: " << e;
    EXPECT_EQ(p.d3.nodes.size(), std::size_t{52 * 52 * 52}) << code;
    EXPECT_EQ(p.d3.solids.size(), std::size_t{51 * 51 * 51}) << code;
    same(p);
  }
}

// A plate of 420 x 420 shells: enough shell cards for their chunks to be
// shared by two threads. With four work threads the deck is the one that a
// single thread writes, byte for byte, in both layouts, every shell read
// back with its four nodes.
// The deck of a model whose material 1 is a shell material, in the
// fixed-column deck of code ("dyna3d" or "lsdyna fixed").
std::string shellmatdeck(const std::string& code, const std::string& model, hxtest::Hxrun& r) {
  r.put("case.hx", code + "\nmof model.d3\n" +
                       (code == "dyna3d" ? "dynamats 1 1 shell e 1 pr 0.3 rho 1 shth 0.1 ;\n"
                                         : "lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;\n") +
                       model + "write\nend\n");
  r.run({"-nogui", "i=case.hx"});
  return r.file("model.d3");
}

TEST(D3deck, LargePlateOnSeveralThreadsIsTheSerialDeck) {
  const std::string model = "block 1 421 ; 1 421 ; 1 ; 0 420 ; 0 420 ; 0 ;\nendpart\nmerge\n";
  auto deck = [&](const std::string& code, hxint threads) {
    hx::setworkthreads(threads);
    hxtest::Hxrun r;
    const std::string text = shellmatdeck(code, model, r);
    hx::setworkthreads(0);
    EXPECT_EQ(r.status, 0) << r.out;
    return text;
  };
  for (const std::string code : {"dyna3d", "lsdyna fixed"}) {
    const std::string serial = deck(code, 1), parallel = deck(code, 4);
    EXPECT_TRUE(undated(serial) == undated(parallel)) << code;
    const fixdeck::Deck d = fixdeck::read(parallel, code == "dyna3d" ? '*' : '$');
    for (const std::string& e : d.errors) ADD_FAILURE() << code << " deck: " << e;
    ASSERT_EQ(d.shells.size(), std::size_t{420 * 420}) << code;
    EXPECT_EQ(d.shells.rbegin()->first, 420 * 420) << code;
    std::set<long> corners(d.shells.rbegin()->second.nodes.begin(), d.shells.rbegin()->second.nodes.end());
    EXPECT_EQ(corners.size(), 4u) << code;
  }
}

// Bricks of a shell material: the solid cards' warnings, ten and then a
// summary, print where the solid group is made, before those of the load
// curves made after it, and the deck still holds every solid card.
TEST(D3deck, SolidWarningsStopAtTenBeforeTheLaterGroups) {
  for (const int n : {10, 11}) {
    std::string is;
    for (int q = 1; q <= n + 1; ++q) is += " " + std::to_string(q);
    const std::string model = "lcd 3 0 0 1 2 ;\nblock" + is + "; 1 2; 1 2;" + is + "; 0 1; 0 1\nendpart\nmerge\n";
    for (const std::string code : {"dyna3d", "lsdyna fixed"}) {
      hxtest::Hxrun r;
      const fixdeck::Deck d = fixdeck::read(shellmatdeck(code, model, r), code == "dyna3d" ? '*' : '$');
      for (const std::string& e : d.errors) ADD_FAILURE() << code << ": " << e;
      EXPECT_EQ(d.solids.size(), static_cast<std::size_t>(n)) << code;
      EXPECT_EQ(occurrences(r.out, " has incorrect material"), 10u) << r.out;
      EXPECT_EQ(occurrences(r.out, " warning - solid element number       10 has incorrect material"), 1u) << r.out;
      EXPECT_EQ(occurrences(r.out, " There are       11 bad solid element conditions"), n == 11 ? 1u : 0u) << r.out;
      const std::size_t curve = r.out.find(" warning - load curves 1 to 2 are not defined");
      ASSERT_NE(curve, std::string::npos) << r.out;
      EXPECT_LT(r.out.rfind(" has incorrect material"), curve) << r.out;
      if (n == 11) {
        EXPECT_LT(r.out.find(" bad solid element conditions"), curve) << r.out;
      }
    }
  }
}

TEST(D3deck, TwoMergedBlocksShareTheirFaceNodes) {
  const Pair p = writeboth(
      "block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\n"
      "block 1 3 ; 1 3 ; 1 3 ; 1 2 ; 0 1 ; 0 1 ;\nendpart\nmerge\nstp 1e-6\n");
  EXPECT_EQ(p.d3.nodes.size(), 45u);
  EXPECT_EQ(p.d3.solids.size(), 16u);
  same(p);
}

TEST(D3deck, ConstrainedNodesCarryTheirCodes) {
  // "b" fixes x on the face x = 0 and everything on the face x = 1.
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair p = writeboth(
        "block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\nb 1 1 1 1 2 2 dx "
        "1 ;\nb 2 1 1 2 2 2 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;\n"
        "endpart\nmerge\n",
        "", kwsteel, code);
    same(p);
    long x = 0, all = 0;
    for (const auto& [id, n] : p.d3.nodes) {
      if (n.x == 0.0) {
        EXPECT_EQ(n.tc, 1) << id;
        x += n.tc == 1 ? 1 : 0;
      }
      if (n.x == 1.0) {
        EXPECT_EQ(n.tc, 7) << id;
        EXPECT_EQ(n.rc, 7) << id;
        all += n.tc == 7 && n.rc == 7 ? 1 : 0;
      }
    }
    EXPECT_EQ(x, 9);
    EXPECT_EQ(all, 9);
  }
}

TEST(D3deck, FixedFormatLsdynaDeckOfTwoMergedBlocks) {
  const Pair p = writeboth(
      "title two blocks\nblock 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\n"
      "block 1 3 ; 1 3 ; 1 3 ; 1 2 ; 0 1 ; 0 1 ;\nendpart\nmerge\nstp 1e-6\n",
      "", kwsteel, "lsdyna fixed");
  EXPECT_NE(p.out.find(" creating LS-DYNA input deck"), std::string::npos) << p.out;
  EXPECT_EQ(p.d3.title, "two blocks" + std::string(62, ' '));
  EXPECT_EQ(p.d3.titletag, "930LARGE");
  EXPECT_EQ(p.d3.nodes.size(), 45u);
  EXPECT_EQ(p.d3.solids.size(), 16u);
  same(p);
}

TEST(D3deck, EveryMaterialNumberGetsItsCards) {
  const Pair p = writeboth("block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\n",
                           "dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 hgqt 13 ;\n"
                           "dynamats 3 10 g 1 sigy 2 ;\n"
                           "dynamats 4 3 e 2e5 pr 0.3 sigy 250 etan 1000 shell shth 0.5 ;\n");
  ASSERT_EQ(p.d3.mats.size(), 4u);
  EXPECT_EQ(p.d3.mats.at(1).model, 1);
  EXPECT_DOUBLE_EQ(p.d3.mats.at(1).density, 7800.0);
  // Hourglass type 13 on a solid: the default stabilisation, warned of.
  EXPECT_EQ(p.d3.mats.at(1).hourglass, 0);
  EXPECT_NE(p.out.find(" warning - material     1 incompatible hourglass "
                       "stabilization method"),
            std::string::npos);
  // Material 2 was never defined: its cards of zeros.
  EXPECT_EQ(p.d3.mats.at(2).model, 0);
  EXPECT_NE(p.out.find(" warning - material     3 type    10 needs an equation of state"), std::string::npos);
  // A shell without a formulation: formulation 2, class code 2.
  EXPECT_EQ(p.d3.mats.at(4).cls, 2);
  EXPECT_EQ(p.d3.mats.at(4).formulation, 2);
  same(p);
}

TEST(D3deck, GroupsNotBuiltSayItOnceAndCountNothing) {
  hxtest::Hxrun r;
  r.put("case.hx",
        "dyna3d\nmof mass.d3\nblock 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\nnset 1 1 1 1 1 1 or a\n"
        "nset 2 2 2 2 2 2 or b\ncv 1 1 2 2 2 2 2 10.0 1 300.0 1.0\nfl 1 1 1 2 2 1 1 2.0\n"
        "fl 2 1 1 2 2 2 1 2.0\nendpart\nmerge\ntibrk a b 0.25\nwrite\nend\n");
  r.run({"-nogui", "i=case.hx"});
  EXPECT_EQ(r.status, 0) << r.out;
  // What the deck has no card for, named once after the writer, each kind
  // with its count.
  EXPECT_EQ(occurrences(r.out, " warning - the DYNA3D deck has no card for 2 node sets, 8 flux faces (fl), 4 convection "
                               "faces (cv) and 1 tie-break (tibrk): left out"),
            1u)
      << r.out;
  EXPECT_EQ(r.out.find("not built"), std::string::npos) << r.out;
  const fixdeck::Deck d = fixdeck::read(r.file("mass.d3"));
  for (const std::string& e : d.errors) ADD_FAILURE() << e;
  // The tie-breaking slidelines announce no group the deck does not hold.
  EXPECT_EQ(d.control.at(7)[3], "0");
}

// The Brode function: its two cards and its flag once a Brode option is
// given, nothing without; a load curve not defined is warned of by the
// DYNA3D deck only, with the deck's own text.
// The DYNA3D option values of a deck read as a part: the generalized
// Rayleigh damping a card an entry, the rotational initialization's values
// and its materials sixteen to a card, the body force loads' six curves
// with an undefined one warned of and written, each absent when empty.
TEST(D3deck, RayleighRotationAndBodyForceGroups) {
  using namespace hx;
  hxtest::Session s;
  EXPECT_TRUE(d3rayleigh().lines.empty());
  EXPECT_TRUE(d3rotinit().lines.empty());
  EXPECT_TRUE(d3bodyforce().lines.empty());
  Dynaopt& o = dynaoptset();
  o.rayleigh = {{2.4, 0.1, 0.2, 0.3}, {5.5, 1.0, 0.0, 0.0}};
  o.rotinit[0] = 1.5, o.rotinit[2] = -2.0;
  for (hxint m = 1; m <= 17; ++m) o.rotmats.push_back(m);
  o.bodycurves[0] = 4, o.bodyscales[0] = 9.81;
  o.bodymats = {3};
  const Cardgroup r = d3rayleigh(), t = d3rotinit();
  Cardgroup b;
  int status = 0;
  std::string said;
  for (const std::string& l : hxtest::capturefd(1, [&] { b = d3bodyforce(); }, status)) said += l + "\n";
  const auto tail = [](const Cardgroup& g, std::size_t n) {
    return std::vector<std::string>(g.lines.end() - static_cast<std::ptrdiff_t>(n), g.lines.end());
  };
  EXPECT_EQ(r.cards, 2);
  ASSERT_GE(r.lines.size(), 3u);
  EXPECT_NE(r.lines[1].find(" GENERALIZE RAYLEIGH DAMPING "), std::string::npos) << r.lines[1];
  EXPECT_EQ(tail(r, 2), (std::vector<std::string>{"    2 1.000E-01 2.000E-01 3.000E-01",
                                                  "    6 1.000E+00 0.000E+00 0.000E+00"}));
  EXPECT_EQ(t.cards, 17);
  EXPECT_EQ(tail(t, 3), (std::vector<std::string>{" 1.500E+00 0.000E+00-2.000E+00",
                                                  "    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16",
                                                  "   17"}));
  EXPECT_EQ(b.cards, 1);
  EXPECT_EQ(tail(b, 7).front(), "    4 9.810E+00");
  EXPECT_EQ(tail(b, 1).front(), "    3");
  EXPECT_EQ(occurrences(said, " warning - DYNA PRSLD load curve        4 not defined"), 1u) << said;
  dynaoptset() = Dynaopt{};
}

// An integer too wide for its field refuses the deck through the one
// check of the decks' integers (said after the writer, by the deck check);
// any other field is an error of the deck, said once for each card's
// FORMAT and field. The card keeps its asterisks, which the deck never
// writes.
TEST(D3deck, AFieldTooNarrowIsAnErrorOnceACardAndField) {
  using namespace hx;
  hxtest::Session s;
  cardfieldsreset();
  deckintsreset();
  // The fields as the list makes them (the cards of node coordinates).
  Cardgroup g;
  g.card = {};
  int status = 0;
  std::string said;
  const auto add = [&](hxint a, double b) {
    for (const std::string& l : hxtest::capturefd(1, [&] { g.add("(i5,f6.1)", {Fmtval(a), Fmtval(b)}); }, status))
      said += l + "\n";
  };
  add(7, 9999.9);
  EXPECT_FALSE(cardfieldsfailed());
  EXPECT_FALSE(deckintrefused());
  add(100000, 3.0);
  EXPECT_FALSE(cardfieldsfailed());
  EXPECT_TRUE(deckintrefused());
  EXPECT_EQ(said, "");
  add(1, 100000.0);
  add(2, 123456.0);
  EXPECT_TRUE(cardfieldsfailed());
  ASSERT_EQ(g.lines.size(), 4u);
  EXPECT_EQ(g.lines[0], "    79999.9");
  EXPECT_EQ(g.lines[1], "*****   3.0");
  EXPECT_EQ(g.lines[2], "    1******");
  const std::string tail = " does not fit its columns: no deck is written";
  EXPECT_EQ(occurrences(said, " error - a card of format (i5,f6.1) field 2" + tail), 1u) << said;
  EXPECT_EQ(occurrences(said, "field 1"), 0u) << said;
  // A new deck starts afresh.
  cardfieldsreset();
  deckintsreset();
  EXPECT_FALSE(cardfieldsfailed());
  EXPECT_FALSE(deckintrefused());
  said.clear();
  add(1, 100000.0);
  EXPECT_EQ(occurrences(said, "field 2 does not fit"), 1u) << said;
  cardfieldsreset();
  deckintsreset();
  // A group whose real fields keep their figures writes the value the
  // list's form could not hold in the best form of its columns.
  Cardgroup kept;
  for (const std::string& l : hxtest::capturefd(1, [&] { kept.add("(i5,f6.1)", {Fmtval(1), Fmtval(12345.6)}); }, status))
    said += l + "\n";
  EXPECT_FALSE(cardfieldsfailed());
  ASSERT_EQ(kept.lines.size(), 1u);
  EXPECT_EQ(kept.lines[0], "    112346.");
  cardfieldsreset();
}

TEST(D3deck, BrodeFunctionCards) {
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    for (const bool given : {false, true}) {
      hxtest::Hxrun r;
      r.put("case.hx", std::string(code) + "\nmof brode.d3\nlcd 1 0 0 1 1 ;\nlcd 2 0 0 1 1 ;\n" +
                           (given ? "dynaopts\nyldb 1.5\nlcb1 3\nclb 2\n" : "") +
                           "block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\nwrite\nend\n");
      r.run({"-nogui", "i=case.hx"});
      EXPECT_EQ(r.status, 0) << r.out;
      const bool d3 = std::string(code) == "dyna3d";
      const fixdeck::Deck d = fixdeck::read(r.file("brode.d3"), d3 ? '*' : '$');
      for (const std::string& e : d.errors) ADD_FAILURE() << code << ": " << e;
      EXPECT_EQ(r.out.find("Brode function cards are not built yet"), std::string::npos) << r.out;
      EXPECT_EQ(occurrences(r.out, " warning - DYNA BRODE load curve        3 not defined"), given && d3 ? 1u : 0u)
          << code << r.out;
      if (!given) {
        EXPECT_TRUE(d.brode.empty()) << code;
        continue;
      }
      ASSERT_EQ(d.brode.size(), 9u) << code;
      EXPECT_DOUBLE_EQ(d.brode[0], 1.5) << code;
      EXPECT_DOUBLE_EQ(d.brode[6], 2.0) << code;
      EXPECT_EQ(d.brodecurves[0], 3) << code;
      EXPECT_EQ(d.brodecurves[1], 0) << code;
    }
  }
}

// Every curve number from 1 to the highest: the curves given, at the
// places the keyword deck has them, and a number never given points as
// the ramp from (0, 0) to (1, 1), warned of once.
TEST(D3deck, LoadCurvesEveryNumberToTheHighest) {
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair p =
        writeboth("lcd 1 0 0 2 5 ;\nlcd 3 0 1 1 2 2 3 ;\nblock 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\n",
                  "", kwsteel, code);
    same(p);
    ASSERT_EQ(p.d3.curves.size(), 3u) << code;
    for (const auto& [id, pts] : p.kw.curvepoints) {
      ASSERT_EQ(p.d3.curves.at(id).size(), pts.size()) << code << " curve " << id;
      for (std::size_t k = 0; k < pts.size(); ++k)
        for (int a = 0; a < 2; ++a) EXPECT_NEAR(p.d3.curves.at(id)[k][a], pts[k][a], 1e-9) << code << " curve " << id;
    }
    EXPECT_EQ(p.kw.curvepoints.count(2), 0u);
    const std::vector<std::array<double, 2>> ramp = {{0.0, 0.0}, {1.0, 1.0}};
    EXPECT_EQ(p.d3.curves.at(2), ramp) << code;
    EXPECT_EQ(occurrences(p.out, " warning - load curve        2 is not defined: it is written as a ramp from 0 to 1"),
              1u)
        << p.out;
  }
}

// The shapes of degenerate bricks: the slots of the card for a table of
// collapsed bricks of the unit cube.
TEST(D3deck, DegenerateBricksTakeTheirShapes) {
  const double x[8] = {0, 1, 1, 0, 0, 1, 1, 0}, y[8] = {0, 0, 1, 1, 0, 0, 1, 1}, z[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  struct Row {
    hxint nodes[8];
    int mode, code;
    hxint card[8];
  };
  const Row rows[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8}, 0, 8, {1, 2, 3, 4, 5, 6, 7, 8}},
      // One collapsed edge: the collapsed pair last.
      {{1, 2, 3, 4, 5, 6, 7, 7}, 0, 7, {1, 2, 3, 4, 5, 6, 7, 7}},
      // Five distinct nodes, a pyramid (its bottom face collapsed to the
      // apex): base first, apex in the last four places, right-handed.
      {{1, 1, 1, 1, 5, 6, 7, 8}, 0, 5, {5, 8, 7, 6, 1, 1, 1, 1}},
      // Five distinct nodes that are no pyramid (three edges collapsed):
      // no regular form, stored order.
      {{1, 1, 3, 3, 5, 5, 7, 8}, 0, 0, {1, 1, 3, 3, 5, 5, 7, 8}},
      // A thick shell of fewer nodes keeps its code.
      {{1, 2, 3, 4, 5, 6, 7, 7}, 1, 7, {1, 2, 3, 4, 5, 6, 7, 7}},
  };
  for (const Row& r : rows) {
    int perm[8];
    EXPECT_EQ(hx::d3solidshape(r.mode, r.nodes, x, y, z, perm), r.code);
    hxint card[8];
    for (int k = 0; k < 8; ++k) card[k] = r.nodes[r.code > 0 ? perm[k] : k];
    EXPECT_TRUE(std::equal(card, card + 8, r.card)) << r.nodes[7] << " " << r.code;
  }
  // Any two slots of one node make a brick of seven distinct nodes: never
  // the regular brick of eight, whichever the pair.
  for (int j = 0; j < 8; ++j)
    for (int k = j + 1; k < 8; ++k) {
      hxint pair[8] = {1, 2, 3, 4, 5, 6, 7, 8};
      pair[k] = pair[j];
      int perm[8];
      EXPECT_NE(hx::d3solidshape(0, pair, x, y, z, perm), 8) << j << " " << k;
    }
  // A brick inside out: its layers exchanged.
  const double zz[8] = {1, 1, 1, 1, 0, 0, 0, 0};
  const hxint nodes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  int perm[8];
  EXPECT_EQ(hx::d3solidshape(0, nodes, x, y, zz, perm), 8);
  EXPECT_EQ(perm[0], 4);
  EXPECT_EQ(perm[4], 0);
  // A pyramid inside out (its apex below the base 1-2-3-4): the base run
  // the other way round, the apex last.
  const hxint pyramid[8] = {1, 2, 3, 4, 5, 5, 5, 5};
  EXPECT_EQ(hx::d3solidshape(0, pyramid, x, y, zz, perm), 5);
  const int turnedbase[8] = {0, 3, 2, 1, 4, 4, 4, 4};
  EXPECT_TRUE(std::equal(perm, perm + 8, turnedbase));
  // A tetrahedron: D1 D2 D3 D4, D4 four times more, D2 and D3 exchanged
  // where the volume would be negative.
  const hxint tet[8] = {1, 2, 4, 4, 5, 5, 5, 5};
  EXPECT_EQ(hx::d3solidshape(0, tet, x, y, z, perm), 4);
  const hxint want[8] = {1, 2, 4, 5, 5, 5, 5, 5};
  hxint got[8];
  for (int k = 0; k < 8; ++k) got[k] = tet[perm[k]];
  EXPECT_TRUE(std::equal(got, got + 8, want));
}

}  // namespace d3decktest

namespace d3decktest {

// The expected decks of the end-to-end cases, read back in their columns.
TEST(D3deck, ExpectedDecksOfTheCasesRead) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const fixdeck::Deck d3 =
      fixdeck::read(hxtest::readfile(std::string(src) + "/tests/cases/deck-dyna3d-block/expected/cube.d3"));
  for (const std::string& e : d3.errors) ADD_FAILURE() << e;
  EXPECT_EQ(d3.nodes.size(), 27u);
  EXPECT_EQ(d3.solids.size(), 8u);
  EXPECT_EQ(d3.mats.size(), 1u);
  EXPECT_EQ(d3.curves.size(), 3u);
  EXPECT_EQ(d3.loads.size(), 9u);
  EXPECT_EQ(d3.pressures.size(), 4u);
  const fixdeck::Deck ls = fixdeck::read(
      hxtest::readfile(std::string(src) + "/tests/cases/deck-lsdyna-fixed-block/expected/blocks.dyn"), '$');
  for (const std::string& e : ls.errors) ADD_FAILURE() << e;
  EXPECT_EQ(ls.nodes.size(), 45u);
  EXPECT_EQ(ls.solids.size(), 16u);
  // The nodes of a periodic side are no follower forces: the DYNA3D deck
  // holds the one given, the fixed LS-DYNA deck none.
  for (const auto& [file, comment, loads] :
       {std::tuple{"deck-dyna3d-periodic-follower/expected/p.d3", '*', 1u},
        std::tuple{"deck-lsdyna-fixed-periodic-follower/expected/p.dyn", '$', 0u}}) {
    const fixdeck::Deck p = fixdeck::read(hxtest::readfile(std::string(src) + "/tests/cases/" + file), comment);
    for (const std::string& e : p.errors) ADD_FAILURE() << file << ": " << e;
    EXPECT_EQ(p.loads.size(), loads) << file;
  }
  // The nodal constraints of both decks: the same three sets.
  const std::string constr = std::string(src) + "/tests/cases/deck-fixed-nodal-constraints/expected/constr";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(constr + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    EXPECT_EQ(c.nodes.size(), 45u) << file;
    ASSERT_EQ(c.constraints.size(), 3u) << file;
    EXPECT_EQ(c.constraints[0].nodes, (std::vector<long>{1, 27})) << file;
    EXPECT_EQ(c.constraints[1].nodes.size(), 9u) << file;
    EXPECT_EQ(c.constraints[2].code, 5) << file;
  }
  // The base accelerations in x and z and the angular velocity about z:
  // the one given no curve on the deck's constant curve 8, after the curve
  // 7 that the z acceleration names (the curves 2 to 7 no curve defines
  // written as ramps), never on the model's curve 1.
  const std::string accel = std::string(src) + "/tests/cases/deck-fixed-model-loads/expected/accel";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(accel + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    ASSERT_EQ(c.bodyloads.size(), 3u) << file;
    EXPECT_EQ(c.bodyloads[0].curve, 8) << file;
    ASSERT_EQ(c.curves.count(8), 1u) << file;
    for (const auto& p : c.curves.at(8)) EXPECT_EQ(p[1], 1.0) << file;
    EXPECT_EQ(c.curves.size(), 8u) << file;
    EXPECT_EQ(c.bodyloads[1].curve, 7) << file;
    EXPECT_EQ(c.bodyloads[2].dir, 5) << file;
    EXPECT_EQ(c.bodyloads[2].relaxation, comment == '$' ? "1" : "") << file;
    ASSERT_EQ(c.brode.size(), 9u) << file;
    EXPECT_EQ(c.brodecurves[1], 3) << file;
  }
  // The prescribed motions: 24 nodal cards and the rigid material's in the
  // DYNA3D deck, a node's first of a curve (12) in the LS-DYNA deck.
  const std::string motion = std::string(src) + "/tests/cases/deck-fixed-prescribed-motion/expected/motion";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(motion + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    ASSERT_EQ(c.motions.size(), comment == '*' ? 25u : 12u) << file;
    EXPECT_EQ(c.motions.back().node, comment == '*' ? -2 : 8) << file;
    EXPECT_EQ(c.motions.back().curve, comment == '*' ? 1 : 5) << file;
  }
  // The rigid walls: 4 and 8 slaves, the second wall limited and moving.
  const std::string walls = std::string(src) + "/tests/cases/deck-fixed-rigid-walls/expected/walls";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(walls + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    ASSERT_EQ(c.walls.size(), 2u) << file;
    EXPECT_EQ(c.walls[0].nodes, (std::vector<long>{1, 2, 3, 4})) << file;
    EXPECT_EQ(c.walls[1].nodes.size(), 8u) << file;
    EXPECT_EQ(c.walls[1].move.size(), 2u) << file;
  }
  // The sliding interfaces: two headers, 4 slave and 4 master segments.
  const std::string slide = std::string(src) + "/tests/cases/deck-fixed-sliding-interface/expected/slide";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(slide + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    ASSERT_EQ(c.slides.size(), 2u) << file;
    EXPECT_EQ(c.slides[0].slaveitems.size(), 4u) << file;
    EXPECT_EQ(c.slides[0].masteritems.size(), 4u) << file;
  }
  // The tied sets (2, 2 and 4 nodes) and the two detonation points.
  const std::string tied = std::string(src) + "/tests/cases/deck-fixed-tied-detonation/expected/tied";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(tied + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    ASSERT_EQ(c.tied.size(), 3u) << file;
    EXPECT_EQ(c.tied[2].nodes, (std::vector<long>{8, 17, 18, 19})) << file;
    EXPECT_EQ(c.detonations.size(), 2u) << file;
  }
  // The integration rules: three beam rules, three shell rules.
  const fixdeck::Deck rules = fixdeck::read(
      hxtest::readfile(std::string(src) + "/tests/cases/deck-dyna3d-integration-rules/expected/rules.d3"));
  for (const std::string& e : rules.errors) ADD_FAILURE() << "rules.d3: " << e;
  EXPECT_EQ(rules.beamrules.size(), 3u);
  EXPECT_EQ(rules.shellrules.size(), 3u);
  EXPECT_EQ(rules.nodes.size(), 27u);
  // The save and nonreflecting segments of the block's face x = 2.
  const fixdeck::Deck segs =
      fixdeck::read(hxtest::readfile(std::string(src) + "/tests/cases/deck-dyna3d-face-segments/expected/segs.d3"));
  for (const std::string& e : segs.errors) ADD_FAILURE() << "segs.d3: " << e;
  EXPECT_EQ(segs.savesegs.size(), 4u);
  EXPECT_EQ(segs.nonrefl.size(), 4u);
  // The temperatures of option I: a card for each of the 19 nodes.
  const fixdeck::Deck temps =
      fixdeck::read(hxtest::readfile(std::string(src) + "/tests/cases/deck-dyna3d-temperatures/expected/temps.d3"));
  for (const std::string& e : temps.errors) ADD_FAILURE() << "temps.d3: " << e;
  EXPECT_EQ(temps.temperatures.size(), 19u);
  // The initial velocities of two merged blocks: a card for each node.
  const std::string vel = std::string(src) + "/tests/cases/deck-fixed-initial-velocity/expected/vel";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(vel + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    ASSERT_EQ(c.velocities.size(), 12u) << file;
    EXPECT_DOUBLE_EQ(c.velocities.at(1)[1], 0.0) << file;
    EXPECT_DOUBLE_EQ(c.velocities.at(5)[0], 4.0) << file;
  }
  // The sliding boundary planes of a block on four symmetry planes: one
  // card in the DYNA3D deck, three in the LS-DYNA deck.
  const std::string planes = std::string(src) + "/tests/cases/deck-fixed-sliding-planes/expected/planes";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(planes + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    EXPECT_EQ(c.slideplanes.size(), comment == '*' ? 1u : 3u) << file;
    EXPECT_EQ(c.nodes.at(14).tc, 8) << file;
    // The DYNA3D deck's node on the line x = y, z = 0 that no card holds
    // (the corner on it at (1, 1, 0) lies on the line of plane 4 too: a
    // point, fixed in its codes).
    EXPECT_EQ(c.spcs.size(), comment == '*' ? 1u : 0u) << file;
  }
  // The local-system constraints of a block: nine cards, one system (the
  // constraint in system 2, which the model does not define, left out).
  const std::string local = std::string(src) + "/tests/cases/deck-fixed-local-constraints/expected/local";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(local + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    EXPECT_EQ(c.spcs.size(), 9u) << file;
    EXPECT_EQ(c.systems.size(), 1u) << file;
  }
  // The rigid body merges and joints of a block: two of each.
  const std::string rigid = std::string(src) + "/tests/cases/deck-fixed-rigid-bodies/expected/rigid";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(rigid + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    EXPECT_EQ(c.rbmerges.size(), 2u) << file;
    EXPECT_EQ(c.joints.size(), 2u) << file;
  }
  // The symmetry planes with failure: two planes, of 1 and 2 segments.
  const std::string syf = std::string(src) + "/tests/cases/deck-fixed-symmetry-failure/expected/syf";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(syf + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    ASSERT_EQ(c.failplanes.size(), 2u) << file;
    EXPECT_EQ(c.failplanes[1].segments.size(), 2u) << file;
  }
  // The time-history blocks of nodes, bricks and shells; two cross
  // sections of three nodes and two shells.
  const fixdeck::Deck hist =
      fixdeck::read(hxtest::readfile(std::string(src) + "/tests/cases/deck-dyna3d-history/expected/hist.d3"));
  for (const std::string& e : hist.errors) ADD_FAILURE() << "hist.d3: " << e;
  EXPECT_EQ(hist.thblocksof(0).size(), 3u);
  EXPECT_EQ(hist.thblocksof(1).size(), 2u);
  EXPECT_EQ(hist.thblocksof(3).size(), 2u);
  ASSERT_EQ(hist.xsections.size(), 2u);
  EXPECT_EQ(hist.xsections[1].nodes.size(), 3u);
  EXPECT_EQ(hist.xsections[1].elems.size(), 2u);
  // Two momentum depositions and a slideline of three slave nodes.
  const fixdeck::Deck further =
      fixdeck::read(hxtest::readfile(std::string(src) + "/tests/cases/deck-dyna3d-further/expected/further.d3"));
  for (const std::string& e : further.errors) ADD_FAILURE() << "further.d3: " << e;
  EXPECT_EQ(further.momenta.size(), 2u);
  ASSERT_EQ(further.slidelines.size(), 1u);
  EXPECT_EQ(further.slidelines[0].slaves, (std::vector<long>{5, 1, 19}));
  // Two rigid bodies on node sets, the second with inertial properties
  // (the DYNA3D deck holds neither).
  const std::string nodal = std::string(src) + "/tests/cases/deck-fixed-nodal-rigid/expected/rigid";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(nodal + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    EXPECT_EQ(c.nodalrigids.size(), comment == '$' ? 2u : 0u) << file;
    EXPECT_EQ(c.inertias.size(), comment == '$' ? 1u : 0u) << file;
  }
  // The discrete group: 4 materials, 8 elements, 4 masses.
  const fixdeck::Deck springs =
      fixdeck::read(hxtest::readfile(std::string(src) + "/tests/cases/deck-dyna3d-springs/expected/sp.d3"));
  for (const std::string& e : springs.errors) ADD_FAILURE() << "sp.d3: " << e;
  EXPECT_EQ(springs.discretemats.size(), 4u);
  EXPECT_EQ(springs.discretes.size(), 8u);
  EXPECT_EQ(springs.lumped.size(), 4u);
}

}  // namespace d3decktest

namespace d3decktest {

// A run of the DYNA3D deck of a block from the commands before "block".
std::string d3run(const std::string& before, const std::string& after, hxtest::Hxrun& r) {
  r.put("case.hx", "dyna3d\nmof model.d3\n" + before + "block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\n" +
                       after + "write\nend\n");
  r.run({"-nogui", "i=case.hx"});
  EXPECT_EQ(r.status, 0) << r.out;
  return r.file("model.d3");
}

// The hourglass warnings: each material whose type DYNA3D does not know is
// written with type 0, named in a line of its own for ten materials, the
// others in the line before the closing count.
TEST(D3deck, HourglassWarningsNameEveryMaterial) {
  for (const int count : {9, 10, 11, 12}) {
    std::string mats;
    for (int m = 1; m <= count; ++m) mats += "dynamats " + std::to_string(m) + " 1 e 1 pr 0.3 rho 1 hgqt 7 ;\n";
    hxtest::Hxrun r;
    const fixdeck::Deck d = fixdeck::read(d3run(mats, "", r));
    EXPECT_TRUE(d.errors.empty()) << d.errors.front();
    ASSERT_EQ(d.mats.size(), static_cast<std::size_t>(count));
    for (const auto& [m, mat] : d.mats) EXPECT_EQ(mat.hourglass, 0) << m;
    EXPECT_EQ(occurrences(r.out, " warning - material "), std::min<std::size_t>(count, 10)) << count;
    const std::string rest = count == 11 ? "11" : "11 and 12";
    EXPECT_EQ(occurrences(r.out, " warning   the same for materials " + rest + "\n"), count > 10 ? 1u : 0u) << r.out;
    EXPECT_EQ(occurrences(r.out, " warning - there were " + hx::fmti(count, 6) +
                                     " materials of an incompatible hourglass stabilization method, " +
                                     std::to_string(count - 10) + " not printed\n"),
              count > 10 ? 1u : 0u)
        << r.out;
  }
}

// A value too wide for its field is one error naming the card and the
// field, and no deck is written: DYNA3D would read another model (a card
// that starts with asterisks as a comment). So is a material number past
// the five columns of the cards that name materials.
TEST(D3deck, FieldTooNarrowIsNamedAndNoDeckIsWritten) {
  struct Case {
    const char* before;
    const char* message;
  } cases[] = {
      {"stat 123456\n",
       " error - 123456 does not fit the 5 columns of field 6 of the cards of format (9i5): no deck is written"},
      {"dynamats 100000 1 e 1 pr 0.3 rho 1 ;\n",
       " error - 100000 does not fit the 5 columns of the material number field of the material cards: no deck is "
       "written"},
      {"mate 100000\n",
       " error - 100000 does not fit the 5 columns of the material number field of the material cards: no deck is "
       "written"},
  };
  for (const Case& c : cases) {
    hxtest::Hxrun r;
    r.put("case.hx", std::string("dyna3d\nmof model.d3\n") + c.before +
                         "block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\nwrite\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(occurrences(r.out, c.message), 1u) << r.out;
    EXPECT_FALSE(hxtest::fileexists(r.path("model.d3"))) << c.before;
  }
}

// A write changes no model state: the zero tolerance acts on the cards, and
// a later write without it sees the coordinates as they were.
TEST(D3deck, ZeroToleranceActsOnTheCardsOnly) {
  hxtest::Hxrun r;
  r.put("case.hx",
        "dyna3d\nblock 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 "
        ";\nendpart\nmerge\nztol 0.6\nmof a.d3\nwrite\nztol 0\n"
        "mof b.d3\nwrite\nend\n");
  r.run({"-nogui", "i=case.hx"});
  EXPECT_EQ(r.status, 0) << r.out;
  const fixdeck::Deck a = fixdeck::read(r.file("a.d3")), b = fixdeck::read(r.file("b.d3"));
  ASSERT_EQ(a.nodes.size(), 27u);
  ASSERT_EQ(b.nodes.size(), 27u);
  std::size_t halves = 0;
  for (const auto& [id, n] : a.nodes) {
    EXPECT_TRUE(n.x != 0.5 && n.y != 0.5 && n.z != 0.5) << id;
    const fixdeck::Node& m = b.nodes.at(id);
    halves += m.x == 0.5 || m.y == 0.5 || m.z == 0.5 ? 1 : 0;
  }
  EXPECT_EQ(halves, 19u);
}

}  // namespace d3decktest

namespace d3decktest {

// The nodal forces of "fc" on the nine nodes of the top face: a card each
// in both decks, counted on the control card, on the nodes of the face;
// a load curve not defined counted once a load (not once a pass), named
// once and then the total.
TEST(D3deck, NodalLoadsAreCountedAsWritten) {
  const std::string block = "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n";
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair p =
        writeboth("lcd 1 0 0 1 1 ;\n" + block + "fc 1 1 3 3 3 3 1 5.0 0 0 1\nendpart\nmerge\n", "", kwsteel, code);
    same(p);
    ASSERT_EQ(p.d3.loads.size(), 9u) << code;
    for (const fixdeck::Load& l : p.d3.loads) {
      EXPECT_EQ(l.dir, 3);
      EXPECT_EQ(l.curve, 1);
      EXPECT_DOUBLE_EQ(l.value, 5.0);
      EXPECT_DOUBLE_EQ(p.d3.nodes.at(l.node).z, 2.0) << l.node;
    }
    EXPECT_EQ(occurrences(p.out, "not defined"), 0u) << p.out;
  }
  struct Row {
    std::string faces;
    std::size_t loads;
  };
  for (const Row& r : {Row{"fc 1 1 3 3 3 3 1 5.0 0 0 1\n", 9}, Row{"fc 1 1 3 3 3 3 1 5.0 0 0 1\nfc 1 1 1 3 3 1 1 5.0 0 0 1\n", 18}}) {
    hxtest::Hxrun h;
    h.put("case.hx", "dyna3d\nmof model.d3\n" + block + r.faces + "endpart\nmerge\nwrite\nend\n");
    h.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(h.status, 0) << h.out;
    const fixdeck::Deck e = fixdeck::read(h.file("model.d3"));
    for (const std::string& x : e.errors) ADD_FAILURE() << x;
    EXPECT_EQ(e.loads.size(), r.loads);
    EXPECT_EQ(occurrences(h.out, " warning - nodal force load curve          1 not defined"), 1u) << h.out;
    EXPECT_EQ(occurrences(h.out, " warning - there were " + hx::fmti(static_cast<hxint>(r.loads), 6) +
                                     " load curve warnings in nodal loads, " + std::to_string(r.loads - 1) + " not printed\n"),
              1u)
        << h.out;
  }
}

}  // namespace d3decktest

namespace d3decktest {

// The pressures of "pr" on the four faces of the top face set: a card each
// in both decks, counted on the control card, on the nodes of the top;
// a load curve not defined warned of in the DYNA3D deck only.
TEST(D3deck, PressureFacesAreCountedAsWritten) {
  const std::string model =
      "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\nfset 1 1 3 3 3 3 or top\nendpart\nmerge\npr top 3 2.5\n";
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair p = writeboth(model, "", kwsteel, code);
    same(p);
    ASSERT_EQ(p.d3.pressures.size(), 4u) << code;
    for (const fixdeck::Pressure& f : p.d3.pressures) {
      EXPECT_EQ(f.curve, 3);
      for (int q = 0; q < 4; ++q) {
        EXPECT_DOUBLE_EQ(f.values[static_cast<std::size_t>(q)], 2.5);
        EXPECT_DOUBLE_EQ(p.d3.nodes.at(f.nodes[static_cast<std::size_t>(q)]).z, 2.0);
      }
    }
    const bool d3 = std::string(code) == "dyna3d";
    EXPECT_EQ(occurrences(p.out, " warning - DYNA PRSLD load curve        3 not defined"), d3 ? 1u : 0u) << p.out;
    EXPECT_EQ(occurrences(p.out, " There were         4 pressure warning conditions, 3 not printed\n"), d3 ? 1u : 0u)
        << p.out;
  }
}

}  // namespace d3decktest

namespace d3decktest {

// The title card: the title cut to 72 columns, a control character a
// blank, the tag in columns 73-80.
TEST(D3deck, TitleCardHoldsSeventyTwoColumns) {
  const std::string longtitle(90, 'x');
  for (const auto& [title, want] :
       {std::pair{std::string("ab\001cd\177e"), std::string("ab cd e")}, std::pair{longtitle, std::string(72, 'x')}}) {
    hxtest::Hxrun r;
    const std::string deck = d3run("title " + title + "\n", "", r);
    const fixdeck::Deck d = fixdeck::read(deck);
    EXPECT_TRUE(d.errors.empty()) << d.errors.front();
    EXPECT_EQ(d.title, want + std::string(72 - want.size(), ' '));
    EXPECT_EQ(d.titletag, "88 large");
  }
}

}  // namespace d3decktest

namespace d3decktest {

// The elements of a keyword deck's map (id: part, nodes) and of a
// fixed-column deck's, the same ids on the same material and nodes.
void sameelements(const std::map<long, std::pair<long, std::vector<long>>>& kw,
                  const std::map<long, fixdeck::Element>& fx, std::size_t nodes, const char* what) {
  ASSERT_EQ(fx.size(), kw.size()) << what;
  for (const auto& [id, e] : kw) {
    ASSERT_TRUE(fx.count(id)) << what << " " << id;
    EXPECT_EQ(fx.at(id).mat, e.first) << what << " " << id;
    const std::vector<long> a(fx.at(id).nodes.begin(), fx.at(id).nodes.begin() + static_cast<long>(nodes));
    const std::vector<long> b(e.second.begin(), e.second.begin() + static_cast<long>(std::min(nodes, e.second.size())));
    EXPECT_EQ(a, b) << what << " " << id;
  }
}

// A flat block of 2 x 2 shells, and two truss beams along a block's edge,
// in both decks against the keyword deck.
TEST(D3deck, ShellsAndBeamsAgainstTheKeywordDeck) {
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair s = writeboth("block 1 3 ; 1 3 ; 1 ; 0 1 ; 0 1 ; 0 ;\nendpart\nmerge\n",
                             "dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 shell shth 0.1 ;\n",
                             "lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;\n", code);
    EXPECT_EQ(s.d3.shells.size(), 4u) << code;
    sameelements(s.kw.shells, s.d3.shells, 4, "shell");
    const Pair b = writeboth(
        "block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;\nibm 1 1 1 2 1 1 1 1 2 none csarea 0.01 1\nendpart\nmerge\n",
        "dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;\ndynamats 2 1 e 2.1e11 pr 0.3 rho 7800 beam elfom truss ;\n",
        "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\nlsdymats 2 1 struct beam elfom truss e 2.1e11 pr 0.3 rho 7800 "
        ";\n",
        code);
    EXPECT_EQ(b.d3.beams.size(), 2u) << code;
    sameelements(b.kw.beams, b.d3.beams, 2, "beam");
    same(b);
  }
}

}  // namespace d3decktest

namespace d3decktest {

// Failure nodes on the edge where two flat blocks of shells meet: the
// copies numbered after the 15 merged nodes (16 to 20) at their parents'
// places, the shells on their own copies, as in the keyword deck, the
// copies tied to their parents.
TEST(D3deck, FailureCopiesFollowTheMergedNodes) {
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair p = writeboth(
        "block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0\nfn 3 1 1 3 3 1 0.25\nendpart\n"
        "block 1 2 3; 1 2 3; 1; 2 3 4; 0 1 2; 0\nfn 1 1 1 1 3 1 0.25\nendpart\nmerge\nstp 1e-6\n",
        "dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 shell shth 0.1 ;\n",
        "lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;\n", code);
    ASSERT_EQ(p.d3.nodes.size(), 20u) << code;
    for (long n = 16; n <= 20; ++n) EXPECT_DOUBLE_EQ(p.d3.nodes.at(n).x, 2.0) << n;
    same(p);
    sameelements(p.kw.shells, p.d3.shells, 4, "shell");
    // The copies are tied to their parents (the sets themselves are checked
    // against the keyword deck's below); nothing of the model is left out.
    EXPECT_EQ(occurrences(p.out, "not built yet"), 0u) << p.out;
    EXPECT_EQ(p.d3.tied.size(), 3u) << code;
  }
}

// The copies of the failure nodes on the edge x = 0 of two shell blocks
// take the code of their parents on the oblique symmetry plane through
// that edge and the origin: card 1 of the sliding boundary planes. Their
// parents' x constraint gives way to the plane: the DYNA3D deck warns of
// each copy.
TEST(D3deck, FailureCopiesOnASymmetryPlaneTakeItsCode) {
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const bool d3 = std::string(code) == "dyna3d";
    const Pair p = writeboth(
        "plane 1 0 0 0 1 0 1 0.001 symm ;\n"
        "block 1 2 3; 1 2 3; 1; -2 -1 0; 0 1 2; 0\nfn 3 1 1 3 3 1 0.25\nb 3 1 1 3 3 1 dx 1 ;\nendpart\n"
        "block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0\nfn 1 1 1 1 3 1 0.25\nendpart\nmerge\nstp 1e-6\n",
        "dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 shell shth 0.1 ;\n",
        "lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;\n", code);
    ASSERT_EQ(p.d3.nodes.size(), 20u) << code;
    same(p, true);
    ASSERT_EQ(p.d3.slideplanes.size(), 1u) << code;
    long copies = 0;
    for (long n = 1; n <= 20; ++n) {
      const fixdeck::Node& a = p.d3.nodes.at(n);
      EXPECT_EQ(a.tc == 8, a.x == 0.0) << code << " " << n;
      copies += n > 15 && a.tc == 8 ? 1 : 0;
    }
    EXPECT_EQ(copies, 5) << code;
    EXPECT_EQ(occurrences(p.out, " lost to symmetry plane"), d3 ? 5u : 0u) << p.out;
  }
}

}  // namespace d3decktest

namespace d3decktest {

// Beams oriented by a vector: each takes an orientation node numbered
// after the distinct nodes, its card fixed in every freedom, the beam's
// third node that number, as in the keyword deck.
TEST(D3deck, BeamsOrientedByAPointTakeTheirNodes) {
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair b = writeboth(
        "block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;\nibm 1 1 1 2 1 1 1 1 2 v 0 0 1 csarea 0.01 1\nendpart\nmerge\n",
        "dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;\ndynamats 2 1 e 2.1e11 pr 0.3 rho 7800 beam elfom truss ;\n",
        "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\nlsdymats 2 1 struct beam elfom truss e 2.1e11 pr 0.3 rho 7800 "
        ";\n",
        code);
    ASSERT_EQ(b.d3.nodes.size(), 14u) << code;
    ASSERT_EQ(b.d3.beams.size(), 2u) << code;
    for (long e = 1; e <= 2; ++e) {
      const long third = b.d3.beams.at(e).nodes[2];
      EXPECT_EQ(third, 12 + e) << code;
      EXPECT_EQ(b.d3.nodes.at(third).tc, 7);
      EXPECT_EQ(b.d3.nodes.at(third).rc, 7);
    }
    sameelements(b.kw.beams, b.d3.beams, 3, "beam");
    same(b);
    EXPECT_EQ(occurrences(b.out, "has no orientation node"), 0u) << b.out;
  }
}

}  // namespace d3decktest

namespace d3decktest {

// The node lists of a deck's nodal constraint sets, each sorted, in order.
std::vector<std::vector<long>> sortedsets(const fixdeck::Deck& d) {
  std::vector<std::vector<long>> out;
  for (const fixdeck::Constraint& c : d.constraints) {
    out.push_back(c.nodes);
    std::sort(out.back().begin(), out.back().end());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A shared-constraint joint in x and z and two multiple point constraints
// on node sets, one across the face where two blocks merge: a set each,
// its distinct deck numbers the members of the keyword deck's node set
// of the same constraint, its direction code that of its freedoms, the
// control card's count the sets written.
TEST(D3deck, NodalConstraintsAgainstTheKeywordDeck) {
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair p = writeboth(
        "jd 1 dx dz ;\n"
        "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\njt 1 1 n 1 1 1 ;\njt 1 2 n 3 3 3 ;\n"
        "nset 3 1 1 3 3 3 or face\nnset 1 1 3 3 3 3 or top\nendpart\n"
        "block 1 2 3; 1 2 3; 1 2 3; 2 3 4; 0 1 2; 0 1 2\nnset 1 1 1 1 3 3 or face\nendpart\nmerge\nstp 1e-6\n"
        "mpc top dx ;\nmpc face dy dz ;\n",
        "", kwsteel, code);
    same(p);
    EXPECT_EQ(p.out.find("joint and nodal constraint cards are not built yet"), std::string::npos) << p.out;
    ASSERT_EQ(p.d3.constraints.size(), 3u) << code;
    EXPECT_EQ(p.d3.constraints[0].code, 6) << code;  // z and x
    EXPECT_EQ(p.d3.constraints[1].code, 1) << code;
    EXPECT_EQ(p.d3.constraints[2].code, 5) << code;
    EXPECT_EQ(p.d3.constraints[2].nodes.size(), 9u) << code;
    std::vector<std::vector<long>> kw;
    for (const long s : p.kw.nodesetrefs) {
      kw.push_back(p.kw.nodesets.at(s));
      std::sort(kw.back().begin(), kw.back().end());
    }
    std::sort(kw.begin(), kw.end());
    EXPECT_EQ(sortedsets(p.d3), kw) << code;
  }
}

// A set of 25 nodes: its count card, two cards of ten nodes and one of
// five; a joint of exactly ten nodes: its count card and one card of ten,
// no empty card after it.
TEST(D3deck, ConstraintNodesTenACard) {
  std::string jt;
  for (int k = 1; k <= 10; ++k) jt += "jt 1 " + std::to_string(k) + " n " + std::to_string((k - 1) % 5 + 1) + " " +
                                      std::to_string((k - 1) / 5 + 1) + " 1 ;\n";
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    hxtest::Hxrun r;
    r.put("case.hx", std::string(code) +
                         "\nmof model.d3\njd 1 dy ;\nblock 1 2 3 4 5; 1 2 3 4 5; 1 2; 0 1 2 3 4; 0 1 2 3 4; 0 1\n" +
                         jt + "nset 1 1 1 5 5 1 or bottom\nendpart\nmerge\nmpc bottom dx dy dz ;\nwrite\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 0) << r.out;
    const std::string text = r.file("model.d3");
    const fixdeck::Deck d = fixdeck::read(text, std::string(code) == "dyna3d" ? '*' : '$');
    for (const std::string& e : d.errors) ADD_FAILURE() << code << ": " << e;
    ASSERT_EQ(d.constraints.size(), 2u) << code;
    EXPECT_EQ(d.constraints[0].nodes.size(), 10u);
    EXPECT_EQ(d.constraints[0].code, 2);
    EXPECT_EQ(d.constraints[1].nodes.size(), 25u);
    EXPECT_EQ(d.constraints[1].code, 7);
    EXPECT_EQ(occurrences(text, "\n\n"), 0u) << code;
  }
}

// Joints without a translation are ignored with a warning, each deck its
// own text: ten printed, then one summary of the count.
TEST(D3deck, JointWarningsStopAtTenWithASummary) {
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    for (const int count : {10, 11}) {
      std::string jd;
      for (int j = 1; j <= count; ++j) jd += "jd " + std::to_string(j) + " rx ;\n";
      hxtest::Hxrun r;
      r.put("case.hx", std::string(code) + "\nmof model.d3\n" + jd +
                           "block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\nwrite\nend\n");
      r.run({"-nogui", "i=case.hx"});
      EXPECT_EQ(r.status, 0) << r.out;
      const bool d3 = std::string(code) == "dyna3d";
      const std::string text = d3 ? " without constraints - ignored" : " warning - illegal unconstrained joint set ";
      EXPECT_EQ(occurrences(r.out, text), 10u) << code << count << r.out;
      EXPECT_EQ(occurrences(r.out, " warning - there were     11 joint constraint set warnings"), count == 11 ? 1u : 0u)
          << code << r.out;
      const fixdeck::Deck d = fixdeck::read(r.file("model.d3"), d3 ? '*' : '$');
      for (const std::string& e : d.errors) ADD_FAILURE() << code << ": " << e;
      EXPECT_TRUE(d.constraints.empty());
    }
  }
}

}  // namespace d3decktest

namespace d3decktest {

// A card of the keyword deck split at its commas.
std::vector<std::string> commafields(const std::string& line) {
  std::vector<std::string> f(1);
  for (const char c : line) {
    if (c == ',') f.emplace_back();
    else f.back() += c;
  }
  return f;
}

// The first card after a keyword of the keyword deck, split at its commas.
std::vector<std::string> kwcard(const std::string& text, const std::string& key) {
  const std::size_t at = text.find("\n" + key + "\n");
  if (at == std::string::npos) return {};
  const std::size_t from = at + key.size() + 2;
  return commafields(text.substr(from, text.find('\n', from) - from));
}

// Base accelerations in x and z (x without a curve, z on a curve not
// defined), an angular velocity about y on a curve not defined and one
// about z with its centre: a heading and a card each, their flags on the
// control card, curve and scale factor those of the keyword deck's
// *LOAD_BODY cards; the x acceleration, as the keyword deck's, on a
// constant curve of the deck's own (8, after the curves 2 to 7 of ramps
// for the curves the loads name; the keyword deck's 2), unsaid, never on
// the model's curve 1.
TEST(D3deck, BaseAccelerationsAgainstTheKeywordDeck) {
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair p = writeboth(
        "lcd 1 0 0 1 1 ;\nblock 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\n"
        "dynaopts\nngrav 9.81 0 0 0 -2 7\nyvel 3 5\nzvel 2 1\nlsdyopts\nzavcr 1 0 0\n",
        "", kwsteel, code);
    same(p);
    const bool d3 = std::string(code) == "dyna3d";
    EXPECT_EQ(p.out.find("base acceleration and angular velocity cards are not built yet"), std::string::npos);
    EXPECT_EQ(occurrences(p.out, " warning - x-base acceleration load curve      0 not defined"), 0u) << p.out;
    EXPECT_EQ(occurrences(p.out, "           substituting load curve 1 for 0"), 0u) << p.out;
    EXPECT_EQ(occurrences(p.out, " warning - z-base acceleration load curve      7 not defined"), 1u) << p.out;
    // An angular velocity's curve is named as one.
    EXPECT_EQ(occurrences(p.out, " warning - y-angular velocity load curve      5 not defined"), 1u) << p.out;
    ASSERT_EQ(p.d3.bodyloads.size(), 4u) << code;
    const char* keys[6] = {"*LOAD_BODY_X", "*LOAD_BODY_Y", "*LOAD_BODY_Z", "*LOAD_BODY_RX", "*LOAD_BODY_RY",
                           "*LOAD_BODY_RZ"};
    const int dirs[4] = {0, 2, 4, 5};
    for (std::size_t k = 0; k < 4; ++k) {
      const fixdeck::Bodyload& b = p.d3.bodyloads[k];
      EXPECT_EQ(b.dir, dirs[k]) << code;
      const std::vector<std::string> kw = kwcard(p.kwtext, keys[b.dir]);
      ASSERT_GE(kw.size(), 2u) << keys[b.dir];
      EXPECT_EQ(k == 0 ? 2 : b.curve, std::stol(kw[0])) << code << k;
      if (k == 0) {
        EXPECT_EQ(b.curve, 8) << code;
        ASSERT_EQ(p.d3.curves.count(8), 1u) << code;
        EXPECT_EQ(p.d3.curves.at(8).size(), 2u) << code;
        for (const auto& pt : p.d3.curves.at(8)) EXPECT_EQ(pt[1], 1.0) << code;
      }
      EXPECT_DOUBLE_EQ(b.sf, std::stod(kw[1])) << code << k;
    }
    // The centre of rotation stands on the LS-DYNA card only.
    EXPECT_EQ(p.d3.bodyloads[3].centre[0], d3 ? 0.0 : 1.0) << code;
    EXPECT_EQ(p.d3.bodyloads[0].relaxation, "") << code;
  }
}

}  // namespace d3decktest

namespace d3decktest {

// The *INITIAL_VELOCITY_NODE cards of a keyword deck: node, velocity.
std::map<long, std::array<double, 3>> kwvelocities(const std::string& text) {
  std::map<long, std::array<double, 3>> out;
  bool in = false;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    const std::string l = text.substr(from, to - from);
    from = to + 1;
    if (!l.empty() && l[0] == '*') {
      in = l == "*INITIAL_VELOCITY_NODE";
      continue;
    }
    if (!in || l.empty() || l[0] == '$') continue;
    const std::vector<std::string> f = commafields(l);
    if (f.size() >= 4) out[std::stol(f[0])] = {std::stod(f[1]), std::stod(f[2]), std::stod(f[3])};
  }
  return out;
}

// Initial velocities of two merged blocks, the first with y fixed on its
// face x = 0: a card for every deck node, each velocity that of the
// keyword deck (0 where it writes none), the four shared nodes given
// twice warned of and counted, the last condition read kept.
TEST(D3deck, InitialVelocitiesAgainstTheKeywordDeck) {
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair p = writeboth(
        "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\nve 1 1 1 2 2 2 1.0 2.0 3.0\nb 1 1 1 1 2 2 dy 1 ;\nendpart\n"
        "block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1\nve 1 1 1 2 2 2 4.0 5.0 6.0\nendpart\nmerge\nstp 1e-6\n",
        "", kwsteel, code);
    same(p);
    EXPECT_EQ(p.out.find("initial condition cards are not built yet"), std::string::npos) << p.out;
    EXPECT_EQ(p.out.find("nodal condition ("), std::string::npos) << p.out;
    ASSERT_EQ(p.d3.velocities.size(), 12u) << code;
    const std::map<long, std::array<double, 3>> kw = kwvelocities(p.kwtext);
    EXPECT_FALSE(kw.empty());
    for (const auto& [n, v] : p.d3.velocities) {
      const auto it = kw.find(n);
      const std::array<double, 3> want = it == kw.end() ? std::array<double, 3>{} : it->second;
      for (std::size_t a = 0; a < 3; ++a) EXPECT_DOUBLE_EQ(v[a], want[a]) << code << " node " << n;
    }
    EXPECT_EQ(occurrences(p.out, "has multiple initial conditions due to merging"), 4u) << p.out;
    EXPECT_EQ(occurrences(p.out, " warning -      4 duplicate nodal initial conditions"), 1u) << p.out;
    std::size_t later = 0;
    for (const auto& [n, v] : p.d3.velocities) later += v[0] == 4.0 ? 1 : 0;
    EXPECT_EQ(later, 8u) << code;
  }
}

}  // namespace d3decktest

namespace d3decktest {

// The failure copies of two flat blocks of shells take their parents'
// initial velocities, as in the keyword deck: a card for each of the 20
// deck nodes.
TEST(D3deck, FailureCopiesMoveWithTheirParents) {
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair p = writeboth(
        "block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0\nfn 3 1 1 3 3 1 0.25\nve 1 1 1 3 3 1 1.5 0 0\nendpart\n"
        "block 1 2 3; 1 2 3; 1; 2 3 4; 0 1 2; 0\nfn 1 1 1 1 3 1 0.25\nendpart\nmerge\nstp 1e-6\n",
        "dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 shell shth 0.1 ;\n",
        "lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;\n", code);
    ASSERT_EQ(p.d3.velocities.size(), 20u) << code;
    const std::map<long, std::array<double, 3>> kw = kwvelocities(p.kwtext);
    for (long n = 16; n <= 20; ++n) {
      EXPECT_DOUBLE_EQ(p.d3.velocities.at(n)[0], 1.5) << code << " node " << n;
      ASSERT_TRUE(kw.count(n)) << n;
      EXPECT_DOUBLE_EQ(kw.at(n)[0], 1.5) << n;
    }
  }
}

}  // namespace d3decktest

namespace d3decktest {

// The prescribed motions of a block of 1 x 1 x 1 bricks: a velocity along
// x on the face i = 1 (curve 1), an acceleration along (1, 1, 0) and a
// displacement along z on the face i = 2 (curves 2 and 1): in both decks a
// card for each motion and node, counted on the control card, the cards of
// curve 1 before those of curve 2, as the keyword deck holds them.
TEST(D3deck, PrescribedMotionsAgainstTheKeywordDeck) {
  const std::string model =
      "lcd 1 0 0 1 1 ;\nlcd 2 0 0 1 2 ;\nblock 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\nfv 1 1 1 1 2 2 1 1.5 1 0 0\n"
      "acc 2 1 1 2 2 2 2 3.0 1 1 0\nfd 2 1 1 2 2 2 1 0.25 0 0 1\nendpart\nmerge\n";
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const bool d3 = std::string(code) == "dyna3d";
    const Pair p = writeboth(model, "", kwsteel, code);
    same(p);
    EXPECT_EQ(p.out.find("nodal condition ("), std::string::npos) << p.out;
    ASSERT_EQ(p.d3.motions.size(), 12u) << code;
    ASSERT_EQ(p.kw.motions.size(), 12u) << p.kwtext;
    // (node, curve, type) and (DYNA3D) the freedom and the value.
    std::multiset<std::array<double, 5>> ours, theirs;
    for (const fixdeck::Motion& m : p.d3.motions)
      ours.insert({double(m.node), double(m.curve), double(m.type), d3 ? double(m.dof) : 0.0, d3 ? m.value : 0.0});
    for (const std::array<double, 5>& m : p.kw.motions) theirs.insert({m[0], m[3], m[2], d3 ? m[1] : 0.0, d3 ? m[4] : 0.0});
    EXPECT_EQ(ours, theirs) << code;
    for (std::size_t k = 1; k < p.d3.motions.size(); ++k)
      EXPECT_LE(p.d3.motions[k - 1].curve, p.d3.motions[k].curve) << code;
    // The fixed LS-DYNA deck writes the amplitude and the direction apart.
    if (!d3) {
      EXPECT_DOUBLE_EQ(p.d3.motions[0].value, 1.5);
      EXPECT_EQ(p.d3.motions[0].d, (std::array<double, 3>{1, 0, 0}));
    }
  }
}

// The motions given one node (the corner of the face region 1 1 1 1 1 1)
// on one curve: a repeat dropped, a second independent direction taken, a
// motion the node cannot take besides those it holds warned of (once a
// deck, not once a pass) and written all the same; the amplitude along the
// unit vector of the direction (0.5 along z for 0 0 2, the vector of 0 1 1
// as 0.707106781 in each of its two fields).
TEST(D3deck, PrescribedMotionsHeldInTheSlotsOfTheirNode) {
  struct Row {
    std::string motions;
    std::vector<std::array<double, 3>> cards;  // freedom, value, type
    std::size_t over;
    std::array<double, 3> last;  // the three reals of the last card
  };
  const std::string at = "fv 1 1 1 1 1 1 1 ";
  const std::vector<Row> rows = {
      {at + "1.0 1 0 0\n" + at + "1.0 1 0 0\n", {{1, 1.0, 0}}, 0, {1, 0, 0}},
      {at + "1.0 1 0 0\n" + at + "1.0 1 0 0\n" + at + "2.0 1 0 0\n", {{1, 1.0, 0}, {1, 2.0, 0}}, 1, {1, 0, 0}},
      {at + "1.0 1 0 0\n" + at + "1.0 0 1 0\n", {{1, 1.0, 0}, {2, 1.0, 0}}, 0, {0, 1, 0}},
      {at + "1.0 1 0 0\n" + at + "1.0 0 1 0\n" + at + "1.0 1 1 0\n", {{1, 1.0, 0}, {2, 1.0, 0}, {4, 1.0, 0}}, 1,
       {0.707106781, 0.707106781, 0}},
      {at + "2.0 0 0.5 0.5\n", {{4, 2.0, 0}}, 0, {0, 0.707106781, 0.707106781}},
      {"fd 1 1 1 1 1 1 1 0.5 0 0 2\n", {{3, 0.5, 2}}, 0, {0, 0, 1}},
      {"fd 1 1 1 1 1 1 1 0.5 0 0 -2\n", {{3, -0.5, 2}}, 0, {0, 0, 1}},
      // About z: the component written as 1; along the local x axis: the
      // companion's offsets around the 0 of the axis.
      {"frb 1 1 1 1 1 1 1 2.0 dofv z\n", {{7, 2.0, 0}}, 0, {0, 0, 1}},
      {"frb 1 1 1 1 1 1 1 2.0 offset 0.5 0.25 a x\n", {{9, 2.0, 1}}, 0, {0, 0.5, 0.25}},
  };
  for (const Row& row : rows) {
    hxtest::Hxrun r;
    r.put("case.hx", "dyna3d\nmof model.d3\nlcd 1 0 0 1 1 ;\nblock 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\n" + row.motions +
                         "endpart\nmerge\nwrite\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 0) << r.out;
    const fixdeck::Deck d = fixdeck::read(r.file("model.d3"));
    for (const std::string& e : d.errors) ADD_FAILURE() << row.motions << e;
    ASSERT_EQ(d.motions.size(), row.cards.size()) << row.motions << r.file("model.d3");
    for (std::size_t k = 0; k < row.cards.size(); ++k) {
      EXPECT_EQ(d.motions[k].node, 1) << row.motions;
      EXPECT_EQ(d.motions[k].dof, long(row.cards[k][0])) << row.motions;
      EXPECT_DOUBLE_EQ(d.motions[k].value, row.cards[k][1]) << row.motions;
      EXPECT_EQ(d.motions[k].type, long(row.cards[k][2])) << row.motions;
    }
    EXPECT_EQ(d.motions.back().d, row.last) << row.motions;
    EXPECT_EQ(occurrences(r.out, " warning - node      1 has over prescribed translational DOF"), row.over) << r.out;
  }
}

// The over-prescribed warnings stop at ten; the fixed LS-DYNA deck's
// warnings of a load curve not defined name the curve once, then their
// total; each printed once a deck.
TEST(D3deck, PrescribedMotionWarningsStopAtTen) {
  for (const int nodes : {10, 11}) {
    const std::string block = "block 1 " + std::to_string(nodes) + "; 1 2; 1 2; 0 1; 0 1; 0 1\n";
    const std::string line = "fv 1 1 1 2 1 1 1 ";
    hxtest::Hxrun r;
    r.put("case.hx", "dyna3d\nmof model.d3\nlcd 1 0 0 1 1 ;\n" + block + line + "1.0 1 0 0\n" + line +
                         "2.0 1 0 0\nendpart\nmerge\nwrite\nlsdyna fixed\nmof model.dyn\nwrite\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 0) << r.out;
    const fixdeck::Deck d = fixdeck::read(r.file("model.d3"));
    for (const std::string& e : d.errors) ADD_FAILURE() << e;
    EXPECT_EQ(d.motions.size(), 2u * nodes);
    EXPECT_EQ(occurrences(r.out, "has over prescribed translational DOF"), 10u) << r.out;
    // The fixed deck: a node's first motion of a curve, the second reported.
    const fixdeck::Deck f = fixdeck::read(r.file("model.dyn"), '$');
    for (const std::string& e : f.errors) ADD_FAILURE() << e;
    EXPECT_EQ(f.motions.size(), static_cast<std::size_t>(nodes));
    EXPECT_EQ(occurrences(r.out, "appears more than once in nodal lode curve      1"), 10u) << r.out;
    EXPECT_EQ(occurrences(r.out, " " + hx::fmti(nodes, 10) + " prescribed velocity/acceleration/displacement warnings"),
              1u)
        << r.out;
  }
  for (const int nodes : {10, 11}) {
    hxtest::Hxrun r;
    r.put("case.hx", "lsdyna fixed\nmof model.dyn\nblock 1 " + std::to_string(nodes) +
                         "; 1 2; 1 2; 0 1; 0 1; 0 1\nfv 1 1 1 2 1 1 3 1.0 1 0 0\nendpart\nmerge\nwrite\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 0) << r.out;
    const fixdeck::Deck f = fixdeck::read(r.file("model.dyn"), '$');
    for (const std::string& e : f.errors) ADD_FAILURE() << e;
    EXPECT_EQ(f.motions.size(), static_cast<std::size_t>(nodes));
    EXPECT_EQ(occurrences(r.out, " warning   load curve          3 not defined"), 1u) << r.out;
    EXPECT_EQ(occurrences(r.out, " " + hx::fmti(nodes, 10) + " prescribed velocity/acceleration/displacement warnings, " +
                                     std::to_string(nodes - 1) + " not printed\n"),
              1u)
        << r.out;
  }
}

// The motions of a rigid material: a freedom code above 200 a
// displacement of freedom code - 200, written as the material's minus
// number and counted with the nodes' motions.
TEST(D3deck, RigidMaterialMotionsAreCounted) {
  hxtest::Hxrun r;
  const fixdeck::Deck d = fixdeck::read(
      d3run("lcd 1 0 0 1 1 ;\ndynamats 2 20 e 1 pr 0.3 bpm dof 203 lcid 1 sf 2.0 v 0 0 1 ; rbv 1 1.5 1 0 0 ;\n",
            "", r));
  for (const std::string& e : d.errors) ADD_FAILURE() << e;
  ASSERT_EQ(d.motions.size(), 2u) << r.out;
  EXPECT_EQ(d.motions[0].node, -2);
  EXPECT_EQ(d.motions[0].dof, 3);
  EXPECT_EQ(d.motions[0].type, 2);
  EXPECT_DOUBLE_EQ(d.motions[0].value, 2.0);
  EXPECT_EQ(d.motions[1].dof, 4);
  EXPECT_EQ(d.motions[1].type, 0);
  EXPECT_DOUBLE_EQ(d.motions[1].value, 1.5);
}

}  // namespace d3decktest

namespace d3decktest {

// The rigid walls of two merged blocks: a stone wall under the faces x = 0
// and a finite moving one with friction over the faces x = 2, a symmetry
// plane between them in the table; the nodes of the shared face named by
// both blocks are a wall's slaves once. Both decks: a wall card, its
// limited and moving cards, its slaves, the walls counted on the control
// card, the same walls and nodes as the keyword deck's; a condition
// naming a plane beyond the last stone wall warned of once.
TEST(D3deck, RigidWallsAgainstTheKeywordDeck) {
  const std::string model =
      "plane 1 0 0 0 1 0 0 0.01 ston ;\nplane 2 0 0 0 0 1 0 0.01 symm ;\n"
      "plane 3 2 0 0 -1 0 0 0.01 ston cfric 0.3 move 10 2 limit 1 0 0 1 1 ;\n"
      "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\nsw 1 1 1 1 2 2 1\nsw 2 1 1 2 2 2 3\nendpart\n"
      "block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1\nsw 1 1 1 1 2 2 3\nsw 2 1 1 2 2 2 3\nsw 2 1 1 2 1 1 9\nendpart\nmerge\nstp 1e-6\n";
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const bool d3 = std::string(code) == "dyna3d";
    const Pair p = writeboth(model, "", kwsteel, code);
    same(p);
    ASSERT_EQ(p.d3.walls.size(), 2u) << code;
    ASSERT_EQ(p.kw.walls.size(), 2u) << p.kwtext;
    const fixdeck::Wall& a = p.d3.walls[0];
    const fixdeck::Wall& b = p.d3.walls[1];
    EXPECT_EQ(a.points, (std::array<double, 6>{0, 0, 0, 1, 0, 0})) << code;
    EXPECT_EQ(b.points, (std::array<double, 6>{2, 0, 0, 1, 0, 0})) << code;
    EXPECT_EQ(a.moving + a.limited, 0) << code;
    EXPECT_EQ(b.moving, 1) << code;
    EXPECT_EQ(b.limited, 1) << code;
    // The friction: the nearest integer code in the DYNA3D deck, the value
    // in the LS-DYNA deck.
    EXPECT_DOUBLE_EQ(b.slide, d3 ? 0.0 : 0.3) << code;
    EXPECT_EQ(b.limit, (std::vector<double>{1, 0, 0, 1, 1})) << code;
    EXPECT_EQ(b.move, (std::vector<double>{10, 2})) << code;
    for (std::size_t w = 0; w < 2; ++w)
      for (std::size_t q = 0; q < 6; ++q) EXPECT_DOUBLE_EQ(p.d3.walls[w].points[q], p.kw.walls[w][q]) << code;
    // The slaves: the keyword deck's node sets of the walls.
    std::set<std::vector<long>> sets;
    for (const auto& [id, nodes] : p.kw.nodesets) sets.insert(nodes);
    EXPECT_EQ(a.nodes.size(), 4u) << code;
    EXPECT_EQ(b.nodes.size(), 8u) << code;
    for (const fixdeck::Wall& w : p.d3.walls) EXPECT_TRUE(sets.count(w.nodes)) << code;
    for (const long n : b.nodes) EXPECT_GE(p.d3.nodes.at(n).x, 1.0) << code;
    EXPECT_EQ(occurrences(p.out, " warning - invalid rigid wall      9"), 1u) << p.out;
    EXPECT_EQ(occurrences(p.out, " warning - there were      1 nodes with invalid rigid walls"), 1u) << p.out;
  }
}

}  // namespace d3decktest

namespace d3decktest {

// A sliding interface between two blocks of 2 x 2 faces, the slave side on
// the first block's face x = 1, the master side on the second's, and an
// automatic interface of no segments: the DYNA3D deck writes both headers
// (type 12 is written without segments), the fixed LS-DYNA deck a header
// for each (the automatic one not defined there); both list the 4 slave and
// 4 master segments of the keyword deck's segment sets, each count the size
// of its list.
TEST(D3deck, SlidingInterfacesAgainstTheKeywordDeck) {
  const std::string model =
      "sid 1 sl ;\nsid 2 auto ;\nblock 1 2 3; 1 2 3; 1 2 3; 0 0.5 1; 0 0.5 1; 0 0.5 1\nsi 3 1 1 3 3 3 1 s ;\nendpart\n"
      "block 1 2 3; 1 2 3; 1 2 3; 1 1.5 2; 0 0.5 1; 0 0.5 1\nsi 1 1 1 1 3 3 1 m ;\nendpart\nmerge\nstp 1e-6\n";
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const bool d3 = std::string(code) == "dyna3d";
    const Pair p = writeboth(model, "", kwsteel, code);
    same(p);
    EXPECT_EQ(p.out.find("sliding interface cards are not built"), std::string::npos) << p.out;
    ASSERT_EQ(p.d3.slides.size(), 2u) << code;
    const fixdeck::Slide& s = p.d3.slides[0];
    EXPECT_EQ(s.type, 1) << code;
    EXPECT_EQ(s.slaves, 4) << code;
    EXPECT_EQ(s.masters, 4) << code;
    // The automatic interface: type 12 in the DYNA3D deck, not defined (an
    // empty header of type 3) in the LS-DYNA deck.
    EXPECT_EQ(p.d3.slides[1].type, d3 ? 12 : 3) << code;
    EXPECT_EQ(p.d3.slides[1].slaves + p.d3.slides[1].masters, 0) << code;
    EXPECT_EQ(occurrences(p.out, " warning - slide surface   2 not defined"), d3 ? 0u : 1u) << p.out;
    // The sides: the segments of the keyword deck's two segment sets.
    auto sorted = [](std::vector<long> v) {
      std::sort(v.begin(), v.end());
      return v;
    };
    std::multiset<std::vector<long>> ours, theirs;
    for (const auto& items : {s.slaveitems, s.masteritems})
      for (const std::vector<long>& seg : items) ours.insert(sorted(seg));
    for (const auto& [id, segs] : p.kw.segments)
      for (const std::array<long, 4>& seg : segs) theirs.insert(sorted({seg.begin(), seg.end()}));
    EXPECT_EQ(ours.size(), 8u) << code;
    EXPECT_EQ(ours, theirs) << code;
    for (const std::vector<long>& seg : s.slaveitems)
      for (const long n : seg) EXPECT_DOUBLE_EQ(p.d3.nodes.at(n).x, 1.0) << code;
  }
}

}  // namespace d3decktest

namespace d3decktest {

// The tied node sets with failure of two flat blocks of shells split along
// their shared edge, and two detonation points: in both decks the size
// cards (two sets of 2 nodes, one of 4), each size led by its zero card,
// the sets those the keyword deck ties, the sizes counted on the control
// card; the points in order with their materials.
TEST(D3deck, TiedSetsAndDetonationPointsAgainstTheKeywordDeck) {
  const std::string model =
      "detp 1 point 0 0 0 ;\ndetp 2 point 1 0 0 ;\n"
      "block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0\nfn 3 1 1 3 3 1 0.25\nendpart\n"
      "block 1 2 3; 1 2 3; 1; 2 3 4; 0 1 2; 0\nfn 1 1 1 1 3 1 0.25\nendpart\nmerge\nstp 1e-6\n";
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair p = writeboth(model, "dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 shell shth 0.1 ;\n",
                             "lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;\n", code);
    EXPECT_EQ(p.out.find("tied node set with failure cards are not built"), std::string::npos) << p.out;
    EXPECT_EQ(p.out.find("detonation point cards are not built"), std::string::npos) << p.out;
    ASSERT_EQ(p.d3.tied.size(), 3u) << code;
    EXPECT_EQ(p.d3.tied[0].nodes.size(), 2u) << code;
    EXPECT_EQ(p.d3.tied[2].nodes.size(), 4u) << code;
    std::set<std::vector<long>> kwsets;
    for (const auto& [id, nodes] : p.kw.nodesets) kwsets.insert(nodes);
    for (const fixdeck::Tiedset& t : p.d3.tied) {
      EXPECT_DOUBLE_EQ(t.strain, 0.25) << code;
      EXPECT_TRUE(kwsets.count(t.nodes)) << code;
      // The nodes of a set coincide.
      for (const long n : t.nodes) {
        EXPECT_DOUBLE_EQ(p.d3.nodes.at(n).x, p.d3.nodes.at(t.nodes[0]).x) << code;
        EXPECT_DOUBLE_EQ(p.d3.nodes.at(n).y, p.d3.nodes.at(t.nodes[0]).y) << code;
      }
    }
    ASSERT_EQ(p.d3.detonations.size(), 2u) << code;
    EXPECT_EQ(p.d3.detonations[1].mat, 2) << code;
    EXPECT_EQ(p.d3.detonations[1].x, (std::array<double, 3>{1, 0, 0})) << code;
  }
}

// The card of a tied set: the strain and six nodes, then ten a line; a set
// that fills its line is followed by an empty line, as its FORMAT writes it.
TEST(D3deck, TiedSetCardsEndWithTheirFormat) {
  for (const hxint nodes : {5, 6, 7, 16, 26}) {
    std::vector<hx::Fmtval> items{0.5};
    for (hxint n = 1; n <= nodes; ++n) items.emplace_back(n);
    const std::vector<std::string> lines = hx::fmtlines("(1p,e10.3,6x,6i8,/,10i8,/,10i8)", items);
    const std::size_t want = nodes < 6 ? 1 : nodes == 6 ? 2 : nodes < 16 ? 2 : 3;
    ASSERT_EQ(lines.size(), want) << nodes;
    EXPECT_EQ(lines[0].size(), 16 + 8 * static_cast<std::size_t>(std::min<hxint>(nodes, 6))) << nodes;
    EXPECT_EQ(lines.back().empty(), nodes == 6 || nodes == 16) << nodes;
  }
}

}  // namespace d3decktest

namespace d3decktest {

// The integration rules of the DYNA3D deck after the materials: beam rules
// 1 and 3 given (2 the filler 0 and 1.0), shell rule 2 of equal spacing and
// 3 of listed points (a point of part 0 writes no part), shell rule 1 not
// given: written in the layout of a shell rule with no points, warned of;
// the counts and the largest point counts on control card #8.
TEST(D3deck, IntegrationRulesEveryNumberToTheHighest) {
  hxtest::Hxrun r;
  const fixdeck::Deck d = fixdeck::read(d3run(
      "bind 1 1.0 0 0 1 0.5 0.5 1 ;\nbind 3 0.5 0 0 2 ;\nsind 2 y 5\nsind 3 n -0.5 1 0 0.5 1 2 ;\n", "", r));
  for (const std::string& e : d.errors) ADD_FAILURE() << e;
  ASSERT_EQ(d.beamrules.size(), 3u) << r.file("model.d3");
  EXPECT_EQ(d.beamrules[0].points, 2);
  EXPECT_EQ(d.beamrules[0].at[1], (std::array<double, 3>{0.5, 0.5, 1}));
  EXPECT_EQ(d.beamrules[1].points, 0);
  EXPECT_DOUBLE_EQ(d.beamrules[1].third, 1.0);
  EXPECT_DOUBLE_EQ(d.beamrules[2].third, 0.5);
  ASSERT_EQ(d.shellrules.size(), 3u);
  EXPECT_EQ(d.shellrules[0].points, 0);
  EXPECT_DOUBLE_EQ(d.shellrules[0].third, 1.0);
  EXPECT_EQ(d.shellrules[1].points, 5);
  EXPECT_TRUE(d.shellrules[1].at.empty());
  ASSERT_EQ(d.shellrules[2].at.size(), 2u);
  EXPECT_EQ(d.shellrules[2].at[0], (std::array<double, 3>{-0.5, 1, 0}));
  EXPECT_EQ(d.shellrules[2].at[1], (std::array<double, 3>{0.5, 1, 2}));
  EXPECT_EQ(d.control.at(8)[4], "2");
  EXPECT_EQ(d.control.at(8)[6], "5");
  EXPECT_EQ(occurrences(r.out, " warning - shell integration rule     1 is not defined: it is written with no points"),
            1u)
      << r.out;
  EXPECT_EQ(r.out.find("integration rule cards are not built"), std::string::npos) << r.out;
}

}  // namespace d3decktest

namespace d3decktest {

// The four faces x = 2 of a block of 2 x 2 x 2 bricks as nonreflecting
// boundary segments and as interface save segments: a card each in the
// DYNA3D deck, counted on control cards #7 and #2, on the faces of the
// keyword deck's segment sets (4 distinct faces).
TEST(D3deck, FaceSegmentsAgainstTheKeywordDeck) {
  const Pair p = writeboth(
      "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\nfset 3 1 1 3 3 3 or right\nendpart\nmerge\n"
      "nr fset right\niss fset right\n");
  same(p);
  EXPECT_EQ(p.out.find("not built yet"), std::string::npos) << p.out;
  ASSERT_EQ(p.d3.nonrefl.size(), 4u);
  ASSERT_EQ(p.d3.savesegs.size(), 4u);
  auto sorted = [](std::array<long, 4> a) {
    std::sort(a.begin(), a.end());
    return a;
  };
  // The keyword deck writes the named face set too: the distinct faces.
  std::set<std::array<long, 4>> ours, theirs;
  for (const auto& segs : {p.d3.nonrefl, p.d3.savesegs})
    for (const std::array<long, 4>& s : segs) ours.insert(sorted(s));
  for (const auto& [id, segs] : p.kw.segments)
    for (const std::array<long, 4>& s : segs) theirs.insert(sorted(s));
  EXPECT_EQ(ours.size(), 4u);
  EXPECT_EQ(ours, theirs);
  for (const std::array<long, 4>& s : p.d3.nonrefl)
    for (const long n : s) EXPECT_DOUBLE_EQ(p.d3.nodes.at(n).x, 2.0);
}

}  // namespace d3decktest

namespace d3decktest {

// The nodal temperatures of two flat blocks of shells, the first split by
// failure nodes along the shared edge: option II for "te" (a temperature a
// node), option I for "tepro" (two values and a curve a node, a node
// without a curve taking curve 1 with one warning), chosen by the thermal
// effects option the deck announces (-2, -9999) while the option given
// stays 0; in both the failure copies take their parents' values.
TEST(D3deck, TemperaturesOfEveryNodeAndItsCopies) {
  struct Row {
    std::string condition;
    long option;
    std::array<double, 3> atcopy;
  };
  for (const Row& row : {Row{"te 1 1 1 3 3 1 300\n", -2, {300, 0, 0}},
                         Row{"tepro 1 1 1 3 3 1 0 x+100 ; 50 ;\n", -9999, {102, 50, 1}}}) {
    hxtest::Hxrun r;
    r.put("case.hx",
          "dyna3d\nmof model.d3\nlcd 1 0 0 1 1 ;\nblock 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0\nfn 3 1 1 3 3 1 0.25\n" +
              row.condition +
              "endpart\nblock 1 2 3; 1 2 3; 1; 2 3 4; 0 1 2; 0\nendpart\nmerge\nstp 1e-6\nwrite\nwrite\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 0) << r.out;
    const fixdeck::Deck d = fixdeck::read(r.file("model.d3"));
    for (const std::string& e : d.errors) ADD_FAILURE() << row.condition << e;
    EXPECT_EQ(d.control.at(6)[7], std::to_string(row.option)) << row.condition;
    ASSERT_EQ(d.temperatures.size(), d.nodes.size()) << row.condition;
    ASSERT_EQ(d.nodes.size(), 19u);
    // The copies 16 to 19 stand at x = 2 with their parents.
    for (long n = 16; n <= 19; ++n) EXPECT_EQ(d.temperatures.at(n), row.atcopy) << row.condition << n;
    EXPECT_EQ(d.temperatures.at(10), (std::array<double, 3>{})) << row.condition;
    EXPECT_EQ(r.out.find("temperature cards are not built"), std::string::npos) << r.out;
    // Written twice: the same option both times (the one given stays 0), a
    // warning of curve 1 once a deck.
    EXPECT_EQ(occurrences(r.file("model.d3"), "TEMPERATURE"), 1u);
    EXPECT_EQ(occurrences(r.out, " warning - temperature load curve set to 1"), row.option == -9999 ? 2u : 0u) << r.out;
  }
}

}  // namespace d3decktest

namespace d3decktest {

// The gravity stress initialization: its card with the acceleration, the
// direction and the materials, the two density points counted on control
// card #4; a thirteenth material, which would fall on a real field, left
// out with a warning.
TEST(D3deck, GravityStressInitializationHoldsTwelveMaterials) {
  for (const int mats : {12, 13}) {
    std::string list;
    for (int m = 1; m <= mats; ++m) list += std::to_string(m) + " ";
    hxtest::Hxrun r;
    const fixdeck::Deck d =
        fixdeck::read(d3run("lsdyopts\ngvst 9.81 z " + list + "; 1000 0 2000 5 ;\n", "", r));
    for (const std::string& e : d.errors) ADD_FAILURE() << e;
    EXPECT_DOUBLE_EQ(d.gravity, 9.81);
    EXPECT_EQ(d.gravitydir, 3);
    EXPECT_EQ(d.gravitymats.size(), 12u) << mats;
    EXPECT_EQ(d.gravitymats.back(), 12) << mats;
    ASSERT_EQ(d.densitypoints.size(), 2u);
    EXPECT_EQ(d.densitypoints[1], (std::array<double, 2>{2000, 5}));
    EXPECT_EQ(occurrences(r.out, "materials after the twelfth are left out"), mats == 13 ? 1u : 0u) << r.out;
    EXPECT_EQ(r.out.find("not built yet"), std::string::npos) << r.out;
  }
}

}  // namespace d3decktest

namespace d3decktest {

// The symmetry planes of a block of 2 x 2 x 2 bricks: plane 1 across the
// diagonal x = y through the origin, plane 2 the axis plane y = 2 beyond
// the block (no node, no card), plane 3 a general plane through (0, 0, 5)
// that only the edge x = y = 0 lies on (with plane 1). The DYNA3D deck writes a card for
// plane 1 alone (plane 3 constrains no node alone), the LS-DYNA deck one
// for planes 1 and 3 and warns that plane 3 is placed through the origin;
// each deck counts its cards, and every node coded 7 + k lies on a plane
// whose normal card k holds.
TEST(D3deck, SymmetryPlanesAreSlidingBoundaryPlaneCards) {
  struct Plane {
    std::array<double, 3> at, normal;
  };
  const double r = std::sqrt(0.5);
  const std::vector<Plane> planes = {{{0, 0, 0}, {r, -r, 0}}, {{0, 2, 0}, {0, 1, 0}}, {{0, 0, 5}, {0.6, -0.8, 0}}};
  const std::string model =
      "plane 1 0 0 0 1 -1 0 0.001 symm ;\nplane 2 0 2 0 0 1 0 0.001 symm ;\nplane 3 0 0 5 0.6 -0.8 0 0.001 symm ;\n"
      "block 1 3; 1 3; 1 3; 0 1; 0 1; 0 1\nendpart\nmerge\n";
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const bool d3 = std::string(code) == "dyna3d";
    const Pair p = writeboth(model, "", kwsteel, code);
    same(p, true);
    EXPECT_TRUE(p.d3.errors.empty()) << p.d3.errors.front();
    EXPECT_EQ(p.out.find("symmetry plane cards are not built"), std::string::npos) << p.out;
    ASSERT_EQ(p.d3.slideplanes.size(), d3 ? 1u : 2u) << code;
    EXPECT_NEAR(p.d3.slideplanes[0][0], r, 1e-3) << code;
    EXPECT_NEAR(p.d3.slideplanes[0][1], -r, 1e-3) << code;
    EXPECT_EQ(p.d3.slideplanes[0][3], 0.0) << code;
    if (!d3) {
      EXPECT_EQ(p.d3.slideplanes[1], (std::array<double, 4>{0.6, -0.8, 0, 0})) << code;
    }
    EXPECT_EQ(occurrences(p.out, " warning - placing symmetry plane    3 through origin"), d3 ? 0u : 1u) << p.out;
    long coded = 0;
    for (const auto& [id, n] : p.d3.nodes) {
      // On plane 1 only, off the plane z = 0: card 1 in both decks.
      if (n.x == n.y && n.x != 0.0) {
        EXPECT_EQ(n.tc, 8) << code << " " << id;
      }
      if (n.tc <= 7) continue;
      ++coded;
      ASSERT_LE(n.tc - 7, static_cast<long>(p.d3.slideplanes.size())) << code << " " << id;
      const std::array<double, 4>& c = p.d3.slideplanes[static_cast<std::size_t>(n.tc - 8)];
      bool on = false;
      for (const Plane& q : planes) {
        const double d = (n.x - q.at[0]) * q.normal[0] + (n.y - q.at[1]) * q.normal[1] + (n.z - q.at[2]) * q.normal[2];
        const double along = c[0] * q.normal[0] + c[1] * q.normal[1] + c[2] * q.normal[2];
        on = on || (std::fabs(d) <= 1e-3 && std::fabs(std::fabs(along) - 1.0) < 1e-3);
      }
      EXPECT_TRUE(on) << code << " node " << id << " code " << n.tc;
    }
    EXPECT_GE(coded, 4) << code;
  }
}

// A symmetry line along x through the origin and a brick 1000 units along
// it, half of its nodes 1 unit off the line: the fixed LS-DYNA deck codes
// only the nodes on the line (within the tolerance 0.001 of their
// distance from it) by its card.
TEST(D3deck, FixedDeckSymmetryLineTakesTheDistanceFromTheLine) {
  const Pair p = writeboth(
      "plane 1 0 0 0 1 0 0 0.001 symm vector ;\nblock 1 2; 1 2; 1 2; 1000 1001; 0 1; 0 1\nendpart\nmerge\n", "",
      kwsteel, "lsdyna fixed");
  same(p, true);
  ASSERT_EQ(p.d3.slideplanes.size(), 1u);
  EXPECT_EQ(p.d3.slideplanes[0], (std::array<double, 4>{1, 0, 0, 1}));
  for (const auto& [id, n] : p.d3.nodes) EXPECT_EQ(n.tc == 8, n.y == 0.0 && n.z == 0.0) << id << " " << n.tc;
}

}  // namespace d3decktest

namespace d3decktest {

// The nodes constrained in local systems: the face x = 0 in system 1
// (defined by "lsys" at (1, 2, 3) with the global axes), a node of the
// face x = 2 in it with other flags. Both decks write a card per node, the
// nodes of the keyword deck's constraints, then a card for system 1, its x
// and y axes (the LS-DYNA deck's of kind 0, two vectors: the origin is no
// constraint's), each counted on the control card; no constraint names a
// system not defined.
TEST(D3deck, LocalSystemConstraintsAgainstTheKeywordDeck) {
  const std::string model =
      "lsys 1 mx 1 my 2 mz 3 ;\nblock 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n"
      "lb 1 1 1 1 3 3 1 dx 1 rz 1 ;\nlb 3 1 1 3 1 1 1 dy 1 ;\nendpart\nmerge\n";
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const bool d3 = std::string(code) == "dyna3d";
    const Pair p = writeboth(model, "", kwsteel, code);
    same(p);
    for (const std::string& e : p.d3.errors) ADD_FAILURE() << code << ": " << e;
    EXPECT_EQ(p.out.find("nodal condition (constraints"), std::string::npos) << p.out;
    ASSERT_EQ(p.d3.spcs.size(), 10u) << code;
    std::vector<long> nodes, kwnodes = p.kw.noderefs;
    for (const auto& s : p.d3.spcs) {
      nodes.push_back(s.node);
      EXPECT_EQ(s.sys, 1) << code;
      EXPECT_EQ(s.flags, p.d3.nodes.at(s.node).x == 0.0 ? "100001" : "010000") << code << " " << s.node;
    }
    EXPECT_EQ(nodes, kwnodes) << code;
    ASSERT_EQ(p.d3.systems.size(), 1u) << code;
    const auto& [type, v] = p.d3.systems.at(1);
    if (!d3) {
      EXPECT_EQ(type, 0) << code;
    }
    EXPECT_EQ(v, (std::vector<double>{1, 0, 0, 0, 1, 0})) << code;
    EXPECT_EQ(p.out.find("invalid systems"), std::string::npos) << p.out;
  }
}

// A local-system constraint on the failure edge x = 2 of the first of two
// shell blocks: each of its nodes and each new copy the failure
// definitions made of them carries the card.
TEST(D3deck, LocalSystemConstraintsFollowTheFailureCopies) {
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair p = writeboth(
        "lsys 1 mx 0 my 0 mz 0 ;\n"
        "block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0\nfn 3 1 1 3 3 1 0.25\nlb 3 1 1 3 3 1 1 dz 1 ;\nendpart\n"
        "block 1 2 3; 1 2 3; 1; 2 3 4; 0 1 2; 0\nfn 1 1 1 1 3 1 0.25\nendpart\nmerge\nstp 1e-6\n",
        "dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 shell shth 0.1 ;\n",
        "lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;\n", code);
    ASSERT_EQ(p.d3.nodes.size(), 20u) << code;
    for (const std::string& e : p.d3.errors) ADD_FAILURE() << code << ": " << e;
    std::set<long> nodes;
    for (const auto& s : p.d3.spcs) {
      EXPECT_TRUE(nodes.insert(s.node).second) << code << " " << s.node;
      EXPECT_DOUBLE_EQ(p.d3.nodes.at(s.node).x, 2.0) << code << " " << s.node;
    }
    // The three nodes of the edge and the five copies.
    EXPECT_EQ(nodes.size(), 8u) << code;
    EXPECT_EQ(std::count_if(nodes.begin(), nodes.end(), [](long n) { return n > 15; }), 5) << code;
  }
}

}  // namespace d3decktest

namespace d3decktest {

// Two rigid body merges of "rigbm" and two joints of "jd" (a spherical one
// with its penalty, a revolute one), their nodes given at the merge prompt:
// both decks write the merges in the order given and a joint card for each
// with its penalty, type and the keyword deck's joint nodes, each group
// counted on the control cards.
TEST(D3deck, RigidBodyMergesAndJointsAgainstTheKeywordDeck) {
  const std::string model =
      "jd 1 sj pnlt 2.5 ;\njd 2 rj ;\nrigbm 2 3\nrigbm 4 5\nblock 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n"
      "endpart\nmerge\njt 1 1 n 1 ;\njt 1 2 n 27 ;\njt 2 1 n 3 ;\njt 2 2 n 25 ;\njt 2 3 n 7 ;\njt 2 4 n 9 ;\n";
  // Materials 2 to 5, which the merges name, are defined: a merge of a
  // material the model does not define is left out.
  std::string d3mats, kwmats = kwsteel;
  for (int m = 1; m <= 5; ++m) {
    d3mats += "dynamats " + std::to_string(m) + " 1 e 2.1e11 pr 0.3 rho 7800 ;\n";
    if (m > 1) kwmats += "lsdymats " + std::to_string(m) + " 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n";
  }
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair p = writeboth(model, d3mats, kwmats, code);
    same(p);
    for (const std::string& e : p.d3.errors) ADD_FAILURE() << code << ": " << e;
    EXPECT_EQ(p.d3.rbmerges, (std::vector<std::array<long, 2>>{{2, 3}, {4, 5}})) << code;
    ASSERT_EQ(p.d3.joints.size(), 2u) << code;
    ASSERT_EQ(p.kw.joints.size(), 2u) << p.kwtext;
    EXPECT_DOUBLE_EQ(p.d3.joints[0].penalty, 2.5) << code;
    EXPECT_EQ(p.d3.joints[0].type, 1) << code;
    EXPECT_EQ(p.d3.joints[1].type, 2) << code;
    for (std::size_t j = 0; j < 2; ++j) {
      std::vector<long> nodes;
      for (const long n : p.d3.joints[j].nodes)
        if (n != 0) nodes.push_back(n);
      EXPECT_EQ(nodes, p.kw.joints[j].second) << code << " joint " << j + 1;
    }
    EXPECT_EQ(p.out.find("joint cards are not built"), std::string::npos) << p.out;
    EXPECT_EQ(p.out.find("rigid body cards are not built"), std::string::npos) << p.out;
  }
}

// The spot weld joints ("sw"), which the keyword deck writes as
// *CONSTRAINED_SPOTWELD: neither fixed-column deck has a card for them,
// and each says how many it leaves out (those with nodes, the ones the
// keyword deck writes), its joint count that of the joints it writes.
TEST(D3deck, SpotWeldJointsAreLeftOutAndCounted) {
  const std::string model =
      "jd 1 sw ;\njd 2 sj ;\njd 3 sw ;\njd 4 sw ;\nblock 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\nendpart\nmerge\n"
      "jt 1 1 n 1 ;\njt 1 2 n 2 ;\njt 2 1 n 3 ;\njt 2 2 n 6 ;\njt 3 1 n 9 ;\n";
  for (const auto& [code, deck] : {std::pair{"dyna3d", "DYNA3D"}, std::pair{"lsdyna fixed", "fixed-format LS-DYNA"}}) {
    const Pair p = writeboth(model, "", kwsteel, code);
    same(p);
    EXPECT_EQ(p.kw.spotwelds.size(), 2u) << p.kwtext;
    ASSERT_EQ(p.d3.joints.size(), 1u) << code;
    EXPECT_EQ(p.d3.joints[0].type, 1) << code;
    EXPECT_EQ(p.d3.control.at(std::string(code) == "dyna3d" ? 7 : 5)[std::string(code) == "dyna3d" ? 0 : 2], "1") << code;
    EXPECT_EQ(occurrences(p.out, " warning -        2 spot weld joints (sw) are left out: the " + std::string(deck) +
                                     " deck has no card for them"),
              1u)
        << p.out;
    EXPECT_EQ(p.out.find("not built yet"), std::string::npos) << p.out;
  }
}

// The joints and rigid bodies of the case deck-fixed-joints-rigid, card by
// card in both decks: the two rigid body joints with their penalties,
// types and six node words; the shared constraint as a nodal constraint
// card; the merge; the extra node of the rigid material and none of the
// deformable one; the nodal rigid body of the top face in the LS-DYNA deck
// only; and the control cards' counts of each.
TEST(D3deck, JointsAndRigidBodiesOfTheCaseCardByCard) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const std::string base = src + "/tests/cases/deck-fixed-joints-rigid/expected/rigid";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const bool d3 = comment == '*';
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(base + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    EXPECT_EQ(c.nodes.size(), 29u) << file;
    ASSERT_EQ(c.joints.size(), 2u) << file;
    EXPECT_DOUBLE_EQ(c.joints[0].penalty, 1.5) << file;
    EXPECT_EQ(c.joints[0].type, 3) << file;
    EXPECT_EQ(c.joints[0].nodes, (std::vector<long>{1, 28, 0, 0, 0, 0})) << file;
    EXPECT_DOUBLE_EQ(c.joints[1].penalty, 0.0) << file;
    EXPECT_EQ(c.joints[1].type, 6) << file;
    EXPECT_EQ(c.joints[1].nodes, (std::vector<long>{29, 27, 0, 0, 0, 0})) << file;
    ASSERT_EQ(c.constraints.size(), 1u) << file;
    EXPECT_EQ(c.constraints[0].code, 4) << file;
    EXPECT_EQ(c.constraints[0].nodes, (std::vector<long>{7, 8})) << file;
    EXPECT_EQ(c.rbmerges, (std::vector<std::array<long, 2>>{{2, 3}})) << file;
    EXPECT_EQ(c.rbextras, (std::map<long, std::vector<long>>{{2, {28}}})) << file;
    // The new nodes of the joints' points stand where they were given.
    EXPECT_DOUBLE_EQ(c.nodes.at(28).x, 3.0) << file;
    EXPECT_DOUBLE_EQ(c.nodes.at(29).z, 4.0) << file;
    ASSERT_EQ(c.nodalrigids.size(), d3 ? 0u : 1u) << file;
    if (!d3) {
      std::vector<long> top, body = c.nodalrigids[0];
      for (const auto& [n, at] : c.nodes)
        if (at.z == 2.0 && n <= 27) top.push_back(n);
      std::sort(body.begin(), body.end());
      EXPECT_EQ(body, top) << file;
    }
    auto field = [&](int card, std::size_t k) { return std::stol(c.control.at(card).at(k - 1)); };
    if (d3) {
      EXPECT_EQ(field(7, 1), 2) << file;  // joints
      EXPECT_EQ(field(7, 2), 1) << file;  // rigid bodies with extra nodes
      EXPECT_EQ(field(4, 6), 1) << file;  // merges, after the blank columns
      EXPECT_EQ(field(5, 6), 1) << file;  // nodal constraint cards
    } else {
      EXPECT_EQ(field(5, 1), 1) << file;  // nodal rigid bodies
      EXPECT_EQ(field(5, 2), 1) << file;  // merges
      EXPECT_EQ(field(5, 3), 2) << file;  // joints
      EXPECT_EQ(field(5, 4), 1) << file;  // rigid bodies with extra nodes
      EXPECT_EQ(field(4, 7), 1) << file;  // nodal constraint cards
    }
  }
}

// The thermal conditions of the case deck-dyna3d-thermal-conditions: the
// DYNA3D deck holds the temperatures of "te" as option II and nothing of
// "tm", "ft" and "vhg" (no card left over); the LS-DYNA deck of the
// thermal analysis the same temperatures and its thermal groups.
TEST(D3deck, ThermalConditionsOfTheCaseCardByCard) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const std::string base = src + "/tests/cases/deck-dyna3d-thermal-conditions/expected/therm";
  const fixdeck::Deck d3 = fixdeck::read(hxtest::readfile(base + ".d3"));
  for (const std::string& e : d3.errors) ADD_FAILURE() << "therm.d3: " << e;
  EXPECT_EQ(d3.control.at(6).at(7), "-2");
  ASSERT_EQ(d3.nodes.size(), 12u);
  ASSERT_EQ(d3.temperatures.size(), 12u);
  EXPECT_EQ(d3.temperatures.at(1), (std::array<double, 3>{300, 0, 0}));
  EXPECT_EQ(d3.temperatures.at(2), (std::array<double, 3>{310, 0, 0}));
  for (long n = 3; n <= 12; ++n) EXPECT_EQ(d3.temperatures.at(n), (std::array<double, 3>{})) << n;
  const fixdeck::Deck ls = fixdeck::read(hxtest::readfile(base + ".dyn"), '$');
  for (const std::string& e : ls.errors) ADD_FAILURE() << "therm.dyn: " << e;
  ASSERT_EQ(ls.lstemperatures.size(), 12u);
  EXPECT_EQ(ls.lstemperatures.at(1), 300.0);
  EXPECT_EQ(ls.lstemperatures.at(2), 310.0);
  EXPECT_TRUE(ls.thermal);
  EXPECT_EQ(ls.inittemps, (std::map<long, double>{{3, 120.0}, {4, 100.0}}));
  using Cond = std::pair<std::array<long, 2>, double>;
  EXPECT_EQ(ls.heatgens, (std::vector<Cond>{{{1, 1}, 1.5}, {{2, 1}, 1.5}}));
  EXPECT_EQ(ls.bndtemps, (std::vector<Cond>{{{5, 1}, 1.5}}));
}

// The nodal conditions of the case deck-dyna3d-nodal-no-card, which neither
// deck has a card for: both decks hold their 25 nodes free and the
// elements, and no load, motion, initial velocity, constraint, wall,
// temperature or thermal card, their control cards announcing none; the
// LS-DYNA deck writes the ALE smoothing constraints of "sc" (the DYNA3D
// deck has no card for them), one for each node inside the lines along i.
TEST(D3deck, NodalConditionsWithoutACardOfTheCase) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const std::string base = src + "/tests/cases/deck-dyna3d-nodal-no-card/expected/nc";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const bool d3 = comment == '*';
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(base + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    EXPECT_EQ(c.nodes.size(), 25u) << file;
    for (const auto& [n, at] : c.nodes) EXPECT_EQ(at.tc * 10 + at.rc, 0) << file << " node " << n;
    EXPECT_EQ(c.solids.size(), 4u) << file;
    EXPECT_EQ(c.shells.size(), 1u) << file;
    EXPECT_EQ(c.beams.size(), 2u) << file;
    EXPECT_TRUE(c.loads.empty()) << file;
    EXPECT_TRUE(c.motions.empty()) << file;
    EXPECT_TRUE(c.walls.empty()) << file;
    EXPECT_TRUE(c.constraints.empty()) << file;
    EXPECT_TRUE(c.spcs.empty()) << file;
    EXPECT_TRUE(c.systems.empty()) << file;
    EXPECT_TRUE(c.nodalrigids.empty()) << file;
    EXPECT_TRUE(c.discretes.empty() && c.lumped.empty()) << file;
    EXPECT_TRUE(c.temperatures.empty() && c.lstemperatures.empty()) << file;
    EXPECT_TRUE(c.inittemps.empty() && c.heatgens.empty() && c.bndtemps.empty()) << file;
    EXPECT_FALSE(c.thermal) << file;
    for (const auto& [n, v] : c.velocities) EXPECT_EQ(v, (std::array<double, 3>{})) << file << " node " << n;
    EXPECT_EQ(c.alesmooth.size(), d3 ? 0u : 6u) << file;
    // DYNA3D card #5: curves, loads, pressures, motions, walls, nodal
    // constraints, initial conditions and the rest, all 0. LS-DYNA: the
    // constraints, systems and motions of card #2, the curves, loads and
    // pressures of card #3, the walls to the 1D slide lines of card #4,
    // then its ALE smoothing constraints.
    auto zeros = [&](int card, std::size_t from, std::size_t to) {
      for (std::size_t k = from; k <= to; ++k) EXPECT_EQ(c.control.at(card).at(k - 1), "0") << file << " #" << card << "." << k;
    };
    if (d3) {
      zeros(5, 1, 16);
    } else {
      zeros(2, 1, 3);
      zeros(3, 1, 3);
      zeros(4, 1, 9);
      EXPECT_EQ(c.control.at(4).at(9), "6") << file;
    }
  }
}

}  // namespace d3decktest

namespace d3decktest {

// The cards that follow a keyword of the keyword deck up to the next
// keyword or comment, each split at its commas.
std::vector<std::vector<std::string>> kwcards(const std::string& text, const std::string& key) {
  std::vector<std::vector<std::string>> cards;
  std::size_t at = text.find("\n" + key + "\n");
  if (at == std::string::npos) return cards;
  at += key.size() + 2;
  while (at < text.size() && text[at] != '*' && text[at] != '$') {
    const std::size_t end = text.find('\n', at);
    cards.push_back(commafields(text.substr(at, end - at)));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return cards;
}

// Three spring and damper definitions (linear, spring and damper,
// elastoplastic: materials 1, 2 and 3 its damper, 4), their part-phase
// elements, springs of "spring" between nodes and to a mass point, one with
// a single end, point masses of "pm" and a mass point of "npm": the DYNA3D
// group holds the keyword deck's elements that have two ends, in its order
// and on its parts, and its masses; its counts card and the flag of card
// #7 say what it holds, and the spring with one end, a spring to ground
// that the deck has no card for, is named as left out.
TEST(D3deck, SpringsDampersAndMassesAgainstTheKeywordDeck) {
  const std::string model =
      "spd 1 le 250\nspd 2 dhpt 100 5\nspd 3 iep 10 20 30\nblock 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\n"
      "spdp 1 1 1 1 1 1 1 m 1 dx dy dz ;\nspdp 2 2 1 2 2 1 1 s dx dy dz ;\nspdp 2 1 1 2 1 1 2 m 1 dx ;\n"
      "spdp 2 1 2 2 1 2 2 s dx ;\nspdp 1 2 1 1 2 1 3 m 1 ;\nspdp 1 2 2 1 2 2 3 s ;\nendpart\nmerge\n"
      "npm 1 2 0 0 5.0 ;\npm 2 2.5 ;\npm 3 2.5 ;\npm 4 3.5 ;\n"
      "spring 1 n1 1 n2 8 dx1 dx2 dy1 dy2 dz1 dz2 sddn 1 ;\nspring 2 n1 2 pm2 1 sddn 2 ;\n"
      "spring 3 n1 3 n2 6 sddn 3 ;\nspring 4 n1 5 sddn 1 ;\n";
  const Pair p = writeboth(model, "dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;\n");
  same(p);
  EXPECT_EQ(p.d3.control.at(7)[6], "1");
  EXPECT_EQ(p.d3.discretemats, (std::map<long, long>{{1, 1}, {2, 1}, {3, 2}, {4, 3}}));
  EXPECT_EQ(occurrences(p.out, " warning - the DYNA3D deck has no card for a spring to ground: 1 numbered spring of one end left out"),
            1u)
      << p.out;
  EXPECT_EQ(p.out.find("discrete spring, damper and mass cards are not built"), std::string::npos) << p.out;
  // The keyword deck's elements with both ends, in order; its parts and
  // the DYNA3D materials in one to one correspondence.
  std::vector<std::array<long, 3>> kw;
  for (const auto& [id, e] : p.kw.discretes)
    if (e[2] != 0 && e[3] != 0) kw.push_back({e[2], e[3], e[1]});
  ASSERT_EQ(p.d3.discretes.size(), kw.size());
  ASSERT_EQ(kw.size(), 8u);
  std::map<long, long> part2mat, mat2part;
  std::size_t k = 0;
  for (const auto& [id, e] : p.d3.discretes) {
    EXPECT_EQ(e.n1, kw[k][0]) << id;
    EXPECT_EQ(e.n2, kw[k][1]) << id;
    EXPECT_EQ(part2mat.emplace(kw[k][2], e.mat).first->second, e.mat) << id;
    EXPECT_EQ(mat2part.emplace(e.mat, kw[k][2]).first->second, kw[k][2]) << id;
    EXPECT_DOUBLE_EQ(e.scale, 1.0) << id;
    ++k;
  }
  const auto masses = kwcards(p.kwtext, "*ELEMENT_MASS");
  ASSERT_EQ(p.d3.lumped.size(), masses.size()) << p.kwtext;
  ASSERT_EQ(masses.size(), 4u);
  for (std::size_t m = 0; m < masses.size(); ++m) {
    EXPECT_EQ(p.d3.lumped[m].node, std::stol(masses[m][1])) << m;
    EXPECT_DOUBLE_EQ(p.d3.lumped[m].mass, std::stod(masses[m][2])) << m;
  }
}

// The spring warnings share one count: ten print, the eleventh only in the
// summary.
TEST(D3deck, SpringWarningsStopAtTenWithASummary) {
  for (const int n : {10, 11}) {
    std::string after;
    for (int s = 1; s <= n; ++s) after += "spring " + std::to_string(s) + " n1 1 n2 8 dx1 sddn 1 ;\n";
    hxtest::Hxrun r;
    const fixdeck::Deck d = fixdeck::read(d3run("spd 1 le 250\n", after, r));
    for (const std::string& e : d.errors) ADD_FAILURE() << e;
    EXPECT_EQ(d.discretes.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(occurrences(r.out, "ignored incorrect degrees of freedom for DYNA3D"), 10u) << r.out;
    EXPECT_EQ(occurrences(r.out, " warning - there were     11 warnings for springs"), n == 11 ? 1u : 0u) << r.out;
  }
}

}  // namespace d3decktest

namespace d3decktest {

// The symmetry planes with failure of a row of two bricks with a collapsed
// edge (a triangle turned, a face of two nodes warned of), a "syf" plane
// without segments left out: both decks hold the keyword deck's segment
// sets in plane order, each plane's card its point and the end of its
// normal, its segments their failure stress.
TEST(D3deck, SymmetryPlanesWithFailureAgainstTheKeywordDeck) {
  const std::string model =
      "plane 1 0 0 0 1 0 0 0.001 syf ;\nplane 2 0 0 0 0 0 1 0.001 syf ;\nplane 3 0 0 0 0 1 0 0.001 syf ;\n"
      "block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1\npb 1 1 2 2 1 2 z 0\nfset 1 1 1 1 2 2 or left\n"
      "fset 1 1 1 3 1 2 or front\nendpart\nmerge\nstp 0.0001\nsyf fset left 1 100.0\nsyf fset front 3 200.0\n";
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair p = writeboth(model, "", kwsteel, code);
    ASSERT_EQ(p.d3.failplanes.size(), 2u) << code;
    // The segment sets that the keyword deck's planes name, in order.
    std::vector<long> sets;
    const std::string key = "\n*BOUNDARY_SYMMETRY_FAILURE\n";
    for (std::size_t at = p.kwtext.find(key); at != std::string::npos; at = p.kwtext.find(key, at + 1))
      sets.push_back(std::stol(p.kwtext.substr(at + key.size(), p.kwtext.find(',', at + key.size()) - at - key.size())));
    ASSERT_EQ(sets.size(), 2u) << p.kwtext;
    for (std::size_t q = 0; q < 2; ++q) EXPECT_EQ(p.d3.failplanes[q].segments, p.kw.segments.at(sets[q])) << code;
    EXPECT_EQ(p.d3.failplanes[0].points, (std::array<double, 6>{0, 0, 0, 1, 0, 0})) << code;
    EXPECT_EQ(p.d3.failplanes[1].points, (std::array<double, 6>{0, 0, 0, 0, 1, 0})) << code;
    EXPECT_EQ(p.d3.failplanes[0].stresses, (std::vector<double>{100.0})) << code;
    EXPECT_EQ(p.d3.failplanes[1].stresses, (std::vector<double>{200.0, 200.0})) << code;
    EXPECT_EQ(p.d3.failplanes[0].segments[0][2], p.d3.failplanes[0].segments[0][3]) << code;
    EXPECT_EQ(occurrences(p.out, " warning - symmetry plane with failure   3 segment      1 is degenerate"), 1u) << p.out;
    EXPECT_EQ(p.out.find("no card for the face condition"), std::string::npos) << p.out;
  }
}

// Degenerate segments of symmetry planes with failure: ten warnings at
// most in either deck, the eleventh only in the summary.
TEST(D3deck, SymmetryPlaneWithFailureWarningsStopAtTen) {
  for (const int n : {10, 11}) {
    std::string is, xs;
    for (int q = 1; q <= n + 1; ++q) is += " " + std::to_string(q);
    for (int q = 0; q <= n; ++q) xs += " " + std::to_string(q);
    const std::string last = std::to_string(n + 1);
    const std::string model = "plane 1 0 0 0 0 1 0 0.001 syf ;\nblock" + is + "; 1 2; 1 2;" + xs + "; 0 1; 0 1\npb 1 1 2 " +
                              last + " 1 2 z 0\nfset 1 1 1 " + last + " 1 2 or front\nendpart\nmerge\nstp 0.0001\n" +
                              "syf fset front 1 5.0\n";
    for (const char* code : {"dyna3d", "lsdyna fixed"}) {
      hxtest::Hxrun r;
      r.put("case.hx", std::string(code) + "\nmof m.d\n" + (code[0] == 'd' ? "dynamats 1 1 e 1 pr 0.3 rho 1 ;\n" : kwsteel) +
                           model + "write\nend\n");
      r.run({"-nogui", "i=case.hx"});
      const fixdeck::Deck d = fixdeck::read(r.file("m.d"), code[0] == 'd' ? '*' : '$');
      for (const std::string& e : d.errors) ADD_FAILURE() << code << ": " << e;
      ASSERT_EQ(d.failplanes.size(), 1u) << code;
      EXPECT_EQ(d.failplanes[0].segments.size(), static_cast<std::size_t>(n)) << code;
      EXPECT_EQ(occurrences(r.out, " is degenerate"), 10u) << r.out;
      EXPECT_EQ(occurrences(r.out, " There were        11 symmetry plane with failure conditions"), n == 11 ? 1u : 0u)
          << r.out;
    }
  }
}

}  // namespace d3decktest

namespace d3decktest {

// The numbers of the keyword deck's cards after key (eight a card).
std::vector<long> kwnumbers(const std::string& text, const std::string& key) {
  std::vector<long> v;
  for (const std::vector<std::string>& c : kwcards(text, key))
    for (const std::string& f : c)
      if (!f.empty()) v.push_back(std::stol(f));
  return v;
}

// The items of blocks of consecutive numbers.
std::vector<long> blockitems(const std::vector<std::array<long, 2>>& blocks) {
  std::vector<long> v;
  for (const auto& [a, b] : blocks)
    for (long q = a; q <= b; ++q) v.push_back(q);
  return v;
}

// The cross sections of the keyword deck: each *DATABASE_CROSS_SECTION_SET
// with the members of the node and shell list sets before it.
std::vector<fixdeck::Deck::Xsection> kwxsections(const std::string& text) {
  std::vector<fixdeck::Deck::Xsection> out;
  std::istringstream in(text.substr(text.find("$ CROSS SECTIONS FOR FORCES")));
  fixdeck::Deck::Xsection x;
  std::vector<long>* list = nullptr;
  bool header = false;
  for (std::string l; std::getline(in, l);) {
    if (l == "*SET_NODE_LIST" || l == "*SET_SHELL_LIST") {
      list = l == "*SET_NODE_LIST" ? &x.nodes : &x.elems;
      header = true;
    } else if (l == "*DATABASE_CROSS_SECTION_SET") {
      out.push_back(x);
      x = {};
      list = nullptr;
    } else if (!l.empty() && l[0] == '$' && out.size() + (list != nullptr ? 1 : 0) > 0 && l.size() > 2) {
      break;
    } else if (list != nullptr && !l.empty() && l[0] != '$' && l[0] != '*') {
      if (header) header = false;
      else
        for (const std::string& f : commafields(l))
          if (!f.empty()) list->push_back(std::stol(f));
    }
  }
  return out;
}

// A shell plate with two cross sections, node time histories of its
// corners and edges, shell and brick time histories of element sets: the
// DYNA3D deck's blocks cover the keyword deck's items of each group, its
// cross sections the keyword deck's node and shell sets; the control
// cards count the blocks and sections written.
TEST(D3deck, TimeHistoriesAndCrossSectionsAgainstTheKeywordDeck) {
  const std::string model =
      "block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0\nmate 1\ncsf 2 1 1 2 3 1 1 2\ncsf 1 1 1 1 3 1 3 3\n"
      "npb 1 1 1 2 1 1\nnpb 3 3 1 3 3 1\nendpart\nblock 1 2 3 4; 1 2; 1 2; 5 6 7 8; 0 1; 0 1\nmate 2\nendpart\n"
      "merge\neset es = ls 1 3 4 ;\nepb s es\neset bs = lb 1 3 ;\nepb s bs\n";
  const Pair p = writeboth(model,
                           "dynamats 1 1 shell e 2.1e11 pr 0.3 rho 7800 shth 0.1 ;\n"
                           "dynamats 2 1 e 2.1e11 pr 0.3 rho 7800 ;\n",
                           "lsdymats 1 1 struct shell e 2.1e11 pr 0.3 rho 7800 ;\n"
                           "lsdymats 2 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n");
  same(p);
  EXPECT_EQ(blockitems(p.d3.thblocksof(0)), kwnumbers(p.kwtext, "*DATABASE_HISTORY_NODE"));
  EXPECT_EQ(blockitems(p.d3.thblocksof(1)), kwnumbers(p.kwtext, "*DATABASE_HISTORY_SOLID"));
  EXPECT_EQ(blockitems(p.d3.thblocksof(3)), kwnumbers(p.kwtext, "*DATABASE_HISTORY_SHELL"));
  EXPECT_EQ(p.d3.thblocksof(1), (std::vector<std::array<long, 2>>{{1, 1}, {3, 3}}));
  EXPECT_EQ(p.d3.thblocksof(3), (std::vector<std::array<long, 2>>{{1, 1}, {3, 4}}));
  EXPECT_TRUE(p.d3.thblocksof(2).empty());
  EXPECT_TRUE(p.d3.thblocksof(4).empty());
  const std::vector<fixdeck::Deck::Xsection> kw = kwxsections(p.kwtext);
  ASSERT_EQ(p.d3.xsections.size(), 2u);
  ASSERT_EQ(kw.size(), 2u) << p.kwtext;
  for (std::size_t q = 0; q < 2; ++q) {
    EXPECT_EQ(p.d3.xsections[q].nodes, kw[q].nodes) << q;
    EXPECT_EQ(p.d3.xsections[q].elems, kw[q].elems) << q;
    EXPECT_FALSE(p.d3.xsections[q].elems.empty()) << q;
  }
  EXPECT_EQ(p.out.find("not built yet"), std::string::npos) << p.out;
  // The fixed LS-DYNA deck writes the time histories; its layout has no
  // card for the cross sections, which it says once with their number.
  const std::string lsmats =
      "lsdymats 1 1 struct shell e 2.1e11 pr 0.3 rho 7800 ;\nlsdymats 2 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n";
  const Pair ls = writeboth(model, lsmats, lsmats, "lsdyna fixed");
  auto leftout = [&](const char* g) {
    return occurrences(ls.out, std::string(" warning - the fixed-format LS-DYNA ") + g +
                                   " cards are not built yet: the deck leaves them out");
  };
  EXPECT_EQ(leftout("cross section"), 0u) << ls.out;
  EXPECT_EQ(occurrences(ls.out, " warning - the LS-DYNA fixed format deck has no card for 2 element sets and 2 cross "
                                "sections (csf): left out"),
            1u)
      << ls.out;
  EXPECT_EQ(leftout("time history block"), 0u) << ls.out;
}

// A group holds 2000 blocks at most: the 2001st is counted in a warning,
// and control card #3 announces what the group holds.
TEST(D3deck, TimeHistoryBlocksStopAt2000) {
  for (const int n : {2000, 2001}) {
    hxtest::Hxrun r;
    r.put("case.hx", "dyna3d\nmof m.d3\ndynamats 1 1 e 1 pr 0.3 rho 1 ;\nblock 1 " + std::to_string(n) + "; 1 2; 1 2; 0 " +
                         std::to_string(n - 1) + "; 0 1; 0 1\nnpb 1 1 1 2 1 1\nendpart\nmerge\nwrite\nend\n");
    r.run({"-nogui", "i=case.hx"});
    const fixdeck::Deck d = fixdeck::read(r.file("m.d3"));
    for (const std::string& e : d.errors) ADD_FAILURE() << e;
    EXPECT_EQ(d.thblocksof(0).size(), 2000u) << n;
    EXPECT_EQ(d.control.at(3)[0], "2000") << n;
    EXPECT_EQ(occurrences(r.out, " warning -        1 nodal time history blocks after the 2000th are left out"),
              n == 2001 ? 1u : 0u)
        << r.out;
  }
}

}  // namespace d3decktest

namespace d3decktest {

// Momentum depositions on two bricks and a one-dimensional slideline with
// a line of slave nodes given twice: the DYNA3D deck holds the keyword
// deck's *INITIAL_MOMENTUM cards and the slideline's slave nodes once
// each, its values those of "sid", counted on control cards #5 and #9.
TEST(D3deck, MomentumAndSlidelinesAgainstTheKeywordDeck) {
  const std::string model =
      "sid 1 rebar rbrad 0.01 rbstr 2e7 rbshr 1e6 ;\nblock 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n"
      "mdep 1 1 1 2 2 2 1.5 0 -2 0.001\nmdep 2 2 2 3 3 3 0 3 0 0.002\nsi 1 1 1 3 1 1 1 s\nsi 1 1 1 3 1 1 1 s\n"
      "endpart\nmerge\n";
  const Pair p = writeboth(model, "dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;\n");
  same(p);
  ASSERT_EQ(p.d3.momenta.size(), 2u);
  std::size_t at = 0;
  for (std::size_t k = 0; k < 2; ++k) {
    at = p.kwtext.find("*INITIAL_MOMENTUM\n", at) + 18;
    const auto f = commafields(p.kwtext.substr(at, p.kwtext.find('\n', at) - at));
    EXPECT_EQ(p.d3.momenta[k].first, std::stol(f[0])) << k;
    for (std::size_t q = 0; q < 4; ++q) EXPECT_DOUBLE_EQ(p.d3.momenta[k].second[q], std::stod(f[1 + q])) << k;
  }
  ASSERT_EQ(p.d3.slidelines.size(), 1u);
  std::vector<long> slaves = p.d3.slidelines[0].slaves;
  std::sort(slaves.begin(), slaves.end());
  ASSERT_EQ(p.kw.nodesets.count(1), 1u) << p.kwtext;
  EXPECT_EQ(slaves, p.kw.nodesets.at(1));
  EXPECT_EQ(slaves.size(), 3u);
  EXPECT_TRUE(p.d3.slidelines[0].masters.empty());
  EXPECT_EQ(p.out.find("not built yet"), std::string::npos) << p.out;
}

}  // namespace d3decktest

namespace d3decktest {

// Nodes on the diagonal plane x = y and on the axis plane z = 0: the line
// they leave off the origin is no sliding boundary plane card, so the
// DYNA3D deck gives each a single point constraint free along the line
// only, in a system of the line's direction (the node at the origin takes
// the line's card that its combination records). The keyword deck holds
// the same nodes on the diagonal plane's constraint set and fixed in z: its
// free direction, the one perpendicular to the set's normal and to z, is
// the DYNA3D system's first axis.
TEST(D3deck, SymmetryLinesNoCardHoldsAreSinglePointConstraints) {
  const Pair p = writeboth(
      "plane 1 0 0 0 1 -1 0 0.001 symm ;\nplane 2 0 0 0 0 0 1 0.001 symm ;\n"
      "block 1 3; 1 3; 1 3; 0 1; 0 1; 0 1\nendpart\nmerge\n",
      "dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;\n");
  EXPECT_EQ(p.d3.nodes.size(), p.kw.nodes.size());
  EXPECT_EQ(p.out.find("not built yet"), std::string::npos) << p.out;
  ASSERT_EQ(p.d3.spcs.size(), 2u);
  EXPECT_EQ(p.d3.nodes.at(1).tc, 9);
  EXPECT_EQ(p.d3.control.at(8)[0], "2");
  EXPECT_EQ(p.d3.control.at(8)[1], "1");
  const auto kwsys = kwcards(p.kwtext, "*DEFINE_COORDINATE_SYSTEM");
  ASSERT_EQ(kwsys.size(), 2u) << p.kwtext;
  const double normal[3] = {std::stod(kwsys[0][4]), std::stod(kwsys[0][5]), std::stod(kwsys[0][6])};
  const std::vector<long> kwset = p.kw.nodesets.at(1);
  for (const fixdeck::Deck::Spc& s : p.d3.spcs) {
    EXPECT_EQ(s.flags, "011111") << s.node;
    EXPECT_EQ(p.d3.nodes.at(s.node).tc, 0) << s.node;
    EXPECT_EQ(p.kw.nodes.at(s.node).tc, 3) << s.node;
    EXPECT_NE(std::find(kwset.begin(), kwset.end(), s.node), kwset.end()) << s.node;
    const std::vector<double>& axes = p.d3.systems.at(s.sys).second;
    EXPECT_NEAR(axes[0] * normal[0] + axes[1] * normal[1] + axes[2] * normal[2], 0.0, 1e-3) << s.node;
    EXPECT_NEAR(axes[2], 0.0, 1e-12) << s.node;
    EXPECT_NEAR(axes[0] * axes[0] + axes[1] * axes[1], 1.0, 1e-3) << s.node;
  }
}

}  // namespace d3decktest

namespace d3decktest {

// Rigid bodies on node sets, one plain and one with mass, inertia in a
// local system and velocities: the fixed LS-DYNA deck holds the keyword
// deck's nodes of each and the values of its inertia cards, numbered by
// the body; the DYNA3D deck leaves them out with a warning.
TEST(D3deck, NodalRigidBodiesAgainstTheKeywordDeck) {
  const std::string model =
      "lsys 1 mx 1 my 2 mz 3 ;\nblock 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\nnset 1 1 3 3 3 3 or top\n"
      "nset 1 1 1 3 3 1 or bot\nendpart\nmerge\nrigid top ;\n"
      "rigid bot com 1 1 0 trm 5.0 lcid 1 ixx 1 ixy 0.1 ixz 0.2 iyy 2 iyz 0.3 izz 3 trv 1 2 3 rtv 4 5 6 ;\n";
  const Pair p = writeboth(model, kwsteel, kwsteel, "lsdyna fixed");
  same(p);
  ASSERT_EQ(p.d3.nodalrigids.size(), 2u);
  // The keyword deck's set of each body: the set its card names.
  for (const auto& [key, k] : {std::pair{"*CONSTRAINED_NODAL_RIGID_BODY", 0u},
                               std::pair{"*CONSTRAINED_NODAL_RIGID_BODY_INERTIA", 1u}}) {
    const auto c = kwcards(p.kwtext, key);
    ASSERT_FALSE(c.empty()) << key;
    EXPECT_EQ(p.d3.nodalrigids[k], p.kw.nodesets.at(std::stol(c[0][2]))) << key;
  }
  ASSERT_EQ(p.d3.inertias.size(), 1u);
  EXPECT_EQ(p.d3.inertias[0].body, 2);
  EXPECT_EQ(p.d3.inertias[0].flag, 1);
  std::vector<double> kw;
  for (const auto& c : kwcards(p.kwtext, "*CONSTRAINED_NODAL_RIGID_BODY_INERTIA"))
    for (const std::string& f : c) kw.push_back(std::stod(f));
  // After the first card (material, system, set): the centre, the mass,
  // the flag, the tensor, the velocities, the axes.
  ASSERT_EQ(kw.size(), 3u + 5u + 18u) << p.kwtext;
  std::vector<double> expect(kw.begin() + 3, kw.begin() + 7);
  expect.insert(expect.end(), kw.begin() + 8, kw.end());
  EXPECT_EQ(p.d3.inertias[0].values, expect);
  EXPECT_EQ(p.out.find("rigid body cards are not built"), std::string::npos) << p.out;
  hxtest::Hxrun r;
  r.put("case.hx", "dyna3d\nmof m.d3\nblock 1 3; 1 3; 1 3; 0 1; 0 1; 0 1\nnset 1 1 1 2 2 1 or bot\nendpart\nmerge\n"
                   "rigid bot ;\nwrite\nend\n");
  r.run({"-nogui", "i=case.hx"});
  const fixdeck::Deck d = fixdeck::read(r.file("m.d3"));
  for (const std::string& e : d.errors) ADD_FAILURE() << e;
  EXPECT_EQ(occurrences(r.out, " warning - the DYNA3D deck has no card for 1 node set and 1 rigid body (rigid): left out"), 1u)
      << r.out;
  EXPECT_EQ(r.out.find("not built yet"), std::string::npos) << r.out;
}

}  // namespace d3decktest
