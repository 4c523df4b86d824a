// The length scale and the edge-ratio arrays of the plate and disk form,
// over the partitions of the part last read: its one layer's edges measured
// in the plane; the ratio records spread over the two arrays.
#include "partphase/build/partscale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/support/partrun.h"

namespace {

using namespace hx;

TEST(Partscale, PlateFormOverTheOneLayer) {
  hxtest::Partrun r;
  // i partitions at 1, 3 (x 0, 4), j at 1, 2 (y 0, 1); "res" ratios along i
  // at j 1 and along j at i 2.
  ASSERT_EQ(r.run("lsdyna keyword\nblock 1 3;1 2;1 2;0 4;0 1;0 9\n"
                  "res 1 1 1 2 1 1 i 1.5\nres 2 1 1 2 2 1 j 2\nendpart\nmerge\n"),
            -1)
      << r.out;
  const hxint ni = 3, nj = 2;
  std::vector<double> x = {0, 2, 4, 0, 2, 4}, y = {0, 0, 0, 1, 1, 1}, z(ni * nj, 0.0);
  std::vector<std::int64_t> w(ni * nj, -4);
  const Nodegrid g{{x.data(), y.data(), z.data()}, w.data(), ni, nj, 1};
  // Edges along i: 2 elements of 2 (twice); along j: 1 element of 1 (twice).
  const double expect = std::exp((4.0 * std::log(2.0) + 2.0 * std::log(1.0)) / 6.0);
  EXPECT_NEAR(partscale2d(g), expect, 1e-12);
  std::vector<double> ai(4, -1.0), aj(4, -1.0);
  edgeratios2d(Realout(ai.data()), Realout(aj.data()), 2, 2);
  EXPECT_EQ(ai, (std::vector<double>{1.5, 0.0, 0.0, 0.0}));
  EXPECT_EQ(aj, (std::vector<double>{0.0, 2.0, 0.0, 0.0}));
}

}  // namespace
