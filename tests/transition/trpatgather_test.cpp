// The point gathering of the quadratic face transitions: sources sized for
// every pattern of every cell, points copied into their slots, and face
// points copied or blended.
#include <gtest/gtest.h>

#include "transition/patterns/trpatgather.h"

namespace trpatgathertest {

using hx::hxint;
using hx::Trgen;

TEST(Trpatgather, SourcesHoldEveryPointOfEveryCell) {
  // P by Q cells of the 3 by 3 generator need (6P+1) x (6Q+1) for codes 1
  // and 5, (2P+1) x (2Q+1) for 2, 3P x (6Q+1) for 3 and 7, (2P+1) x 3Q for 4 and 6.
  hx::Trsources src;
  hx::trsizesources(src, Trgen::g3a, 4, 3);
  const hxint want[7][2] = {{25, 19}, {9, 7}, {12, 19}, {9, 9}, {25, 19}, {9, 9}, {12, 19}};
  for (int c = 1; c <= 7; ++c) {
    EXPECT_EQ(src.of(c).n, want[c - 1][0]) << c;
    EXPECT_EQ(src.of(c).m, want[c - 1][1]) << c;
  }
  for (const Trgen g : hx::trgens) {
    hx::trsizesources(src, g, 3, 2);
    for (hxint q = 1; q <= 2; ++q)
      for (hxint p = 1; p <= 3; ++p)
        for (std::size_t k = 1; k <= hx::trpatterns(g).size(); ++k) {
          hx::Trpatrec rec;
          hx::trpatsetup(g, static_cast<int>(k), rec, p, q, 3);
          EXPECT_TRUE(hx::trrecinside(src, rec, 1, 26)) << static_cast<int>(g) << " pattern " << k;
        }
  }
  // One past the last cell falls outside.
  hx::trsizesources(src, Trgen::g3a, 1, 1);
  hx::Trpatrec rec;
  hx::trpatsetup(Trgen::g3a, 3, rec, 2, 1, 3);
  EXPECT_FALSE(hx::trrecinside(src, rec, 1, 26));
}

// Sources of the 3 by 3 generator for one cell, every position holding its
// own numbers: node 1000 c + position, values 10 c + v + position / 1000.
hx::Trsources filled() {
  hx::Trsources src;
  hx::trsizesources(src, Trgen::g3a, 1, 1);
  for (int c = 1; c <= 7; ++c) {
    hx::Trsource& s = src.of(c);
    for (std::size_t w = 0; w < s.node.size(); ++w) {
      s.node[w] = 1000 * c + static_cast<hxint>(w);
      for (int v = 0; v < 6; ++v) s.val[v][w] = 10.0 * c + v + static_cast<double>(w) / 1000.0;
    }
  }
  return src;
}

TEST(Trpatgather, PointsGoToTheirSlots) {
  hx::Trsources src = filled();
  hx::Trpatrec rec;
  hx::trpatsetup(Trgen::g3a, 1, rec, 1, 1, 3);
  hx::Trcellpts out;
  out.node[20] = out.node[21] = 77;
  hx::trpointidx(src, 5, 4, rec, out);  // first past last: nothing
  for (const auto w : out.node) EXPECT_TRUE(w == 0 || w == 77);
  src.of(rec.code[1]).node[src.of(rec.code[1]).at(rec.i[1], rec.j[1])] = -3;  // copied as it is
  hx::trpointidx(src, 1, 26, rec, out);
  for (int k = 1; k <= 26; ++k) {
    const hx::Trsource& s = src.of(rec.code[k - 1]);
    const std::size_t at = s.at(rec.i[k - 1], rec.j[k - 1]);
    const int slot = k <= 20 ? k - 1 : k + 1;
    EXPECT_EQ(out.node[slot], s.node[at]) << k;
    for (int v = 0; v < 6; ++v) EXPECT_EQ(out.val[v][slot], s.val[v][at]) << k;
  }
  EXPECT_EQ(out.node[1], -3);
  EXPECT_EQ(out.node[20], 77);
  EXPECT_EQ(out.node[21], 77);
  EXPECT_EQ(out.node[28], 0);  // the centre is not the gathering's
}

TEST(Trpatgather, FacePointsAreCopiedOrBlended) {
  hx::Trsources src = filled();
  hx::Trpatrec rec;
  // Pattern 5: face 26 on source 3, the others on mid sources 6 and 7.
  hx::trpatsetup(Trgen::g3a, 5, rec, 1, 1, 3);
  hx::Trcellpts out;
  hx::trpointidx(src, 1, 20, rec, out);
  // Face 25 (source 6) has no node yet: corners 0 and edges 1 blend to 2;
  // face 26 (source 3) has one and is copied; faces on the coarse or fine
  // side are copied whatever their node word (pattern 1's 26, source 1).
  hx::Trsource& s6 = src.of(rec.code[24]);
  ASSERT_EQ(rec.code[24], 6);
  const std::size_t at25 = s6.at(rec.i[24], rec.j[24]);
  s6.node[at25] = 0;
  for (const int k : {1, 2, 3, 4}) out.val[0][k - 1] = 0.0;
  for (const int k : {9, 10, 11, 12}) out.val[0][k - 1] = 1.0;
  out.node[0] = 5;
  hx::trgetpoint6(src, rec, out);
  EXPECT_EQ(out.val[0][26], 2.0);
  EXPECT_EQ(s6.val[0][at25], 2.0);
  EXPECT_EQ(s6.node[at25], 0);
  EXPECT_EQ(s6.made[at25], 0);
  const hx::Trsource& s3 = src.of(3);
  ASSERT_EQ(rec.code[25], 3);
  EXPECT_EQ(out.val[2][27], s3.val[2][s3.at(rec.i[25], rec.j[25])]);
  for (const auto w : out.node) EXPECT_TRUE(w == 5 || w == 0 || w > 1000);
  // Blended again while no node exists there, from the brick's points now.
  for (const int k : {9, 10, 11, 12}) out.val[0][k - 1] = 3.0;
  hx::trgetpoint6(src, rec, out);
  EXPECT_EQ(out.val[0][26], 6.0);
  hx::trpatsetup(Trgen::g3a, 1, rec, 1, 1, 3);
  ASSERT_EQ(rec.code[25], 1);
  hx::Trsource& s1 = src.of(1);
  const std::size_t at26 = s1.at(rec.i[25], rec.j[25]);
  s1.node[at26] = 0;
  hx::trgetpoint6(src, rec, out);
  EXPECT_EQ(out.val[4][27], s1.val[4][at26]);
}

}  // namespace trpatgathertest
