// Signed volumes of hexahedra (first form of the mesh-quality subsystem).
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "merge/quality/quality.h"

namespace {

using namespace hx;

TEST(Quality, EightNodeSignedVolume) {
  // A box 2 x 3 x 4 and a trapezoidal hexahedron (bottom 2 x 2, top 1 x 1, height 1).
  const double bx[8] = {0, 2, 2, 0, 0, 2, 2, 0}, by[8] = {0, 0, 3, 3, 0, 0, 3, 3};
  const double bz[8] = {0, 0, 0, 0, 4, 4, 4, 4};
  const double tx[8] = {0, 2, 2, 0, 0.5, 1.5, 1.5, 0.5}, ty[8] = {0, 0, 2, 2, 0.5, 0.5, 1.5, 1.5};
  const double tz[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  const hxint up[8] = {1, 2, 3, 4, 5, 6, 7, 8}, down[8] = {5, 6, 7, 8, 1, 2, 3, 4};
  double m = 0;
  hxint net = 0;
  for (hxint n : {1, 2, 3}) {
    hexgauss(n, bx, by, bz, up, m, net, 1);
    EXPECT_NEAR(m, 24, 1e-12);
    EXPECT_EQ(net, n * n * n);
    hexgauss(n, bx, by, bz, down, m, net, 1);
    EXPECT_NEAR(m, 24, 1e-12) << "the measure is made positive when net is negative";
    EXPECT_EQ(net, -n * n * n);
  }
  hexgauss(2, tx, ty, tz, up, m, net, 1);
  EXPECT_NEAR(m, 7.0 / 3, 1e-14);
  hexgauss(1, tx, ty, tz, down, m, net, 1);
  EXPECT_LT(m * net, 0) << "an inverted element has a negative measure x net";
  hexgauss(4, bx, by, bz, up, m, net, 1);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(net, 0);
}

TEST(Quality, TwentyNodeSignedVolume) {
  const double nat[20][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1},
                             {1, -1, 1},   {1, 1, 1},   {-1, 1, 1},  {0, -1, -1}, {1, 0, -1},
                             {0, 1, -1},   {-1, 0, -1}, {0, -1, 1},  {1, 0, 1},   {0, 1, 1},
                             {-1, 0, 1},   {-1, -1, 0}, {1, -1, 0},  {1, 1, 0},   {-1, 1, 0}};
  // A box 2 x 3 x 4 with its mid-side nodes at the edge midpoints.
  double x[20], y[20], z[20];
  for (int k = 0; k < 20; ++k) x[k] = 1 + nat[k][0], y[k] = 1.5 * (1 + nat[k][1]), z[k] = 2 * (1 + nat[k][2]);
  hxint up[20], down[20];
  for (int k = 0; k < 20; ++k) up[k] = k + 1;
  // The layers exchanged: corners 1-4 with 5-8, edges 9-12 with 13-16.
  for (int k = 0; k < 20; ++k) down[k] = up[k];
  for (int k = 0; k < 4; ++k) std::swap(down[k], down[k + 4]), std::swap(down[8 + k], down[12 + k]);
  double m = 0;
  hxint net = 0;
  for (hxint n : {1, 2, 3}) {
    hex20gauss(n, x, y, z, up, m, net, 1);
    EXPECT_NEAR(m, 24, 1e-12);
    EXPECT_EQ(net, n * n * n);
    hex20gauss(n, x, y, z, down, m, net, 1);
    EXPECT_EQ(net, -n * n * n);
  }
  // The trapezoidal hexahedron (bottom 2 x 2, top 1 x 1, height 1), mid-side
  // nodes at the edge midpoints: the volume of the trilinear element.
  const int edge[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                           {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
  const double cx[8] = {0, 2, 2, 0, 0.5, 1.5, 1.5, 0.5}, cy[8] = {0, 0, 2, 2, 0.5, 0.5, 1.5, 1.5};
  const double cz[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  for (int k = 0; k < 8; ++k) x[k] = cx[k], y[k] = cy[k], z[k] = cz[k];
  for (int e = 0; e < 12; ++e) {
    const int a = edge[e][0] - 1, b = edge[e][1] - 1;
    x[8 + e] = (cx[a] + cx[b]) / 2, y[8 + e] = (cy[a] + cy[b]) / 2, z[8 + e] = (cz[a] + cz[b]) / 2;
  }
  hex20gauss(3, x, y, z, up, m, net, 1);
  EXPECT_NEAR(m, 7.0 / 3, 1e-14);
  EXPECT_EQ(net, 27);
}

}  // namespace
