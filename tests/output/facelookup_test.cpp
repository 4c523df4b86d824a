// The element face table of the 8-node bricks and the lookup of a face in
// it: the faces that no second brick shares, each with its smallest corner
// first and its corners round the outward normal; a face found by its
// first and third corners and turned as its entry.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "core/scratchrec.h"
#include "merge/mesh/gather.h"
#include "output/facelookup.h"
#include "tests/support/meshfixture.h"

namespace facelookuptest {

using namespace hx;

// A table of the entries given, each its four corners and its value.
Facetable table(const std::vector<std::array<hxint, 5>>& faces) {
  Facetable t;
  for (const auto& f : faces) {
    t.index.emplace(Facetable::key(f[0], f[1], f[2], f[3]), t.count());
    t.entries.insert(t.entries.end(), {f[0], f[1], f[2], f[3], f[4], t.count() + 1});
  }
  return t;
}

// Two faces that share the diagonal 1-7 and not their other corners are two
// faces: each finds its own entry and material, never the other's.
TEST(Facelookup, FacesSharingADiagonalStayApart) {
  const Facetable t = table({{1, 3, 7, 5, 11}, {1, 4, 7, 9, 12}});
  struct Case {
    std::array<hxint, 4> in;
    hxint value;
    bool found;
  } cases[] = {{{1, 9, 7, 4}, 12, true}, {{1, 5, 7, 3}, 11, true}, {{1, 3, 7, 9}, -1, false}};
  for (const Case& c : cases) {
    hxint n[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
    hxint value = -1;
    EXPECT_EQ(facelookup(t, n, 0, value), c.found) << c.in[1];
    EXPECT_EQ(value, c.value) << c.in[1];
  }
}

TEST(Facelookup, CanonicalOrderThenTheEntrysTurn) {
  const Facetable t = table({{1, 3, 7, 5, 11}, {2, 6, 8, 4, 12}});
  struct Case {
    std::array<hxint, 4> in;
    hxint orientation;
    std::array<hxint, 4> out;
    bool found;
    hxint value;
  } cases[] = {
      {{7, 5, 1, 3}, 0, {1, 3, 7, 5}, true, 11},   // rotated: the smallest first
      {{3, 1, 5, 7}, 0, {1, 3, 7, 5}, true, 11},   // the other way round: turned
      {{3, 1, 5, 7}, 1, {1, 5, 7, 3}, true, 11},   // an orientation of its own: kept
      {{8, 6, 2, 4}, 0, {2, 6, 8, 4}, true, 12},   // the second entry, turned
      {{5, 6, 7, 8}, 0, {5, 6, 7, 8}, false, -1},  // no entry of 5 and 7
  };
  for (const Case& c : cases) {
    hxint n[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
    hxint value = -1;
    EXPECT_EQ(facelookup(t, n, c.orientation, value), c.found) << c.in[0];
    EXPECT_EQ((std::array<hxint, 4>{n[0], n[1], n[2], n[3]}), c.out) << c.in[0];
    EXPECT_EQ(value, c.value) << c.in[0];
  }
}

// Two bricks of material 3 side by side along x: ten faces, the shared one
// left out, each canonical and with its normal (the cross product of its
// diagonals) away from the centre of its brick.
TEST(Facelookup, BrickFaceTableHoldsTheExteriorFacesOutward) {
  hxtest::Meshfixture fx;
  fx.block(2, 1, 1, {0, 0, 0}, 1.0, 3);
  hxtest::Meshfixture::load();
  const Mergedmesh mesh = mrgview();
  const Facetable t = brickfacetable(mesh);
  ASSERT_EQ(t.count(), 10);
  std::set<std::array<hxint, 4>> seen;
  for (hxint e = 0; e < t.count(); ++e) {
    const hxint* w = t.entries.data() + Facetable::facewords * e;
    EXPECT_EQ(w[4], 3);
    EXPECT_EQ(*std::min_element(w, w + 4), w[0]);
    auto at = [&](hxint m, int a) { return mesh.nodes.coord(mesh.nodes.first(m), a); };
    double u[3], v[3], mid[3], centre[3] = {w[5] == 1 ? 0.5 : 1.5, 0.5, 0.5};
    for (int a = 0; a < 3; ++a) {
      u[a] = at(w[2], a) - at(w[0], a);
      v[a] = at(w[3], a) - at(w[1], a);
      mid[a] = (at(w[0], a) + at(w[1], a) + at(w[2], a) + at(w[3], a)) / 4.0 - centre[a];
    }
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    EXPECT_GT(n[0] * mid[0] + n[1] * mid[1] + n[2] * mid[2], 0.0) << e;
    // The shared face x = 1 is not among them.
    EXPECT_FALSE(at(w[0], 0) == 1.0 && at(w[1], 0) == 1.0 && at(w[2], 0) == 1.0 && at(w[3], 0) == 1.0) << e;
    seen.insert({w[0], w[1], w[2], w[3]});
  }
  EXPECT_EQ(seen.size(), 10u);
  // A face of the table given the other way round is turned to it.
  const hxint* w = t.entries.data();
  hxint n[4] = {w[3], w[2], w[1], w[0]};
  hxint value = 0;
  ASSERT_TRUE(facelookup(t, n, 0, value));
  EXPECT_EQ((std::array<hxint, 4>{n[0], n[1], n[2], n[3]}), (std::array<hxint, 4>{w[0], w[1], w[2], w[3]}));
}

}  // namespace facelookuptest
