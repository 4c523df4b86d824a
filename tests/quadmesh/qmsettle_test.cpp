// The settling of a large joined mesh by Newton's method inside the
// smoothing: square grids in the plane z = 0 whose inner nodes are bent by
// a wave as wide as the grid, the one kind of error that node-by-node
// passes undo slowest. Their regular grid is where every node stands at its
// ring's minimum.
#include "quadmesh/factors/qmsettle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/parchunks.h"
#include "quadmesh/factors/qmsmooth.h"
#include "quadmesh/qmwork.h"

namespace {

using namespace hx;

// side x side nodes a unit apart, the inner ones moved by a wave of
// amplitude a that vanishes on the border.
Qmjoined bentgrid(hxint side, double a) {
  Qmjoined m;
  const double w = M_PI / double(side - 1);
  for (hxint j = 0; j < side; ++j)
    for (hxint i = 0; i < side; ++i) {
      const double s = std::sin(w * double(i)) * std::sin(w * double(j));
      m.p.push_back({double(i) + a * s, double(j) + 0.5 * a * s * std::cos(w * double(i)), 0.0});
    }
  m.n.assign(m.p.size(), {0.0, 0.0, 1.0});
  m.fixed.assign(m.p.size(), 0);
  for (hxint j = 0; j + 1 < side; ++j)
    for (hxint i = 0; i + 1 < side; ++i) m.quads.push_back({i + side * j, i + 1 + side * j, i + 1 + side * (j + 1), i + side * (j + 1)});
  qmfixbndnodes(m);
  return m;
}

// The farthest node from its place in the regular grid.
double offgrid(const Qmjoined& m, hxint side) {
  double d = 0.0;
  for (std::size_t k = 0; k < m.p.size(); ++k)
    d = std::max(d, std::hypot(m.p[k].x - double(hxint(k) % side), m.p[k].y - double(hxint(k) / side)));
  return d;
}

// The passes and the tolerance the factor driver gives a mesh of its size.
struct Limits {
  hxint itmax;
  double tol;
};
Limits limits(hxint side) {
  const hxint q = (side - 1) * (side - 1);
  const hxint itmax = 8 * hxint(std::sqrt(double(q)));
  return {itmax, 1e-4 * std::hypot(double(side - 1), double(side - 1)) / double(itmax)};
}

TEST(Qmsettle, AWideBendIsUndoneInAFewPasses) {
  // 48 x 48 nodes: passes alone take the wave down by a quarter in the
  // passes the driver allows; settled, the grid is regular to the
  // tolerance once a pass or two find nothing left to move.
  const hxint side = 48;
  Qmjoined m = bentgrid(side, 2.5);
  ASSERT_GE((side - 2) * (side - 2), qmsettlenodes);
  ASSERT_EQ(qmfoldedquad(m, m.n), -1);
  ASSERT_GT(offgrid(m, side), 2.0);
  const Limits lim = limits(side);
  const std::uint64_t passes = qmwork.smoothpasses, settles = qmwork.settles;
  qmsmooth(0, m, lim.itmax, lim.tol, 0);
  EXPECT_LT(qmwork.smoothpasses - passes, std::uint64_t(24));
  EXPECT_GE(qmwork.settles - settles, std::uint64_t(1));
  EXPECT_LT(offgrid(m, side), 1e-6);
  EXPECT_EQ(qmfoldedquad(m, m.n), -1);
}

TEST(Qmsettle, TheSettledMeshIsTheSameOnAnyCountOfThreads) {
  // 100 x 100 nodes, past the size whose passes run on the work threads.
  const hxint side = 100;
  const Qmjoined grid = bentgrid(side, 4.0);
  ASSERT_GE((side - 2) * (side - 2), qmsmoothclasses);
  const Limits lim = limits(side);
  std::vector<Qmjoined> out;
  for (const hxint threads : {1, 3, 8}) {
    setworkthreads(threads);
    Qmjoined m = grid;
    qmsmooth(0, m, lim.itmax, lim.tol, 0);
    out.push_back(std::move(m));
  }
  setworkthreads(0);
  for (std::size_t k = 1; k < out.size(); ++k)
    EXPECT_EQ(std::memcmp(out[0].p.data(), out[k].p.data(), out[0].p.size() * sizeof(Vec3)), 0) << k;
  EXPECT_LT(offgrid(out[0], side), 1e-6);
}

TEST(Qmsettle, NewtonStepsAloneBringEveryNodeToItsRingsMinimum) {
  // Settled without a pass before, from the wave: the steps are damped
  // while it is wide and then take it away.
  const hxint side = 40;
  Qmjoined m = bentgrid(side, 1.5);
  Qmrings rings;
  std::vector<hxint> start, inc;
  qmnodequads(m, start, inc);
  rings.start.assign(m.p.size() + 1, 0);
  // The rings of a grid's inner nodes: right, up, left, down.
  for (hxint x = 0; x < m.size(); ++x) {
    if (m.fixed[std::size_t(x)] == 0) {
      for (const hxint y : {x + 1, x + side, x - 1, x - side}) rings.nodes.push_back(y);
      for (const hxint y : {x + 1 + side, x - 1 + side, x - 1 - side, x + 1 - side}) rings.opps.push_back(y);
    }
    rings.start[std::size_t(x) + 1] = hxint(rings.nodes.size());
  }
  ASSERT_TRUE(qmsettle(0, m, rings, limits(side).tol, 0));
  EXPECT_LT(offgrid(m, side), 1e-6);
}

}  // namespace
