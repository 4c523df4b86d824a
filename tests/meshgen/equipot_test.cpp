// Equipotential relaxation: the Winslow point, one volume sweep on a small
// block with a worked answer, the sweep rules (parity, blocking, held
// nodes), the face sweep, the masks and the ring updates of degenerate
// rings.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "meshgen/relax/equipot.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/relaxrec.h"
#include "meshgen/relax/relaxregion.h"
#include "meshgen/relax/ringupdate.h"
#include "meshgen/relax/winslow.h"
#include "core/parchunks.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

struct Relaxgrid {
  hxint ni, nj, nk;
  std::vector<double> x, y, z, x2, y2, z2;
  std::vector<std::int64_t> w;
  Nodegrid g;
  Realout second[3];
  Relaxgrid(hxint a, hxint b, hxint c)
      : ni(a), nj(b), nk(c), x(a * b * c), y(a * b * c), z(a * b * c), x2(a * b * c),
        y2(a * b * c), z2(a * b * c), w(a * b * c, -1),
        g{{x.data(), y.data(), z.data()}, w.data(), a, b, c},
        second{x2.data(), y2.data(), z2.data()} {}
  void put(hxint i, hxint j, hxint k, double px, double py, double pz) {
    const hxint p = g.at(i, j, k);
    g.set(0, p, px);
    g.set(1, p, py);
    g.set(2, p, pz);
  }
  double get(int d, hxint i, hxint j, hxint k) const { return g.get(d, g.at(i, j, k)); }
  std::int64_t& word(hxint i, hxint j, hxint k) { return w[static_cast<std::size_t>(g.at(i, j, k) - 1)]; }
};

// A 3 x 3 x 3 block: the plane i = 2 at x = a, the planes i = 1 and 3 at 0
// and 1, y = j - 1, z = k - 1; the centre node put somewhere else.
Relaxgrid stretchedcube(double a) {
  Relaxgrid r(3, 3, 3);
  const double xs[3] = {0.0, a, 1.0};
  for (hxint k = 1; k <= 3; ++k)
    for (hxint j = 1; j <= 3; ++j)
      for (hxint i = 1; i <= 3; ++i) r.put(i, j, k, xs[i - 1], double(j - 1), double(k - 1));
  r.put(2, 2, 2, 0.9, 1.2, 0.8);
  return r;
}

TEST(Equipot, WinslowPointOfAUniformGridIsTheNodeAndOfCoincidentNeighboursTheirPoint) {
  double xs[18], ys[18], zs[18];
  for (int m = 0; m < 18; ++m) {
    xs[m] = 2.0 + 0.5 * winslowoff[m][0];
    ys[m] = -1.0 + 0.25 * winslowoff[m][1];
    zs[m] = 3.0 + 2.0 * winslowoff[m][2];
  }
  double x = 0, y = 0, z = 0;
  winslowpt(xs, ys, zs, x, y, z);
  EXPECT_NEAR(x, 2.0, 1e-14);
  EXPECT_NEAR(y, -1.0, 1e-14);
  EXPECT_NEAR(z, 3.0, 1e-14);
  for (int m = 0; m < 18; ++m) xs[m] = ys[m] = zs[m] = 7.0;
  winslowpt(xs, ys, zs, x, y, z);
  EXPECT_EQ(x, 7.0);
  EXPECT_EQ(y, 7.0);
  EXPECT_EQ(z, 7.0);
}

// With the middle plane at x = a the metric is G11 = 1, G22 = G33 = 1/4,
// no cross terms: x = (1 (1 + 0) + 1/4 (4 a)) / 3 = (1 + a) / 3, y = 1,
// z = 1. For a = 0.2 that is (0.4, 1, 1); with w = 0.5 halfway from the
// old (0.9, 1.2, 0.8).
TEST(Equipot, OneVolumeSweepOnAStretchedBlockGivesTheWorkedPoint) {
  setnodestep(1);
  const hxint box[6] = {1, 1, 1, 3, 3, 3};
  struct Case {
    double w, x, y, z;
  } cases[] = {{1.0, 0.4, 1.0, 1.0}, {0.5, 0.65, 1.1, 0.9}};
  for (const Case& c : cases) {
    Relaxgrid r = stretchedcube(0.2);
    const Relaxrun run = equipotvolume(r.g, r.second, box, 1, {1, 0.0, c.w}, 1);
    EXPECT_EQ(run.sweeps, 1);
    EXPECT_NEAR(r.get(0, 2, 2, 2), c.x, 1e-15);
    EXPECT_NEAR(r.get(1, 2, 2, 2), c.y, 1e-15);
    EXPECT_NEAR(r.get(2, 2, 2, 2), c.z, 1e-15);
    EXPECT_EQ(r.word(2, 2, 2), relaxmoved);
    EXPECT_EQ(r.word(1, 2, 2), -1);  // the boundary never moves
    EXPECT_NEAR(run.change, std::hypot(0.9 - c.x, 1.2 - c.y, 0.8 - c.z), 1e-15);
  }
}

TEST(Equipot, SweepsStopAtTheToleranceWithTheNewestPositionsInThePartsArrays) {
  const hxint box[6] = {1, 1, 1, 3, 3, 3};
  // Two sweeps: the first writes the second set, the second (no change)
  // the part's arrays; four with a tolerance of 0 stop after the second.
  for (hxint g : {2, 3, 4}) {
    Relaxgrid r = stretchedcube(0.2);
    const Relaxrun run = equipotvolume(r.g, r.second, box, 1, {g, 0.0, 1.0}, 1);
    EXPECT_EQ(run.sweeps, 2) << g;
    EXPECT_EQ(run.change, 0.0);
    EXPECT_NEAR(r.get(0, 2, 2, 2), 0.4, 1e-15) << g;
  }
}

// The guard of the sweeps: a sweep whose positions leave the reals is
// undone (the positions it started from kept, whichever set it wrote), and
// sweeps whose change grows five times in a row stop with the latest ones.
TEST(Equipot, TheGuardStopsSweepsThatLeaveTheRealsOrDiverge) {
  const hxint box[6] = {1, 1, 1, 3, 3, 3};
  const hxint face[6] = {1, 1, 1, 3, 3, 1};
  for (hxint g : {3, 4}) {
    Relaxgrid r = stretchedcube(0.2);
    r.put(2, 1, 2, std::nan(""), 0.0, 1.0);  // a neighbour in the 18
    Relaxrun run = equipotvolume(r.g, r.second, box, 1, {g, 0.0, 1.0}, 1);
    EXPECT_EQ(run.stopped, Relaxguard::nonfinite) << g;
    EXPECT_EQ(run.sweeps, 1) << g;
    EXPECT_EQ(r.get(0, 2, 2, 2), 0.9) << g;
    EXPECT_EQ(r.get(1, 2, 2, 2), 1.2) << g;
    EXPECT_EQ(r.get(2, 2, 2, 2), 0.8) << g;
    // The face form: the centre of the face k = 1, a ring node not finite.
    Relaxgrid f(3, 3, 1);
    for (hxint j = 1; j <= 3; ++j)
      for (hxint i = 1; i <= 3; ++i) f.put(i, j, 1, double(i - 1), double(j - 1), 0.0);
    f.put(2, 2, 1, 0.7, 1.1, 0.0);
    f.put(3, 3, 1, 2.0, HUGE_VAL, 0.0);
    run = equipotface(f.g, f.second, face, 1, {g, 0.0, 1.0}, 1);
    EXPECT_EQ(run.stopped, Relaxguard::nonfinite) << g;
    EXPECT_EQ(f.get(0, 2, 2, 1), 0.7) << g;
    EXPECT_EQ(f.get(1, 2, 2, 1), 1.1) << g;
  }
  // Weight 2.5 on the one movable node: its offset from the Winslow point
  // (0.4, 1, 1) turns by a factor of -1.5 each sweep, and so grows the change.
  Relaxgrid r = stretchedcube(0.2);
  const Relaxrun run = equipotvolume(r.g, r.second, box, 1, {200, 0.0, 2.5}, 1);
  EXPECT_EQ(run.stopped, Relaxguard::growing);
  EXPECT_EQ(run.sweeps, 6);
  EXPECT_NEAR(r.get(0, 2, 2, 2), 0.4 + 0.5 * std::pow(-1.5, 6), 1e-12);
  // A converging run is never stopped: the tolerance ends it.
  Relaxgrid c = stretchedcube(0.2);
  EXPECT_EQ(equipotvolume(c.g, c.second, box, 1, {200, 1e-12, 0.5}, 1).stopped, Relaxguard::none);
}

TEST(Equipot, BlockingAndHeldNodesStayWhereTheyAre) {
  const hxint box[6] = {1, 1, 1, 3, 3, 3};
  struct Case {
    hxint centre, neighbour;
    bool moves;
  } cases[] = {{-1, 0, false},    {-1, 5, false},  {-1, -100, false}, {-5, -1, false},
               {-1, -1000, true}, {-1, -5, true},  {-13, -99, true},  {0, -1, false}};
  for (const Case& c : cases) {
    Relaxgrid r = stretchedcube(0.2);
    r.word(2, 2, 2) = c.centre;
    r.word(3, 1, 1) = c.neighbour;  // a corner: among the 26, not the 18
    equipotvolume(r.g, r.second, box, 1, {1, 0.0, 1.0}, 1);
    EXPECT_EQ(std::fabs(r.get(0, 2, 2, 2) - 0.4) < 1e-14, c.moves) << c.centre << " " << c.neighbour;
  }
}

TEST(Equipot, CylindricalNodeNextToTheZeroLineKeepsAContinuousAngle) {
  // r = 1 + (i - 1), theta = -10 + 10 (j - 1) degrees, z = k - 1: the
  // centre relaxes onto theta = 0 (not 360), r = 2 within the arc's sag.
  Relaxgrid r(3, 3, 3);
  for (hxint k = 1; k <= 3; ++k)
    for (hxint j = 1; j <= 3; ++j)
      for (hxint i = 1; i <= 3; ++i) r.put(i, j, k, double(i), -10.0 + 10.0 * (j - 1), double(k - 1));
  r.put(2, 2, 2, 2.1, -3.0, 1.0);
  const hxint box[6] = {1, 1, 1, 3, 3, 3};
  equipotvolume(r.g, r.second, box, 1, {1, 0.0, 1.0}, 2);
  EXPECT_NEAR(r.get(1, 2, 2, 2), 0.0, 1e-12);
  EXPECT_NEAR(r.get(0, 2, 2, 2), 2.0, 0.05);
  EXPECT_NEAR(r.get(2, 2, 2, 2), 1.0, 1e-12);
}

TEST(Equipot, FaceSweepPutsAFlatFaceNodeBackOnItsParallelogram) {
  // A face k = 1 of a 3 x 3 x 1 grid sheared in x: the centre goes to the
  // parallelogram's centre, its z taken along.
  Relaxgrid r(3, 3, 1);
  for (hxint j = 1; j <= 3; ++j)
    for (hxint i = 1; i <= 3; ++i) r.put(i, j, 1, (i - 1) + 0.5 * (j - 1), double(j - 1), 0.0);
  r.put(2, 2, 1, 2.0, 0.5, 0.0);
  const hxint box[6] = {1, 1, 1, 3, 3, 1};
  equipotface(r.g, r.second, box, 1, {1, 0.0, 1.0}, 1);
  EXPECT_NEAR(r.get(0, 2, 2, 1), 1.5, 1e-14);
  EXPECT_NEAR(r.get(1, 2, 2, 1), 1.0, 1e-14);
  EXPECT_NEAR(r.get(2, 2, 2, 1), 0.0, 1e-14);
  EXPECT_EQ(r.word(2, 2, 1), relaxmoved);
}

TEST(Equipot, MaskHoldsTheAbsentCellAndKeepsEveryWordExactly) {
  // Full lists i 1 3 5, j 1 3, k 1 3 with one index block over the first
  // cell: the second cell (i 3..5) is absent and its nodes are masked;
  // unmasking gives back every word, node numbers and the unset word
  // included.
  hxtest::setpartlists({1, 3, 5}, {1, 3}, {1, 3});
  hxtest::emptystore();
  waensure(wa::delflags, bflayout());
  hxtest::recordbox(2, 8, {1, 1, 1, 2, 2, 2});
  bfbuild(0);
  Relaxgrid r(5, 3, 3);
  const std::int64_t words[] = {-1, -5, 0, 17, 1'000'000'000'000'000, -99, -100, -1200, -14};
  for (std::size_t q = 0; q < r.w.size(); ++q) r.w[q] = words[q % std::size(words)];
  const std::vector<std::int64_t> before = r.w;
  Relaxmask m;
  const hxint reg[6] = {1, 1, 1, 3, 2, 2};
  m.mask(r.g, reg, 1);
  for (hxint k = 1; k <= 3; ++k)
    for (hxint j = 1; j <= 3; ++j)
      for (hxint i = 1; i <= 5; ++i) {
        const std::size_t q = static_cast<std::size_t>(r.g.at(i, j, k) - 1);
        if (i >= 3 && before[q] >= -99) {
          EXPECT_LE(r.w[q], -1000) << i << j << k;
          EXPECT_FALSE(relaxblocks(r.w[q]));
          EXPECT_FALSE(relaxfree(r.w[q]));
          if (before[q] == -5) {
            EXPECT_EQ(r.w[q], -1005);
          }
        } else {
          EXPECT_EQ(r.w[q], before[q]) << i << j << k;
        }
      }
  m.unmask(r.g);
  EXPECT_EQ(r.w, before);
  EXPECT_EQ(regdimcheck(1, 1, 1, 2, 2, 2, 3), 0);
  EXPECT_EQ(regdimcheck(1, 1, 1, 2, 2, 1, 3), 2);
  EXPECT_EQ(regdimcheck(3, 1, 1, 1, 2, 2, 0), 0);  // i2 < i1 counts -2
}

TEST(Equipot, RingUpdatesOfDegenerateRingsGiveFinitePoints) {
  // Every ring point the same: no tangent plane. Six and eight neighbours
  // fall back to the mean; ten keep the old position.
  double a[10], b[10], c[10];
  for (int m = 0; m < 10; ++m) a[m] = b[m] = c[m] = 1.0;
  double x = 3, y = 4, z = 5;
  psixupdate(a, b, c, x, y, z, 0.5);
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, 2.5);
  EXPECT_DOUBLE_EQ(z, 3.0);
  x = 3, y = 4, z = 5;
  peightupdate(a, b, c, x, y, z, 1.0, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(x, 1.0);
  x = 3, y = 4, z = 5;
  ptenupdate(a, b, c, x, y, z, 1.0);
  EXPECT_EQ(x, 3.0);
  EXPECT_EQ(y, 4.0);
  EXPECT_EQ(z, 5.0);
  // The five-face ring is checked in Equipot.TenNeighbourRing.
  // A planar six-ring through E + R = 0 (all points on one line through p1)
  // gives a finite point.
  for (int m = 0; m < 6; ++m) a[m] = m, b[m] = 0.0, c[m] = 0.0;
  x = 0.5, y = 0.5, z = 0.5;
  psixupdate(a, b, c, x, y, z, 1.0);
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(z));
}

// A rigid motion: a rotation about the axis (1, 2, 2) / 3 by 0.7 and a
// translation by (2, -1, 3).
std::array<double, 3> moved(double x, double y, double z) {
  const double u[3] = {1.0 / 3, 2.0 / 3, 2.0 / 3}, c = std::cos(0.7), s = std::sin(0.7);
  const double p[3] = {x, y, z};
  const double d = u[0] * x + u[1] * y + u[2] * z;
  const double k[3] = {u[1] * z - u[2] * y, u[2] * x - u[0] * z, u[0] * y - u[1] * x};
  std::array<double, 3> r{};
  const double t[3] = {2.0, -1.0, 3.0};
  for (int a = 0; a < 3; ++a) r[static_cast<std::size_t>(a)] = p[a] * c + k[a] * s + u[a] * d * (1 - c) + t[a];
  return r;
}

// The ten-neighbour vertex of five faces: the ring of five equal rhombi
// (rays 72 degrees apart, the diagonal node of each face between them), and
// any ring of that symmetry, puts the vertex at its centre wherever the ring
// lies and however it is turned; and the update of an uneven ring follows
// the ring through a rigid motion.
TEST(Equipot, TenNeighbourRing) {
  const double pi = std::acos(-1.0);
  // Diagonal node of face f at distance diag(f), then the seam node to the
  // next face at distance seam(f), the diagonal node lifted by lift(f).
  const auto ring = [&](auto diag, auto seam, auto lift, double* a, double* b, double* c) {
    for (int f = 0; f < 5; ++f) {
      const double t = 2 * pi * f / 5;
      a[2 * f] = diag(f) * std::cos(t + pi / 5), b[2 * f] = diag(f) * std::sin(t + pi / 5), c[2 * f] = lift(f);
      a[2 * f + 1] = seam(f) * std::cos(t + 2 * pi / 5), b[2 * f + 1] = seam(f) * std::sin(t + 2 * pi / 5);
      c[2 * f + 1] = 0.0;
    }
  };
  const auto move = [](const double* a0, const double* b0, const double* c0, double* a, double* b, double* c) {
    for (int k = 0; k < 10; ++k) {
      const std::array<double, 3> m = moved(a0[k], b0[k], c0[k]);
      a[k] = m[0], b[k] = m[1], c[k] = m[2];
    }
  };
  const auto one = [](int) { return 1.0; };
  const auto flat = [](int) { return 0.0; };
  double a0[10], b0[10], c0[10], a[10], b[10], c[10];
  const std::array<double, 3> start = moved(0.1, -0.05, 0.02);
  for (const double d : {2 * std::cos(pi / 5), 1.2}) {
    ring([d](int) { return d; }, one, flat, a0, b0, c0);
    move(a0, b0, c0, a, b, c);
    double x = start[0], y = start[1], z = start[2];
    ptenupdate(a, b, c, x, y, z, 1.0);
    EXPECT_NEAR(x, 2.0, 1e-12) << d;
    EXPECT_NEAR(y, -1.0, 1e-12) << d;
    EXPECT_NEAR(z, 3.0, 1e-12) << d;
    // Half the weight: half way there.
    x = start[0], y = start[1], z = start[2];
    ptenupdate(a, b, c, x, y, z, 0.5);
    EXPECT_NEAR(x, 0.5 * (start[0] + 2.0), 1e-12) << d;
  }
  ring([](int f) { return 1.5 * (1 + 0.1 * f); }, [](int f) { return 1 + 0.05 * (f % 3); },
       [](int f) { return 0.1 * f; }, a0, b0, c0);
  move(a0, b0, c0, a, b, c);
  double x0 = 0.1, y0 = -0.05, z0 = 0.02;
  ptenupdate(a0, b0, c0, x0, y0, z0, 1.0);
  EXPECT_GT(std::hypot(x0, y0, z0), 1e-3);  // the uneven ring moves the vertex off the centre
  const std::array<double, 3> want = moved(x0, y0, z0);
  double x = start[0], y = start[1], z = start[2];
  ptenupdate(a, b, c, x, y, z, 1.0);
  EXPECT_NEAR(x, want[0], 1e-12);
  EXPECT_NEAR(y, want[1], 1e-12);
  EXPECT_NEAR(z, want[2], 1e-12);
}

}  // namespace

namespace {

// The change of a sweep over a large box, counted on the work threads: the
// largest squared distance of the counted words only, the same for any
// thread count, and a NaN once one is met.
TEST(Equipot, ChangeOfASweepIsTheLargestCountedDistanceOnAnyThreads) {
  const hxint n = 300;
  std::vector<double> a(static_cast<std::size_t>(3 * n * n)), b(a.size(), 0.0);
  std::vector<std::int64_t> w(static_cast<std::size_t>(n * n), -4);
  for (std::size_t m = 0; m < a.size(); ++m) a[m] = 1e-3 * double(m % 97);
  const auto at = [&](hxint i, hxint j) { return static_cast<std::size_t>(i - 1 + n * (j - 1)); };
  // The largest: a held node (counted), a placed node beyond it (not).
  a[at(250, 260)] = 2.0;
  w[at(250, 260)] = -5;
  a[at(10, 20)] = 9.0;
  w[at(10, 20)] = 3;
  const Nodegrid g{{a.data(), a.data() + n * n, a.data() + 2 * n * n}, w.data(), n, n, 1};
  const Realarr A[3] = {a.data(), a.data() + n * n, a.data() + 2 * n * n};
  const Realarr B[3] = {b.data(), b.data() + n * n, b.data() + 2 * n * n};
  const hxint box[6] = {1, 1, 1, n, n, 1};
  const double most = 4.0 + 2.0 * (1e-3 * 96) * (1e-3 * 96);
  for (const hxint threads : {1, 4}) {
    setworkthreads(threads);
    double mx = 0.0;
    relaxchange(g, box, 1, A, B, mx);
    EXPECT_GE(mx, 4.0) << threads;
    EXPECT_LE(mx, most) << threads;
    double one = 0.0;
    setworkthreads(1);
    relaxchange(g, box, 1, A, B, one);
    EXPECT_EQ(mx, one);
    setworkthreads(threads);
    a[at(5, 299)] = std::nan("");
    double nan = 0.0;
    relaxchange(g, box, 1, A, B, nan);
    EXPECT_TRUE(std::isnan(nan)) << threads;
    a[at(5, 299)] = 0.0;
  }
  setworkthreads(0);
}

}  // namespace
