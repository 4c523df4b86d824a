// The B-spline fitting: proximity and ordering, the straight start, the
// least-squares fit, its error, and the boundary fit of four sides.
#include "geometry/curves/bsplfit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace hx;

TEST(Bsplfit, NearestSegmentsAndOrdering) {
  const double poly[9] = {1, 0, 0, 1, 0, 0, 2, 0, 0};  // a repeated point
  double d2 = 0.0;
  hxint seg = 0;
  // The zero-length segment reports 0.5, and wins the tie as the first.
  EXPECT_EQ(polynearseg(poly, 3, {0, 1, 0}, d2, seg), 0.5);
  EXPECT_EQ(seg, 1);
  EXPECT_EQ(d2, 2.0);
  EXPECT_EQ(polynearseg(poly, 1, {2, 1, 0}, d2, seg), 0.0);
  EXPECT_EQ(d2, 1e38);
  double m = 0.0;
  EXPECT_EQ(polylenmax(poly, 3, m), 1.0);
  EXPECT_EQ(m, 2.0);
  // Scattered points along a line come out in order.
  const double pts[15] = {0, 0, 0, 3, 0.1, 0, 1, -0.1, 0, 2, 0, 0, 4, 0, 0};
  std::vector<double> out;
  hxint st = 9;
  EXPECT_EQ(ptorder(pts, 5, out, st), 5);
  EXPECT_EQ(st, 0);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(out[static_cast<std::size_t>(3 * k)], static_cast<double>(k));
  // A point whose foot falls on a vertex is never taken.
  const double off[12] = {0, 0, 0, -1, 5, 0, 2, 0, 0, 1, 0, 0};
  EXPECT_EQ(ptorder(off, 4, out, st), 2);
  EXPECT_EQ(st, 1);
}

Bspl cubic(std::vector<double> inner) {
  Bspl c;
  c.t = {0, 0, 0, 0};
  c.t.insert(c.t.end(), inner.begin(), inner.end());
  c.t.insert(c.t.end(), {1, 1, 1, 1});
  return c;
}

TEST(Bsplfit, StraightDataGiveTheStraightStart) {
  Bspl c = cubic({0.3, 0.6});
  std::vector<Vec3> data;
  std::vector<double> par;
  for (int k = 0; k <= 10; ++k) {
    par.push_back(k / 10.0);
    data.push_back({2.0 * k / 10.0, 1.0, 0.0});
  }
  bsplfit(c, par, data);
  for (int k = 0; k <= 10; ++k) EXPECT_NEAR(norm(c.at(par[static_cast<std::size_t>(k)]) - data[static_cast<std::size_t>(k)]), 0.0, 1e-12);
  double worst = 7.0;
  std::vector<double> ip(par.begin() + 1, par.end() - 1);
  std::vector<Vec3> iv(data.begin() + 1, data.end() - 1);
  EXPECT_NEAR(bsplfiterr(c, ip, iv, worst), 0.0, 1e-12);
  // Fewer points than control points: still a defined curve through the
  // smoothing of the open directions.
  Bspl many = cubic({0.2, 0.4, 0.6, 0.8});
  const std::vector<double> p3 = {0.0, 0.5, 1.0};
  const std::vector<Vec3> d3 = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  bsplfit(many, p3, d3);
  EXPECT_NEAR(norm(many.at(0.5) - d3[1]), 0.0, 1e-9);
  for (const double v : many.p) EXPECT_TRUE(std::isfinite(v));
}

TEST(Bsplfit, FourStraightSidesFinishAtOnce) {
  // A unit square's boundary, five points a side, each side beginning at the
  // last point of the one before.
  std::vector<Vec3> pts;
  const Vec3 corner[5] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
  pts.push_back(corner[0]);
  for (int s = 0; s < 4; ++s)
    for (int k = 1; k <= 4; ++k) pts.push_back(corner[s] + (k / 4.0) * (corner[s + 1] - corner[s]));
  const hxint q[4] = {5, 5, 5, 5};
  std::vector<double> par[4];
  for (auto& p : par) p = {0.0, 0.25, 0.5, 0.75, 1.0};
  const Bndfit f = bndfit(pts, q, par, 1e-6, 3, 100000);
  EXPECT_EQ(f.status, 0);
  for (const Bspl& s : f.side) EXPECT_EQ(s.r(), 8);  // one Bezier segment a side
  EXPECT_NEAR(norm(f.side[1].at(0.5) - Vec3{1, 0.5, 0}), 0.0, 1e-12);
  EXPECT_EQ(f.record().size(), 4u + 32u + 3u * 13u);
  // Too little work for the first fit.
  EXPECT_EQ(bndfit(pts, q, par, 1e-6, 3, 10).status, 1);
  // A curved side is refined until it meets the tolerance.
  std::vector<Vec3> bent = pts;
  for (int k = 1; k <= 3; ++k) bent[static_cast<std::size_t>(k)].y = -0.2 * std::sin(3.141592653589793 * k / 4.0);
  const Bndfit g = bndfit(bent, q, par, 1e-3, 2, 1000000);
  EXPECT_EQ(g.status, 0);
  EXPECT_GT(g.side[0].r(), 6);
  EXPECT_GT(g.side[2].r(), 6);  // its pair refined with it (mirrored)
}

}  // namespace
