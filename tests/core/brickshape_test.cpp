// The reduction of bricks whose corners coincide: the rotation table and
// the shapes found.
#include <gtest/gtest.h>

#include <array>

#include "core/brickshape.h"
#include "core/gensettings.h"
#include "tests/support/brickpoints.h"

namespace brickshapetest {

using namespace hx;

using Points = hxtest::Brickpoints;

TEST(Brickshape, RotationTable) {
  const auto& r = hexrot();
  EXPECT_EQ(r[0], (Hexcase{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 19, 20, 13, 14, 15, 16}));
  EXPECT_EQ(r[4], (Hexcase{1, 4, 8, 5, 2, 3, 7, 6, 12, 20, 16, 17, 9, 11, 15, 13, 10, 19, 14, 18}));
}

TEST(Brickshape, Shapes) {
  const Points xyz = hxtest::unitcubepoints();
  struct Case {
    std::array<hxint, 8> nodes;
    hxint count, flipped;
    std::array<hxint, 8> out;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8}, 8, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
      {{5, 6, 7, 8, 1, 2, 3, 4}, 8, 1, {1, 2, 3, 4, 5, 6, 7, 8}},  // left-handed: layers swapped
      {{1, 2, 3, 4, 5, 5, 5, 5}, 5, 0, {1, 2, 3, 4, 5, 5, 5, 5}},  // pyramid
      {{1, 4, 3, 2, 5, 5, 5, 5}, 5, 1, {1, 2, 3, 4, 5, 5, 5, 5}},  // pyramid turned
      {{1, 2, 4, 4, 5, 5, 5, 5}, 4, 0, {1, 2, 4, 5, 5, 5, 5, 5}},  // tetrahedron
      {{1, 4, 2, 2, 5, 5, 5, 5}, 4, 1, {1, 2, 4, 5, 5, 5, 5, 5}},  // tetrahedron turned
      {{1, 1, 1, 1, 1, 1, 1, 2}, 0, 0, {1, 1, 1, 1, 1, 1, 1, 2}},  // not a shape
  };
  for (const Case& k : cases) {
    hxint out[20] = {};
    hxint flipped = -1;
    const hxint n = brickdegen(xyz, k.nodes.data(), 1, out, flipped);
    EXPECT_EQ(n, k.count);
    EXPECT_EQ(flipped, k.flipped);
    if (n == 0) continue;
    for (int q = 0; q < n; ++q) EXPECT_EQ(out[q], k.out[static_cast<std::size_t>(q)]) << q;
  }
}

Points cube() { return hxtest::unitcubepoints(); }

TEST(Brickshape, QuadraticWedgeAndLeftHandedHexahedron) {
  Points xyz = cube();
  // Corners 3 = 4 and 7 = 8: the wedge (1, 2, 3, 5, 6, 7) with the stored
  // mid-sides 9, 10, 12, 17, 18, 19, 13, 14, 16.
  hxint n20[20] = {1, 2, 3, 3, 5, 6, 7, 7};
  for (int k = 8; k < 20; ++k) n20[k] = 101 + k;  // stored position p holds node 100 + p
  hxint out[20], flipped = -1;
  ASSERT_EQ(brickdegen(xyz, n20, 2, out, flipped), 15);
  EXPECT_EQ(flipped, 0);
  const hxint want[15] = {1, 2, 3, 5, 6, 7, 109, 110, 112, 117, 118, 119, 113, 114, 116};
  for (int k = 0; k < 15; ++k) EXPECT_EQ(out[k], want[k]) << k;
  // A left-handed 20-node hexahedron: corners and bottom and top mid-sides
  // swapped, the vertical ones in place (canonical order).
  hxint l20[20] = {5, 6, 7, 8, 1, 2, 3, 4};
  for (int k = 8; k < 20; ++k) l20[k] = 101 + k;
  ASSERT_EQ(brickdegen(xyz, l20, 2, out, flipped), 20);
  EXPECT_EQ(flipped, 1);
  const hxint h20[20] = {1, 2, 3, 4, 5, 6, 7, 8, 113, 114, 115, 116, 117, 118, 119, 120,
                         109, 110, 111, 112};
  for (int k = 0; k < 20; ++k) EXPECT_EQ(out[k], h20[k]) << k;
  // The quality twin keeps the stored mid-side order: stored groups 9-12 and
  // 13-16 swapped.
  ASSERT_EQ(brickdegenq(xyz, l20, 2, out, flipped), 20);
  EXPECT_EQ(flipped, 1);
  const hxint q20[20] = {1, 2, 3, 4, 5, 6, 7, 8, 113, 114, 115, 116, 109, 110, 111, 112,
                         117, 118, 119, 120};
  for (int k = 0; k < 20; ++k) EXPECT_EQ(out[k], q20[k]) << k;
  // Only corners 1 and 2 coincide: seven distinct corners, not classified.
  const hxint seven[8] = {1, 1, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(brickdegen(xyz, seven, 1, out, flipped), 0);
}

TEST(Brickshape, FlatWedgeWithTheVolumeTestOff) {
  Points xyz = cube();
  xyz.p[5] = {0, 0, 0};
  xyz.p[6] = {1, 0, 0};
  xyz.p[7] = {1, 1, 0};  // the top triangle on the bottom one
  const hxint w[8] = {1, 2, 3, 3, 5, 6, 7, 7};
  hxint out[20], flipped = 0;
  EXPECT_EQ(brickdegen(xyz, w, 1, out, flipped), 0);
  setelvotest(0);
  EXPECT_EQ(brickdegen(xyz, w, 1, out, flipped), 6);
  setelvotest(1);
  EXPECT_EQ(flipped, 1);
  const hxint want[6] = {5, 6, 7, 1, 2, 3};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(out[k], want[k]);
}

}  // namespace brickshapetest
