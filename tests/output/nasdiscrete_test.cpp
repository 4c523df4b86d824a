// The axis test of the NASTRAN point masses and springs: which global axis a
// direction is parallel to, within the symmetry tolerance.
#include <gtest/gtest.h>

#include "output/nastran/nasdiscrete.h"

namespace nasdiscretetest {

TEST(Nasdiscrete, AxisOfADirection) {
  struct Case {
    double a, b, c;
    hx::hxint axis;
  };
  const Case cases[] = {{0, 0, 0, 0},      {0, -2.5, 1e-14, 2}, {1, 0, 0, 1},      {0, 0, -3, 3},
                        {1e-14, 1e-14, 1, 3}, {1, 1, 0, 0},      {0, 1, 1, 0},      {1, 0, 1e-12, 0},
                        {-1, 1e-14, 0, 1}};
  for (const Case& c : cases) EXPECT_EQ(hx::axisof(c.a, c.b, c.c), c.axis) << c.a << " " << c.b << " " << c.c;
}

}  // namespace nasdiscretetest
