// The face keys: the tables of their rules, the rotations and reversals of
// one quadrilateral, and the three quadrilaterals on four numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "core/facekey.h"

namespace {

using namespace hx;
using Tri = std::array<hxint, 3>;
using Quad = std::array<hxint, 4>;

Tri key3(Tri t) {
  facekey3(t[0], t[1], t[2]);
  return t;
}
Quad key4(Quad q) {
  facekey4(q[0], q[1], q[2], q[3]);
  return q;
}

TEST(Facekey, TrianglesIncludingRepeatedNumbers) {
  const std::pair<Tri, Tri> cases[] = {
      {{1, 1, 2}, {1, 0, 2}}, {{2, 1, 2}, {1, 0, 2}}, {{1, 2, 2}, {1, 0, 2}},
      {{1, 2, 1}, {1, 2, 2}}, {{2, 2, 1}, {1, 2, 2}}, {{2, 1, 1}, {1, 1, 2}},
      {{1, 1, 1}, {1, 1, 1}}};
  for (const auto& [in, out] : cases) EXPECT_EQ(key3(in), out) << in[0] << in[1] << in[2];
  Tri t{4, 7, 9};
  do EXPECT_EQ(key3(t), (Tri{4, 7, 9}));
  while (std::next_permutation(t.begin(), t.end()));
}

TEST(Facekey, QuadrilateralsByTheirCyclicOrder) {
  const std::pair<Quad, Quad> cases[] = {{{30, 40, 10, 20}, {10, 20, 30, 40}},
                                         {{20, 10, 30, 40}, {10, 20, 40, 30}},
                                         {{30, 20, 40, 10}, {10, 30, 20, 40}},
                                         {{5, 5, 7, 9}, {5, 5, 7, 9}},
                                         {{7, 5, 5, 9}, {5, 5, 9, 7}}};
  for (const auto& [in, out] : cases) EXPECT_EQ(key4(in), out);
  // The rotations and reversals of one quadrilateral share its key.
  const Quad q{3, 8, 1, 6};
  for (int r = 0; r < 4; ++r) {
    Quad a, b;
    for (int i = 0; i < 4; ++i) {
      a[i] = q[(i + r) % 4];
      b[i] = q[(r + 4 - i) % 4];
    }
    EXPECT_EQ(key4(a), key4(q));
    EXPECT_EQ(key4(b), key4(q));
  }
  // The 24 orders of four numbers: three keys, eight orders each.
  Quad p{1, 2, 3, 4};
  std::set<Quad> keys;
  do keys.insert(key4(p));
  while (std::next_permutation(p.begin(), p.end()));
  EXPECT_EQ(keys.size(), 3u);
}

}  // namespace
