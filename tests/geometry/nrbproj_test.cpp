// The adaptive sampling grid of a NURBS surface: the start lines of a
// surface without breaks, a flat surface left at them, a curved one refined
// until its chords follow it, a crease's knots as lines with the
// refinement ending next to it, the line and point budgets, and the fold
// check.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/gensettings.h"
#include "geometry/iges/igesnrbfind.h"
#include "geometry/iges/nrbgrid.h"
#include "geometry/iges/nrbproj.h"
#include "geometry/surfaces/geomset.h"
#include "tests/geometry/nrbfix.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;


struct Sampled {
  hxint status = 0, nu = 3, nv = 3, M = 1000;
  std::vector<double> W;
  std::vector<double> u() const { return {W.begin(), W.begin() + nu}; }
  std::vector<double> v() const { return {W.begin() + nu, W.begin() + nu + nv}; }
  Vec3 P(hxint i, hxint j) const {
    const std::size_t k = static_cast<std::size_t>(nu + nv + i * nv + j), n = static_cast<std::size_t>(nu * nv);
    return {W[k], W[k + n], W[k + 2 * n]};
  }
};

Sampled sample(const hxtest::Nrbdata& d, double tol, hxint L = 700000, hxint M = 1000, double off = 0.0) {
  const std::vector<double> b = hxtest::nrbblock(d);
  Sampled r;
  r.M = M;
  r.W.assign(static_cast<std::size_t>(L), 0.0);
  const double range[4] = {0, 1, 0, 1};
  nrboffclear();
  r.status = nurbsproj(r.W, d.s, b.data(), range, off, tol, r.nu, r.nv, L, r.M);
  return r;
}

// The cubic Bezier of a bicubic patch from the heights of its points.
template <class F>
hxtest::Nrbdata bicubic(F z) {
  return hxtest::nrbpatch(4, 4, true, [&](hxint i, hxint j, double p[4]) {
    p[0] = static_cast<double>(i) / 3.0, p[1] = static_cast<double>(j) / 3.0, p[2] = z(i, j);
  });
}

struct Nrbprojs : hxtest::Srfsession {};

TEST_F(Nrbprojs, AFlatSurfaceKeepsTheStartLines) {
  const Sampled r = sample(bicubic([](hxint, hxint) { return 0.0; }), 1e-4);
  ASSERT_EQ(r.status, nrbprojdone);
  const std::vector<double> f = {0, 0.1056623827, 0.3943376173, 0.5, 0.6056623827, 0.8943376173, 1};
  ASSERT_EQ(r.nu, 7);
  ASSERT_EQ(r.nv, 7);
  for (std::size_t k = 0; k < 7; ++k) {
    EXPECT_NEAR(r.u()[k], f[k], 1e-12);
    EXPECT_NEAR(r.v()[k], f[k], 1e-12);
  }
  EXPECT_NEAR(r.P(3, 1).x, 0.5, 1e-12);
  EXPECT_NEAR(r.P(3, 1).y, 0.1056623827, 1e-12);
}

TEST_F(Nrbprojs, ACurvedSurfaceIsRefinedUntilItsChordsFollowIt) {
  // z = 4 (u - u^2) over the unit square: curved along u only.
  static constexpr double a[4] = {0.0, 4.0 / 3.0, 4.0 / 3.0, 0.0};
  const hxtest::Nrbdata d = bicubic([](hxint i, hxint) { return a[i]; });
  const Sampled r = sample(d, 1e-3);
  ASSERT_EQ(r.status, nrbprojdone);
  EXPECT_GT(r.nu, 7);
  EXPECT_EQ(r.nv, 7);
  const std::vector<double> u = r.u();
  EXPECT_TRUE(std::is_sorted(u.begin(), u.end()));
  // The points are the surface's, and every chord's middle lies within
  // about the tolerance of the box diagonal of the curve between.
  for (hxint i = 0; i < r.nu; ++i) EXPECT_NEAR(r.P(i, 2).z, 4 * (u[i] - u[i] * u[i]), 1e-12);
  double worst = 0;
  for (hxint i = 0; i + 1 < r.nu; ++i) {
    const double m = 0.5 * (u[i] + u[i + 1]);
    worst = std::max(worst, std::abs(0.5 * (r.P(i, 0).z + r.P(i + 1, 0).z) - 4 * (m - m * m)));
  }
  EXPECT_LT(worst, 4e-3 * std::sqrt(3.0));
  // A looser tolerance takes fewer lines.
  EXPECT_LT(sample(d, 1e-2).nu, r.nu);
}

TEST_F(Nrbprojs, ACreasesKnotsAreLinesAndTheRefinementEnds) {
  // Quadratic in u with a knot of full multiplicity at 0.5: a crease.
  hxtest::Nrbdata d;
  d.s = {3, 2, 5, 2, true};
  d.knots = {0, 0, 0, 0.5, 0.5, 1, 1, 1, 0, 0, 1, 1};
  const double z[5] = {0, 1, 0, 1, 0};
  std::vector<double> pts;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 5; ++i) {
      d.wp.push_back(1.0);
      pts.insert(pts.end(), {0.25 * i, static_cast<double>(j), z[i]});
    }
  d.wp.insert(d.wp.end(), pts.begin(), pts.end());
  const Sampled r = sample(d, 1e-4);
  ASSERT_EQ(r.status, nrbprojdone);
  const std::vector<double> u = r.u();
  EXPECT_NE(std::find(u.begin(), u.end(), 0.5), u.end());
  EXPECT_GT(r.nu, 9);
  EXPECT_LT(r.nu, 400);
}

TEST_F(Nrbprojs, BudgetsStopTheGridWithWhatItNeeds) {
  const hxtest::Nrbdata d = bicubic([](hxint i, hxint j) { return static_cast<double>((i * j) % 2); });
  Sampled r = sample(d, 1e-4, 700000, 5);
  EXPECT_EQ(r.status, nrbprojulines);
  EXPECT_EQ(r.M, 8);
  EXPECT_EQ(r.nv, 3);
  r = sample(d, 1e-6, 2000);
  EXPECT_EQ(r.status, nrbprojpoints);
  // The point limit: 10000 R(0.1 x 16 + 0.6) = 20000 points.
  r = sample(d, 1e-12);
  EXPECT_EQ(r.status, nrbprojulines);
  EXPECT_EQ(r.M, 1000);
}

TEST_F(Nrbprojs, AFoldCloserThanTheSpacingRefinesTheLinesThroughIt) {
  // A sheet folded back over itself at a gap of 0.2: along u it goes out
  // at z = 0 and comes back at z = 0.2. The final subdivision is left out
  // (an aspect limit set), whose restarts would thin the lines again.
  hxtest::Nrbdata d;
  d.s = {2, 2, 4, 2, true};
  d.knots = {0, 0, 0.45, 0.55, 1, 1, 0, 0, 1, 1};
  const double x[4] = {0, 1, 1, 0}, z[4] = {0, 0, 0.2, 0.2};
  std::vector<double> pts;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 4; ++i) {
      d.wp.push_back(1.0);
      pts.insert(pts.end(), {x[i], static_cast<double>(j), z[i]});
    }
  d.wp.insert(d.wp.end(), pts.begin(), pts.end());
  setsfasprat(1e6);
  const Sampled plain = sample(d, 1e-3);
  ASSERT_EQ(plain.status, nrbprojdone);
  setfoldcheck(-1);
  const Sampled folded = sample(d, 1e-3);
  setfoldcheck(0);
  ASSERT_EQ(folded.status, nrbprojdone);
  EXPECT_GT(folded.nu, plain.nu);
  EXPECT_GT(folded.nv, plain.nv);
}

}  // namespace
