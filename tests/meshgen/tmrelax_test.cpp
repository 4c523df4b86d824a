// Thomas-Middlecoff relaxation: the ratio values and the gap fill of the
// spacing controls, the volume point, and one face and one volume record on
// small grids (a graded face keeps its grading, a collapsed stencil stays
// finite).
#include "meshgen/relax/tmrelax.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/parchunks.h"
#include "core/workspace.h"
#include "part/partidx.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

TEST(Tmrelax, RatioValues) {
  struct Case {
    double sb, sn, want;
  } cases[] = {
      {0.0, 1.0, tmundefined},  {1.0, 0.0, tmundefined},  {2.0, 2.0, 0.0},
      {1.0, 25.0, -0.8047189562170501}, {1.0, 100.0, -0.8047189562170501},
      {25.0, 1.0, 0.8047189562170501},  {4.0, 1.0, 0.25 * std::log(4.0)},
      {1.0, 4.0, -0.25 * std::log(4.0)},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(tmratio(c.sb, c.sn), c.want) << c.sb << " " << c.sn;
}

TEST(Tmrelax, GapFillBridgesUndefinedValues) {
  const double u = tmundefined;
  struct Case {
    std::vector<double> in, want;
  } cases[] = {
      // A run inside: linear between its neighbours (ends not touched).
      {{9, 0.2, u, u, 0.8, 9}, {9, 0.2, 0.4, 0.6, 0.8, 9}},
      // A run at the start rises from 0, one at the end falls to 0.
      {{9, u, 0.4, 9}, {9, 0.2, 0.4, 9}},
      {{9, 0.3, u, u, 9}, {9, 0.3, 0.2, 0.1, 9}},
      // Every value undefined: all 0.
      {{9, u, u, u, 9}, {9, 0, 0, 0, 9}},
      // No interior: nothing written.
      {{u, u}, {u, u}},
  };
  for (Case& c : cases) {
    ctlgapfill(c.in.data(), static_cast<hxint>(c.in.size()));
    for (std::size_t m = 0; m < c.in.size(); ++m) EXPECT_NEAR(c.in[m], c.want[m], 1e-15) << m;
  }
}

// The 18 stencil points of the node at the origin of a grid of spacings
// (hi, hj, hk).
void stencil(double hi, double hj, double hk, double x[18], double y[18], double z[18]) {
  for (int m = 0; m < 18; ++m) {
    x[m] = hi * tmvoloff[m][0];
    y[m] = hj * tmvoloff[m][1];
    z[m] = hk * tmvoloff[m][2];
  }
}

TEST(Tmrelax, VolumePoint) {
  double x[18], y[18], z[18], o[3];
  // A uniform (even stretched) grid with no controls: the node itself.
  stencil(1.0, 2.0, 0.5, x, y, z);
  tmvolpoint(x, y, z, 0.0, 0.0, 0.0, o);
  for (double v : o) EXPECT_NEAR(v, 0.0, 1e-15);
  // A control toward +i pulls the node that way: (1 + P) and (1 - P) of the
  // i neighbours over the diagonal sum.
  tmvolpoint(x, y, z, 0.5, 0.0, 0.0, o);
  // G11 = |r_eta x r_zeta|^2 = 1, G22 = 0.25, G33 = 4: (1.5 - 0.5) G11 / D.
  EXPECT_NEAR(o[0], 1.0 / 10.5, 1e-14);
  // A collapsed stencil: the mean of its points, never a NaN.
  for (int m = 0; m < 18; ++m) x[m] = 1.0, y[m] = 2.0, z[m] = 3.0;
  tmvolpoint(x, y, z, 0.3, -0.2, 0.1, o);
  EXPECT_DOUBLE_EQ(o[0], 1.0);
  EXPECT_DOUBLE_EQ(o[1], 2.0);
  EXPECT_DOUBLE_EQ(o[2], 3.0);
}

// A part of one index block for the face passes that walk the records.
void emptypart() {
  ASSERT_TRUE(wainit(400000));
  hxtest::setpartlists({1, 7}, {1, 5}, {1, 5});
  hxtest::emptystore();
}

struct Tmgrid {
  hxint ni, nj, nk;
  std::vector<double> x, y, z, x2, y2, z2;
  std::vector<std::int64_t> w;
  Nodegrid g;
  Realout second[3];
  Tmgrid(hxint a, hxint b, hxint c)
      : ni(a), nj(b), nk(c), x(a * b * c), y(a * b * c), z(a * b * c), x2(a * b * c),
        y2(a * b * c), z2(a * b * c), w(a * b * c, -4),
        g{{x.data(), y.data(), z.data()}, w.data(), a, b, c},
        second{x2.data(), y2.data(), z2.data()} {}
  double& at(std::vector<double>& v, hxint i, hxint j, hxint k) {
    return v[static_cast<std::size_t>(g.at(i, j, k) - 1)];
  }
};

// One face sweep of a curved, noisy face with controls, held and masked
// nodes, coincident nodes (no tangent frame there) and folded cells
// (candidates outside their ring): by rows on one thread, by rows on four,
// and node by node, bit for bit the same. A face of constant j has its rows
// side by side in the node arrays (read and written in place), one of
// constant i has them strided, with its controls strided too.
TEST(Tmrelax, FaceSweepByRowsIsTheNodeSweep) {
  emptypart();
  const hxint n = 190;
  struct Run {
    hxint threads;
    bool rows;
  };
  struct Face {
    int cdir;          // the constant direction: 1 (j) or 0 (i)
    hxint csa, cse;    // the strides of the controls along the face's directions
  };
  for (const Face fc : {Face{1, 1, n}, Face{0, n, 1}}) {
    SCOPED_TRACE(fc.cdir == 1 ? "constant j" : "constant i");
    // Node (u, v) of the face at the middle plane of the constant direction.
    auto ijk = [&](hxint u, hxint v, hxint c) {
      return fc.cdir == 1 ? std::array<hxint, 3>{u, c, v} : std::array<hxint, 3>{c, u, v};
    };
    std::vector<std::vector<double>> got;
    std::vector<std::vector<std::int64_t>> words;
    for (const Run r : {Run{1, true}, Run{4, true}, Run{1, false}}) {
      Tmgrid t(fc.cdir == 0 ? 3 : n, fc.cdir == 1 ? 3 : n, n);
      auto at = [&](std::vector<double>& v, hxint u, hxint w, hxint c) -> double& {
        const auto x = ijk(u, w, c);
        return t.at(v, x[0], x[1], x[2]);
      };
      for (hxint v = 1; v <= n; ++v)
        for (hxint c = 1; c <= 3; ++c)
          for (hxint u = 1; u <= n; ++u) {
            const double a = double(u - 1) / double(n - 1), b = double(v - 1) / double(n - 1);
            const bool in = u > 1 && v > 1 && u < n && v < n;
            const double e = in ? 0.004 * double((u * 7 + v * 3) % 5 - 2) : 0.0;
            at(t.x, u, v, c) = a + e;
            at(t.y, u, v, c) = 0.3 * std::sin(3.0 * a) * std::cos(2.0 * b) + double(c);
            at(t.z, u, v, c) = b - 0.5 * e;
            // The second set is written only where a node moves.
            at(t.x2, u, v, c) = at(t.y2, u, v, c) = at(t.z2, u, v, c) = -7.0;
          }
      // Folds, a patch of nodes shaken by up to 0.7 of the spacing (cells
      // folded every way, candidates leaving their ring across every edge),
      // a node on its neighbour, held and masked nodes.
      for (hxint u = 20; u < 30; ++u) std::swap(at(t.x, u, 40, 2), at(t.x, u + 1, 40, 2));
      for (hxint v = 100; v < 140; ++v)
        for (hxint u = 100; u < 140; ++u) {
          const double h = 0.7 / double(n - 1);
          at(t.x, u, v, 2) += h * (double((u * 37 + v * 91) % 23) / 11.0 - 1.0);
          at(t.z, u, v, 2) += h * (double((u * 53 + v * 29) % 19) / 9.0 - 1.0);
        }
      at(t.x, 60, 60, 2) = at(t.x, 61, 61, 2);
      at(t.y, 60, 60, 2) = at(t.y, 61, 61, 2);
      at(t.z, 60, 60, 2) = at(t.z, 61, 61, 2);
      const auto h1 = ijk(80, 80, 2), h2 = ijk(81, 80, 2);
      t.w[static_cast<std::size_t>(t.g.at(h1[0], h1[1], h1[2]) - 1)] = -5;
      t.w[static_cast<std::size_t>(t.g.at(h2[0], h2[1], h2[2]) - 1)] = -1005;
      std::vector<double> p(static_cast<std::size_t>(n * n)), q(p.size());
      for (std::size_t m = 0; m < p.size(); ++m) {
        p[m] = 0.1 * double(m % 7) - 0.3;
        q[m] = 0.05 * double(m % 5) - 0.1;
      }
      const Tmctl ctl{p.data(), q.data(), 0, fc.csa, fc.cse};
      const Nodegrid g2{{t.second[0], t.second[1], t.second[2]}, t.w.data(), t.ni, t.nj, t.nk};
      const auto lo = ijk(1, 1, 2), hi = ijk(n, n, 2);
      const hxint box[6] = {lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]};
      setworkthreads(r.threads);
      tmfacesweep(t.g, g2, box, 1, ctl, 0.9, 1, 1e-9, true, r.rows);
      setworkthreads(0);
      // The held nodes keep their second-set values.
      EXPECT_EQ(at(t.x2, 80, 80, 2), -7.0);
      EXPECT_EQ(at(t.z2, 81, 80, 2), -7.0);
      std::vector<double> all = t.x2;
      all.insert(all.end(), t.y2.begin(), t.y2.end());
      all.insert(all.end(), t.z2.begin(), t.z2.end());
      got.push_back(all);
      words.push_back(t.w);
    }
    // Every interior node but the two held ones moved.
    hxint moved = 0;
    for (const std::int64_t v : words[0]) moved += v == -14 ? 1 : 0;
    EXPECT_EQ(moved, (n - 2) * (n - 2) - 2);
    for (std::size_t r = 1; r < got.size(); ++r) {
      EXPECT_EQ(std::memcmp(got[r].data(), got[0].data(), got[0].size() * sizeof(double)), 0) << r;
      EXPECT_EQ(words[r], words[0]) << r;
    }
  }
}

// One node whose ring is a regular octagon in a tilted plane, the node
// itself far off so that its first candidate (a tenth of the way from the
// ring's centre to it) lies just inside or just outside one edge of the
// ring: inside it stays; outside, the six pull-backs toward the node only
// take it further out and the seventh candidate stays. Every edge, at three
// sizes, by rows and node by node.
TEST(Tmrelax, ACandidateJustOutsideOneEdgeOfItsRingIsPulledBack) {
  emptypart();
  constexpr double pi = 3.141592653589793;
  const double e1[3] = {0.6, 0.0, 0.8}, e2[3] = {0.0, 1.0, 0.0}, o[3] = {5.0, -3.0, 2.0};
  // The ring R0 ... R7 at (di, dj) from the node, at 45, 90, ... 360 degrees.
  constexpr int ring[8][2] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  for (const double rho : {1.0, 1e-3, 1e3})
    for (int m = 0; m < 8; ++m)
      for (const double f : {0.9, 1.1}) {
        SCOPED_TRACE(testing::Message() << "size " << rho << " edge " << m << " at " << f);
        // Toward the middle of the edge from R(m) to R(m + 1), f times the
        // distance of the edge from the centre.
        const double mid = pi / 4.0 * (m + 1) + pi / 8.0, far = 10.0 * f * rho * std::cos(pi / 8.0);
        const double first = 0.1 * far, last = (1.0 - 0.9 * std::pow(0.75, 6)) * far;
        for (const bool rows : {true, false}) {
          Tmgrid t(3, 3, 1);
          auto put = [&](hxint i, hxint j, double a, double b) {
            t.at(t.x, i, j, 1) = o[0] + a * e1[0] + b * e2[0];
            t.at(t.y, i, j, 1) = o[1] + a * e1[1] + b * e2[1];
            t.at(t.z, i, j, 1) = o[2] + a * e1[2] + b * e2[2];
          };
          for (int r = 0; r < 8; ++r) {
            const double th = pi / 4.0 * (r + 1);
            put(2 + ring[r][0], 2 + ring[r][1], rho * std::cos(th), rho * std::sin(th));
          }
          put(2, 2, far * std::cos(mid), far * std::sin(mid));
          const std::vector<double> zero(9, 0.0);
          const Tmctl ctl{zero.data(), zero.data(), 0, 1, 3};
          const Nodegrid g2{{t.second[0], t.second[1], t.second[2]}, t.w.data(), 3, 3, 1};
          const hxint box[6] = {1, 1, 1, 3, 3, 1};
          tmfacesweep(t.g, g2, box, 1, ctl, 0.9, 1, 1e-9 * rho, true, rows);
          const double want = f < 1.0 ? first : last;
          const hxint p = t.g.at(2, 2, 1) - 1;
          const double got[3] = {t.x2[p] - o[0], t.y2[p] - o[1], t.z2[p] - o[2]};
          EXPECT_NEAR(got[0] * e1[0] + got[1] * e1[1] + got[2] * e1[2], want * std::cos(mid), 1e-12 * rho) << rows;
          EXPECT_NEAR(got[0] * e2[0] + got[1] * e2[1] + got[2] * e2[2], want * std::sin(mid), 1e-12 * rho) << rows;
          EXPECT_EQ(t.w[static_cast<std::size_t>(p)], -14);
        }
      }
}

TEST(Tmrelax, GradedFaceKeepsItsGrading) {
  emptypart();
  // A plane face k = 1 with columns graded geometrically along i (x) by
  // 1.4 and uniform along j; the interior nodes pushed off the grid go back
  // to it.
  Tmgrid t(7, 5, 1);
  std::vector<double> xs(7);
  double h = 0.1, s = 0.0;
  for (int i = 0; i < 7; ++i) xs[static_cast<std::size_t>(i)] = s, s += h, h *= 1.4;
  for (hxint j = 1; j <= 5; ++j)
    for (hxint i = 1; i <= 7; ++i) {
      t.at(t.x, i, j, 1) = xs[static_cast<std::size_t>(i - 1)];
      t.at(t.y, i, j, 1) = 0.25 * double(j - 1);
    }
  for (hxint j = 2; j <= 4; ++j)
    for (hxint i = 2; i <= 6; ++i) t.at(t.x, i, j, 1) += 0.03 * double((i + j) % 3 - 1);
  const hxint box[6] = {1, 1, 1, 7, 5, 1};
  const hxint red[6] = {1, 1, 1, 2, 2, 1};
  Relaxparm p;
  p.sweeps = 400;
  p.tol = 1e-13;
  const Relaxrun run = tmrelaxbox(t.g, t.second, box, red, 1, p, 1, 1.0);
  EXPECT_EQ(run.stopped, 0);
  for (hxint j = 2; j <= 4; ++j)
    for (hxint i = 2; i <= 6; ++i) {
      // The controls (1/4 ln of the squared ratio) match the discrete
      // equation of a geometric grid to within a small part of its spacing;
      // a plain Winslow update would move these nodes by a tenth of it.
      const double hb = xs[static_cast<std::size_t>(i - 1)] - xs[static_cast<std::size_t>(i - 2)];
      EXPECT_NEAR(t.at(t.x, i, j, 1), xs[static_cast<std::size_t>(i - 1)], 0.01 * hb) << i << " " << j;
      EXPECT_NEAR(t.at(t.y, i, j, 1), 0.25 * double(j - 1), 1e-9);
      EXPECT_EQ(t.w[static_cast<std::size_t>(t.g.at(i, j, 1) - 1)], -14);
    }
}

TEST(Tmrelax, VolumeRecordHoldsNodesAndStaysFinite) {
  // A 5 x 5 x 5 unit-spaced block; its centre held; one boundary edge of
  // zero length.
  Tmgrid t(5, 5, 5);
  for (hxint k = 1; k <= 5; ++k)
    for (hxint j = 1; j <= 5; ++j)
      for (hxint i = 1; i <= 5; ++i) {
        t.at(t.x, i, j, k) = double(i - 1);
        t.at(t.y, i, j, k) = double(j - 1);
        t.at(t.z, i, j, k) = double(k - 1);
      }
  t.at(t.x, 2, 1, 1) = 0.0;
  t.at(t.x, 3, 3, 3) = 2.4;
  t.w[static_cast<std::size_t>(t.g.at(3, 3, 3) - 1)] = -5;
  t.at(t.y, 3, 2, 3) = 1.6;
  const hxint box[6] = {1, 1, 1, 5, 5, 5};
  Relaxparm p;
  p.sweeps = 30;
  const Relaxrun run = tmrelaxbox(t.g, t.second, box, box, 1, p, 1, 1.0);
  EXPECT_EQ(run.stopped, 0);
  EXPECT_EQ(t.at(t.x, 3, 3, 3), 2.4);
  EXPECT_EQ(t.w[static_cast<std::size_t>(t.g.at(3, 3, 3) - 1)], -5);
  EXPECT_EQ(t.w[static_cast<std::size_t>(t.g.at(3, 2, 3) - 1)], -14);
  for (std::size_t q = 0; q < t.x.size(); ++q)
    ASSERT_TRUE(std::isfinite(t.x[q]) && std::isfinite(t.y[q]) && std::isfinite(t.z[q])) << q;
}

}  // namespace

namespace {

TEST(Tmrelax, ADivergingRecordStopsWithFinitePositions) {
  // Over-relaxation far beyond 2 makes the sweeps grow: the guard stops
  // them, and no position leaves the reals.
  for (const double w : {3.0, 40.0}) {
    Tmgrid t(6, 6, 6);
    for (hxint k = 1; k <= 6; ++k)
      for (hxint j = 1; j <= 6; ++j)
        for (hxint i = 1; i <= 6; ++i) {
          t.at(t.x, i, j, k) = double(i - 1);
          t.at(t.y, i, j, k) = double(j - 1);
          t.at(t.z, i, j, k) = double(k - 1);
        }
    t.at(t.x, 3, 3, 3) = 2.6;
    const hxint box[6] = {1, 1, 1, 6, 6, 6};
    Relaxparm p;
    p.sweeps = 400;
    p.weight = w;
    const Relaxrun run = tmrelaxbox(t.g, t.second, box, box, 1, p, 1, 1.0);
    EXPECT_NE(run.stopped, 0) << w;
    EXPECT_LT(run.sweeps, 400) << w;
    for (std::size_t q = 0; q < t.x.size(); ++q)
      ASSERT_TRUE(std::isfinite(t.x[q]) && std::isfinite(t.y[q]) && std::isfinite(t.z[q])) << w;
  }
}

}  // namespace

namespace {

// One sweep of one region chosen by its shape: a face of each constant
// direction and a volume of a 5 x 5 x 5 grid with a warped interior. The
// region's interior ends in the part's arrays, as one sweep of a record
// (whose single sweep writes the part's arrays) leaves it, and in the
// second set; the rest of the part keeps its positions. A line region is
// left alone.
TEST(Tmrelax, OneSweepOfOneRegionByItsShape) {
  struct Case {
    const char* name;
    hxint box[6];
    bool moves;
  } cases[] = {
      {"constant i", {3, 1, 1, 3, 5, 5}, true},
      {"constant j", {1, 2, 1, 5, 2, 5}, true},
      {"constant k", {1, 1, 4, 5, 5, 4}, true},
      {"volume", {1, 1, 1, 5, 5, 5}, true},
      {"line", {1, 3, 3, 5, 3, 3}, false},
  };
  auto fill = [](Tmgrid& t) {
    for (hxint k = 1; k <= 5; ++k)
      for (hxint j = 1; j <= 5; ++j)
        for (hxint i = 1; i <= 5; ++i) {
          const double warp = (i > 1 && i < 5 && j > 1 && j < 5 && k > 1 && k < 5) ? 0.2 : 0.0;
          t.at(t.x, i, j, k) = double(i - 1) * double(i - 1) / 4.0 + warp * double(j % 2);
          t.at(t.y, i, j, k) = double(j - 1) + warp * double(k % 2);
          t.at(t.z, i, j, k) = double(k - 1) + 0.1 * double(i - 1) + warp * double(i % 2);
        }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    emptypart();
    Tmgrid once(5, 5, 5), rec(5, 5, 5);
    fill(once);
    fill(rec);
    const std::vector<double> x0 = once.x, y0 = once.y, z0 = once.z;
    tmsweeponce(once.g, once.second, c.box, c.box, 1, 1.0, 1, 1.0);
    if (!c.moves) {
      EXPECT_EQ(once.x, x0);
      EXPECT_EQ(once.y, y0);
      EXPECT_EQ(once.z, z0);
      EXPECT_EQ(once.w, std::vector<std::int64_t>(125, -4));
      continue;
    }
    Relaxparm p;
    p.sweeps = 1;
    tmrelaxbox(rec.g, rec.second, c.box, c.box, 1, p, 1, 1.0);
    int moved = 0;
    for (hxint k = 1; k <= 5; ++k)
      for (hxint j = 1; j <= 5; ++j)
        for (hxint i = 1; i <= 5; ++i) {
          const hxint at[3] = {i, j, k};
          bool inside = true, interior = true;
          for (int d = 0; d < 3; ++d) {
            inside = inside && at[d] >= c.box[d] && at[d] <= c.box[d + 3];
            if (c.box[d] != c.box[d + 3]) interior = interior && at[d] > c.box[d] && at[d] < c.box[d + 3];
          }
          interior = interior && inside;
          const std::size_t q = static_cast<std::size_t>(once.g.at(i, j, k) - 1);
          const double got[3] = {once.x[q], once.y[q], once.z[q]};
          const double was[3] = {x0[q], y0[q], z0[q]};
          const double want[3] = {rec.x[q], rec.y[q], rec.z[q]};
          const double two[3] = {once.x2[q], once.y2[q], once.z2[q]};
          for (int d = 0; d < 3; ++d) {
            if (interior) {
              EXPECT_EQ(got[d], want[d]) << i << " " << j << " " << k;
              EXPECT_EQ(two[d], want[d]) << i << " " << j << " " << k;
            } else {
              EXPECT_EQ(got[d], was[d]) << i << " " << j << " " << k;
            }
          }
          if (interior) {
            EXPECT_EQ(once.w[q], -14) << i << " " << j << " " << k;
            if (got[0] != was[0] || got[1] != was[1] || got[2] != was[2]) ++moved;
          } else {
            EXPECT_EQ(once.w[q], -4) << i << " " << j << " " << k;
          }
        }
    EXPECT_GT(moved, 0);
  }
}

}  // namespace
