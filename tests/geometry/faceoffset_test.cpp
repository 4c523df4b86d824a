// The normal offset of a face region: a flat face of constant k moves
// along +k, one of constant j along -j (e_i x e_k) or towards a point, the
// entry positions are kept; a region that is not a face changes nothing;
// with quadratic elements the mid-side and face-centre nodes follow.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/projection/faceoffset.h"
#include "part/partidx.h"

namespace {

using namespace hx;

// A block ni x nj x nk at x = i - 1, y = j - 1, z = k - 1.
struct Block {
  hxint ni, nj, nk;
  std::vector<double> x, y, z, x0, y0, z0;
  Block(hxint a, hxint b, hxint c) : ni(a), nj(b), nk(c) {
    const auto n = static_cast<std::size_t>(a * b * c);
    x.resize(n), y.resize(n), z.resize(n), x0.assign(n, -7.0), y0.assign(n, -7.0), z0.assign(n, -7.0);
    for (hxint k = 1; k <= c; ++k)
      for (hxint j = 1; j <= b; ++j)
        for (hxint i = 1; i <= a; ++i) {
          const std::size_t w = at(i, j, k);
          x[w] = static_cast<double>(i - 1), y[w] = static_cast<double>(j - 1), z[w] = static_cast<double>(k - 1);
        }
  }
  std::size_t at(hxint i, hxint j, hxint k) const { return static_cast<std::size_t>(i - 1 + ni * ((j - 1) + nj * (k - 1))); }
  void offset(hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2, const double off[5]) {
    faceoffset(x.data(), y.data(), z.data(), x0.data(), y0.data(), z0.data(), ni, nj, nk, i1, j1, k1, i2, j2, k2, off);
  }
};

TEST(Faceoffset, FlatFacesMoveAlongTheirIndexNormalOrTowardsThePoint) {
  Block b(3, 3, 3);
  const double off[5] = {0.5, 0, 0, 0, 0};
  b.offset(1, 1, 2, 3, 3, 2, off);
  for (hxint j = 1; j <= 3; ++j)
    for (hxint i = 1; i <= 3; ++i) {
      EXPECT_DOUBLE_EQ(b.z[b.at(i, j, 2)], 1.5) << i << " " << j;
      EXPECT_DOUBLE_EQ(b.z0[b.at(i, j, 2)], 1.0);
      EXPECT_DOUBLE_EQ(b.x[b.at(i, j, 2)], static_cast<double>(i - 1));
    }
  EXPECT_DOUBLE_EQ(b.z[b.at(2, 2, 1)], 0.0);  // off the face
  // A face of constant j moves towards decreasing j; towards a point on
  // the other side with mode 1; away from it with -1; reversed with 2.
  const double plain[5] = {0.25, 0, 0, 0, 0}, toward[5] = {0.25, 1, 1, 10, 1}, away[5] = {0.25, -1, 1, 10, 1},
               flip[5] = {0.25, 2, 0, 0, 0};
  const double want[4] = {-0.25, 0.25, -0.25, 0.25};
  const double* offs[4] = {plain, toward, away, flip};
  for (int c = 0; c < 4; ++c) {
    Block f(3, 3, 3);
    f.offset(1, 1, 1, 3, 1, 3, offs[c]);
    EXPECT_DOUBLE_EQ(f.y[f.at(2, 1, 2)], want[c]) << c;
    EXPECT_DOUBLE_EQ(f.y[f.at(1, 1, 3)], want[c]) << c;
  }
}

TEST(Faceoffset, ARegionThatIsNoFaceChangesNothing) {
  const double off[5] = {1, 0, 0, 0, 0};
  for (const auto& r : {std::vector<hxint>{1, 1, 1, 3, 3, 3}, std::vector<hxint>{1, 2, 2, 3, 2, 2}}) {
    Block b(3, 3, 3);
    const Block before = b;
    b.offset(r[0], r[1], r[2], r[3], r[4], r[5], off);
    EXPECT_EQ(b.x, before.x);
    EXPECT_EQ(b.y, before.y);
    EXPECT_EQ(b.z, before.z);
    EXPECT_EQ(b.x0, before.x0);
  }
}

TEST(Faceoffset, QuadraticMidSideAndCentreNodesFollowTheCorners) {
  setnodestep(2);
  // A bent face of constant k: z = 0.5 |x - 2| over 5 x 5 nodes (two
  // elements a direction, their mid-side and centre nodes between).
  Block b(5, 5, 1);
  for (std::size_t w = 0; w < b.z.size(); ++w) b.z[w] = 0.5 * std::abs(b.x[w] - 2.0);
  const double off[5] = {0.1, 0, 0, 0, 0};
  b.offset(1, 1, 1, 5, 5, 1, off);
  // A corner of the flank x < 2 moves along the flank's unit normal
  // (0.5, 0, 1)/|.|, the ridge corner straight up, a mid-side node between
  // two corners of the flank's edge column as they do.
  const double s = 1.0 / std::sqrt(1.25);
  EXPECT_NEAR(b.x[b.at(1, 3, 1)], 0.05 * s, 1e-12);
  EXPECT_NEAR(b.z[b.at(1, 3, 1)], 1.0 + 0.1 * s, 1e-12);
  EXPECT_NEAR(b.x[b.at(3, 3, 1)], 2.0, 1e-12);
  EXPECT_NEAR(b.z[b.at(3, 3, 1)], 0.1, 1e-12);
  EXPECT_NEAR(b.x[b.at(1, 2, 1)], 0.05 * s, 1e-12);
  EXPECT_NEAR(b.z[b.at(1, 2, 1)], 1.0 + 0.1 * s, 1e-12);
  // A flat face whose centre nodes stand off it: the corners and mid-side
  // nodes move up by 0.1, the centres are placed again from them.
  Block f(5, 5, 1);
  f.z[f.at(2, 2, 1)] = 0.7;
  f.x[f.at(4, 4, 1)] = 2.6;
  f.offset(1, 1, 1, 5, 5, 1, off);
  setnodestep(1);
  for (hxint j = 1; j <= 5; ++j)
    for (hxint i = 1; i <= 5; ++i) {
      EXPECT_NEAR(f.z[f.at(i, j, 1)], 0.1, 1e-12) << i << " " << j;
      EXPECT_NEAR(f.x[f.at(i, j, 1)], static_cast<double>(i - 1), 1e-12) << i << " " << j;
    }
}

}  // namespace
