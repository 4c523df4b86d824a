// The smoothing of a joined quad mesh: the triangle shape measure and its
// gradient, the kernel start point, and whole smoothings of wheels and
// grids in the plane z = 0 (no program surface: the nodes keep their
// normals and are not projected).
#include "quadmesh/factors/qmsmooth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "core/parchunks.h"
#include "quadmesh/qmwork.h"

namespace {

using namespace hx;

// A wheel of n quads about a hub at the origin: ring point 2k at angle
// 2k pi / n on the unit circle, point 2k + 1 between it and the next at
// radius 1 on the bisector, quad k (hub, 2k, 2k + 1, 2k + 2); the ring
// fixed, the hub put at (dx, dy).
Qmjoined wheel(int n, double dx, double dy) {
  Qmjoined m;
  m.p.push_back({dx, dy, 0.0});
  for (int k = 0; k < 2 * n; ++k) {
    const double a = M_PI * k / n;
    m.p.push_back({std::cos(a), std::sin(a), 0.0});
  }
  m.n.assign(m.p.size(), {0.0, 0.0, 1.0});
  m.fixed.assign(m.p.size(), 1);
  m.fixed[0] = 0;
  for (int k = 0; k < n; ++k)
    m.quads.push_back({0, 1 + 2 * k, 1 + (2 * k + 1) % (2 * n), 1 + (2 * k + 2) % (2 * n)});
  return m;
}

TEST(Qmjoinsmooth, ShapeMeasureAndItsGradient) {
  // The square ring about its centre: four right triangles of legs 1, each
  // (1 + 1)^2 / 1 - 2 = 2, half their sum 4, and no slope.
  const std::vector<double> u{1, 0, -1, 0}, v{0, 1, 0, -1};
  double f = 0, ga = 1, gb = 1;
  ASSERT_EQ(qmshapeobj(3, u, v, 0.0, 0.0, f, ga, gb), 1);
  EXPECT_NEAR(f, 4.0, 1e-14);
  EXPECT_NEAR(ga, 0.0, 1e-14);
  EXPECT_NEAR(gb, 0.0, 1e-14);
  // Off the centre the gradient is the slope of the value.
  for (const auto& [a, b] : std::vector<std::pair<double, double>>{{0.2, 0.1}, {-0.3, 0.25}, {0.05, -0.4}}) {
    ASSERT_EQ(qmshapeobj(3, u, v, a, b, f, ga, gb), 1);
    const double h = 1e-6;
    double fp = 0, fm = 0, d1 = 0, d2 = 0;
    ASSERT_EQ(qmshapeobj(1, u, v, a + h, b, fp, d1, d2), 1);
    ASSERT_EQ(qmshapeobj(1, u, v, a - h, b, fm, d1, d2), 1);
    EXPECT_NEAR(ga, (fp - fm) / (2 * h), 1e-5) << a << " " << b;
    ASSERT_EQ(qmshapeobj(1, u, v, a, b + h, fp, d1, d2), 1);
    ASSERT_EQ(qmshapeobj(1, u, v, a, b - h, fm, d1, d2), 1);
    EXPECT_NEAR(gb, (fp - fm) / (2 * h), 1e-5) << a << " " << b;
  }
  // On an edge of the ring a triangle has no area: no value.
  EXPECT_EQ(qmshapeobj(3, u, v, 0.5, 0.5, f, ga, gb), 0);
}

std::uint64_t bits(double x) {
  std::uint64_t b = 0;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

TEST(Qmjoinsmooth, TheValueAloneAndTheLineSearchOnRandomRings) {
  // Rings of 3 to 8 points jittered about a circle (some nearly folded),
  // searched from near their centre down the gradient and along random
  // directions: the value alone is the value given with the gradient to
  // the last bit, and a search that succeeds has moved along its direction
  // to a lower value with the gradient of its new point.
  std::mt19937_64 rng(91);
  std::uniform_real_distribution<double> U(-1.0, 1.0);
  int searched = 0, refused = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const int n = 3 + trial % 6;
    const double jitter = trial % 3 == 0 ? 0.6 : 0.2;
    std::vector<double> u(n), v(n);
    for (int k = 0; k < n; ++k) {
      const double t = 2 * M_PI * (k + jitter * U(rng)) / n, r = 1.0 + jitter * U(rng);
      u[k] = r * std::cos(t), v[k] = r * std::sin(t);
    }
    double a = 0.2 * U(rng), b = 0.2 * U(rng), f1 = 0, f3 = 0, ga = 0, gb = 0, d1 = 0, d2 = 0;
    const hxint sound = qmshapeobj(1, u, v, a, b, f1, d1, d2);
    ASSERT_EQ(sound, qmshapeobj(3, u, v, a, b, f3, ga, gb));
    if (sound == 0) continue;
    ASSERT_EQ(bits(f1), bits(f3)) << trial;
    double da = -ga, db = -gb;
    if (trial % 2 == 1) da = U(rng), db = U(rng);
    double a1 = a, b1 = b, ga1 = ga, gb1 = gb;
    ++searched;
    if (qmlinesearch(a1, b1, u, v, da, db, ga1, gb1) == 0) {
      ++refused;
      continue;
    }
    double f = 0, g1 = 0, g2 = 0;
    ASSERT_EQ(qmshapeobj(3, u, v, a1, b1, f, g1, g2), 1) << trial;
    EXPECT_LT(f, f1) << trial;
    EXPECT_EQ(bits(g1), bits(ga1)) << trial;
    EXPECT_EQ(bits(g2), bits(gb1)) << trial;
    // The point moved forward along (da, db).
    EXPECT_GT((a1 - a) * da + (b1 - b) * db, 0.0) << trial;
    EXPECT_NEAR((a1 - a) * db - (b1 - b) * da, 0.0, 1e-12 * (1.0 + std::fabs(da) + std::fabs(db))) << trial;
  }
  // Both verdicts were met often.
  EXPECT_GT(searched, 2000);
  EXPECT_GT(refused, 100);
  EXPECT_GT(searched - refused, 100);
  // A square whose right side stands at the first, second or third step of
  // the widening from its centre: the search meets a triangle of no area
  // there and gives up, the point and the gradient as they were.
  for (int k = 1; k <= 3; ++k) {
    double x = 1e-5;
    for (int j = 0; j < k; ++j) x *= 1.272;
    const std::vector<double> u{x, x, -1, -1}, v{-1, 1, 1, -1};
    double a = 0, b = 0, ga = -1, gb = 0;
    EXPECT_EQ(qmlinesearch(a, b, u, v, 1.0, 0.0, ga, gb), 0) << k;
    EXPECT_EQ(a, 0.0) << k;
    EXPECT_EQ(b, 0.0) << k;
    EXPECT_EQ(ga, -1.0) << k;
    EXPECT_EQ(gb, 0.0) << k;
  }
}

TEST(Qmjoinsmooth, KernelPointOfConvexAndReflexRings) {
  double a = 9, b = 9;
  // A convex ring: its mean.
  ASSERT_EQ(qmkernelpt(a, b, {2, 0, -2, 0}, {0, 2, 0, -2}), 1);
  EXPECT_NEAR(a, 0.0, 1e-15);
  EXPECT_NEAR(b, 0.0, 1e-15);
  // An arrow with a reflex corner at (0.5, 0): the point lies left of
  // every edge (inside the kernel), not at the ring's mean.
  const std::vector<double> u{0.5, 2, 0, -2}, v{0, 2, 1, 2};
  ASSERT_EQ(qmkernelpt(a, b, u, v), 1);
  for (std::size_t i = 0; i < u.size(); ++i) {
    const std::size_t j = (i + 1) % u.size();
    EXPECT_GE((u[j] - u[i]) * (b - v[i]) - (v[j] - v[i]) * (a - u[i]), -1e-7) << "edge " << i;
  }
}

TEST(Qmjoinsmooth, AHubComesBackToTheCentreOfItsWheel) {
  struct Case {
    int quads;
    bool moves;
  } cases[] = {{3, true}, {6, true}, {12, true}, {qmringmax, true}, {qmringmax + 1, false}};
  for (const Case& c : cases) {
    Qmjoined m = wheel(c.quads, 0.3, -0.2);
    const std::vector<Vec3> ring(m.p.begin() + 1, m.p.end());
    qmsmooth(0, m, 40, 1e-9, 0);
    if (c.moves) {
      EXPECT_NEAR(m.p[0].x, 0.0, 1e-6) << c.quads;
      EXPECT_NEAR(m.p[0].y, 0.0, 1e-6) << c.quads;
    } else {
      EXPECT_EQ(m.p[0].x, 0.3) << "a ring past the limit stays";
      EXPECT_EQ(m.p[0].y, -0.2);
    }
    EXPECT_EQ(m.p[0].z, 0.0);
    for (std::size_t k = 0; k < ring.size(); ++k) {
      EXPECT_EQ(m.p[k + 1].x, ring[k].x) << "fixed nodes stay";
      EXPECT_EQ(m.p[k + 1].y, ring[k].y);
    }
  }
}

TEST(Qmjoinsmooth, AMoveThatWouldFoldASoundQuadIsNotMade) {
  // A node at (0, 0.3) amid four quads, its edge neighbours the diamond of
  // (+-1, 0), (0, +-1), all fixed; the quad (X, q, o, p) reaches out to
  // o = (2, -0.1), just below the line of X and q. The shape measure's best
  // point is the diamond's centre, where that quad turns over at q: the
  // node stays, and no quad is folded.
  Qmjoined m;
  m.p = {{0, 0.3, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {2, -0.1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}};
  m.n.assign(m.p.size(), {0.0, 0.0, 1.0});
  m.fixed.assign(m.p.size(), 1);
  m.fixed[0] = 0;
  m.quads = {{0, 1, 5, 2}, {0, 2, 6, 3}, {0, 3, 7, 4}, {0, 4, 8, 1}};
  ASSERT_EQ(qmfoldedquad(m, m.n), -1);
  qmsmooth(0, m, 40, 1e-9, 0);
  EXPECT_EQ(qmfoldedquad(m, m.n), -1);
  EXPECT_EQ(m.p[0].y, 0.3);
  // With o above the line the centre folds nothing: the node goes there.
  m.p[5] = {2, 0.1, 0};
  qmsmooth(0, m, 40, 1e-9, 0);
  EXPECT_EQ(qmfoldedquad(m, m.n), -1);
  EXPECT_LT(m.p[0].y, 0.3);
}

TEST(Qmjoinsmooth, AGridFreesItsInnerNodesFromAFold) {
  // 4 x 4 nodes on [0, 3]^2, the boundary fixed by its edges of one quad;
  // the inner node (1, 1) pushed across its neighbour (2, 1), which folds
  // two quads: the folded ring is averaged, and the passes bring every
  // inner node back to a sound grid.
  Qmjoined m;
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) m.p.push_back({double(i), double(j), 0.0});
  m.n.assign(m.p.size(), {0.0, 0.0, 1.0});
  m.fixed.assign(m.p.size(), 0);
  for (hxint j = 0; j < 3; ++j)
    for (hxint i = 0; i < 3; ++i) m.quads.push_back({i + 4 * j, i + 1 + 4 * j, i + 1 + 4 * (j + 1), i + 4 * (j + 1)});
  qmfixbndnodes(m);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(m.fixed[std::size_t(k)] != 0, k != 5 && k != 6 && k != 9 && k != 10) << k;
  m.p[5] = {2.4, 1.1, 0.0};
  qmsmooth(0, m, 100, 1e-10, 0);
  const double want[4][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
  const int inner[4] = {5, 6, 9, 10};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(m.p[std::size_t(inner[k])].x, want[k][0], 1e-4) << inner[k];
    EXPECT_NEAR(m.p[std::size_t(inner[k])].y, want[k][1], 1e-4) << inner[k];
  }
}


TEST(Qmjoinsmooth, APassVisitsOnlyTheNodesWhoseQuadsChanged) {
  // A grid of nodes a unit apart, one inner node pushed off its place: the
  // passes bring it back, and once the nodes far from it stand still they
  // are not visited again. On 40 x 40 nodes, visited in node order, and on
  // 120 x 120, in classes on the work threads (the same mesh on one thread
  // and on three).
  for (const hxint side : {40, 120}) {
    Qmjoined grid;
    for (hxint j = 0; j < side; ++j)
      for (hxint i = 0; i < side; ++i) grid.p.push_back({double(i), double(j), 0.0});
    grid.n.assign(grid.p.size(), {0.0, 0.0, 1.0});
    grid.fixed.assign(grid.p.size(), 0);
    for (hxint j = 0; j + 1 < side; ++j)
      for (hxint i = 0; i + 1 < side; ++i)
        grid.quads.push_back({i + side * j, i + 1 + side * j, i + 1 + side * (j + 1), i + side * (j + 1)});
    qmfixbndnodes(grid);
    const hxint mid = side / 2 + side * (side / 2);
    grid.p[std::size_t(mid)] = grid.p[std::size_t(mid)] + Vec3{0.3, 0.2, 0.0};
    const hxint inner = (side - 2) * (side - 2), passes = 40;
    std::vector<Qmjoined> out;
    for (const hxint threads : {1, 3}) {
      setworkthreads(threads);
      Qmjoined m = grid;
      const std::uint64_t visits = qmwork.smoothvisits, ran = qmwork.smoothpasses;
      qmsmooth(0, m, passes, 1e-300, 0);
      const std::uint64_t made = qmwork.smoothpasses - ran;
      EXPECT_GT(made, std::uint64_t(2)) << side;
      EXPECT_LT(qmwork.smoothvisits - visits, made * std::uint64_t(inner) * 3 / 4) << side << " " << threads;
      EXPECT_LT(std::hypot(m.p[std::size_t(mid)].x - double(side / 2), m.p[std::size_t(mid)].y - double(side / 2)),
                1e-3)
          << side;
      out.push_back(std::move(m));
    }
    setworkthreads(0);
    EXPECT_EQ(std::memcmp(out[0].p.data(), out[1].p.data(), out[0].p.size() * sizeof(Vec3)), 0) << side;
  }
}

TEST(Qmjoinsmooth, ALargeMeshComesOutTheSameOnAnyCountOfThreads) {
  // 120 x 120 nodes a unit apart, the inner ones shaken by up to 0.2: past
  // the size smoothed on the work threads. A few passes make the same mesh
  // bit for bit on one thread, three or eight, every visit counted once,
  // and they bring the nodes back towards the grid without a fold.
  const hxint side = 120;
  Qmjoined grid;
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> shake(-0.2, 0.2);
  for (hxint j = 0; j < side; ++j)
    for (hxint i = 0; i < side; ++i) {
      const bool edge = i == 0 || j == 0 || i == side - 1 || j == side - 1;
      grid.p.push_back({double(i) + (edge ? 0.0 : shake(rng)), double(j) + (edge ? 0.0 : shake(rng)), 0.0});
    }
  grid.n.assign(grid.p.size(), {0.0, 0.0, 1.0});
  grid.fixed.assign(grid.p.size(), 0);
  for (hxint j = 0; j + 1 < side; ++j)
    for (hxint i = 0; i + 1 < side; ++i)
      grid.quads.push_back({i + side * j, i + 1 + side * j, i + 1 + side * (j + 1), i + side * (j + 1)});
  qmfixbndnodes(grid);
  const hxint inner = (side - 2) * (side - 2);
  ASSERT_GE(inner, qmsmoothclasses);
  ASSERT_EQ(qmfoldedquad(grid, grid.n), -1);
  const auto offgrid = [&](const Qmjoined& m) {
    double d = 0.0;
    for (std::size_t k = 0; k < m.p.size(); ++k) d += std::hypot(m.p[k].x - double(k % side), m.p[k].y - double(k / side));
    return d;
  };
  const hxint passes = 6;
  std::vector<Qmjoined> out;
  for (const hxint threads : {1, 3, 8}) {
    setworkthreads(threads);
    Qmjoined m = grid;
    const std::uint64_t visits = qmwork.smoothvisits;
    qmsmooth(0, m, passes, 1e-12, 0);
    EXPECT_EQ(qmwork.smoothvisits - visits, std::uint64_t(passes * inner)) << threads;
    out.push_back(std::move(m));
  }
  setworkthreads(0);
  for (std::size_t k = 1; k < out.size(); ++k)
    EXPECT_EQ(std::memcmp(out[0].p.data(), out[k].p.data(), out[0].p.size() * sizeof(Vec3)), 0) << k;
  EXPECT_EQ(qmfoldedquad(out[0], out[0].n), -1);
  EXPECT_LT(offgrid(out[0]), 0.5 * offgrid(grid));
}
}  // namespace

// A wheel is folded when its hub leaves the ring: a quad then turns
// against the others. Its hub on the ring makes a flat corner, which is no
// fold; the whole mesh turned round is as sound as before.
TEST(Qmjoinsmooth, AFoldedQuadIsFoundWhicheverWayTheMeshTurns) {
  struct Case {
    double dx, dy;
    bool turned;
    hxint folded;
  };
  const Case cases[] = {
      {0.0, 0.0, false, -1}, {0.3, -0.2, false, -1}, {0.0, 0.0, true, -1},
      {1.6, 0.1, false, 0},  {1.6, 0.1, true, 0},    {-0.1, -1.3, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy << " " << c.turned);
    Qmjoined m = wheel(4, c.dx, c.dy);
    if (c.turned)
      for (auto& q : m.quads) std::swap(q[1], q[3]);
    EXPECT_EQ(qmfoldedquad(m, m.n), c.folded);
  }
  // The hub at the ring point between quads 0 and 1, on the straight edge
  // from (1, 0) to (0, 1): both stay unfolded only if flat counts as sound.
  Qmjoined m = wheel(4, std::sqrt(0.5), std::sqrt(0.5));
  m.p[0] = 0.5 * (m.p[1] + m.p[3]);
  EXPECT_EQ(qmfoldedquad(m, m.n), -1);
}
