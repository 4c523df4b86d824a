// Blude parts: the keyword deck of the end-to-end case part-blude read back
// by the tests' own deck reader (the counts, every brick positive, the
// layers by hand), its "bludebb" interfaces as the part stores them, and
// the order of the boundary chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "partphase/build/bludepart.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/deckreader.h"
#include "tests/support/partrun.h"
#include "tests/support/session.h"

namespace bludeparttest {

using namespace hx;

std::string casefile() { return hxtest::readfile(hxtest::sourcedir() + "/tests/cases/part-blude/case.hx"); }

// The deck file that the command file text writes, read back: the run
// ends normally and the deck reads without an error.
hxtest::Deck deckof(const std::string& text, const std::string& file) {
  hxtest::Hxrun r;
  r.put("case.hx", text);
  r.run({"-nogui", "i=case.hx"});
  EXPECT_EQ(r.status, 0) << r.out;
  hxtest::Deck d = hxtest::readdeck(r.file(file));
  EXPECT_TRUE(d.errors.empty()) << (d.errors.empty() ? std::string() : d.errors.front());
  return d;
}

TEST(Bludepart, DeckReadsBack) {
  const std::string text = casefile();
  ASSERT_FALSE(text.empty()) << "the case's command file is not found";
  const hxtest::Deck d = deckof(text, "blude.k");
  // 18 block nodes, 9 x 4 layers, 18 block nodes, 9 x 3 layers.
  EXPECT_EQ(d.nodes.size(), 99u);
  // 4 + 4 x 3 + 4 + 4 x 2 bricks, each of volume 1 x 1 x its layer step.
  ASSERT_EQ(d.solids.size(), 28u);
  for (const auto& [id, e] : d.solids) EXPECT_GT(d.volume(id), 0.0) << "solid " << id;
  // Layer 1 is the face set (z = 0); layers 2 and 3 keep the fading offset.
  EXPECT_DOUBLE_EQ(d.nodes.at(19).z, 0.0);
  EXPECT_NEAR(d.nodes.at(28).z, 1.0 + 1.0 / 6.0, 1e-6);
  EXPECT_NEAR(d.nodes.at(37).z, 2.0 + 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(d.nodes.at(46).z, 3.5, 1e-6);
  EXPECT_NEAR(d.volume(5), 1.0 + 1.0 / 6.0, 1e-6);
  // Swept downward, the later layer (z = 4) comes first.
  EXPECT_EQ(d.solids.at(21).second, (std::vector<long>{82, 83, 84, 85, 73, 74, 75, 76}));
  EXPECT_NEAR(d.volume(21), 1.0, 1e-9);
}

TEST(Bludepart, InterfacesAlongTheBoundary) {
  const std::string text = casefile();
  ASSERT_FALSE(text.empty()) << "the case's command file is not found";
  hxtest::Partrun r;
  ASSERT_EQ(r.run(text), -1) << r.out;
  EXPECT_NE(r.out.find(" warning - corner for Blude BB      8 too large"), std::string::npos) << r.out;
  // Interface 7: chains 1 and 2, one corner of the square to the opposite
  // one (5 nodes), over the 4 layers.
  const auto i160 = [](hxint v, hxint w) { return waint(wa::bbifint, 12 * (v - 1) + w); };
  const auto r99 = [](hxint v, hxint w) { return wareal(wa::bbif99, 27 * (v - 1) + w); };
  EXPECT_EQ(i160(7, 2), 1);
  EXPECT_EQ(i160(7, 3), 5);
  EXPECT_EQ(i160(7, 4), 4);
  EXPECT_EQ(i160(7, 8), 6);
  EXPECT_EQ(r99(7, 1), 20.0);
  EXPECT_EQ(r99(7, 14), 5.0);
  EXPECT_EQ(r99(7, 15), 4.0);
  const double dx = r99(7, 5) - r99(7, 2), dy = r99(7, 6) - r99(7, 3), dz = r99(7, 7) - r99(7, 4);
  EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 2.0 * std::sqrt(2.0), 1e-12);
  EXPECT_DOUBLE_EQ(r99(7, 4), 0.0);   // first layer
  EXPECT_DOUBLE_EQ(r99(7, 10), 3.5);  // last run node, last layer
  // The x block of the points, then y, z and the numbers 1..20.
  const hxint off = i160(7, 5);
  EXPECT_EQ(waint(wa::surfaces, off + 60 + 20), 20);
  EXPECT_DOUBLE_EQ(wareal(wa::surfaces, off + 40 + 20), 3.5);
  // Interface 9: corner 5 of 4 chains is corner 1, one node on one layer.
  EXPECT_EQ(i160(9, 3), 1);
  EXPECT_EQ(i160(9, 4), 1);
  EXPECT_EQ(r99(9, 2), r99(7, 2));
  EXPECT_EQ(i160(8, 2), 0);  // refused
}

TEST(Bludepart, ExteriorFacesOfTheBricks) {
  const std::string text = casefile();
  ASSERT_FALSE(text.empty()) << "the case's command file is not found";
  hxtest::Partrun r;
  ASSERT_EQ(r.run(text), -1) << r.out;
  // Bricks 5 to 16: each base of the 2 x 2 set has two edges on the
  // boundary; layer 1 is nodes 1-4 (32), layer 4 nodes 5-8 (16); the part's
  // first brick carries the check bit.
  hxint exterior = 0;
  for (hxint b = 5; b <= 16; ++b) {
    const hxint f = r.brick8(b)[9];
    EXPECT_EQ(std::popcount(static_cast<unsigned>(f & 15)), 2) << "brick " << b;
    const hxint layer = (b - 5) % 3 + 1;
    EXPECT_EQ((f & 32) != 0, layer == 1) << "brick " << b;
    EXPECT_EQ((f & 16) != 0, layer == 3) << "brick " << b;
    EXPECT_EQ((f & 64) != 0, b == 5) << "brick " << b;
    exterior += std::popcount(static_cast<unsigned>(f & 63));
  }
  EXPECT_EQ(exterior, 12 * 2 + 4 + 4);
  // The wire frame holds the line of corner node 19 (local node 1, at
  // (0, 0)) through its 4 layers, and the first layer's chains: 4 of 3
  // nodes round the square.
  std::vector<hxint> wire;
  for (hxint w = 1; w <= walen(wa::wirecoord); ++w) wire.push_back(waint(wa::wirecoord, w));
  const std::vector<hxint> line = {4, 19, 28, 37, 46};
  EXPECT_NE(std::search(wire.begin(), wire.end(), line.begin(), line.end()), wire.end());
  hxint chains = 0;
  for (std::size_t p = 0; p + 4 <= wire.size(); ++p)
    if (wire[p] == 3 && std::all_of(wire.begin() + static_cast<long>(p) + 1, wire.begin() + static_cast<long>(p) + 4,
                                    [](hxint v) { return v >= 19 && v <= 27; }))
      ++chains;
  EXPECT_EQ(chains, 4);
  // Exchanged layers (bricks 21 to 28): layer 1 is nodes 5-8.
  EXPECT_NE(r.brick8(21)[9] & 16, 0);
  EXPECT_EQ(r.brick8(21)[9] & 32, 0);
  EXPECT_NE(r.brick8(22)[9] & 32, 0);
}

TEST(Bludepart, TrianglesNeverFlagTheirFourthSide) {
  // Two triangles (the fourth node repeating the third) over the top of
  // the first block: nodes 2, 8, 10 and 2, 10, 4 at (0,0), (1,0), (1,1)
  // and (0,1). The shared edge 2-10 is inside; the side c-d of a triangle
  // is never exterior.
  hxtest::Partrun r;
  const auto setup = [] {
    hxint n = 0;
    fsetfind("tri     ", n);
    const hxint a[4] = {2, 8, 10, 10}, b[4] = {2, 10, 4, 4};
    fsetadd(n, 1, -2, 0, 1, a);
    fsetadd(n, 1, -4, 0, 1, b);
  };
  ASSERT_EQ(r.run("block 1 3 ; 1 3 ; 1 2 ; 0 2 ; 0 2 ; -1 0 ;\nendpart\n"
                  "blude 5 tri\n1 3 ; 1 3 ; 1 4 ; 0 2 ; 0 2 ; 0.5 3.5 ;\nendpart\nmerge\n",
                  setup),
            -1)
      << r.out;
  // Block: 18 nodes, 4 bricks; the blude 4 nodes x 4 layers, 2 x 3 bricks.
  EXPECT_EQ(static_cast<hxint>(r.x.size()) - 1, 18 + 16);
  for (hxint b = 5; b <= 10; ++b) {
    const hxint f = r.brick8(b)[9];
    EXPECT_EQ(f & 4, 0) << "brick " << b;
    EXPECT_EQ(f & 15, b <= 7 ? 9 : 3) << "brick " << b;
  }
}

TEST(Bludepart, EveryLevelInstanceTakesTheSameLayers) {
  // The second copy (moved 10 along y) repeats the first one's layers: the
  // face set is read and swept once, each copy writes them again.
  const hxtest::Deck d = deckof(
        "lsdyna keyword\nmof b.k\nlct 1 my 10 ;\n"
        "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
        "block 1 3 ; 1 3 ; 1 2 ; 0 2 ; 0 2 ; -1 0 ;\nfset 1 1 2 2 2 2 or top\nendpart\n"
        "blude 5 top\n1 3 ; 1 3 ; 1 4 ; 0 2 ; 0 2 ; 0.5 3.5 ;\nlrep 0 1 ;\nendpart\n"
        "merge\nwrite\nend\n",
        "b.k");
  ASSERT_EQ(d.nodes.size(), 18u + 2 * 36u);
  ASSERT_EQ(d.solids.size(), 4u + 2 * 12u);
  for (long n = 19; n <= 54; ++n) {
    const auto& a = d.nodes.at(n);
    const auto& b = d.nodes.at(n + 36);
    EXPECT_DOUBLE_EQ(b.x, a.x) << n;
    EXPECT_DOUBLE_EQ(b.y, a.y + 10.0) << n;
    EXPECT_DOUBLE_EQ(b.z, a.z) << n;
  }
  for (const auto& [id, e] : d.solids) EXPECT_GT(d.volume(id), 0.0) << "solid " << id;
}

TEST(Bludepart, ChainsInLoopOrder) {
  using Chains = std::vector<std::vector<hxint>>;
  const struct {
    const char* what;
    Chains in, out;
  } cases[] = {
      {"one closed loop", {{1, 2, 3, 1}}, {{1, 2, 3, 1}}},
      {"already in order", {{1, 2, 3}, {3, 4, 5}, {5, 6, 1}}, {{1, 2, 3}, {3, 4, 5}, {5, 6, 1}}},
      // Chain 2 is met at its last node: it is taken reversed.
      {"a reversed chain", {{1, 2, 3}, {5, 4, 3}, {5, 6, 1}}, {{1, 2, 3}, {3, 4, 5}, {5, 6, 1}}},
      // The third chain is met second.
      {"out of order", {{1, 2, 3}, {5, 6, 1}, {3, 4, 5}}, {{1, 2, 3}, {3, 4, 5}, {5, 6, 1}}},
      // A chain end that meets nothing ends the walk; the rest follow.
      {"an open end", {{1, 2, 3}, {7, 8, 9}}, {{1, 2, 3}, {7, 8, 9}}},
  };
  for (const auto& c : cases) EXPECT_EQ(chainorder(c.in), c.out) << c.what;
}

}  // namespace bludeparttest
