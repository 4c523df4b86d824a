// Block edge spacing: the spacing law of one edge, also where r^N is beyond
// the reals, and an edge whose ends are too far apart to be distributed.
#include "meshgen/interp/blockspace.h"
#include "meshgen/interp/lininterp.h"
#include "meshgen/relax/equipot.h"
#include "meshgen/relax/tmrelax.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/parchunks.h"
#include "core/realarr.h"
#include "tests/support/partrun.h"

namespace {

using namespace hx;

// One line of n nodes along i from x = 0 to x = 1 (y = z = 0), the ends
// placed, the interior open.
struct Edgeline {
  std::vector<double> x, y, z;
  std::vector<std::int64_t> w;
  Nodegrid g;
  explicit Edgeline(hxint n)
      : x(n, 0.0), y(n, 0.0), z(n, 0.0), w(n, -1),
        g{{x.data(), y.data(), z.data()}, w.data(), n, 1, 1} {
    x[static_cast<std::size_t>(n - 1)] = 1.0;
    w.front() = w.back() = -4;
  }
  // Places the interior by the law of ratio r.
  bool place(double r) {
    Edgespace sp;
    hxint start = 0, end = 0, step = 0;
    edgelaw(r, 1, g.ni, 1, sp, start, end, step);
    return edgeplacei(g, start, end, step, 1, 1, sp);
  }
};

TEST(Blockspace, EdgeLawHoldsWhereTheRatioToTheCountOverflows) {
  struct Case {
    double r;
    hxint cells;
  } cases[] = {{1.1, 10}, {2.0, 1100}, {10.0, 399}, {0.5, 1100}, {1e10, 40}, {1.0, 7}};
  for (const Case& c : cases) {
    Edgeline e(c.cells + 1);
    ASSERT_TRUE(e.place(c.r)) << c.r;
    for (hxint m = 1; m <= c.cells; ++m) {
      const double a = e.x[static_cast<std::size_t>(m - 1)], b = e.x[static_cast<std::size_t>(m)];
      ASSERT_TRUE(std::isfinite(b)) << c.r << " node " << m + 1;
      EXPECT_LE(a, b) << c.r << " node " << m + 1;
      EXPECT_EQ(e.w[static_cast<std::size_t>(m)], -4);
    }
    // Seen from the first node every segment is r times the one before:
    // the segments at the growing end, where they are far from underflow.
    const std::size_t n = e.x.size();
    const bool grows = c.r >= 1.0;
    const double s1 = grows ? e.x[n - 1] - e.x[n - 2] : e.x[1] - e.x[0];
    const double s2 = grows ? e.x[n - 2] - e.x[n - 3] : e.x[2] - e.x[1];
    EXPECT_NEAR(grows ? s1 / s2 : s2 / s1, c.r, 1e-9 * c.r) << c.r;
  }
  // The worked value: the single node of a two-segment edge at 1/(1 + r).
  Edgeline e(3);
  ASSERT_TRUE(e.place(3.0));
  EXPECT_DOUBLE_EQ(e.x[1], 0.25);
}

TEST(Blockspace, AnEdgeWhoseEndsAreTooFarApartIsNotFormed) {
  Edgeline e(5);
  e.x.front() = -1.5 * std::ldexp(1.0, 1023);
  e.x.back() = 1.5 * std::ldexp(1.0, 1023);
  EXPECT_FALSE(e.place(1.2));
  for (std::size_t m = 1; m + 1 < e.x.size(); ++m) {
    EXPECT_EQ(e.x[m], 0.0) << "the line is left as it was";
    EXPECT_EQ(e.w[m], -1);
  }
}

}  // namespace

// A plate of 9 x 7 nodes with partitions at i 1, 4, 9 (x 0, 1, 3) and j 1,
// 3, 7 (y 0, 2, 3), its reduced grid points placed, the rest open.
struct Plate {
  static constexpr hxint ni = 9, nj = 7;
  std::vector<double> x, y, z;
  std::vector<std::int64_t> w;
  Nodegrid g;
  Plate()
      : x(ni * nj, 0.0), y(ni * nj, 0.0), z(ni * nj, 0.0), w(ni * nj, 0),
        g{{x.data(), y.data(), z.data()}, w.data(), ni, nj, 1} {
    const hxint fi[3] = {1, 4, 9}, fj[3] = {1, 3, 7};
    const double cx[3] = {0, 1, 3}, cy[3] = {0, 2, 3};
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) {
        const hxint p = g.at(fi[a], fj[b], 1);
        g.set(0, p, cx[a]);
        g.set(1, p, cy[b]);
        g.setcode(p, -1);
      }
  }
};

// The shell form over the index blocks of the part last read: a plate of 9
// x 7 nodes with partitions at i 1, 4, 9 and j 1, 3, 7, its reduced grid
// points placed, gets its edges by the ratios and its faces filled, its
// third coordinate left 0.
TEST(Blockspace, ShellFormPlacesEdgesThenFaces) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("lsdyna keyword\nblock 1 4 9;1 3 7;1 2;0 1 3;0 2 3;0 1\nendpart\nmerge\n"), -1)
      << r.out;
  Plate pl;
  const hxint ni = pl.ni, nj = pl.nj;
  std::vector<double>&x = pl.x, &y = pl.y, &z = pl.z;
  std::vector<std::int64_t>& w = pl.w;
  const Nodegrid& g = pl.g;
  std::vector<double> wi(ni + 1), wj(nj + 1), Ri(9, 0.0), Rj(9, 0.0);
  Ri[0] = 2.0;  // the i segments from reduced (1, 1): 1 : 2 : 4
  blockspace2d(g, 3, Realout(wi.data()), Realout(wj.data()), Realarr(Ri.data()), Realarr(Rj.data()), 3, 3);
  EXPECT_EQ(w[1], 0) << "kind 3 places nothing";
  blockspace2d(g, 1, Realout(wi.data()), Realout(wj.data()), Realarr(Ri.data()), Realarr(Rj.data()), 3, 3);
  EXPECT_DOUBLE_EQ(x[g.at(2, 1, 1) - 1], 1.0 / 7.0);
  EXPECT_DOUBLE_EQ(x[g.at(3, 1, 1) - 1], 3.0 / 7.0);
  EXPECT_DOUBLE_EQ(x[g.at(2, 3, 1) - 1], 1.0 / 3.0);
  EXPECT_DOUBLE_EQ(x[g.at(6, 7, 1) - 1], 1.8);
  EXPECT_DOUBLE_EQ(y[g.at(9, 5, 1) - 1], 2.5);
  EXPECT_EQ(w[g.at(2, 2, 1) - 1], 0) << "no face yet";
  blockspace2d(g, 2, Realout(wi.data()), Realout(wj.data()), Realarr(Ri.data()), Realarr(Rj.data()), 3, 3);
  for (hxint p = 0; p < ni * nj; ++p) {
    EXPECT_TRUE(w[static_cast<std::size_t>(p)] <= -4 || w[static_cast<std::size_t>(p)] == -1) << p;
    EXPECT_EQ(z[static_cast<std::size_t>(p)], 0.0);
  }
  EXPECT_NEAR(x[g.at(7, 5, 1) - 1], 2.2, 1e-12);
  EXPECT_NEAR(y[g.at(7, 5, 1) - 1], 2.5, 1e-12);
}

// The shell form of the linear interpolation over the "lin" regions of the
// part last read (i1, j1, i2, j2 of each): a line placed whole, the
// partition node inside it too; a face filled from its boundary.
TEST(Blockspace, ShellFormOfLinearInterpolation) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("lsdyna keyword\nblock 1 4 9;1 3 7;1 2;0 1 3;0 2 3;0 1\n"
                  "lin 1 1 1 3 1 1\nlin 1 2 1 3 3 1\nendpart\nmerge\n"),
            -1)
      << r.out;
  Plate pl;
  const hxint ni = pl.ni, nj = pl.nj;
  std::vector<double>&x = pl.x, &y = pl.y, &z = pl.z;
  std::vector<std::int64_t>& w = pl.w;
  const Nodegrid& g = pl.g;
  std::vector<double> wi(ni + 1), wj(nj + 1), R(9, 0.0);
  const auto at = [&](hxint i, hxint j) { return static_cast<std::size_t>(g.at(i, j, 1) - 1); };
  lininterpshell(g, 1, Realout(wi.data()), Realout(wj.data()), Realarr(R.data()), Realarr(R.data()), 3, 3,
                 1.0);
  EXPECT_DOUBLE_EQ(x[at(4, 1)], 9.0 / 8.0);
  EXPECT_EQ(w[at(4, 1)], -4);
  EXPECT_EQ(w[at(2, 3)], 0) << "the face waits for its pass";
  // The face's edges from the block spacing, then the face.
  blockspace2d(g, 1, Realout(wi.data()), Realout(wj.data()), Realarr(R.data()), Realarr(R.data()), 3, 3);
  lininterpshell(g, 2, Realout(wi.data()), Realout(wj.data()), Realarr(R.data()), Realarr(R.data()), 3, 3,
                 1.0);
  EXPECT_EQ(w[at(3, 5)], -4);
  EXPECT_NEAR(x[at(3, 5)], 2.0 / 3.0, 1e-12);
  EXPECT_NEAR(y[at(3, 5)], 2.5, 1e-12);
  EXPECT_EQ(w[at(2, 2)], 0) << "outside the face";
  for (const double v : z) EXPECT_EQ(v, 0.0);
}

// A uniform plate of 5 x 5 nodes (x = i - 1, y = j - 1), every word -4,
// with a second coordinate set.
struct Uniformplate {
  static constexpr hxint n = 5;
  std::vector<double> x, y, z, x2, y2, z2;
  std::vector<std::int64_t> w;
  Nodegrid g;
  Uniformplate()
      : x(n * n), y(n * n), z(n * n, 0.0), x2(n * n), y2(n * n), z2(n * n), w(n * n, -4),
        g{{x.data(), y.data(), z.data()}, w.data(), n, n, 1} {
    for (hxint j = 1; j <= n; ++j)
      for (hxint i = 1; i <= n; ++i) {
        x[static_cast<std::size_t>(g.at(i, j, 1) - 1)] = static_cast<double>(i - 1);
        y[static_cast<std::size_t>(g.at(i, j, 1) - 1)] = static_cast<double>(j - 1);
      }
  }
};

// The shell form of the equipotential relaxation over the "relax" records
// of the part last read: a displaced interior node of a uniform plate goes
// back to its place, the boundary stays, the moved nodes end as -12.
TEST(Blockspace, ShellFormOfEquipotentialRelaxation) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("lsdyna keyword\nblock 1 5;1 5;1 2;0 4;0 4;0 1\nrelax 1 1 1 2 2 1 60 0 1\n"
                  "endpart\nmerge\n"),
            -1)
      << r.out;
  Uniformplate pl;
  std::vector<double>&x = pl.x, &y = pl.y, &x2 = pl.x2, &y2 = pl.y2;
  std::vector<std::int64_t>& w = pl.w;
  const Nodegrid& g = pl.g;
  const auto at = [&](hxint i, hxint j) { return static_cast<std::size_t>(g.at(i, j, 1) - 1); };
  x[at(3, 3)] = 2.6;
  y[at(3, 3)] = 2.3;
  const Realout second[2] = {Realout(x2.data()), Realout(y2.data())};
  equipotshell(g, second, 2, 1);
  EXPECT_NEAR(x[at(3, 3)], 2.0, 1e-6);
  EXPECT_NEAR(y[at(3, 3)], 2.0, 1e-6);
  EXPECT_EQ(w[at(3, 3)], -12);
  EXPECT_EQ(w[at(1, 3)], -4);
  EXPECT_EQ(x[at(5, 2)], 4.0);
  for (const double v : x) EXPECT_TRUE(std::isfinite(v));
  // The second run of the pipeline passes over a region whose cells are
  // relaxed already.
  x[at(3, 3)] = 2.6;
  equipotshell(g, second, 2, 2);
  EXPECT_EQ(x[at(3, 3)], 2.6);
}

// The shell form of the Thomas-Middlecoff relaxation over the "tme"
// records of the part last read: a displaced node of a uniform plate goes
// back to the grid, the boundary stays.
TEST(Blockspace, ShellFormOfThomasMiddlecoff) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("lsdyna keyword\nblock 1 5;1 5;1 2;0 4;0 4;0 1\ntme 1 1 1 2 2 1 80 0 1\n"
                  "endpart\nmerge\n"),
            -1)
      << r.out;
  Uniformplate pl;
  std::vector<double>&x = pl.x, &y = pl.y, &z = pl.z, &x2 = pl.x2, &y2 = pl.y2, &z2 = pl.z2;
  const Nodegrid& g = pl.g;
  const auto at = [&](hxint i, hxint j) { return static_cast<std::size_t>(g.at(i, j, 1) - 1); };
  x[at(3, 3)] = 2.4;
  y[at(3, 3)] = 2.2;
  const Realout second[3] = {Realout(x2.data()), Realout(y2.data()), Realout(z2.data())};
  tmrelaxshell(g, second, 1.0, 2);
  EXPECT_NEAR(x[at(3, 3)], 2.0, 1e-6);
  EXPECT_NEAR(y[at(3, 3)], 2.0, 1e-6);
  EXPECT_EQ(x[at(5, 2)], 4.0);
  for (const double v : z) EXPECT_EQ(v, 0.0);
}

namespace {

// The volume fill of the whole of grid g from its faces, with the weights
// of unit steps, on the given number of work threads.
void fillwhole(const Nodegrid& g, hxint threads) {
  std::vector<double> w[3];
  const hxint len[3] = {g.ni, g.nj, g.nk};
  for (int a = 0; a < 3; ++a) {
    w[a].resize(static_cast<std::size_t>(len[a] + 1));
    blockweights(Realout(w[a].data()), 1, len[a], 1);
  }
  const hxint box[6] = {1, 1, 1, g.ni, g.nj, g.nk};
  setworkthreads(threads);
  volumefill(g, box, Realarr(w[0].data()), Realarr(w[1].data()), Realarr(w[2].data()), 1, false);
  setworkthreads(0);
}

}  // namespace

// The volume fill of a warped box large enough to run in planes on the
// work threads gives the same bits on one thread and on eight, and fills
// every interior node.
TEST(Blockspace, VolumeFillIsTheSameOnOneThreadAndOnEight) {
  constexpr hxint n = 44;  // 42^3 interior nodes
  auto fillbox = [&](hxint threads) {
    std::vector<double> x(n * n * n, NAN), y(n * n * n, NAN), z(n * n * n, NAN);
    std::vector<std::int64_t> w(n * n * n, -1);
    const Nodegrid g{{x.data(), y.data(), z.data()}, w.data(), n, n, n};
    for (hxint k = 1; k <= n; ++k)
      for (hxint j = 1; j <= n; ++j)
        for (hxint i = 1; i <= n; ++i) {
          if (i != 1 && i != n && j != 1 && j != n && k != 1 && k != n) continue;
          const double u = (i - 1.0) / (n - 1), v = (j - 1.0) / (n - 1), t = (k - 1.0) / (n - 1);
          const hxint p = g.at(i, j, k);
          g.set(0, p, u + 0.1 * std::sin(3.0 * v) * t);
          g.set(1, p, v * (1.0 + 0.3 * u * u));
          g.set(2, p, t + 0.05 * std::cos(5.0 * u * v));
          g.setcode(p, -4);
        }
    fillwhole(g, threads);
    std::vector<double> all = x;
    all.insert(all.end(), y.begin(), y.end());
    all.insert(all.end(), z.begin(), z.end());
    for (const std::int64_t c : w) EXPECT_EQ(c, -4);
    return all;
  };
  const std::vector<double> one = fillbox(1), eight = fillbox(8);
  ASSERT_EQ(one.size(), eight.size());
  for (std::size_t q = 0; q < one.size(); ++q) {
    ASSERT_TRUE(std::isfinite(one[q])) << q;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(one[q]), std::bit_cast<std::uint64_t>(eight[q])) << q;
  }
}

// A box with plane faces whose nodes lie along each direction at spacings
// of their own (no face damped, at unit steps): every interior node comes
// to the crossing of its three index planes, in boxes narrow and wide
// enough to run on the work threads, on one thread and on eight.
TEST(Blockspace, VolumeFillOfAPlaneFacedBoxMeetsItsIndexPlanes) {
  struct Shape {
    hxint ni, nj, nk;
  };
  // Graded spacings from 0 to len.
  auto at = [](hxint m, hxint last, double len, double grow) {
    return len * (std::pow(grow, static_cast<double>(m - 1)) - 1.0) /
           (std::pow(grow, static_cast<double>(last - 1)) - 1.0);
  };
  for (const Shape sh : {Shape{3, 4, 5}, Shape{9, 7, 6}, Shape{45, 43, 41}})
    for (const hxint threads : {1, 8}) {
      const hxint ni = sh.ni, nj = sh.nj, nk = sh.nk;
      const auto n = static_cast<std::size_t>(ni * nj * nk);
      std::vector<double> x(n, NAN), y(n, NAN), z(n, NAN);
      std::vector<std::int64_t> w(n, -1);
      const Nodegrid g{{x.data(), y.data(), z.data()}, w.data(), ni, nj, nk};
      for (hxint k = 1; k <= nk; ++k)
        for (hxint j = 1; j <= nj; ++j)
          for (hxint i = 1; i <= ni; ++i) {
            if (i != 1 && i != ni && j != 1 && j != nj && k != 1 && k != nk) continue;
            const hxint p = g.at(i, j, k);
            g.set(0, p, at(i, ni, 2.0, 1.1));
            g.set(1, p, at(j, nj, 3.0, 0.9));
            g.set(2, p, at(k, nk, 5.0, 1.3));
            g.setcode(p, -4);
          }
      fillwhole(g, threads);
      for (hxint k = 1; k <= nk; ++k)
        for (hxint j = 1; j <= nj; ++j)
          for (hxint i = 1; i <= ni; ++i) {
            const hxint p = g.at(i, j, k);
            ASSERT_EQ(g.code(p), -4) << i << " " << j << " " << k;
            ASSERT_NEAR(g.get(0, p), at(i, ni, 2.0, 1.1), 1e-13) << i << " " << j << " " << k;
            ASSERT_NEAR(g.get(1, p), at(j, nj, 3.0, 0.9), 1e-13) << i << " " << j << " " << k;
            ASSERT_NEAR(g.get(2, p), at(k, nk, 5.0, 1.3), 1e-13) << i << " " << j << " " << k;
          }
    }
}
