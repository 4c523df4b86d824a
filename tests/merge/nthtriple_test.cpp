// The n-th counted coordinate triple of three lists.
#include <gtest/gtest.h>

#include <vector>

#include "merge/mesh/nthtriple.h"

namespace nthtripletest {

using namespace hx;

TEST(Nthtriple, TheCountAdvancesWhereTheLimitExceedsIt) {
  const std::vector<double> x = {10, 20, 30, 40, 50}, y = {1, 2, 3, 4, 5}, z = {-1, -2, -3, -4, -5};
  // Limits 5, 0, 1, 9, 2: the count goes 1 (entry 1), stays (0 and 1 do not
  // exceed 1), 2 (entry 4), 2 (2 does not exceed 2).
  const std::vector<double> limits = {5, 0, 1, 9, 2};
  const struct {
    hxint n, count;
    bool found;
    double x;
  } cases[] = {{1, 5, true, 10}, {2, 5, true, 40}, {3, 5, false, 0}, {0, 5, false, 0},
               {2, 3, false, 0}, {1, 6, false, 0}, {1, -1, false, 0}};
  for (const auto& c : cases) {
    double t[3] = {-7, -7, -7};
    EXPECT_EQ(nthtriple(x, y, z, c.count, limits, c.n, t), c.found) << c.n << " " << c.count;
    if (c.found) {
      EXPECT_EQ(t[0], c.x);
      EXPECT_EQ(t[1], c.x / 10);
      EXPECT_EQ(t[2], -c.x / 10);
    } else {
      EXPECT_EQ(t[0], -7);
    }
  }
}

}  // namespace nthtripletest
