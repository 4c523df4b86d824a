// The polygons of a named element set: the turn of a face to its smallest
// node, member bricks that share a face losing both copies of it, a brick
// outside the set adding nothing, and an unknown name giving an empty set.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/elemwire.h"
#include "merge/esetpolys.h"
#include "partphase/namedsets.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

TEST(Esetpolys, TurnsToTheSmallestNode) {
  struct Case {
    std::array<hxint, 4> in, out;
  };
  for (const Case& c : {Case{{20, 10, 30, 40}, {10, 30, 40, 20}}, Case{{30, 40, 10, 20}, {10, 20, 30, 40}},
                        Case{{1, 1, 2, 2}, {1, 2, 2, 1}}, Case{{1, 2, 2, 1}, {1, 1, 2, 2}},
                        Case{{4, 3, 2, 1}, {1, 4, 3, 2}}})
    EXPECT_EQ(quadrot(c.in), c.out);
  // The mid-side nodes move with the corner before them.
  EXPECT_EQ(quadrot8({30, 31, 10, 11, 20, 21, 40, 41}),
            (std::array<hxint, 8>{10, 11, 20, 21, 40, 41, 30, 31}));
  EXPECT_EQ(quadrot8({1, 5, 2, 6, 2, 7, 1, 8}), (std::array<hxint, 8>{1, 8, 1, 5, 2, 6, 2, 7}));
}

char* name8(const char* n, char (&w)[8]) {
  std::memset(w, ' ', 8);
  std::memcpy(w, n, std::strlen(n));
  return w;
}

TEST(Esetpolys, MemberBricksAndTheFacesTheyShare) {
  Meshfixture m;
  m.block(3, 1, 1, {0, 0, 0}, 1.0, 1);
  Meshfixture::load();
  char w[8];
  hxint both = 0, one = 0;
  esetfind(std::string_view(name8("both", w), 8), both);
  esetadd(both, 2, 1, 1);
  esetadd(both, 2, 2, 1);
  esetfind(std::string_view(name8("one", w), 8), one);
  esetadd(one, 2, 3, 1);
  struct Case {
    const char* set;
    hxint polygons;
  };
  for (const Case& c : {Case{"both", 10}, Case{"one", 6}, Case{"none", 0}}) {
    EXPECT_EQ(esetpolygons(name8(c.set, w)), c.polygons) << c.set;
    EXPECT_EQ(polylists().c1, c.polygons) << c.set;
    EXPECT_EQ(walen(wa::specpoly), 4 * c.polygons) << c.set;
    // Every polygon starts at its smallest node, and no two are one face.
    std::vector<std::array<hxint, 4>> seen;
    for (hxint p = 0; p < c.polygons; ++p) {
      std::array<hxint, 4> q{};
      for (int a = 0; a < 4; ++a) q[static_cast<std::size_t>(a)] = wgeti(wabase(wa::specpoly) + 4 * p + a);
      EXPECT_EQ(q[0], std::min({q[0], q[1], q[2], q[3]})) << c.set << p;
      std::array<hxint, 4> s = q;
      std::sort(s.begin(), s.end());
      EXPECT_EQ(std::count(seen.begin(), seen.end(), s), 0) << c.set << p;
      seen.push_back(s);
    }
  }
}

}  // namespace
