// The point-set editor's grids: the border samples of a bicubic patch, the
// grid blended from them, the grid projection (a cell and fractions, the
// nearest grid point where no cell answers) and the parameters of points,
// and the whole patch sampled with its capacities raised on demand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/curves/bspline.h"
#include "gui/tools/fitgrid.h"

namespace fitgridtest {

using namespace hx;

// A bicubic patch over [0, 1]^2 with one inner knot at 0.4 each way and a
// gently curved net.
Fitsurf patch() {
  Fitsurf f;
  f.ku = {0, 0, 0, 0, 0.4, 1, 1, 1, 1};
  f.kv = f.ku;
  f.mu = f.mv = 9;
  for (hxint j = 1; j <= f.nv(); ++j)
    for (hxint i = 1; i <= f.nu(); ++i) {
      const double x = static_cast<double>(i), y = static_cast<double>(j);
      f.net.insert(f.net.end(), {x, y + 0.1 * x, 0.2 * std::sin(x) * std::cos(0.5 * y)});
    }
  return f;
}

// The patch's point at (u, v), evaluated apart: the rows' curves at u,
// then the curve of those points at v.
Vec3 eval(const Fitsurf& f, double u, double v) {
  std::vector<double> col;
  for (hxint j = 1; j <= f.nv(); ++j) {
    double p[3];
    bspleval(f.ku.data(), f.mu, nullptr, f.at(1, j), 3, f.nu(), &u, 1, p);
    col.insert(col.end(), p, p + 3);
  }
  double q[3];
  bspleval(f.kv.data(), f.mv, nullptr, col.data(), 3, f.nv(), &v, 1, q);
  return {q[0], q[1], q[2]};
}

TEST(Fitgrid, BorderSamplesAndBlend) {
  const Fitsurf f = patch();
  const Bndsamples b = bndsample(f);
  ASSERT_EQ(b.nu, bndsamplecount);
  EXPECT_EQ(b.u.back(), 1.0);
  EXPECT_EQ(b.v.back(), 1.0);
  for (const hxint k : {0, 57, 199}) {
    const double u = b.u[static_cast<std::size_t>(k)];
    const Vec3 bot = eval(f, u, 0), top = eval(f, u, 1), rgt = eval(f, 1, u), lft = eval(f, 0, u);
    EXPECT_NEAR(b.bottom[static_cast<std::size_t>(3 * k + 2)], bot.z, 1e-12);
    EXPECT_NEAR(b.top[static_cast<std::size_t>(3 * k + 1)], top.y, 1e-12);
    EXPECT_NEAR(b.right[static_cast<std::size_t>(3 * k)], rgt.x, 1e-12);
    EXPECT_NEAR(b.left[static_cast<std::size_t>(3 * k + 2)], lft.z, 1e-12);
  }
  const Fitgrid g = samplegrid(b);
  ASSERT_EQ(g.nu, 200);
  EXPECT_EQ(g.block1, b.v);
  EXPECT_EQ(g.block2, b.u);
  const Vec3 c = g.at(200, 200), e = eval(f, 1, 1);
  EXPECT_NEAR(c.x, e.x, 1e-12);
  EXPECT_NEAR(c.y, e.y, 1e-12);
  EXPECT_LT(g.box[0], 1.0);
  EXPECT_GT(g.diag, 0.0);
  // A point of the bottom border at sample 57 gets (v, u) = (0, u57).
  const Vec3 p = g.at(58, 1);
  const std::vector<double> uv = gridparams(g, {p.x, p.y, p.z}, 3);
  EXPECT_NEAR(uv[0], 0.0, 1e-12);
  EXPECT_NEAR(uv[1], b.u[57], 1e-9);
  // Mode 1 gives the first value alone.
  EXPECT_EQ(gridparams(g, {p.x, p.y, p.z}, 1)[1], 0.0);
}

TEST(Fitgrid, Projection) {
  // A flat 3 x 2 grid: x = 0, 1, 2 along the first index, y = 0, 1.
  Fitgrid g;
  g.nu = 3;
  g.nv = 2;
  g.x = {0, 1, 2, 0, 1, 2};
  g.y = {0, 0, 0, 1, 1, 1};
  g.z = {0, 0, 0, 0, 0, 0};
  g.block1 = {0, 1};
  g.block2 = {0, 0.25, 1};
  const Gridhit h = gridproj(g, {1.5, 0.25, 3.0});
  ASSERT_TRUE(h.found);
  EXPECT_EQ(h.i, 2);
  EXPECT_EQ(h.j, 1);
  EXPECT_NEAR(h.fi, 0.5, 1e-12);
  EXPECT_NEAR(h.fj, 0.25, 1e-12);
  const std::vector<double> uv = gridparams(g, {1.5, 0.25, 3.0, -5, 9, 0}, 3);
  EXPECT_NEAR(uv[0], 0.25, 1e-12);
  EXPECT_NEAR(uv[1], 0.625, 1e-12);
  // Far outside: the nearest corner (2, ... the last column, top row).
  EXPECT_NEAR(uv[2], 1.0, 1e-12);
  EXPECT_NEAR(uv[3], 0.0, 1e-12);
  // One row: no cell, the nearest grid point's parameters; then a point
  // with a cell elsewhere does not inherit it.
  Fitgrid r = g;
  r.nv = 1;
  r.x.resize(3);
  r.y.resize(3);
  r.z.resize(3);
  r.block1 = {0.5};
  const Gridhit a = gridproj(r, {2.2, 0, 0});
  ASSERT_TRUE(a.found);
  EXPECT_EQ(a.i, 2);
  EXPECT_EQ(a.fi, 1.0);
  EXPECT_EQ(gridparams(r, {2.2, 0, 0}, 3), (std::vector<double>{0.5, 1.0}));
  EXPECT_FALSE(gridproj(Fitgrid{}, {0, 0, 0}).found);
}

TEST(Fitgrid, WholeSurfaceSampled) {
  const Fitsurf f = patch();
  Sampcaps caps;
  Fitgrid g;
  ASSERT_EQ(surfgrid(f, 2.5e-5, caps, g), surfgriddone);
  EXPECT_EQ(caps.points, 80000);
  EXPECT_EQ(caps.lines, 1000);
  ASSERT_GE(g.nu, 3);
  EXPECT_EQ(static_cast<hxint>(g.block1.size()), g.nv);
  // Points of the patch get their (u, v) back.
  std::vector<double> pts;
  const double at[3][2] = {{0.3, 0.7}, {0.9, 0.1}, {0.55, 0.45}};
  for (const auto& uv : at) {
    const Vec3 p = eval(f, uv[0], uv[1]);
    pts.insert(pts.end(), {p.x, p.y, p.z});
  }
  const std::vector<double> uv = gridparams(g, pts, 3);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(uv[2 * k], at[k][0], 2e-3);
    EXPECT_NEAR(uv[2 * k + 1], at[k][1], 2e-3);
  }
  // Capacities too small are doubled until the grid fits.
  Sampcaps small{9, 2};
  Fitgrid h;
  ASSERT_EQ(surfgrid(f, 2.5e-5, small, h), surfgriddone);
  EXPECT_GT(small.points, 9);
  EXPECT_EQ(h.x, g.x);
  // A record that is no surface: refused, the grid left.
  Fitgrid kept = h;
  Fitsurf bad = f;
  bad.net.pop_back();
  EXPECT_EQ(surfgrid(bad, 2.5e-5, caps, kept), surfgridbad);
  EXPECT_EQ(kept.x, h.x);
}

}  // namespace fitgridtest
