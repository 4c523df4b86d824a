// The template orientation table and search on hand-made corners, and the
// whole run of the end-to-end case template-orientations read back by the
// tests' own deck reader: every template region takes its template's node
// pattern, whichever way the template lies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "core/vec3.h"
#include "partphase/build/tmplapply.h"
#include "tests/support/deckreader.h"
#include "tests/support/session.h"

namespace tmplapplytest {

// The template corners matched to region corners 1 to 4, by orientation.
constexpr int corners[8][4] = {{1, 2, 3, 4}, {1, 4, 3, 2}, {2, 3, 4, 1}, {4, 3, 2, 1},
                               {3, 4, 1, 2}, {3, 2, 1, 4}, {4, 1, 2, 3}, {2, 1, 4, 3}};

// Each orientation takes region corners 1 to 4 (face offsets (0, 0), (A - 1,
// 0), (A - 1, B - 1), (0, B - 1)) to its template corners (1, 1), (nu, 1),
// (nu, nv), (1, nv), and every node of the face to a node inside the
// template, no two to the same.
TEST(Tmplapply, OrientationTableMatchesCornersAndStaysInside) {
  const hx::hxint nu = 4, nv = 3;
  for (int o = 1; o <= 8; ++o) {
    const bool swap = o == 2 || o == 3 || o == 6 || o == 7;
    const hx::hxint A = swap ? nv : nu, B = swap ? nu : nv;
    const hx::hxint off[4][2] = {{0, 0}, {A - 1, 0}, {A - 1, B - 1}, {0, B - 1}};
    const hx::hxint tc[4][2] = {{0, 0}, {nu - 1, 0}, {nu - 1, nv - 1}, {0, nv - 1}};
    for (int k = 0; k < 4; ++k) {
      hx::hxint p = -1, q = -1;
      hx::tmplorient(o, nu, nv, off[k][0], off[k][1], p, q);
      const int m = corners[o - 1][k] - 1;
      EXPECT_EQ(p, tc[m][0]) << "orientation " << o << " corner " << k + 1;
      EXPECT_EQ(q, tc[m][1]) << "orientation " << o << " corner " << k + 1;
    }
    std::set<hx::hxint> seen;
    for (hx::hxint b = 0; b < B; ++b)
      for (hx::hxint a = 0; a < A; ++a) {
        hx::hxint p = -1, q = -1;
        hx::tmplorient(o, nu, nv, a, b, p, q);
        EXPECT_TRUE(p >= 0 && p < nu && q >= 0 && q < nv) << o << ": " << a << ", " << b;
        seen.insert(p + q * nu);
      }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(nu * nv)) << "orientation " << o;
  }
  // A quarter turn: the node at offsets (alpha, beta) takes template node
  // (nu - beta, alpha + 1), counted from 1.
  hx::hxint p = 0, q = 0;
  hx::tmplorient(3, 5, 5, 1, 3, p, q);
  EXPECT_EQ(p + 1, 5 - 3);
  EXPECT_EQ(q + 1, 1 + 1);
}

// Region corners at the square (+-1, +-1, 2), seen from the origin; the
// template's corners are the same points laid in each orientation's order
// at z = 1: the search finds that orientation.
TEST(Tmplapply, SearchFindsEachOrientation) {
  const hx::Vec3 rc[4] = {{-1, -1, 2}, {1, -1, 2}, {1, 1, 2}, {-1, 1, 2}};
  for (int o = 1; o <= 8; ++o) {
    hx::Vec3 tc[4];
    for (int k = 0; k < 4; ++k) {
      const hx::Vec3 c = rc[k];
      tc[corners[o - 1][k] - 1] = {0.5 * c.x, 0.5 * c.y, 1.0};
    }
    EXPECT_EQ(hx::tmplbest(rc, tc, {0, 0, 0}, true, true), o);
    const bool swap = o == 2 || o == 3 || o == 6 || o == 7;
    // Only the family the extents allow is searched.
    EXPECT_NE(hx::tmplbest(rc, tc, {0, 0, 0}, swap, !swap), o) << "orientation " << o;
  }
}

// Ties keep the lower number: with every direction the same, all sums are 0
// and orientation 1 (2 among the exchanging ones) wins; a corner that is no
// number finds none.
TEST(Tmplapply, SearchTiesAndFailure) {
  const hx::Vec3 same[4] = {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}};
  EXPECT_EQ(hx::tmplbest(same, same, {0, 0, 0}, true, true), 1);
  EXPECT_EQ(hx::tmplbest(same, same, {0, 0, 0}, false, true), 2);
  hx::Vec3 bad[4] = {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}};
  bad[2].x = std::nan("");
  EXPECT_EQ(hx::tmplbest(bad, same, {0, 0, 0}, true, true), 0);
}

// The deck of the end-to-end case: 480 nodes, 144 bricks, each of positive
// volume; in each region part (4 x 3 x 3 nodes, a slice of 1 along the
// sweep) the coordinates across the sweep take exactly the template's
// values -1, -0.8, 0.5, 1 and -1, 0.2, 1 (to 1e-6), and along it the
// region's own three layers.
TEST(Tmplapply, CaseTemplateOrientationsDeck) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  hxtest::Hxrun r;
  r.run({"-nogui", std::string("i=") + src + "/tests/cases/template-orientations/case.hx"});
  ASSERT_EQ(r.status, 0) << r.out;
  const hxtest::Deck d = hxtest::readdeck(r.file("t.k"));
  ASSERT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.nodes.size(), 480u);
  EXPECT_EQ(d.solids.size(), 144u);
  for (const auto& [id, e] : d.solids) EXPECT_GT(d.volume(id), 0.0) << "solid " << id;
  const double first[4] = {-1, -0.8, 0.5, 1}, second[3] = {-1, 0.2, 1};
  auto onein = [](double v, const double* set, int n) {
    for (int k = 0; k < n; ++k)
      if (std::fabs(v - set[k]) < 1e-6) return true;
    return false;
  };
  for (const int axis : {2, 1})
    for (const double c : {-6.0, -3.0, 3.0, 6.0}) {
      int count = 0;
      for (const auto& [id, n] : d.nodes) {
        const double w[3] = {n.x, n.y, n.z};
        const int u = 0, v = axis == 2 ? 1 : 2;
        if (w[axis] < c + 0.4 || w[axis] > c + 1.6 || std::fabs(w[v]) > 1.01) continue;
        ++count;
        EXPECT_TRUE(onein(w[u], first, 4)) << "node " << id << " x " << w[u];
        EXPECT_TRUE(onein(w[v], second, 3)) << "node " << id << " " << w[v];
        const double layers[3] = {c + 0.5, c + 1.0, c + 1.5};
        EXPECT_TRUE(onein(w[axis], layers, 3)) << "node " << id;
      }
      EXPECT_EQ(count, 36) << "axis " << axis << " at " << c;
    }
}

}  // namespace tmplapplytest
