// The face and edge tables of the COSIM writer's topology records.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "output/cosim/cosimmesh.h"
#include "output/cosim/cosimtopo.h"

namespace {

using namespace hx;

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
