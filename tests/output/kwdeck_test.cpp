// The LS-DYNA keyword deck written from a merged mesh made in the test:
// read back by the tests' own deck reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/matrec.h"
#include "core/parchunks.h"
#include "core/settings.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "main/runstate.h"
#include "merge/matcmds.h"
#include "merge/mergecmds.h"
#include "output/kwdeck.h"
#include "output/writers.h"
#include "part/meshcounts.h"
#include "tests/support/capture.h"
#include "tests/support/deckreader.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Deck;
using hxtest::Meshfixture;

struct KwdeckTest : ::testing::Test {
  Meshfixture mesh;
  hxtest::Tempdir dir{"hxdeck"};
  std::vector<std::string> printed;

  // Material m elastic (model 1), as "lsdymats m 1 struct ..." leaves it.
  static void elastic(hxint m, double rho, double e, double pr) {
    setmaxmatno(std::max(matnums.maxmatno, m));
    wasetlenmin(wa::matheader, 11 * matnums.maxmatno);
    wasetlenmin(wa::matparams, 240 * matnums.maxmatno);
    wacommit();
    wasetint(wa::matheader, 11 * (m - 1) + 7, 1);
    wasetreal(wa::matparams, 240 * (m - 1) + 4, rho);
    wasetreal(wa::matparams, 240 * (m - 1) + 21, e);
    wasetreal(wa::matparams, 240 * (m - 1) + 29, pr);
  }
  // Loads and numbers the mesh and writes the deck; its text.
  std::string write(double tol = -1.0) {
    Meshfixture::load();
    if (tol >= 0.0) {
      char w[8] = {'t', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
      int st = 0;
      (void)hxtest::capturefd(1, [&] { tolapply(w, tol, false); }, st);
    }
    const std::string file = dir.path("deck.k");
    EXPECT_EQ(unitopen(deckunit, file, {.status = Fstatus::replace}), 0);
    output::deckstate.failed = 0;
    int st = 0;
    printed = hxtest::capturefd(1, [&] {
      hx::Deck deck(deckunit);
      kwdeck(mrgview(), deck);
      deck.flush();
    }, st);
    EXPECT_EQ(st, -1);
    EXPECT_EQ(unitclose(deckunit), 0);
    return hxtest::readfile(file);
  }
};

TEST_F(KwdeckTest, BlockOfThousandBricks) {
  elastic(1, 7800.0, 2.1e11, 0.3);
  mesh.block(10, 10, 10, {0, 0, 0}, 0.1, 1);
  const Deck d = hxtest::readdeck(write());
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.nodes.size(), 1331u);
  EXPECT_EQ(d.solids.size(), 1000u);
  for (const auto& [id, e] : d.solids) EXPECT_NEAR(d.volume(id), 1e-3, 1e-12) << id;
  ASSERT_EQ(d.parts.size(), 1u);
  EXPECT_EQ(d.parts.begin()->second, (std::array<long, 8>{1, 1, 1, 0, 1, 0, 0, 0}));
  const std::vector<std::string> keys{"*KEYWORD", "*MAT_ELASTIC", "*HOURGLASS", "*SECTION_SOLID",
                                      "*PART",    "*NODE",        "*ELEMENT_SOLID", "*END"};
  EXPECT_EQ(d.keywords, keys);
  EXPECT_EQ(printed, std::vector<std::string>{" creating LS-DYNA KEYWORD input deck"});
}

TEST_F(KwdeckTest, LeftHandedBlockIsTurned) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(2, 2, 2, {0, 0, 0}, 1.0, 1, [](double x, double y, double z) {
    return std::array<double, 3>{-x, y, z};
  });
  const Deck d = hxtest::readdeck(write());
  EXPECT_TRUE(d.errors.empty());
  for (const auto& [id, e] : d.solids) EXPECT_NEAR(d.volume(id), 1.0, 1e-12);
  // No brick is turned without a word.
  EXPECT_EQ(printed.back(), " warning -        8 solid elements were inside out and are written turned");
}

TEST_F(KwdeckTest, MergedNodesAreWrittenOnce) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(2, 2, 2, {0, 0, 0}, 0.5, 1);
  mesh.block(2, 2, 2, {1, 0, 0}, 0.5, 1);
  const Deck d = hxtest::readdeck(write(1e-6));
  EXPECT_TRUE(d.errors.empty());
  EXPECT_EQ(d.nodes.size(), 45u);
  EXPECT_EQ(d.solids.size(), 16u);
}

TEST_F(KwdeckTest, CollapsedBricksAreWrittenInTheirShape) {
  elastic(1, 1.0, 1.0, 0.0);
  // A block whose top layer collapses onto its last j row (wedges), and a
  // brick collapsed to a tetrahedron by a map.
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 1, [](double x, double y, double z) {
    return std::array<double, 3>{x, z > 0.5 ? 1.0 : y, z};
  });
  const Deck d = hxtest::readdeck(write(1e-9));
  EXPECT_TRUE(d.errors.empty());
  ASSERT_EQ(d.solids.size(), 1u);
  const auto& e = d.solids.begin()->second.second;
  EXPECT_EQ(e[6], e[7]);  // a wedge: node 7 repeated
  EXPECT_NEAR(d.volume(d.solids.begin()->first), 0.5, 1e-12);
}

// The cards of a large deck are formatted in chunks on several threads: the
// deck and the messages are the same byte for byte on one thread and on
// eight. Solids over many chunks, a block of a shell material among them
// (a warning a brick), thick shells kept for their group, and bricks that
// collapse in the merge (measured again, not taken from the gathering).
TEST_F(KwdeckTest, TheSameDeckOnOneThreadAndOnEight) {
  elastic(1, 7800.0, 2.1e11, 0.3);
  elastic(2, 7800.0, 2.1e11, 0.3);
  elastic(3, 7800.0, 2.1e11, 0.3);
  wasetint(wa::matheader, 11 * 1 + 3, 1);  // material 2: thick shells
  wasetint(wa::matheader, 11 * 2 + 3, 3);  // material 3: a shell material
  mesh.block(40, 40, 40, {0, 0, 0}, 0.025, 1);
  mesh.block(10, 10, 10, {2, 0, 0}, 0.1, 3);
  mesh.block(8, 8, 8, {4, 0, 0}, 0.1, 2);
  mesh.block(6, 6, 6, {6, 0, 0}, 0.1, 1, [](double x, double y, double z) {
    return std::array<double, 3>{x, z > 0.55 ? 0.3 : y, z};
  });
  setworkthreads(1);
  const std::string one = write(1e-9);
  const std::vector<std::string> printedone = printed;
  setworkthreads(8);
  const std::string eight = write(1e-9);
  setworkthreads(0);
  EXPECT_EQ(one, eight);
  EXPECT_EQ(printedone, printed);
  const Deck d = hxtest::readdeck(eight);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.solids.size(), 64000u + 1000u + 216u);
  EXPECT_NE(eight.find("*ELEMENT_TSHELL"), std::string::npos);
  EXPECT_NE(std::find(printed.begin(), printed.end(), " There are     1000 bad solid element conditions"),
            printed.end());
}

TEST_F(KwdeckTest, MaterialWithoutDefinition) {
  elastic(1, 1.0, 1.0, 0.0);
  mesh.block(1, 1, 1, {0, 0, 0}, 1.0, 2);
  const std::string text = write();
  EXPECT_EQ(printed.back(),
            " warning - material        2 has no LS-DYNA material definition: its *PART card is not written");
  EXPECT_NE(text.find("*ELEMENT_SOLID"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 5), "*END\n");
}

}  // namespace

namespace {

// 20-node bricks, none of whose faces is flagged: a hexahedron written as
// *ELEMENT_SOLID_H20 with its nodes as stored, and one whose corners collapse
// to a tetrahedron written once, as a ten-node tetrahedron, under
// *ELEMENT_SOLID.
TEST_F(KwdeckTest, QuadraticBricks) {
  elastic(1, 1.0, 1.0, 0.0);
  const hxint p = Meshfixture::newpart();
  // Stored positions 1-20 of the unit cube: corners, bottom, top and
  // vertical mid-sides.
  const std::array<double, 3> at[20] = {
      {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1},
      {0.5, 0, 0}, {1, 0.5, 0}, {0.5, 1, 0}, {0, 0.5, 0}, {0.5, 0, 1}, {1, 0.5, 1}, {0.5, 1, 1},
      {0, 0.5, 1}, {0, 0, 0.5}, {1, 0, 0.5}, {1, 1, 0.5}, {0, 1, 0.5}};
  for (const auto& c : at) {
    scrndaddraw(c[0], c[1], c[2], 0);
    meshadd(&Meshcounts::nnode, 1);
  }
  scrndflushraw();
  hxint hex[29] = {};
  for (int q = 0; q < 20; ++q) hex[q] = q + 1;
  hex[20] = 1;
  scrbr20put(hex);
  // Corners 3 = 4 and 5 = 6 = 7 = 8: the tetrahedron 1, 2, 4, 5, with the
  // mid-sides of its edges where the collapsed edges put them.
  hxint tet[29] = {1, 2, 4, 4, 5, 5, 5, 5, 9, 20, 4, 12, 5, 5, 5, 5, 17, 20, 20, 20};
  tet[20] = 1;
  scrbr20put(tet);
  meshadd(&Meshcounts::nbrick20, 2);
  partlastnums(p);
  const Deck d = hxtest::readdeck(write());
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  ASSERT_EQ(d.solids.size(), 2u);
  const auto& h = d.solids.at(1).second;
  ASSERT_EQ(h.size(), 20u);
  for (int q = 0; q < 20; ++q) EXPECT_EQ(h[static_cast<std::size_t>(q)], q + 1) << q;
  const auto& t = d.solids.at(2).second;
  ASSERT_EQ(t.size(), 10u);
  EXPECT_EQ(std::vector<long>(t.begin(), t.begin() + 4), (std::vector<long>{1, 2, 4, 5}));
}

}  // namespace
