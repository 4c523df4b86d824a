// Closest points of a bilinear cell and of a triangle, and the distance to
// the faces of a hexahedron.
#include "geometry/projection/quadclosest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using namespace hx;

const Vec3 square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

// The nearest point of the cell by brute force on a fine lattice of (s, t).
double brutequad(const Vec3 c[4], Vec3 p) {
  double best = 1e300;
  for (int i = 0; i <= 300; ++i)
    for (int j = 0; j <= 300; ++j) best = std::fmin(best, norm(quadpoint(c, i / 300.0, j / 300.0) - p));
  return best;
}

TEST(Quadclosest, SquareInsideOutsideAndCorners) {
  struct Case {
    Vec3 p;
    double s, t;
  } cases[] = {
      {{0.25, 0.75, 3}, 0.25, 0.75},  // above the cell
      {{2, 0.5, 0}, 1, 0.5},          // beyond edge 2: the edge fallback
      {{1, 1, 0}, 1, 1},              // corner 3: the planar estimate lands on it
      {{0, 0, 0}, 0, 0},              // corner 1: the corner test
      {{-1, -1, -1}, 0, 0},
      {{0.25, 3, 0.5}, 0.25, 1},
  };
  for (const auto& c : cases) {
    Vec3 n;
    double s = -1, t = -1;
    ASSERT_EQ(quadclosest(square, c.p, n, s, t), 0);
    EXPECT_NEAR(s, c.s, 1e-12);
    EXPECT_NEAR(t, c.t, 1e-12);
    EXPECT_NEAR(n.z, 1.0, 1e-12);  // along dS/ds x dS/dt
  }
}

TEST(Quadclosest, DegenerateCells) {
  // Corners 1 and 2 equal (a triangle): a later corner's frame answers.
  const Vec3 tri[4] = {{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  Vec3 n;
  double s = -1, t = -1;
  ASSERT_EQ(quadclosest(tri, {0.2, 0.6, 1}, n, s, t), 0);
  EXPECT_NEAR(norm(quadpoint(tri, s, t) - Vec3{0.2, 0.6, 0}), 0, 1e-9);
  // All four corners equal: every frame fails.
  const Vec3 dot4[4] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
  EXPECT_EQ(quadclosest(dot4, {0, 0, 0}, n, s, t), 1);
}

TEST(Quadclosest, TwistedAndWarpedCellsAgainstBruteForce) {
  // Corner 3 lifted out of the plane, and a strongly non-rectangular cell;
  // points over the cell, whose nearest points lie inside it.
  const Vec3 twisted[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}};
  const Vec3 warped[4] = {{0, 0, 0}, {2, 0.2, 0.3}, {1.5, 1.4, -0.2}, {-0.3, 1, 0.1}};
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> u(0.15, 0.85), h(-0.3, 0.3);
  for (const Vec3* c : {twisted, warped}) {
    for (int k = 0; k < 60; ++k) {
      const double a = u(rng), b = u(rng);
      Vec3 n0;
      double s0, t0;
      ASSERT_EQ(quadclosest(c, quadpoint(c, a, b), n0, s0, t0), 0);
      const Vec3 p = quadpoint(c, a, b) + h(rng) * n0;
      Vec3 n;
      double s, t;
      ASSERT_EQ(quadclosest(c, p, n, s, t), 0);
      const double d = norm(quadpoint(c, s, t) - p);
      EXPECT_LE(d, brutequad(c, p) + 1e-9) << p.x << " " << p.y << " " << p.z;
      // Newton (steps down to 1e-4) leaves a residual nearly along the
      // cell's normal.
      EXPECT_LE(norm(cross(p - quadpoint(c, s, t), n)), 2e-4 * (1 + d));
    }
  }
  // A point whose nearest point is a corner of the twisted cell.
  Vec3 n;
  double s, t;
  ASSERT_EQ(quadclosest(twisted, {0.5, 0.5, 2.0}, n, s, t), 0);
  EXPECT_EQ(s, 1.0);
  EXPECT_EQ(t, 1.0);
}

TEST(Quadclosestu, ParametersBeforeTheEdgeFallback) {
  Vec3 n;
  double s, t, su, tu;
  ASSERT_EQ(quadclosestu(square, {2, 0.5, 0}, n, s, t, su, tu), 0);
  EXPECT_NEAR(s, 1, 1e-12);
  EXPECT_NEAR(su, 2, 1e-12);  // the planar answer outside the cell
  EXPECT_NEAR(tu, 0.5, 1e-12);
  ASSERT_EQ(quadclosestu(square, {0, 0, 0}, n, s, t, su, tu), 0);
  EXPECT_EQ(su, s);
  EXPECT_EQ(tu, t);
}

TEST(Triclosest, InsideEdgesCornersAndDegenerate) {
  const Vec3 c[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  struct Case {
    Vec3 p, foot;
    double w[3];
    hxint status;
  } cases[] = {
      {{0.25, 0.25, 2}, {0.25, 0.25, 0}, {0.25, 0.5, 0.25}, 0},
      {{-1, -1, 0}, {0, 0, 0}, {0, 1, 0}, -1},    // edges 1 and 3 tie: edge 1
      {{1, 1, 0}, {0.5, 0.5, 0}, {0.5, 0, 0.5}, -1},
      {{0.3, 0, 0}, {0.3, 0, 0}, {0, 0.7, 0.3}, -1},  // on edge 1: outside by the zero product
  };
  for (const auto& k : cases) {
    Vec3 p = k.p, n;
    double w[3];
    EXPECT_EQ(triclosest(c, p, n, w), k.status);
    EXPECT_NEAR(norm(p - k.foot), 0, 1e-12);
    EXPECT_NEAR(n.z, 1, 1e-12);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(w[i], k.w[i], 1e-12) << i;
  }
  const Vec3 bad[3] = {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}};
  Vec3 p{5, 5, 5}, n;
  double w[3];
  EXPECT_EQ(triclosest(bad, p, n, w), 1);
  EXPECT_EQ(p.x, 5);
  // A sliver: written, but status 1.
  const Vec3 sliver[3] = {{0, 0, 0}, {1, 0, 0}, {2, 1e-5, 0}};
  p = {1, 1, 0};
  EXPECT_EQ(triclosest(sliver, p, n, w), 1);
  EXPECT_NE(p.y, 1.0);
}

TEST(Hexfacedist, UnitCube) {
  const double x[8] = {0, 1, 1, 0, 0, 1, 1, 0}, y[8] = {0, 0, 1, 1, 0, 0, 1, 1};
  const double z[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  EXPECT_NEAR(hexfacedist(x, y, z, 0.5, 0.5, 0.5), 0.5, 1e-14);
  EXPECT_NEAR(hexfacedist(x, y, z, 0.5, 0.5, 0.9), 0.1, 1e-14);
  EXPECT_NEAR(hexfacedist(x, y, z, 0.5, 0.5, 3), 2, 1e-14);
  EXPECT_NEAR(hexfacedist(x, y, z, 2, 2, 0.5), std::sqrt(2.0), 1e-14);
  EXPECT_EQ(hexfacedist(x, y, z, 1, 0.5, 0.5), 0);
}

}  // namespace
