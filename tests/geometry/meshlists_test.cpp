// The node-to-element lists of the shells and the numbering of a grid
// patch: a triangle stored with a repeated node listed once at each corner,
// an unused node with an empty list, the second kind's corners at its odd
// words; a collapsed first row numbered as one node, a closed patch whose
// walk returns to its first point, a 2 x 2 patch without interior.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/facets/meshlists.h"

namespace {

using namespace hx;

TEST(Nodeelemlist, EveryCornerOnceAndTheKindsInTheirOrder) {
  // Nodes 1..6 renumbered in reverse (node k at index 7 - k), index 7
  // unused; a quadrilateral 1 2 3 4 and a triangle 3 4 5 5 of the first
  // kind, an eight-node shell 1 _ 2 _ 6 _ 6 _ (a triangle) of the second.
  const std::vector<hxint> renum = {6, 5, 4, 3, 2, 1, 7};
  const std::vector<std::int64_t> rec1 = {1, 2, 3, 4, 0, 0, 3, 4, 5, 5, 0, 0};
  const std::vector<std::int64_t> rec2 = {1, 9, 2, 9, 6, 9, 6, 9, 0, 0, 0};
  std::vector<hxint> elems, ptr;
  nodeelemlist(rec1, 2, rec2, 1, renum, 7, elems, ptr);
  ASSERT_EQ(ptr.size(), 9u);
  auto list = [&](hxint v) {
    return std::vector<hxint>(elems.begin() + ptr[static_cast<std::size_t>(v - 1)] - 1,
                              elems.begin() + ptr[static_cast<std::size_t>(v)] - 1);
  };
  EXPECT_EQ(list(6), (std::vector<hxint>{1, 1}));     // node 1: the quad, the shell
  EXPECT_EQ(list(5), (std::vector<hxint>{1, 1}));     // node 2
  EXPECT_EQ(list(4), (std::vector<hxint>{1, 2}));     // node 3: the quad, the triangle
  EXPECT_EQ(list(3), (std::vector<hxint>{1, 2}));     // node 4
  EXPECT_EQ(list(2), (std::vector<hxint>{2}));        // node 5 once
  EXPECT_EQ(list(1), (std::vector<hxint>{1}));        // node 6 once, in the shell
  EXPECT_TRUE(list(7).empty());                       // index 7: no element
  EXPECT_EQ(ptr[0], 1);
  EXPECT_EQ(ptr[7], static_cast<hxint>(elems.size()) + 1);
  EXPECT_EQ(elems.size(), 10u);
}

TEST(Patchnumber, CollapsedRowsClosedWalksAndSmallPatches) {
  // 3 x 3 points x = (i - 1)(j - 1), y = j - 1: the first row j = 1 is the
  // origin.
  std::vector<double> x(9), y(9), z(9, 0.0);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      x[static_cast<std::size_t>(i + 3 * j)] = i * j;
      y[static_cast<std::size_t>(i + 3 * j)] = j;
    }
  std::vector<hxint> num;
  // Along the first row first: the row is node 1, the interior last.
  EXPECT_EQ(patchnumber(x.data(), y.data(), z.data(), 3, 3, 1e-9, -1, num), 7);
  EXPECT_EQ(num, (std::vector<hxint>{1, 1, 1, 6, 7, 2, 5, 4, 3}));
  // Up the first column first: the walk ends on the collapsed row, which
  // closes it on (1, 1), so that its number is given back.
  EXPECT_EQ(patchnumber(x.data(), y.data(), z.data(), 3, 3, 1e-9, 1, num), 7);
  EXPECT_EQ(num, (std::vector<hxint>{1, 1, 1, 2, 7, 6, 3, 4, 5}));
  // A 2 x 2 patch whose last walked point (1, 2) lies on (1, 1): 3 nodes,
  // no interior.
  const double xs[4] = {0, 1, 1e-12, 1}, ys[4] = {0, 0, 0, 1}, zs[4] = {0, 0, 0, 0};
  EXPECT_EQ(patchnumber(xs, ys, zs, 2, 2, 1e-9, -1, num), 3);
  EXPECT_EQ(num, (std::vector<hxint>{1, 2, 1, 3}));
}

}  // namespace
