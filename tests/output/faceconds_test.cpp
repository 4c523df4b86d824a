// The face conditions of either element order: an 8-node face record in
// the words of a 4-node one, and a collapsed quadratic face turned with its
// mid-side nodes.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "output/faceconds.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

TEST(Faceconds, QuadraticRecordInTheLinearWords) {
  // A pressure on an 8-node face as the part build stores it: nine node
  // words, the kind, curve and value, the pressures at its eight nodes
  // (corners first), its 20-node brick and the brick's face.
  hxint f8[26] = {11, 12, 13, 14, 21, 22, 23, 24, 0, fc4pressure, 3, std::bit_cast<hxint>(100.0)};
  for (int q = 0; q < 8; ++q) f8[12 + q] = std::bit_cast<hxint>(10.0 * (q + 1));
  f8[Fc8w::brick] = 7;
  f8[Fc8w::face] = 5;
  const Facecond c = face8cond(f8, 4);
  EXPECT_TRUE(c.quadratic);
  EXPECT_EQ(c.rec, 4);
  EXPECT_EQ((std::array<hxint, 4>{c.w[0], c.w[1], c.w[2], c.w[3]}), (std::array<hxint, 4>{11, 12, 13, 14}));
  EXPECT_EQ((std::array<hxint, 4>{c.mids[0], c.mids[1], c.mids[2], c.mids[3]}), (std::array<hxint, 4>{21, 22, 23, 24}));
  EXPECT_EQ(c.nodes(), 8);
  EXPECT_EQ(c.kind(), fc4pressure);
  EXPECT_EQ(c.w[Fcpressw::curve4], 3);
  EXPECT_EQ(std::bit_cast<double>(c.w[Fcpressw::value4]), 100.0);
  // The corner pressures stand where a 4-node record keeps them.
  for (int q = 0; q < 4; ++q) EXPECT_EQ(std::bit_cast<double>(c.w[7 + q]), 10.0 * (q + 1));
  EXPECT_EQ(c.w[Fc4w::brick], 7);
  EXPECT_EQ(c.w[Fc4w::face], 5);
  EXPECT_FALSE(c.onshell());
  // A sliding interface segment on an 8-node shell: its interface and side
  // in the 4-node record's words, its element a shell.
  hxint s8[26] = {1, 2, 3, 4, 5, 6, 7, 8, 9, fc4slideseg};
  s8[Fc8w::siface] = 2;
  s8[Fc8w::siside] = 1;
  s8[Fc8w::brick] = -3;
  const Facecond s = face8cond(s8, 1);
  EXPECT_EQ(s.w[Fc4w::siface], 2);
  EXPECT_EQ(s.w[Fc4w::siside], 1);
  EXPECT_EQ(s.centre, 9);
  EXPECT_EQ(s.nodes(), 9);
  EXPECT_TRUE(s.onshell());
}

TEST(Faceconds, CollapsedQuadraticFaceTurnsItsMidSides) {
  // The mid-side node of the edge from a corner goes where the corner goes:
  // corners (a, a, c, d) turn to (c, d, a, a), their edges' mid-sides
  // (m12, m23, m34, m41) to (m34, m41, m12, m23).
  struct Case {
    std::array<hxint, 4> corners, cornersout, midsout;
  } cases[] = {
      {{5, 5, 7, 9}, {7, 9, 5, 5}, {33, 44, 11, 22}},
      {{5, 7, 7, 9}, {9, 5, 7, 7}, {44, 11, 22, 33}},
      {{5, 7, 9, 9}, {5, 7, 9, 9}, {11, 22, 33, 44}},
      {{5, 6, 7, 9}, {5, 6, 7, 9}, {11, 22, 33, 44}},
  };
  for (const Case& k : cases) {
    hxint c[4] = {k.corners[0], k.corners[1], k.corners[2], k.corners[3]};
    hxint m[4] = {11, 22, 33, 44};
    Warnlimit counter;
    int st = 0;
    (void)hxtest::capturefd(1, [&] { degenquadwarn(c, m, counter, "degenerate face"); }, st);
    EXPECT_EQ((std::array<hxint, 4>{c[0], c[1], c[2], c[3]}), k.cornersout);
    EXPECT_EQ((std::array<hxint, 4>{m[0], m[1], m[2], m[3]}), k.midsout);
    EXPECT_EQ(counter.count(), 0);
  }
}

}  // namespace
