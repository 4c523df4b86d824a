// The FLUENT face tables: the canonical corners of a face and its side,
// and the table that keeps each face once.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "output/fluent/fluzones.h"

namespace {

using hx::flucanon;

// The canonical order: the largest corner first, the opposite one third,
// the larger neighbour second; the flag 0 when that neighbour follows the
// largest in the face's own order. A triangle (two neighbouring corners
// one) repeats its smallest corner last; fewer than three corners are no
// face.
TEST(Flucanon, CornersAndSide) {
  struct Case {
    std::int32_t in[4];
    bool face;
    std::int32_t out[4];
    int flag;
  } cases[] = {
      {{1, 2, 3, 4}, true, {4, 3, 2, 1}, 1},
      {{4, 3, 2, 1}, true, {4, 3, 2, 1}, 0},
      {{2, 9, 5, 7}, true, {9, 5, 7, 2}, 0},
      {{2, 9, 5, 1}, true, {9, 5, 1, 2}, 0},
      {{5, 9, 2, 7}, true, {9, 5, 7, 2}, 1},
      {{3, 1, 3, 1}, true, {3, 1, 3, 1}, 1},  // neighbours equal, the largest first: reversed
      {{1, 3, 1, 3}, true, {3, 1, 3, 1}, 0},  // the largest second: forward
      {{5, 5, 2, 8}, true, {8, 5, 2, 2}, 0},
      {{5, 2, 2, 8}, true, {8, 5, 2, 2}, 0},
      {{5, 2, 8, 8}, true, {8, 5, 2, 2}, 0},
      {{2, 5, 8, 2}, true, {8, 5, 2, 2}, 1},
      {{7, 7, 7, 3}, false, {}, 0},
      {{7, 3, 7, 3}, true, {7, 3, 7, 3}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in[0] << " " << c.in[1] << " " << c.in[2] << " " << c.in[3]);
    std::int32_t out[4] = {};
    int flag = -1;
    ASSERT_EQ(flucanon(c.in, out, flag), c.face);
    if (!c.face) continue;
    EXPECT_EQ(std::vector<std::int32_t>(out, out + 4), std::vector<std::int32_t>(c.out, c.out + 4));
    EXPECT_EQ(flag, c.flag);
  }
}

// A face met from its two cells is one entry; the table keeps the order
// in which the faces were first met while it grows.
TEST(Flufaces, OneEntryEachInTheOrderMet) {
  hx::Flufaces t(4);
  std::vector<std::int32_t> got;
  for (std::int32_t k = 1; k <= 5000; ++k) {
    const std::int32_t c[4] = {k + 3, k + 2, k + 1, k};
    got.push_back(t.enter(c));
  }
  for (std::int32_t k = 5000; k >= 1; --k) {
    const std::int32_t c[4] = {k + 3, k + 2, k + 1, k};
    EXPECT_EQ(t.enter(c), k - 1);
  }
  ASSERT_EQ(t.faces.size(), 5000u);
  for (std::int32_t k = 0; k < 5000; ++k) {
    EXPECT_EQ(got[static_cast<std::size_t>(k)], k);
    EXPECT_EQ(t.faces[static_cast<std::size_t>(k)].c[3], k + 1);
  }
}

// Faces sought among those of their first corner: a node whose room is
// full sends its further faces to the table of their own, and every face
// is found again wherever it went.
TEST(Flufaces, RoomOfEachFirstCornerAndBeyond) {
  hx::Flufaces t(8);
  t.room({0, 0, 0, 1, 2});  // nodes 4 and 5
  const std::int32_t faces[5][4] = {{5, 4, 1, 2}, {5, 3, 1, 1}, {4, 3, 1, 2}, {5, 2, 1, 1}, {4, 2, 1, 1}};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(t.enter(faces[k]), k);
  for (int k = 4; k >= 0; --k) EXPECT_EQ(t.enter(faces[k]), k);
  const std::int32_t beyond[4] = {9, 8, 7, 6};
  EXPECT_EQ(t.enter(beyond), 5);
  EXPECT_EQ(t.enter(beyond), 5);
  ASSERT_EQ(t.faces.size(), 6u);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(t.faces[static_cast<std::size_t>(k)].c[1], faces[k][1]);
}

}  // namespace
