// The glued faces of block parts: two blocks sharing a whole face (the same
// index directions, and with the upper block's i turned), blocks sharing an
// edge only, an L-shaped shared region, a ring glued onto itself, and a
// table too small for the gluings.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "output/blockglue.h"

namespace {

using namespace hx;

// A block of ni x nj x nk nodes whose merged numbers come from f(i, j, k),
// its box [0, ni - 1] x [0, nj - 1] x [z0, z0 + nk - 1].
Gluepart block(hxint ni, hxint nj, hxint nk, double z0, const std::function<hxint(hxint, hxint, hxint)>& f) {
  Gluepart g;
  g.ni = ni;
  g.nj = nj;
  g.nk = nk;
  for (hxint k = 1; k <= nk; ++k)
    for (hxint j = 1; j <= nj; ++j)
      for (hxint i = 1; i <= ni; ++i) g.merged.push_back(f(i, j, k));
  g.lo[2] = z0;
  g.hi[0] = static_cast<double>(ni - 1);
  g.hi[1] = static_cast<double>(nj - 1);
  g.hi[2] = z0 + static_cast<double>(nk - 1);
  return g;
}

// The numbers of a 3 x 3 x 3 block from base, and of a block stacked on it
// whose bottom layer is its top layer (i turned when flip).
hxint lower(hxint i, hxint j, hxint k) { return i + 3 * (j - 1) + 9 * (k - 1); }
Gluepart upper(bool flip) {
  return block(3, 3, 3, 2.0, [flip](hxint i, hxint j, hxint k) {
    const hxint ii = flip ? 4 - i : i;
    return k == 1 ? lower(ii, j, 3) : 100 + lower(ii, j, k);
  });
}

TEST(Blockglue, FacesTheyShare) {
  struct Case {
    const char* what;
    std::vector<Gluepart> parts;
    std::vector<Gluepair> pairs;
  };
  const Gluepart base = block(3, 3, 3, 0.0, lower);
  // The upper block on the first i column only: an edge of two nodes' rows.
  const Gluepart edge = block(3, 3, 3, 2.0, [](hxint i, hxint j, hxint k) {
    return k == 1 && i == 1 ? lower(1, j, 3) : 100 + lower(i, j, k);
  });
  // On 4 x 4 x 2 blocks, shared nodes in an L two nodes wide: the bottom
  // layer but its corner of i, j > 2.
  auto four = [](hxint i, hxint j, hxint k) { return i + 4 * (j - 1) + 16 * (k - 1); };
  const Gluepart base4 = block(4, 4, 2, 0.0, four);
  const Gluepart ell = block(4, 4, 2, 1.0, [&](hxint i, hxint j, hxint k) {
    return k == 1 && (i <= 2 || j <= 2) ? four(i, j, 2) : 100 + four(i, j, k);
  });
  // A ring: the last i face of one block on its first.
  const Gluepart ring = block(4, 2, 2, 0.0, [](hxint i, hxint j, hxint k) { return (i == 4 ? 1 : i) + 3 * (j - 1) + 6 * (k - 1); });
  const Case cases[] = {
      {"whole face", {base, upper(false)}, {{1, 1, 3, 3, 3, 3, 1, 1, 1, 1, 3, 3, 1, 2, 1, 2, 3}}},
      {"i turned", {base, upper(true)}, {{1, 1, 3, 3, 3, 3, 1, 1, 1, 1, 3, 3, 1, 2, 4, 2, 3}}},
      {"edge", {base, edge}, {}},
      {"L", {base4, ell}, {}},
      // Its seam once, its first face against its last.
      {"ring", {ring}, {{1, 1, 1, 1, 2, 2, 1, 4, 1, 1, 4, 2, 2, 1, 1, 2, 3}}},
  };
  for (const Case& c : cases) {
    std::vector<Gluepair> out;
    EXPECT_FALSE(blockglue(c.parts, 300, 1e-6, 10, out)) << c.what;
    EXPECT_EQ(out, c.pairs) << c.what;
  }
  // Apart by more than the tolerance: the boxes do not overlap.
  Gluepart far = upper(false);
  far.lo[2] += 10.0;
  far.hi[2] += 10.0;
  std::vector<Gluepair> out;
  EXPECT_FALSE(blockglue({base, far}, 300, 1e-6, 10, out));
  EXPECT_TRUE(out.empty());
  // A table too small: full, with what it holds.
  EXPECT_TRUE(blockglue({base, upper(false), ring}, 300, 1e-6, 1, out));
  EXPECT_EQ(out.size(), 1u);
}

TEST(Blockglue, RectanglesAndOrientation) {
  // A 4 x 3 face: runs of one dropped, then a solid rectangle or nothing.
  struct Case {
    std::vector<char> marks;
    bool ok;
    std::vector<hxint> rect;
  };
  const Case cases[] = {
      {{0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0}, true, {2, 3, 1, 2}},
      {{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, false, {}},  // a row: runs of one across it
      {{1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1}, true, {1, 3, 1, 3}},  // the lone mark at the end dropped
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}, false, {}},  // an L
      {{1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1}, true, {1, 2, 1, 2}},  // a lone corner dropped
      {std::vector<char>(12, 0), false, {}},
  };
  for (const Case& c : cases) {
    hxint r[4] = {};
    EXPECT_EQ(gluerect(c.marks, 4, 3, r), c.ok);
    if (c.ok) {
      EXPECT_EQ(std::vector<hxint>(r, r + 4), c.rect);
    }
  }
  // B's corners in every relation to A's, B's in-face directions k and i.
  struct Orient {
    hxint d[4];
    std::array<hxint, 2> codes;
  };
  const hxint c[4] = {1, 2, 3, 4};
  const Orient orients[] = {{{1, 2, 3, 4}, {3, 1}}, {{1, 3, 2, 4}, {1, 3}}, {{2, 4, 1, 3}, {4, 3}},
                            {{3, 4, 1, 2}, {3, 4}}, {{3, 1, 4, 2}, {1, 6}}, {{2, 1, 4, 3}, {6, 1}},
                            {{4, 3, 2, 1}, {6, 4}}, {{4, 2, 3, 1}, {4, 6}}};
  for (const Orient& o : orients) EXPECT_EQ(glueorient(c, o.d, 3, 1), o.codes) << o.d[0] << o.d[1] << o.d[2] << o.d[3];
}

}  // namespace
