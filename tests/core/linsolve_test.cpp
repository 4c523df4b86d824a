// Small linear solves and cubic roots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/linsolve.h"

namespace {

using namespace hx;

TEST(Linsolve, TwoByTwo) {
  double inv[4] = {9, 9, 9, 9};
  EXPECT_EQ(inv2x2(1, 0, 0, 1, inv), 0);
  EXPECT_EQ(inv[0], 1);
  EXPECT_EQ(inv[1], 0);
  EXPECT_EQ(inv[2], 0);
  EXPECT_EQ(inv[3], 1);
  // [[2, 1], [4, 3]] by columns: a11 2, a21 4, a12 1, a22 3.
  EXPECT_EQ(inv2x2(2, 4, 1, 3, inv), 0);
  EXPECT_EQ(inv[0], 1.5);
  EXPECT_EQ(inv[1], -2);
  EXPECT_EQ(inv[2], -0.5);
  EXPECT_EQ(inv[3], 1);

  double keep[4] = {7, 7, 7, 7};
  EXPECT_EQ(inv2x2(1, 1, 1, 1.000001, keep), 1);
  for (double v : keep) EXPECT_EQ(v, 7) << "a failed inverse leaves the output alone";
  EXPECT_EQ(inv2x2b(1, 1, 1, 1.000001, inv), 0);
  EXPECT_NEAR(inv[0] * 1 + inv[2] * 1, 1, 1e-9);
  EXPECT_NEAR(inv[1] * 1 + inv[3] * 1, 0, 1e-9);
  // Well conditioned against its products, tiny against one entry.
  EXPECT_EQ(inv2x2(1e6, 0, 0, 1e-6, keep), 2);
  EXPECT_EQ(inv2x2b(1e6, 0, 0, 1e-6, inv), 0);
  EXPECT_EQ(keep[0], 7);
}

TEST(Linsolve, ThreeByThree) {
  const double a[9] = {4, 2, 0.5, -1, 3, 1, 2, 0, 5};
  double ai[9];
  ASSERT_EQ(inv3x3(a, ai), 0);
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) {
      double s = 0;
      for (int j = 0; j < 3; ++j) s += a[i + 3 * j] * ai[j + 3 * k];
      EXPECT_NEAR(s, i == k ? 1 : 0, 1e-15);
    }
  double same[9];
  std::copy(a, a + 9, same);
  ASSERT_EQ(inv3x3b(same, same), 0);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(same[i], ai[i]);

  // Third column the sum of the others.
  const double sing[9] = {1, 2, 3, 4, 5, 7, 5, 7, 10};
  double keep[9];
  std::fill(keep, keep + 9, 7.0);
  EXPECT_EQ(inv3x3(sing, keep), 1);
  for (double v : keep) EXPECT_EQ(v, 7);
}

TEST(Linsolve, Product) {
  // A (3 x 2) = [[1, 2], [3, 4], [5, 6]], B (2 x 3) = [[1, 0, 2], [0, 1, 1]].
  const double a[6] = {1, 3, 5, 2, 4, 6};
  const double b[6] = {1, 0, 0, 1, 2, 1};
  double p[4] = {9, 9, 9, 9};
  matmul(a, b, p, 3, 2, 2);  // P (2 x 2) = B A
  EXPECT_EQ(p[0], 11);
  EXPECT_EQ(p[1], 8);
  EXPECT_EQ(p[2], 14);
  EXPECT_EQ(p[3], 10);
  double q[4] = {9, 9, 9, 9};
  matmul(a, b, q, 0, 2, 2);
  EXPECT_EQ(q[0], 9);
}

TEST(Linsolve, LuDecomposition) {
  double a[4] = {0, 1, 1, 0};  // [[0, 1], [1, 0]]
  hxint indx[2];
  double vv[2], d = 0;
  ASSERT_EQ(ludecomp(a, 2, indx, vv, d), 0);
  EXPECT_EQ(d, -1);
  double b[2] = {3, 5};
  lubacksub(a, 2, indx, b);
  EXPECT_EQ(b[0], 5);
  EXPECT_EQ(b[1], 3);

  // A 4 x 4 system with a known solution.
  const int n = 4;
  const double m[16] = {2, 1, 0, 4, -1, 3, 2, 0, 0, 1, 5, -2, 3, 0, 1, 1};
  const double x[4] = {1, -2, 0.5, 3};
  double rhs[4] = {};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) rhs[i] += m[i + n * j] * x[j];
  double lu[16];
  std::copy(m, m + 16, lu);
  hxint ix[4];
  double w[4];
  ASSERT_EQ(ludecomp(lu, n, ix, w, d), 0);
  lubacksub(lu, n, ix, rhs);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(rhs[i], x[i], 1e-14);

  double zero[4] = {1, 0, 2, 0};  // second row all zero
  EXPECT_EQ(ludecomp(zero, 2, indx, vv, d), 1);
  EXPECT_EQ(d, 1);
  double sing[4] = {1, 2, 2, 4};
  EXPECT_EQ(ludecomp(sing, 2, indx, vv, d), 1);
  EXPECT_EQ(ludecomp(sing, 0, indx, vv, d), 0);
}

// Roots sorted for comparison.
std::vector<double> roots(double a, double b, double c, double d) {
  double x[3] = {0, 0, 0};
  hxint n = -1;
  cubicroots(a, b, c, d, x, n);
  std::vector<double> r(x, x + n);
  std::sort(r.begin(), r.end());
  return r;
}

TEST(Linsolve, CubicRoots) {
  double x[3];
  hxint n;
  cubicroots(1, -6, 11, -6, x, n);
  ASSERT_EQ(n, 3);
  EXPECT_NEAR(x[0], 3, 1e-15);
  EXPECT_NEAR(x[1], 1, 1e-15);
  EXPECT_NEAR(x[2], 2, 1e-15);

  struct Case {
    double c[4];
    std::vector<double> want;
  } cases[] = {
      {{1, 0, 1, 1}, {-0.6823278038280193}},
      {{0, 1, 0, -1}, {-1, 1}},
      {{0, 0, 2, -4}, {2}},
      {{-1, 0, 0, 8}, {2}},
      {{0, 1, 0, 1}, {}},                   // no real root of x^2 + 1
      {{0, 0, 0, 5}, {}},
      {{1, -3, 3, -1}, {1}},                // a triple root
      {{1, -5, 8, -4}, {1, 2}},             // (x - 1)(x - 2)^2
      {{1, -4, 5, -2}, {1, 2}},             // (x - 1)^2 (x - 2): the double root below
      {{-2, 10, -16, 8}, {1, 2}},           // -2 (x - 1)(x - 2)^2
      {{2, -4, -22, 24}, {-3, 1, 4}},
      {{1e-20, 1, -3, 2}, {1, 2}},          // a negligible cubic term
      {{1e30, 0, 0, 1e30}, {}},             // beyond the single-precision range
  };
  for (const auto& k : cases) {
    const std::vector<double> r = roots(k.c[0], k.c[1], k.c[2], k.c[3]);
    ASSERT_EQ(r.size(), k.want.size()) << k.c[0] << " " << k.c[1] << " " << k.c[2] << " " << k.c[3];
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i], k.want[i], 1e-12);
  }

  // A small constant with the other two roots negative: three distinct roots,
  // not the root next to 0 twice.
  const std::vector<double> r = roots(1, 3, 2, 1e-30);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_NEAR(r[0], -2, 1e-15);
  EXPECT_NEAR(r[1], -1, 1e-15);
  EXPECT_NEAR(r[2], -5e-31, 1e-45);
}

TEST(Linsolve, CubicPolish) {
  double x = 2;
  cubicpolish(1, 0, 0, -8, x);
  EXPECT_EQ(x, 2);
  x = 1.9;
  cubicpolish(1, 0, 0, -8, x);
  EXPECT_EQ(x, 2);
  x = 1.3;
  cubicpolish(1, 0, -2, 0, x);
  EXPECT_NEAR(x, std::sqrt(2.0), 1e-15);
}

}  // namespace
