// The polygons of a named element set: the turn of a face to its smallest
// node, member bricks that share a face losing both copies of it, a brick
// outside the set adding nothing, and an unknown name giving an empty set.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/wireframe/elemwire.h"
#include "merge/conditions/setwords.h"
#include "merge/loop/mergecmds.h"
#include "merge/pictures/esetpolys.h"
#include "merge/pictures/labelwords.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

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

TEST(Esetpolys, LabelsFollowTheirSet) {
  // "la elemset a" over one brick, then "eset" changes set a (its label
  // redrawn with the new members) and set b (no label shows it: nothing
  // redrawn, the polygons left as they are).
  hxtest::Session s;
  Meshfixture m;
  m.block(3, 1, 1, {0, 0, 0}, 1.0, 1);
  Meshfixture::load();
  auto word = [](const char* w) {
    static char b[8];
    std::memset(b, ' ', 8);
    std::memcpy(b, w, std::strlen(w));
    return Wordview(b);
  };
  s.run("elemset a\n", [&] { labelscmd(word("la")); });
  s.run("a = lb 1 ;\n", [&] { setword(word("eset")); });
  ASSERT_EQ(polylists().c1, 6);
  struct Case {
    const char* input;
    bool redraw;
    hxint polygons;
  };
  for (const Case& c : {Case{"b = lb 1 2 3 ;\n", false, 6}, Case{"a u lb 2 ;\n", true, 10},
                        Case{"a - lb 1 2 ;\n", true, 0}}) {
    merge::mrgstate.viewchg = false;
    s.run(c.input, [&] { setword(word("eset")); });
    EXPECT_EQ(mrgstate.viewchg, c.redraw) << c.input;
    EXPECT_EQ(polylists().c1, c.polygons) << c.input;
    EXPECT_EQ(walen(wa::specpoly), 4 * c.polygons) << c.input;
  }
}

TEST(Esetpolys, QuadraticBrickFacesWithTheirCentres) {
  // One 20-node brick of nodes 1-20 whose 27-node words 23-29 hold 101-107
  // (the centres of the faces r-low, r-high, s-low, s-high, bottom, top,
  // then the body): with centre nodes each face is 12 words, its centre
  // after its 8 nodes; without them 8 words.
  struct Case {
    hxint kind, words;
    hxint c2, c3;
  };
  const hxint centres[6] = {105, 106, 103, 104, 101, 102};
  for (const Case& c : {Case{3, 12, 0, 6}, Case{1, 8, 6, 0}}) {
    Meshfixture m;
    hxint rec[29] = {};
    for (int n = 0; n < 20; ++n) rec[n] = n + 1;
    rec[Br20w::mat] = 1;
    rec[Br20w::flags] = 63;
    for (int n = 0; n < 7; ++n) rec[22 + n] = 101 + n;
    scrbr20put(rec);
    part::mesh.nbrick20 = 1;
    part::elemorder.order = 2;
    part::elemorder.kind = c.kind;
    char w[8];
    hxint set = 0;
    esetfind(std::string_view(name8("q", w), 8), set);
    esetadd(set, 4, 1, 1);
    ASSERT_EQ(esetpolygons(name8("q", w)), 6) << c.kind;
    EXPECT_EQ(polylists().c1, 0);
    EXPECT_EQ(polylists().c2, c.c2);
    EXPECT_EQ(polylists().c3, c.c3);
    ASSERT_EQ(walen(wa::specpoly), 6 * c.words);
    // The first face: corners 1, 4, 3, 2 with their mid-side nodes.
    const std::vector<hxint> first = {1, 12, 4, 11, 3, 10, 2, 9};
    for (int a = 0; a < 8; ++a) EXPECT_EQ(waint(wa::specpoly, a + 1), first[static_cast<std::size_t>(a)]) << a;
    if (c.kind == 3)
      for (int f = 0; f < 6; ++f) {
        EXPECT_EQ(waint(wa::specpoly, 12 * f + 9), centres[f]) << f;
        for (int z = 10; z <= 12; ++z) EXPECT_EQ(waint(wa::specpoly, 12 * f + z), 0) << f;
      }
    part::elemorder = Elemorder{};
  }
}

}  // namespace
