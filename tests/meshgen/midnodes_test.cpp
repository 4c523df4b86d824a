// Mid-side nodes of quadratic parts: the bulge of a face carried in
// linearly, held nodes, placed edges and faces skipped or placed again, the
// centres of straight elements at the averages of their vertices, and a
// part of node step 1 left alone.
#include "meshgen/interp/midnodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

// One index block over full indices 1..ni x 1..nj x 1..nk (node step 2),
// vertices at x = i - 1, y = j - 1, z = k - 1 and every other node at NaN
// with an open word, so that a node a mode misses shows.
class Midgrid : public ::testing::Test {
 protected:
  hxint ni = 5, nj = 5, nk = 3;
  std::vector<double> x, y, z;
  std::vector<std::int64_t> w;
  Nodegrid g{{static_cast<double*>(nullptr), static_cast<double*>(nullptr),
              static_cast<double*>(nullptr)},
             nullptr, 0, 0, 0};

  void make(hxint a, hxint b, hxint c, hxint step) {
    ni = a, nj = b, nk = c;
    ASSERT_TRUE(wainit(400000));
    hxtest::setpartlists({1, a}, {1, b}, {1, c});
    setnodestep(step);
    hxtest::emptystore();
    waensure(wa::delflags, bflayout());
    hxtest::recordbox(2, 8, {1, 1, 1, 2, 2, 2});
    bfbuild(0);
    const std::size_t n = static_cast<std::size_t>(a * b * c);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    x.assign(n, nan), y.assign(n, nan), z.assign(n, nan), w.assign(n, -1);
    g = Nodegrid{{x.data(), y.data(), z.data()}, w.data(), a, b, c};
    for (hxint k = 1; k <= c; k += 2)
      for (hxint j = 1; j <= b; j += 2)
        for (hxint i = 1; i <= a; i += 2) put(i, j, k, double(i - 1), double(j - 1), double(k - 1));
  }
  void TearDown() override { setnodestep(1); }
  void put(hxint i, hxint j, hxint k, double px, double py, double pz) {
    const hxint p = g.at(i, j, k);
    g.set(0, p, px), g.set(1, p, py), g.set(2, p, pz);
    g.setcode(p, -4);
  }
  double at(int d, hxint i, hxint j, hxint k) const { return g.get(d, g.at(i, j, k)); }
  std::int64_t word(hxint i, hxint j, hxint k) const { return g.code(g.at(i, j, k)); }
  void allmodes() {
    for (hxint m = 1; m <= 6; ++m) blockmidnodes(g, m);
  }
};

TEST_F(Midgrid, StraightElementsGetTheirMidpointsAndCentres) {
  make(5, 5, 5, 2);
  // A distorted vertex grid: every node a trilinear blend per element.
  put(3, 3, 3, 2.3, 1.8, 2.1);
  put(5, 3, 1, 4.2, 2.4, -0.3);
  allmodes();
  for (hxint k = 1; k <= nk; ++k)
    for (hxint j = 1; j <= nj; ++j)
      for (hxint i = 1; i <= ni; ++i) {
        // The average of the vertices at the odd indices around (i, j, k).
        const hxint li = i % 2 ? i : i - 1, hi = i % 2 ? i : i + 1;
        const hxint lj = j % 2 ? j : j - 1, hj = j % 2 ? j : j + 1;
        const hxint lk = k % 2 ? k : k - 1, hk = k % 2 ? k : k + 1;
        for (int d = 0; d < 3; ++d) {
          double s = 0.0;
          int n = 0;
          for (hxint c : {lk, hk})
            for (hxint b : {lj, hj})
              for (hxint a : {li, hi}) s += at(d, a, b, c), ++n;
          EXPECT_NEAR(at(d, i, j, k), s / n, 1e-12) << i << " " << j << " " << k << " " << d;
        }
        EXPECT_EQ(word(i, j, k), -4);
      }
}

TEST_F(Midgrid, TheBulgeOfTheFaceEdgesIsCarriedInLinearly) {
  // Face k = 1 over i 1..3, j 1..5: the mid nodes at i = 2 of the edges
  // j = 1 and j = 5 bulge by 0.1 and 0.3 in z; the mid node at i = 2 of the
  // row j = 3 (weight 1/2) gets 0.2.
  make(3, 5, 3, 2);
  blockmidnodes(g, 1);
  put(2, 1, 1, 1.0, 0.0, -0.1);
  put(2, 5, 1, 1.0, 4.0, -0.3);
  blockmidnodes(g, 2);
  EXPECT_NEAR(at(2, 2, 3, 1), -0.2, 1e-15);
  EXPECT_NEAR(at(0, 2, 3, 1), 1.0, 1e-15);
}

TEST_F(Midgrid, TheNearerBoundaryBulgeWeighsMore) {
  // One block of 3 x 3 x 1 elements: full indices 1..7, 1..7, 1..3.
  make(7, 7, 3, 2);
  blockmidnodes(g, 1);
  // Face k = 1. Mid direction i: the edges j = 1 and j = 7 bulge in z by
  // 0.1 and 0.4 at i = 2; the rows j = 3 and j = 5 weigh the edge j = 1 by
  // 2/3 and 1/3, so their mid nodes bulge by 0.2 and 0.3. Mid direction j:
  // the edges i = 1 and i = 7 bulge by 0.2 and 0.5 at j = 2; the columns
  // i = 3 and i = 5 get 0.3 and 0.4.
  put(2, 1, 1, 1.0, 0.0, -0.1);
  put(2, 7, 1, 1.0, 6.0, -0.4);
  put(1, 2, 1, 0.0, 1.0, -0.2);
  put(7, 2, 1, 6.0, 1.0, -0.5);
  blockmidnodes(g, 2);
  const struct {
    hxint i, j;
    double x, y, z;
  } face[] = {{2, 3, 1.0, 2.0, -0.2}, {2, 5, 1.0, 4.0, -0.3}, {3, 2, 2.0, 1.0, -0.3}, {5, 2, 4.0, 1.0, -0.4}};
  for (const auto& f : face) {
    EXPECT_NEAR(at(0, f.i, f.j, 1), f.x, 1e-15) << f.i << " " << f.j;
    EXPECT_NEAR(at(1, f.i, f.j, 1), f.y, 1e-15) << f.i << " " << f.j;
    EXPECT_NEAR(at(2, f.i, f.j, 1), f.z, 1e-15) << f.i << " " << f.j;
  }
  // Inside: the k-running mid node at (3, 5, 2), with weights 2/3 over i
  // and 1/3 over j, blends the x bulges 0.6 on the face i = 1 (at j = 5),
  // 0.3 on the face j = 1 (at i = 3) and 0.9 on their common edge:
  // 2/3 0.6 + 1/3 (0.3 - 2/3 0.9) = 0.3, the other faces and edges straight.
  put(1, 5, 2, -0.6, 4.0, 1.0);
  put(3, 1, 2, 1.7, 0.0, 1.0);
  put(1, 1, 2, -0.9, 0.0, 1.0);
  blockmidnodes(g, 3);
  EXPECT_NEAR(at(0, 3, 5, 2), 2.0 - 0.3, 1e-14);
  EXPECT_NEAR(at(1, 3, 5, 2), 4.0, 1e-14);
  EXPECT_NEAR(at(2, 3, 5, 2), 1.0, 1e-14);
}

TEST_F(Midgrid, PlacedEdgesAndFacesAreSkippedAndHeldNodesKept) {
  make(5, 3, 3, 2);
  // An edge whose first mid node is placed but whose last is open is placed
  // again in full.
  put(2, 1, 1, 9.0, 9.0, 9.0);
  // A held node keeps its position and word.
  const hxint held = g.at(4, 3, 3);
  g.set(0, held, 7.0), g.setcode(held, -5);
  blockmidnodes(g, 1);
  EXPECT_DOUBLE_EQ(at(0, 2, 1, 1), 1.0);
  EXPECT_DOUBLE_EQ(at(0, 4, 1, 1), 3.0);
  EXPECT_DOUBLE_EQ(at(0, 4, 3, 3), 7.0);
  EXPECT_EQ(word(4, 3, 3), -5);
  // Both end mid nodes placed: the edge is skipped.
  put(2, 1, 3, 9.0, 9.0, 9.0);
  put(4, 1, 3, 8.0, 8.0, 8.0);
  blockmidnodes(g, 1);
  EXPECT_DOUBLE_EQ(at(0, 2, 1, 3), 9.0);
  EXPECT_DOUBLE_EQ(at(0, 4, 1, 3), 8.0);
  // A face whose four corner face centres are placed keeps its mid nodes.
  for (hxint i : {2, 4}) put(i, 2, 1, 50.0, 50.0, 50.0);
  const double before = at(0, 3, 2, 1);
  blockmidnodes(g, 2);
  EXPECT_TRUE(std::isnan(before) && std::isnan(at(0, 3, 2, 1)));
  blockmidnodes(g, 4);
  EXPECT_DOUBLE_EQ(at(0, 2, 2, 1), 50.0);
}

TEST_F(Midgrid, NodeStepOneIsLeftAlone) {
  make(3, 3, 3, 1);
  allmodes();
  EXPECT_TRUE(std::isnan(at(0, 2, 1, 1)));
  EXPECT_EQ(word(2, 1, 1), -1);
}

// The mid-side nodes of a quadratic shell: cleared around a changed
// region only while a preview applies the commands after its mark, placed
// again at the midpoints of their vertex neighbours.
TEST(Shellmidnodes, ClearedWhileMarkedThenFilled) {
  setnodestep(2);
  const hxint n = 5;
  std::vector<double> x(n * n), y(n * n), z(n * n, 0.0);
  std::vector<std::int64_t> w(n * n, -4);
  const Nodegrid g{{x.data(), y.data(), z.data()}, w.data(), n, n, 1};
  for (hxint j = 1; j <= n; ++j)
    for (hxint i = 1; i <= n; ++i) {
      x[static_cast<std::size_t>(g.at(i, j, 1) - 1)] = (i - 1) * (i - 1);
      y[static_cast<std::size_t>(g.at(i, j, 1) - 1)] = j - 1;
    }
  auto word = [&](hxint i, hxint j) { return w[static_cast<std::size_t>(g.at(i, j, 1) - 1)]; };
  setpreviewseq(0);
  clearmidmark(g, 0, 1, -1, 1, -1, 5, 1, 5, 1);
  EXPECT_EQ(word(2, 1), -4) << "a full build leaves them";
  setpreviewseq(7);
  w[static_cast<std::size_t>(g.at(4, 3, 1) - 1)] = -5;
  w[static_cast<std::size_t>(g.at(2, 3, 1) - 1)] = -12;
  // Widened by one row beyond the grid: the bounds as passed.
  clearmidmark(g, -12, 1, -1, 1, -1, 5, 1, 5, 1);
  EXPECT_EQ(word(2, 1), 0);
  EXPECT_EQ(word(1, 2), 0);
  EXPECT_EQ(word(3, 3), -4) << "a vertex";
  EXPECT_EQ(word(2, 2), -4) << "a face centre";
  EXPECT_EQ(word(4, 3), -5);
  EXPECT_EQ(word(2, 3), -12) << "the keep code";
  // An open vertex keeps the nodes next to it where they are.
  w[static_cast<std::size_t>(g.at(5, 5, 1) - 1)] = 0;
  shellmidfill(g);
  EXPECT_EQ(word(2, 1), -4);
  EXPECT_DOUBLE_EQ(x[static_cast<std::size_t>(g.at(2, 1, 1) - 1)], 2.0);  // (0 + 4) / 2, not 1
  EXPECT_EQ(word(1, 2), -4);
  EXPECT_DOUBLE_EQ(y[static_cast<std::size_t>(g.at(1, 2, 1) - 1)], 1.0);
  EXPECT_EQ(word(4, 5), 0);
  EXPECT_EQ(word(5, 4), 0);
  setpreviewseq(0);
  setnodestep(1);
}

}  // namespace

namespace {

// The 3D clearing over a 3 x 3 x 3 grid of node step 2: the mid nodes of
// the vertex edges (exactly two odd indices) of the region become 0 only
// while no preview applies the commands after a mark, held nodes and the
// keep code kept; a bound widened beyond the grid stays as passed.
TEST(Shellmidnodes, TheClearingIn3DActsOnlyInAFullBuild) {
  struct Node {
    hxint i, j, k;
  };
  struct Case {
    const char* name;
    hxint step, mark;
    hxint bounds[12];  // i1 di1 j1 dj1 k1 dk1 i2 di2 j2 dj2 k2 dk2
    std::vector<Node> cleared;
  } cases[] = {
      {"widened beyond the grid", 2, 0, {1, -1, 1, -1, 1, -1, 3, 1, 3, 1, 3, 1},
       {{3, 2, 1}, {2, 3, 1}, {1, 1, 2}, {3, 1, 2}, {1, 3, 2}, {3, 3, 2},
        {2, 1, 3}, {1, 2, 3}, {3, 2, 3}, {2, 3, 3}}},
      {"k shrunk from below", 2, 0, {1, 0, 1, 0, 1, 1, 3, 0, 3, 0, 3, 0},
       {{1, 1, 2}, {3, 1, 2}, {1, 3, 2}, {3, 3, 2}, {2, 1, 3}, {1, 2, 3}, {3, 2, 3}, {2, 3, 3}}},
      {"i shrunk from above", 2, 0, {1, 0, 1, 0, 1, 0, 3, -1, 3, 0, 3, 0},
       {{1, 1, 2}, {1, 3, 2}, {2, 3, 1}, {2, 1, 3}, {1, 2, 3}, {2, 3, 3}}},
      {"a preview after a mark", 2, 7, {1, -1, 1, -1, 1, -1, 3, 1, 3, 1, 3, 1}, {}},
      {"node step 1", 1, 0, {1, -1, 1, -1, 1, -1, 3, 1, 3, 1, 3, 1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setnodestep(c.step);
    setpreviewseq(c.mark);
    std::vector<double> x(27), y(27), z(27);
    std::vector<std::int64_t> w(27, -4);
    const Nodegrid g{{x.data(), y.data(), z.data()}, w.data(), 3, 3, 3};
    // (2, 1, 1) held, (1, 2, 1) carries the keep code; both are mid nodes.
    w[static_cast<std::size_t>(g.at(2, 1, 1) - 1)] = -5;
    w[static_cast<std::size_t>(g.at(1, 2, 1) - 1)] = -12;
    std::vector<std::int64_t> want = w;
    for (const Node& n : c.cleared) want[static_cast<std::size_t>(g.at(n.i, n.j, n.k) - 1)] = 0;
    const hxint* b = c.bounds;
    clearmidmark3d(g, -12, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11]);
    for (hxint k = 1; k <= 3; ++k)
      for (hxint j = 1; j <= 3; ++j)
        for (hxint i = 1; i <= 3; ++i) {
          const std::size_t q = static_cast<std::size_t>(g.at(i, j, k) - 1);
          EXPECT_EQ(w[q], want[q]) << i << " " << j << " " << k;
        }
  }
  setpreviewseq(0);
  setnodestep(1);
}

}  // namespace
