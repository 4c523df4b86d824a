// The whole number of a beam section's real words, which sizes and indexes
// its lists, stations and report fields.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/features/beamsects.h"

namespace beamsectstest {

using namespace hx;

TEST(Beamsects, WholeNumbers) {
  constexpr hxint most = std::numeric_limits<hxint>::max();
  const struct {
    double x;
    hxint want;
  } cases[] = {
      {2.0, 2},   {2.5, 3},         {-1.51, -1},     {-1.0, 0},   {-2.5, -2},
      {3.7, 4},   {-3.16e18, -3160000000000000000},  {1e300, most}, {-1e300, -most},
      {std::numeric_limits<double>::infinity(), most}, {std::nan(""), most},
  };
  for (const auto& c : cases) EXPECT_EQ(bsd::whole(c.x), c.want) << c.x;
}

}  // namespace beamsectstest
