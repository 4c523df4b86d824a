// The faces of the condition display: the six faces of each listed brick
// from its smallest node, a face two listed bricks share left out, a brick
// listed twice taken once; the faces of 8-node records expanded in place;
// the node pairs of the constraint equations; the heat generations' bricks.
#include <gtest/gtest.h>

#include <vector>

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "merge/conditions/constraints.h"
#include "merge/pictures/condfaces.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

TEST(Condfaces, SharedFacesLeftOut) {
  struct Case {
    std::vector<hxint> bricks;
    hxint faces;
  };
  const Case cases[] = {{{1, 2}, 10}, {{2, 2}, 6}, {{1}, 6}, {{3}, 0}, {{}, 0}};
  for (const Case& c : cases) {
    hxtest::Session s;
    Meshfixture m;
    m.block(2, 1, 1, {0, 0, 0}, 1.0, 1);
    Meshfixture::load();
    EXPECT_EQ(elemfaces(c.bricks), c.faces);
  }
  hxtest::Session s;
  Meshfixture m;
  m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  Meshfixture::load();
  ASSERT_EQ(elemfaces({1}), 6);
  // Face 1 of the brick (corners 1, 4, 3, 2 of nodes 1, 2, 4, 3) from its
  // smallest node.
  std::vector<hxint> first;
  for (hxint w = 1; w <= 5; ++w) first.push_back(waint(wa::brickhilite, w));
  EXPECT_EQ(first, (std::vector<hxint>{1, 1, 3, 4, 2}));
}

// The bricks of the heat generations: a shell's record (word 1 its
// number, word 9 minus it, as "vvhg" at the merge prompt writes it) names
// no brick.
TEST(Condfaces, HeatGenerationOfBricksOnly) {
  hxtest::Session s;
  Meshfixture m;
  m.block(2, 1, 1, {0, 0, 0}, 1.0, 1);
  Meshfixture::load();
  const hxint recs[3][10] = {{1, 3, 0, 0, 0, 0, nckind::heatgen, 0, 1, 0},
                             {2, 3, 0, 0, 0, 0, nckind::heatgen, 0, -2, 0},
                             {2, 4, 0, 0, 0, 0, nckind::heatgen, 0, 2, 0}};
  for (const auto& r : recs) scrncput(r);
  EXPECT_EQ(vhgfaces(3), 6);
  EXPECT_EQ(vhgfaces(0), 10);
}

TEST(Condfaces, HexfacesInPlace) {
  // Two records: the second one's nodes are the first one's plus 10, so a
  // face read from a record already overwritten would show.
  std::vector<std::int64_t> w(48, -1);
  for (int k = 0; k < 8; ++k) {
    w[static_cast<std::size_t>(k)] = k + 1;
    w[static_cast<std::size_t>(8 + k)] = k + 11;
  }
  hxint n = 2;
  hexfaces(w.data(), n);
  EXPECT_EQ(n, 12);
  const std::vector<std::int64_t> first = {1, 4, 3, 2, 5, 6, 7, 8, 2, 3, 7, 6,
                                           1, 5, 8, 4, 1, 2, 6, 5, 3, 4, 8, 7};
  for (std::size_t k = 0; k < 24; ++k) {
    EXPECT_EQ(w[k], first[k]) << k;
    EXPECT_EQ(w[24 + k], first[k] + 10) << k;
  }
  hxint none = 0;
  hexfaces(w.data(), none);
  EXPECT_EQ(none, 0);
}

TEST(Condfaces, ConstraintEquationPairs) {
  // A block of 1 x 1 x 2 cells (12 nodes): node set "top" of rows 9-12,
  // named in two equations (once in each) and twice in the second; a third
  // equation on a node list. The pairs: the dependent node, then each term
  // node, in merged numbers.
  struct Case {
    const char* input;
    std::vector<hxint> pairs;
  };
  const std::vector<hxint> top = {9, 10, 11, 12};
  auto on = [](hxint dep, const std::vector<hxint>& nodes) {
    std::vector<hxint> out;
    for (const hxint n : nodes) out.insert(out.end(), {dep, n});
    return out;
  };
  auto join = [](std::vector<hxint> a, const std::vector<hxint>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"", {}},
      {"1 n 1 dx nsets top dx ;\n", on(1, top)},
      {"1 n 1 dx nsets top dx ;\n2 n 2 dy nsets top dy top dz ;\n",
       join(on(1, top), join(on(2, top), on(2, top)))},
      {"3 n 5 dz nlists 6 7 ; dx 1.0 8 ; dy 2.0 ; ;\n", on(5, {6, 7, 8})},
      {"4 n 3 dz nsets nosuch dx ;\n", {}},
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    Meshfixture m;
    m.block(1, 1, 2, {0, 0, 0}, 1.0, 1);
    Meshfixture::load();
    hxint set = 0, st = 0;
    nsetfind("top     ", set, st);
    for (const hxint r : top) nsetadd(set, r);
    s.run(c.input, [] {
      for (;;) {
        double x = 0, y = 0, z = 0;
        hxint code = 0, status = 0;
        mpcecmd(x, y, z, code, status);
        if (status != 0) break;
      }
    });
    EXPECT_EQ(mpcecount(), static_cast<hxint>(c.pairs.size() / 2)) << c.input;
    waensure(wa::specpoly, 3);
    ASSERT_EQ(mpcepairs(), static_cast<hxint>(c.pairs.size() / 2)) << c.input;
    ASSERT_EQ(walen(wa::specpoly), static_cast<hxint>(c.pairs.size())) << c.input;
    for (std::size_t k = 0; k < c.pairs.size(); ++k)
      EXPECT_EQ(waint(wa::specpoly, static_cast<hxint>(k) + 1), Meshfixture::mergedof(c.pairs[k])) << c.input << k;
  }
}

}  // namespace
