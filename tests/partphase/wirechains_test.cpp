// Wire-frame chains: the chains of a volume and a face region, nodes left
// out of a chain, and the outlines of two node grids in both orders.
#include "partphase/build/wirechains.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "partphase/build/buildstate.h"
#include "tests/support/partrun.h"

namespace {

using namespace hx;

struct Wiregrid {
  std::vector<double> x, y, z;
  std::vector<std::int64_t> w;
  Nodegrid g;
  Wiregrid(hxint a, hxint b, hxint c)
      : x(a * b * c, 0.0), y(a * b * c, 0.0), z(a * b * c, 0.0), w(a * b * c),
        g{{x.data(), y.data(), z.data()}, w.data(), a, b, c} {
    for (std::size_t p = 0; p < w.size(); ++p) w[p] = static_cast<std::int64_t>(p + 1);
  }
};

// The chains appended from word from on, each as its node list.
std::vector<std::vector<hxint>> chainsfrom(hxint from) {
  std::vector<std::vector<hxint>> out;
  hxint at = from;
  while (at <= walen(wa::wirecoord)) {
    const hxint c = waint(wa::wirecoord, at);
    std::vector<hxint> nodes;
    for (hxint q = 1; q <= c; ++q) nodes.push_back(waint(wa::wirecoord, at + q));
    out.push_back(nodes);
    at += c + 1;
  }
  return out;
}

TEST(Wirechains, RegionChains) {
  ASSERT_TRUE(wainit(100000));
  waensure(wa::wirecoord, 0);
  Wiregrid v(3, 2, 2);
  const hxint vol[6] = {1, 1, 1, 3, 2, 2};
  EXPECT_EQ(regionchains(v.g, vol), 40);
  const auto c = chainsfrom(1);
  ASSERT_EQ(c.size(), 12u);
  EXPECT_EQ(c[0], (std::vector<hxint>{1, 2, 3}));     // i at (j1, k1)
  EXPECT_EQ(c[1], (std::vector<hxint>{10, 11, 12}));  // i at (j2, k2)
  EXPECT_EQ(c[2], (std::vector<hxint>{4, 5, 6}));     // i at (j2, k1)
  EXPECT_EQ(c[3], (std::vector<hxint>{7, 8, 9}));     // i at (j1, k2)
  EXPECT_EQ(c[4], (std::vector<hxint>{1, 4}));        // j at (i1, k1)
  EXPECT_EQ(c[8], (std::vector<hxint>{1, 7}));        // k at (i1, j1)
  // A face: four chains; an absent node leaves a gap closed over, a chain
  // of one node is dropped.
  const hxint start = walen(wa::wirecoord) + 1;
  Wiregrid f(3, 3, 1);
  f.w[1] = -4;                         // (2, 1, 1) not numbered
  f.w[3] = unsetnode;                  // (1, 2, 1)
  f.x[6] = 2.0 * bigreal;              // (1, 3, 1) a dummy
  const hxint face[6] = {1, 1, 1, 3, 3, 1};
  regionchains(f.g, face);
  const auto fc = chainsfrom(start);
  ASSERT_EQ(fc.size(), 3u);
  EXPECT_EQ(fc[0], (std::vector<hxint>{1, 3}));
  EXPECT_EQ(fc[1], (std::vector<hxint>{8, 9}));  // (1, 3) left out
  EXPECT_EQ(fc[2], (std::vector<hxint>{3, 6, 9}));
}

TEST(Wirechains, GridOutlines) {
  ASSERT_TRUE(wainit(100000));
  waensure(wa::wirecoord, 0);
  // a: 2 x 3, b: 3 x 2, numbered 1.. and 101..
  const std::vector<hxint> a = {1, 2, 3, 4, 5, 6}, b = {101, 102, 103, 104, 105, 106};
  // Sides of 3, 2, 3, 2 nodes twice each (4 + 3 + 4 + 3 words, twice) and
  // four joins of 3 words.
  EXPECT_EQ(edgechains(a, 2, 3, b, 3, 2), 2 * (4 + 3 + 4 + 3) + 4 * 3);
  auto c = chainsfrom(1);
  ASSERT_EQ(c.size(), 12u);
  EXPECT_EQ(c[0], (std::vector<hxint>{1, 3, 5}));
  EXPECT_EQ(c[2], (std::vector<hxint>{1, 2}));
  EXPECT_EQ(c[4], (std::vector<hxint>{101, 102, 103}));
  EXPECT_EQ(c[6], (std::vector<hxint>{101, 104}));
  EXPECT_EQ(c[9], (std::vector<hxint>{5, 104}));  // A(1, n) - B(1, nb)
  const hxint start = walen(wa::wirecoord) + 1;
  gridchains(a, 2, 3, b, 3, 2);
  c = chainsfrom(start);
  ASSERT_EQ(c.size(), 12u);
  EXPECT_EQ(c[0], (std::vector<hxint>{1, 2}));
  EXPECT_EQ(c[9], (std::vector<hxint>{2, 103}));  // A(m, 1) - B(mb, 1)
  // m = 1: the two one-node sides of a are dropped, the joins stay.
  const hxint s2 = walen(wa::wirecoord) + 1;
  const std::vector<hxint> col = {1, 2, 3};
  edgechains(col, 1, 3, b, 3, 2);
  EXPECT_EQ(chainsfrom(s2).size(), 10u);
}

}  // namespace

// The outlines a build leaves: per part its word count, its chains and a
// 0, the list ending in a 0. A block part gives the edge chains of each of
// its index blocks; a task-block part one outline a block.
TEST(Wirechains, PartsLeaveTheirOutlines) {
  struct Case {
    const char* commands;
    std::vector<std::size_t> chains;  // of each outline
  } cases[] = {
      {"lsdyna keyword\nblock 1 2 3;1 2;1 2;0 1 2;0 1;0 1\nendpart\n"
       "block 1 2;1 3;1 2;4 5;0 2;0 1\nendpart\nmerge\n",
       {24, 12}},
      {"tascflow\nblock 1 2 3;1 2;1 2;0 1 2;0 1;0 1\nendpart\nmerge\n", {12}},
  };
  for (const Case& c : cases) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(c.commands), -1) << r.out;
    std::vector<std::size_t> got;
    hxint at = 1;
    while (at <= walen(wa::wirecoord) && waint(wa::wirecoord, at) == 0) ++at;
    while (at <= walen(wa::wirecoord) && waint(wa::wirecoord, at) != 0) {
      const hxint words = waint(wa::wirecoord, at) - 1;
      std::size_t n = 0;
      hxint p = at + 1;
      for (; p <= walen(wa::wirecoord) && waint(wa::wirecoord, p) != 0; p += waint(wa::wirecoord, p) + 1) {
        EXPECT_GE(waint(wa::wirecoord, p), 2);
        ++n;
      }
      EXPECT_EQ(p - at - 1, words);
      got.push_back(n);
      at = p + 1;
    }
    EXPECT_EQ(got, c.chains) << c.commands;
  }
}
