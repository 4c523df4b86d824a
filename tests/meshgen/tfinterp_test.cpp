// Transfinite interpolation: faces from their edges in parameter space,
// volumes from their faces, the inverse bilinear map of a cell.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/parchunks.h"
#include "part/partidx.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/interp/tfface.h"
#include "meshgen/interp/tfvolume.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

// Checks transfinite interpolation by placing only the boundary nodes of a grid, running the fill
// and comparing the interior with a map known in closed form. The face tests call tfedgeparm,
// tfinnerparm and tfblend in that order: P and Q first get the parameters of the edge nodes, then
// those of the interior, and the blend turns them into positions. The volume tests hand tfvolume a
// grid with its six faces placed, a box and scratch arrays. The node step and the thread count are
// settings outside the grid, so tests that change them set them back.
struct Grid {
  hxint ni, nj, nk;
  std::vector<double> x, y, z;
  std::vector<std::int64_t> w;
  // Views the vectors above through raw pointers, so it is declared after them and they must not
  // be resized. A copied Grid would still view the source's nodes; pass it by reference.
  Nodegrid g;
  Grid(hxint a, hxint b, hxint c)
      : ni(a), nj(b), nk(c), x(a * b * c), y(a * b * c), z(a * b * c), w(a * b * c),
        g{{x.data(), y.data(), z.data()}, w.data(), a, b, c} {}
  // Indices count from 1. Only the position is written; the node's word stays at its initial 0.
  void put(hxint i, hxint j, hxint k, double px, double py, double pz) {
    const hxint p = g.at(i, j, k);
    g.set(0, p, px);
    g.set(1, p, py);
    g.set(2, p, pz);
  }
  double get(int d, hxint i, hxint j, hxint k) const { return g.get(d, g.at(i, j, k)); }
};

class Tfinterp : public ::testing::Test {
 protected:
  void SetUp() override {
    setnodestep(1);
    hxtest::emptystore();
  }
};

// Bilinear map of the quadrilateral (0,0), (4,0), (5,3), (1,4) at (s, t).
void quad(double s, double t, double& x, double& y) {
  // The weights add up to 1. The sums reduce to x = 4s + t and y = 4t - st, so (0.5, 0.5) gives
  // (2.5, 1.75); the st term is what separates this face from a parallelogram.
  x = (1 - s) * (1 - t) * 0 + s * (1 - t) * 4 + s * t * 5 + (1 - s) * t * 1;
  y = (1 - s) * (1 - t) * 0 + s * (1 - t) * 0 + s * t * 3 + (1 - s) * t * 4;
}

TEST_F(Tfinterp, StraightUniformEdgesGiveTheBilinearFace) {
  hxtest::setpartlists({1, 5}, {1, 5}, {1});
  Grid G(5, 5, 1);
  for (hxint j = 1; j <= 5; ++j)
    for (hxint i = 1; i <= 5; ++i) {
      double x, y;
      quad((i - 1) / 4.0, (j - 1) / 4.0, x, y);
      // Interior nodes stay at (0, 0, 0), so one the fill misses fails the check for z = 2.
      if (i == 1 || i == 5 || j == 1 || j == 5) G.put(i, j, 1, x, y, 2.0);
    }
  // P and Q have one entry per node, R one per point of the reduced grid, 2 x 2 x 1 as in nr.
  std::vector<double> P(25), Q(25), R(4, 0.0);
  Tfface f;
  // The face is flat in k (direction 2, counted from 0). Here p runs along i and q along j; the r
  // fields hold positions in the index lists, so full index 5 is reduced index 2.
  f.flat = 2, f.at = 1, f.rf = 1;
  f.p1 = 1, f.p2 = 5, f.q1 = 1, f.q2 = 5;
  f.rp1 = 1, f.rp2 = 2, f.rq1 = 1, f.rq2 = 2;
  const hxint nr[3] = {2, 2, 1};
  tfedgeparm(G.g, f, Realout(P.data()), Realout(Q.data()), Realarr(R.data()), Realarr(R.data()), nr);
  // The edge j = 1 is 4 long and its second node lies at x = 1, hence 1/4.
  EXPECT_DOUBLE_EQ(P[static_cast<std::size_t>(G.g.at(2, 1, 1) - 1)], 0.25);
  tfinnerparm(G.g, f, Realout(P.data()), Realout(Q.data()));
  tfblend(G.g, f, Realarr(P.data()), Realarr(Q.data()));
  for (hxint j = 2; j <= 4; ++j)
    for (hxint i = 2; i <= 4; ++i) {
      double x, y;
      quad((i - 1) / 4.0, (j - 1) / 4.0, x, y);
      EXPECT_NEAR(G.get(0, i, j, 1), x, 1e-12) << i << " " << j;
      EXPECT_NEAR(G.get(1, i, j, 1), y, 1e-12) << i << " " << j;
      EXPECT_NEAR(G.get(2, i, j, 1), 2.0, 1e-12);
      // The words started at 0, so -10 shows that the fill itself marked the node.
      EXPECT_EQ(G.w[static_cast<std::size_t>(G.g.at(i, j, 1) - 1)], -10);
    }
}

// Graded edges over several reduced intervals take their arc length: equal
// grading on the two edges of a pair carries straight into the interior.
TEST_F(Tfinterp, GradedEdgesCarryTheirGradingInside) {
  hxtest::setpartlists({1, 3, 5}, {1, 4}, {1});
  Grid G(5, 4, 1);
  // Over the length 2 the inner nodes lie at the fractions 0.05, 0.2 and 0.5. The list entry i = 3
  // thus sits at 0.2, not halfway.
  const double xs[5] = {0.0, 0.1, 0.4, 1.0, 2.0};
  for (hxint j = 1; j <= 4; ++j)
    for (hxint i = 1; i <= 5; ++i)
      if (i == 1 || i == 5 || j == 1 || j == 4) G.put(i, j, 1, xs[i - 1], (j - 1) * 1.0, 0.0);
  std::vector<double> P(20), Q(20), R(6, 0.0);
  Tfface f;
  f.flat = 2, f.at = 1, f.rf = 1;
  f.p1 = 1, f.p2 = 5, f.q1 = 1, f.q2 = 4;
  // The i list {1, 3, 5} has three entries, so the edge spans two reduced intervals.
  f.rp1 = 1, f.rp2 = 3, f.rq1 = 1, f.rq2 = 2;
  const hxint nr[3] = {3, 2, 1};
  tfedgeparm(G.g, f, Realout(P.data()), Realout(Q.data()), Realarr(R.data()), Realarr(R.data()), nr);
  tfinnerparm(G.g, f, Realout(P.data()), Realout(Q.data()));
  tfblend(G.g, f, Realarr(P.data()), Realarr(Q.data()));
  for (hxint j = 2; j <= 3; ++j)
    for (hxint i = 2; i <= 4; ++i) {
      EXPECT_NEAR(G.get(0, i, j, 1), xs[i - 1], 1e-12) << i << " " << j;
      EXPECT_NEAR(G.get(1, i, j, 1), j - 1.0, 1e-12) << i << " " << j;
    }
}

// An affine map of the unit cube: faces placed by it, the interior by the
// volume interpolation, which then reproduces the map.
void affine(double a, double b, double c, double o[3]) {
  // No products of a, b and c occur, so blending linearly between opposite faces reproduces the
  // map exactly; the centre (0.5, 0.5, 0.5) goes to (2.85, -1.05, 1.4).
  o[0] = 1.0 + 3.0 * a + 0.5 * b + 0.2 * c;
  o[1] = -2.0 + 0.3 * a + 2.0 * b - 0.4 * c;
  o[2] = 0.5 + 0.1 * a + 0.2 * b + 1.5 * c;
}

TEST_F(Tfinterp, PlanarUniformFacesGiveTheTrilinearVolume) {
  const hxint n = 5;
  Grid G(n, n, n);
  for (hxint k = 1; k <= n; ++k)
    for (hxint j = 1; j <= n; ++j)
      for (hxint i = 1; i <= n; ++i) {
        // Leaves out the 27 interior nodes of the 125.
        if (i != 1 && i != n && j != 1 && j != n && k != 1 && k != n) continue;
        double o[3];
        affine((i - 1) / 4.0, (j - 1) / 4.0, (k - 1) / 4.0, o);
        G.put(i, j, k, o[0], o[1], o[2]);
      }
  // pi comes first because the sizes of pj and pk are read from it.
  std::vector<std::int64_t> pi(4 * n * n + n * n * n), pj(pi.size()), pk(pi.size()),
      buckets(12 * n * n + 12);
  const hxint box[6] = {1, 1, 1, n, n, n};
  tfvolume(G.g, box, Tfscratch{pi.data(), pj.data(), pk.data(), buckets.data()});
  for (hxint k = 2; k < n; ++k)
    for (hxint j = 2; j < n; ++j)
      for (hxint i = 2; i < n; ++i) {
        double o[3];
        affine((i - 1) / 4.0, (j - 1) / 4.0, (k - 1) / 4.0, o);
        for (int d = 0; d < 3; ++d) EXPECT_NEAR(G.get(d, i, j, k), o[d], 1e-10) << i << j << k;
      }
}

TEST(Quadinvmap, CornersInsideAndOutside) {
  // The corners go round the cell: a runs from p1 to p2, b from p1 to p4.
  const double p1[2] = {0, 0}, p2[2] = {2, 0}, p3[2] = {2, 1}, p4[2] = {0, 1};
  double a = -1, b = -1, m[2];
  const double corner[2] = {2, 1};
  quadinvmap(corner, p1, p2, p3, p4, a, b, m);
  EXPECT_NEAR(a, 1.0, 1e-12);
  EXPECT_NEAR(b, 1.0, 1e-12);
  // In this 2 x 1 cell a = 0.5 / 2 and b = 0.25 / 1; m is the point mapped back from them.
  const double inside[2] = {0.5, 0.25};
  quadinvmap(inside, p1, p2, p3, p4, a, b, m);
  EXPECT_NEAR(a, 0.25, 1e-12);
  EXPECT_NEAR(b, 0.25, 1e-12);
  EXPECT_NEAR(m[0], 0.5, 1e-12);
  // Unclamped, a would be 3 / 2 = 1.5. It is held at 1, and m becomes the point (2, 0.5) on the
  // cell's edge.
  const double outside[2] = {3.0, 0.5};
  quadinvmap(outside, p1, p2, p3, p4, a, b, m);
  EXPECT_NEAR(a, 1.0, 1e-12);
  EXPECT_NEAR(b, 0.5, 1e-12);
  EXPECT_NEAR(m[0], 2.0, 1e-12);
  EXPECT_NEAR(m[1], 0.5, 1e-12);
}

// Faces graded differently along each direction: the interior nodes (every
// node, and every second one of a quadratic part) take the grading of the
// faces, each direction its own.
TEST_F(Tfinterp, GradedFacesGiveTheirGradingToTheVolume) {
  const hxint n = 9;
  double X[n], Y[n], Z[n];
  // Three different monotone gradings, so directions mixed up would show: at s = 0.5 X is 0.5, Y
  // about -0.293 and Z 0.3125.
  for (hxint q = 0; q < n; ++q) {
    const double s = q / (n - 1.0);
    X[q] = 2.0 * s * s;
    Y[q] = std::sqrt(s) - 1.0;
    Z[q] = 0.5 * s + 0.5 * s * s * s;
  }
  for (const hxint h : {1, 2}) {
    // tfvolume is not passed the step, so it is set beforehand. With n = 9 the vertices of step 2
    // (1, 3, 5, 7, 9) end on both faces.
    setnodestep(h);
    Grid G(n, n, n);
    for (hxint k = 1; k <= n; ++k)
      for (hxint j = 1; j <= n; ++j)
        for (hxint i = 1; i <= n; ++i)
          if (i == 1 || i == n || j == 1 || j == n || k == 1 || k == n) G.put(i, j, k, X[i - 1], Y[j - 1], Z[k - 1]);
    std::vector<std::int64_t> pi(4 * n * n + n * n * n), pj(pi.size()), pk(pi.size()), buckets(12 * n * n + 12);
    const hxint box[6] = {1, 1, 1, n, n, n};
    tfvolume(G.g, box, Tfscratch{pi.data(), pj.data(), pk.data(), buckets.data()});
    for (hxint k = 1 + h; k < n; k += h)
      for (hxint j = 1 + h; j < n; j += h)
        for (hxint i = 1 + h; i < n; i += h) {
          EXPECT_NEAR(G.get(0, i, j, k), X[i - 1], 1e-12) << h << ": " << i << " " << j << " " << k;
          EXPECT_NEAR(G.get(1, i, j, k), Y[j - 1], 1e-12) << h << ": " << i << " " << j << " " << k;
          EXPECT_NEAR(G.get(2, i, j, k), Z[k - 1], 1e-12) << h << ": " << i << " " << j << " " << k;
        }
  }
  setnodestep(1);
}

// A volume large enough to be filled on several threads: the same nodes,
// bit for bit, as on one thread, on faces that are curved and graded.
TEST_F(Tfinterp, VolumeOnSeveralThreadsIsTheVolumeOnOne) {
  const hxint n = 36;  // 34^3 interior nodes: enough for the threads
  auto fill = [&](Grid& G) {
    for (hxint k = 1; k <= n; ++k)
      for (hxint j = 1; j <= n; ++j)
        for (hxint i = 1; i <= n; ++i) {
          if (i != 1 && i != n && j != 1 && j != n && k != 1 && k != n) continue;
          const double a = std::pow((i - 1) / (n - 1.0), 1.4), b = (j - 1) / (n - 1.0), c = (k - 1) / (n - 1.0);
          G.put(i, j, k, 3 * a + 0.3 * std::sin(2 * b), 2 * b * b + 0.2 * a * c, 1.5 * c + 0.25 * std::cos(1.7 * a + b));
        }
  };
  std::vector<std::int64_t> pi(4 * n * n + n * n * n), pj(pi.size()), pk(pi.size()), buckets(12 * n * n + 12);
  const hxint box[6] = {1, 1, 1, n, n, n};
  // Both runs share this scratch, so the second starts with whatever the first left in it.
  const Tfscratch w{pi.data(), pj.data(), pk.data(), buckets.data()};
  Grid one(n, n, n), many(n, n, n);
  fill(one);
  fill(many);
  setworkthreads(1);
  tfvolume(one.g, box, w);
  setworkthreads(4);
  tfvolume(many.g, box, w);
  setworkthreads(0);
  // Compared exactly, without a tolerance, so even a different rounding order between threads
  // would fail.
  EXPECT_EQ(one.x, many.x);
  EXPECT_EQ(one.y, many.y);
  EXPECT_EQ(one.z, many.z);
  // The interior was filled, and lies inside the box of the faces.
  EXPECT_GT(one.x[static_cast<std::size_t>(one.g.at(n / 2, n / 2, n / 2) - 1)], 0.5);
  for (hxint k = 2; k < n; ++k)
    for (hxint j = 2; j < n; ++j)
      for (hxint i = 2; i < n; ++i) {
        // On the faces y = 2b² + 0.2ac lies between 0 and 2.2; the bounds add 0.1 on each side.
        const double y = one.get(1, i, j, k);
        ASSERT_TRUE(y > -0.1 && y < 2.3) << i << " " << j << " " << k << ": " << y;
      }
}

}  // namespace
