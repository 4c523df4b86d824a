// The COSIM writer's numbering apart from a mesh: the map's fix-up drops
// the number of a node to drop (negated) and moves the numbers above it
// down, keeps a number that a node kept still uses, leaves a map with
// nothing to drop as it was; and the face and edge tables of the topology
// records.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "output/cosim/cosimmesh.h"
#include "output/cosim/cosimtopo.h"

namespace {

using namespace hx;

std::vector<std::int32_t> fixed(std::vector<std::int32_t> m) {
  m.insert(m.begin(), 0);
  cosimclosegaps(m);
  m.erase(m.begin());
  return m;
}

TEST(Cosim, DroppedCentreClosesTheGap) {
  // Node 3 (number 3) is a dropped centre: numbers 4 and 5 move down.
  EXPECT_EQ(fixed({1, 2, -3, 4, 5}), (std::vector<std::int32_t>{1, 2, 0, 3, 4}));
  // Merged copies keep the order: node 5 is a copy of node 2, node 6 of
  // the dropped node 3.
  EXPECT_EQ(fixed({1, 2, -3, 4, 2, 3, 5}), (std::vector<std::int32_t>{1, 2, 3, 4, 2, 3, 5}));
  // Two dropped centres.
  EXPECT_EQ(fixed({1, -2, 3, -4, 5, 1}), (std::vector<std::int32_t>{1, 0, 2, 0, 3, 1}));
  // Nothing to drop: unchanged.
  EXPECT_EQ(fixed({1, 2, 1, 3, 2}), (std::vector<std::int32_t>{1, 2, 1, 3, 2}));
  // A merged copy that comes after the dropped node and is dropped too.
  EXPECT_EQ(fixed({1, -2, 3, -2}), (std::vector<std::int32_t>{1, 0, 2, 0}));
}

TEST(Cosim, FaceAndEdgeTables) {
  const hxint faces[6] = {4, 0, 2, 1, 3, 5};
  for (hxint f = 1; f <= 6; ++f) EXPECT_EQ(cosimfacenum(f), faces[f - 1]);
  EXPECT_EQ(cosimfacenum(0), -1);
  EXPECT_EQ(cosimside(1, 1), 3);
  EXPECT_EQ(cosimside(2, 2), 9);
  EXPECT_EQ(cosimside(6, 4), 7);
  EXPECT_EQ(cosimside(7, 1), 0);
  // Each of the twelve edges of a brick is an edge of two of its faces.
  std::vector<int> seen(13, 0);
  for (hxint f = 1; f <= 6; ++f)
    for (int k = 1; k <= 4; ++k) ++seen[static_cast<std::size_t>(cosimside(f, k))];
  for (int e = 1; e <= 12; ++e) EXPECT_EQ(seen[static_cast<std::size_t>(e)], 2) << e;
}

}  // namespace
