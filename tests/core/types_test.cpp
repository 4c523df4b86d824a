// The saturated sum, difference and product of counts from outside: exact
// within 64 bits, held at its ends beyond them.
#include <gtest/gtest.h>

#include <climits>

#include "core/types.h"

namespace {

using namespace hx;

TEST(Types, SaturatedArithmetic) {
  struct Case {
    hxint a, b, sum, difference, product;
  };
  const Case cases[] = {
      {3, 4, 7, -1, 12},
      {-3, 4, 1, -7, -12},
      {INT64_MAX, 1, INT64_MAX, INT64_MAX - 1, INT64_MAX},
      {INT64_MAX, -1, INT64_MAX - 1, INT64_MAX, -INT64_MAX},
      {1, INT64_MIN, INT64_MIN + 1, INT64_MAX, INT64_MIN},
      {-2, INT64_MAX, INT64_MAX - 2, INT64_MIN, INT64_MIN},
      {INT64_MIN, INT64_MIN, INT64_MIN, 0, INT64_MAX},
      {4294967296, 4294967296, 8589934592, 0, INT64_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(satadd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(satsub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    EXPECT_EQ(satmul(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
}

}  // namespace
