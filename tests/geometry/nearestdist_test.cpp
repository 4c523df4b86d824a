// The squared distance of every point to its nearest neighbour: a few
// points by hand (a repeated point at 0), one point without a neighbour,
// and clustered and far-flung random points against brute force.
#include <gtest/gtest.h>

#include <vector>

#include "core/types.h"
#include "geometry/facets/ptmerge.h"

namespace {

using namespace hx;

TEST(Nearestdist, SmallSetsByHandAndOnePointAlone) {
  const std::vector<double> x = {0, 1, 3, 3, 1}, y = {0, 0, 0, 0, 0}, z = {0, 0, 0, 0.5, 0};
  const std::vector<double> d = nearestdist(x, y, z);
  ASSERT_EQ(d.size(), 5u);
  EXPECT_DOUBLE_EQ(d[0], 1.0);
  EXPECT_DOUBLE_EQ(d[1], 0.0);  // point 4 repeats it
  EXPECT_DOUBLE_EQ(d[2], 0.25);
  EXPECT_DOUBLE_EQ(d[3], 0.25);
  EXPECT_DOUBLE_EQ(d[4], 0.0);
  const std::vector<double> one = nearestdist({2.0}, {3.0}, {4.0});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], bigreal);
}

TEST(Nearestdist, AgreesWithBruteForceOnClusteredPoints) {
  // A dense cluster near the origin and a few points far off, so that the
  // search has to grow its block well beyond the first ring.
  std::vector<double> x, y, z;
  unsigned long long s = 88172645463325252ull;
  auto next = [&] {
    s ^= s << 13, s ^= s >> 7, s ^= s << 17;
    return static_cast<double>(s % 1000003) / 1000003.0;
  };
  for (int k = 0; k < 1500; ++k) x.push_back(0.01 * next()), y.push_back(0.01 * next()), z.push_back(0.01 * next());
  for (int k = 0; k < 12; ++k) x.push_back(10 * next()), y.push_back(10 * next()), z.push_back(10 * next());
  const std::vector<double> d = nearestdist(x, y, z);
  for (std::size_t j = 0; j < x.size(); ++j) {
    double best = bigreal;
    for (std::size_t p = 0; p < x.size(); ++p)
      if (p != j) {
        const double dx = x[p] - x[j], dy = y[p] - y[j], dz = z[p] - z[j];
        best = std::min(best, dx * dx + dy * dy + dz * dz);
      }
    EXPECT_DOUBLE_EQ(d[j], best) << j;
  }
}

}  // namespace
