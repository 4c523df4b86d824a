// Gauss-Legendre rules, the singular value decomposition and the index heap
// sort of the curve fitting.
#include "core/numkernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace hx;

TEST(Numkernels, GaussLegendreNodesAndWeights) {
  double x[3], w[3];
  gausslegendre(0.0, 1.0, x, w, 3);
  const double r = 0.5 * std::sqrt(0.6);
  EXPECT_NEAR(x[0], 0.5 - r, 1e-15);
  EXPECT_NEAR(x[1], 0.5, 1e-15);
  EXPECT_NEAR(x[2], 0.5 + r, 1e-15);
  EXPECT_NEAR(w[0], 5.0 / 18.0, 1e-14);
  EXPECT_NEAR(w[1], 8.0 / 18.0, 1e-14);
  EXPECT_EQ(w[0], w[2]);
  // Five points integrate x^9 exactly on [-1, 2].
  double y[5], v[5];
  gausslegendre(-1.0, 2.0, y, v, 5);
  double s = 0.0;
  for (int i = 0; i < 5; ++i) s += v[i] * std::pow(y[i], 9);
  EXPECT_NEAR(s, (std::pow(2.0, 10) - 1.0) / 10.0, 1e-11);
  EXPECT_TRUE(std::is_sorted(y, y + 5));
}

TEST(Numkernels, SvdReproducesTheMatrix) {
  const hxint m = 4, n = 3;
  const double a0[12] = {1, 2, 0, 1, 0, 1, 3, 1, 2, 0, 1, 4};  // column-major
  double a[12], w[3], v[9];
  std::copy(a0, a0 + 12, a);
  ASSERT_EQ(svdecomp(a, m, n, m, n, w, v), 0);
  for (hxint i = 0; i < m; ++i)
    for (hxint j = 0; j < n; ++j) {
      double s = 0.0;
      for (hxint k = 0; k < n; ++k) s += a[i + k * m] * w[k] * v[j + k * n];
      EXPECT_NEAR(s, a0[i + j * m], 1e-13) << i << j;
    }
  for (const double x : w) EXPECT_GE(x, 0.0);
  // A rank-deficient matrix has a zero value.
  double b[6] = {1, 2, 3, 2, 4, 6}, wb[2], vb[4];
  ASSERT_EQ(svdecomp(b, 3, 2, 3, 2, wb, vb), 0);
  EXPECT_NEAR(std::min(wb[0], wb[1]), 0.0, 1e-14);
  EXPECT_NEAR(std::max(wb[0], wb[1]), std::sqrt(70.0), 1e-13);
  double c[2];
  EXPECT_EQ(svdecomp(c, 1, 2, 1, 2, wb, vb), 1);
}

TEST(Numkernels, IndexHeapSortAndGather) {
  const double keys[10] = {5, 0, 3, 0, 1, 0, 4, 0, 2, 0};  // stride 2
  hxint idx[5] = {1, 2, 3, 4, 5};
  idxheapsort(keys, idx, 2, 5);
  EXPECT_EQ(std::vector<hxint>(idx, idx + 5), (std::vector<hxint>{3, 5, 2, 4, 1}));
  double list[10] = {50, 51, 30, 31, 10, 11, 40, 41, 20, 21}, scratch[10];
  permgather(list, idx, 2, scratch, 5);
  EXPECT_EQ(list[0], 10.0);
  EXPECT_EQ(list[1], 11.0);
  EXPECT_EQ(list[8], 50.0);
}

}  // namespace
