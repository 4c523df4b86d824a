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
#include <string>
#include <utility>
#include <vector>

#include "output/dyna/d3cards.h"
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
void same(const Pair& p) {
  ASSERT_EQ(p.d3.nodes.size(), p.kw.nodes.size());
  for (const auto& [id, n] : p.kw.nodes) {
    ASSERT_TRUE(p.d3.nodes.count(id)) << id;
    const fixdeck::Node& m = p.d3.nodes.at(id);
    EXPECT_NEAR(m.x, n.x, 1e-12) << id;
    EXPECT_NEAR(m.y, n.y, 1e-12) << id;
    EXPECT_NEAR(m.z, n.z, 1e-12) << id;
    EXPECT_EQ(m.tc, n.tc) << id;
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
        "dyna3d\nmof slide.d3\nsid 1 sl ;\nblock 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\nwrite\nend\n");
  r.run({"-nogui", "i=case.hx"});
  EXPECT_EQ(r.status, 0) << r.out;
  const std::string text = " warning - the DYNA3D sliding interface cards are not built yet: the deck leaves them out";
  EXPECT_EQ(occurrences(r.out, text), 1u) << r.out;
  const fixdeck::Deck d = fixdeck::read(r.file("slide.d3"));
  for (const std::string& e : d.errors) ADD_FAILURE() << e;
  // The sliding interface count announces no group the deck does not hold.
  EXPECT_EQ(d.control.at(5)[7], "0");
}

// The Brode function: its two cards and its flag once a Brode option is
// given, nothing without; a load curve not defined is warned of by the
// DYNA3D deck only, with the deck's own text.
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
      // Five distinct nodes: no regular form, stored order.
      {{1, 1, 1, 1, 5, 6, 7, 8}, 0, 0, {1, 1, 1, 1, 5, 6, 7, 8}},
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
  // A brick inside out: its layers exchanged.
  const double zz[8] = {1, 1, 1, 1, 0, 0, 0, 0};
  const hxint nodes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  int perm[8];
  EXPECT_EQ(hx::d3solidshape(0, nodes, x, y, zz, perm), 8);
  EXPECT_EQ(perm[0], 4);
  EXPECT_EQ(perm[4], 0);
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
  const char* src = std::getenv("HX_SOURCE_DIR");
  if (src == nullptr) GTEST_SKIP() << "HX_SOURCE_DIR names the source tree under ctest";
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
  // The base accelerations in x and z and the angular velocity about z.
  const std::string accel = std::string(src) + "/tests/cases/deck-fixed-model-loads/expected/accel";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(accel + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    ASSERT_EQ(c.bodyloads.size(), 3u) << file;
    EXPECT_EQ(c.bodyloads[0].curve, 1) << file;
    EXPECT_EQ(c.bodyloads[1].curve, 7) << file;
    EXPECT_EQ(c.bodyloads[2].dir, 5) << file;
    EXPECT_EQ(c.bodyloads[2].relaxation, comment == '$' ? "1" : "") << file;
    ASSERT_EQ(c.brode.size(), 9u) << file;
    EXPECT_EQ(c.brodecurves[1], 3) << file;
  }
  // The initial velocities of two merged blocks: a card for each node.
  const std::string vel = std::string(src) + "/tests/cases/deck-fixed-initial-velocity/expected/vel";
  for (const auto& [file, comment] : {std::pair{".d3", '*'}, std::pair{".dyn", '$'}}) {
    const fixdeck::Deck c = fixdeck::read(hxtest::readfile(vel + file), comment);
    for (const std::string& e : c.errors) ADD_FAILURE() << file << ": " << e;
    ASSERT_EQ(c.velocities.size(), 12u) << file;
    EXPECT_DOUBLE_EQ(c.velocities.at(1)[1], 0.0) << file;
    EXPECT_DOUBLE_EQ(c.velocities.at(5)[0], 4.0) << file;
  }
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
// written with type 0, and nine warnings are printed at most.
TEST(D3deck, HourglassWarningsStopAtNine) {
  for (const int count : {9, 10, 11}) {
    std::string mats;
    for (int m = 1; m <= count; ++m) mats += "dynamats " + std::to_string(m) + " 1 e 1 pr 0.3 rho 1 hgqt 7 ;\n";
    hxtest::Hxrun r;
    const fixdeck::Deck d = fixdeck::read(d3run(mats, "", r));
    EXPECT_TRUE(d.errors.empty()) << d.errors.front();
    ASSERT_EQ(d.mats.size(), static_cast<std::size_t>(count));
    for (const auto& [m, mat] : d.mats) EXPECT_EQ(mat.hourglass, 0) << m;
    EXPECT_EQ(occurrences(r.out, "incompatible hourglass stabilization method"), std::min<std::size_t>(count, 9))
        << count;
  }
}

// A value too wide for its field prints asterisks and one warning naming
// the card and the field.
TEST(D3deck, FieldTooNarrowIsNamed) {
  hxtest::Hxrun r;
  const std::string deck = d3run("stat 123456\n", "", r);
  EXPECT_EQ(occurrences(r.out, " warning - control card #3 field 6 does not fit its columns"), 1u) << r.out;
  EXPECT_NE(deck.find("    0    0    0    0    0*****    0    0    1\n"), std::string::npos) << deck;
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
// a load curve not defined warned of once a load (not once a pass), ten
// at most and then the total.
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
    std::size_t loads, warnings, summaries;
  };
  for (const Row& r : {Row{"fc 1 1 3 3 3 3 1 5.0 0 0 1\n", 9, 9, 0},
                       Row{"fc 1 1 3 3 3 3 1 5.0 0 0 1\nfc 1 1 1 3 3 1 1 5.0 0 0 1\n", 18, 10, 1}}) {
    hxtest::Hxrun h;
    h.put("case.hx", "dyna3d\nmof model.d3\n" + block + r.faces + "endpart\nmerge\nwrite\nend\n");
    h.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(h.status, 0) << h.out;
    const fixdeck::Deck e = fixdeck::read(h.file("model.d3"));
    for (const std::string& x : e.errors) ADD_FAILURE() << x;
    EXPECT_EQ(e.loads.size(), r.loads);
    EXPECT_EQ(occurrences(h.out, " warning - nodal force load curve          1 not defined"), r.warnings) << h.out;
    EXPECT_EQ(occurrences(h.out, " warning - there were     18 load curve warnings in nodal loads"), r.summaries)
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
    EXPECT_EQ(occurrences(p.out, " warning - DYNA PRSLD load curve        3 not defined"), d3 ? 4u : 0u) << p.out;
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
// places, the shells on their own copies, as in the keyword deck; the ties
// of the copies are not built yet and say so.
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
    EXPECT_EQ(occurrences(p.out, "tied node set with failure cards are not built yet"), 1u) << p.out;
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

// Base accelerations in x and z (x without a curve: curve 1 with a
// warning, z on a curve not defined), an angular velocity about y on a
// curve not defined and one about z with its centre: a heading and a card
// each, their flags on the control card, curve and scale factor those of
// the keyword deck's *LOAD_BODY cards.
TEST(D3deck, BaseAccelerationsAgainstTheKeywordDeck) {
  for (const char* code : {"dyna3d", "lsdyna fixed"}) {
    const Pair p = writeboth(
        "lcd 1 0 0 1 1 ;\nblock 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\n"
        "dynaopts\nngrav 9.81 0 0 0 -2 7\nyvel 3 5\nzvel 2 1\nlsdyopts\nzavcr 1 0 0\n",
        "", kwsteel, code);
    same(p);
    const bool d3 = std::string(code) == "dyna3d";
    EXPECT_EQ(p.out.find("base acceleration and angular velocity cards are not built yet"), std::string::npos);
    EXPECT_EQ(occurrences(p.out, " warning - x-base acceleration load curve      0 not defined"), 1u) << p.out;
    EXPECT_EQ(occurrences(p.out, "           substituting load curve 1 for 0"), 1u) << p.out;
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
      EXPECT_EQ(b.curve, std::stol(kw[0])) << code << k;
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
    EXPECT_EQ(p.out.find("nodal condition (prescribed"), std::string::npos) << p.out;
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
