// The corner forces of a pressure on a quadrilateral.
#include <gtest/gtest.h>

#include <cmath>

#include "partphase/endsteps/quadloads.h"

namespace {

using namespace hx;

TEST(Quadloads, UnitSquareSharesThePressureEqually) {
  const double sq[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  double f[4][3];
  quadnodeloads(4.0, sq, f);
  for (int a = 0; a < 4; ++a) {
    EXPECT_NEAR(f[a][0], 0.0, 1e-15) << a;
    EXPECT_NEAR(f[a][1], 0.0, 1e-15) << a;
    EXPECT_NEAR(f[a][2], 1.0, 1e-15) << a;
  }
  // The corner order reversed: every force reversed.
  const double rev[4][3] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  quadnodeloads(4.0, rev, f);
  for (int a = 0; a < 4; ++a) EXPECT_NEAR(f[a][2], -1.0, 1e-15) << a;
}

TEST(Quadloads, WarpedAndDegenerateFacesSumToPressureTimesAreaVector) {
  // A trapezoid: the larger share goes to the corners of the long side,
  // and the forces sum to p times the area 1.5.
  const double trap[4][3] = {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  double f[4][3];
  quadnodeloads(2.0, trap, f);
  double sum = 0.0;
  for (int a = 0; a < 4; ++a) sum += f[a][2];
  EXPECT_NEAR(sum, 3.0, 1e-14);
  EXPECT_GT(f[1][2], f[2][2]);
  // A warped face: the sum is p times the area vector, half the cross
  // product of the diagonals.
  const double warp[4][3] = {{0, 0, 0}, {1, 0, 0.3}, {1, 1, 0}, {0, 1, 0.2}};
  quadnodeloads(1.0, warp, f);
  const double d1[3] = {1, 1, 0}, d2[3] = {-1, 1, -0.1};
  const double av[3] = {0.5 * (d1[1] * d2[2] - d1[2] * d2[1]), 0.5 * (d1[2] * d2[0] - d1[0] * d2[2]),
                        0.5 * (d1[0] * d2[1] - d1[1] * d2[0])};
  for (int c = 0; c < 3; ++c) {
    double s = 0.0;
    for (int a = 0; a < 4; ++a) s += f[a][c];
    EXPECT_NEAR(s, av[c], 1e-14) << c;
  }
  // Two equal corners: finite forces; a face of no area: none.
  const double tri[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}};
  quadnodeloads(1.0, tri, f);
  for (int a = 0; a < 4; ++a) EXPECT_TRUE(std::isfinite(f[a][2]));
  const double flat[4][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  quadnodeloads(1.0, flat, f);
  for (int a = 0; a < 4; ++a)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(f[a][c], 0.0);
}

}  // namespace
