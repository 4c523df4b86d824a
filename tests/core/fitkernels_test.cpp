// The fitting kernels against values computed apart: Gauss-Legendre rules
// n = 1..20 against the Legendre polynomials of the standard library and
// exact integrals, and the truncated back-substitution through the
// singular value decomposition against the normal equations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/numkernels.h"

namespace fitkernelstest {

using namespace hx;

TEST(Fitkernels, GaussLegendreOneToTwenty) {
  const double a = -0.5, b = 2.0;
  for (hxint n = 1; n <= 20; ++n) {
    std::vector<double> x(static_cast<std::size_t>(n)), w(x.size()), x2(x.size()), w2(x.size());
    gausslegendre(a, b, x.data(), w.data(), n);
    gausslegendre2(a, b, x2.data(), w2.data(), n);
    EXPECT_EQ(x, x2);
    EXPECT_EQ(w, w2);
    EXPECT_TRUE(std::is_sorted(x.begin(), x.end()));
    for (const double xi : x) {
      const double z = (2.0 * xi - a - b) / (b - a);
      EXPECT_NEAR(std::legendre(static_cast<unsigned>(n), z), 0.0, 1e-12) << n;
    }
    // Exact for every power up to 2n - 1.
    for (int k = 0; k <= 2 * n - 1; ++k) {
      double s = 0.0;
      for (std::size_t i = 0; i < x.size(); ++i) s += w[i] * std::pow(x[i], k);
      const double exact = (std::pow(b, k + 1) - std::pow(a, k + 1)) / (k + 1);
      EXPECT_NEAR(s, exact, 1e-12 * std::max(1.0, std::fabs(exact))) << n << " x^" << k;
    }
  }
  double x[1] = {7.0}, w[1] = {7.0};
  gausslegendre(0.0, 1.0, x, w, 0);
  EXPECT_EQ(x[0], 7.0);
}

// A x = b for three right-hand sides, A m x n column-major.
struct Lsq {
  hxint m, n;
  std::vector<double> a, b;  // b 3 x m
  std::vector<double> solve(double tol) const {
    std::vector<double> u = a, w(static_cast<std::size_t>(n)), v(static_cast<std::size_t>(n * n)),
                        x(static_cast<std::size_t>(3 * n), 0.0);
    EXPECT_EQ(svdecomp(u.data(), m, n, m, n, w.data(), v.data()), 0);
    svdbacksub(u.data(), m, n, m, n, w.data(), v.data(), tol, b.data(), x.data());
    return x;
  }
  // A'(A x - b) for component c.
  double normalres(const std::vector<double>& x, int c) const {
    double worst = 0.0;
    for (hxint j = 0; j < n; ++j) {
      double s = 0.0;
      for (hxint i = 0; i < m; ++i) {
        double r = -b[static_cast<std::size_t>(3 * i + c)];
        for (hxint k = 0; k < n; ++k) r += a[static_cast<std::size_t>(i + k * m)] * x[static_cast<std::size_t>(3 * k + c)];
        s += a[static_cast<std::size_t>(i + j * m)] * r;
      }
      worst = std::max(worst, std::fabs(s));
    }
    return worst;
  }
};

TEST(Fitkernels, BacksubSolvesLeastSquares) {
  Lsq p{8, 5, {}, {}};
  for (hxint k = 0; k < 40; ++k) p.a.push_back(std::sin(1.3 * static_cast<double>(k) + 0.2) + (k % 9 == 0 ? 2.0 : 0.0));
  for (hxint k = 0; k < 24; ++k) p.b.push_back(std::cos(0.7 * static_cast<double>(k)));
  const std::vector<double> x = p.solve(1e-12);
  for (int c = 0; c < 3; ++c) EXPECT_LT(p.normalres(x, c), 1e-12);
  // x is added to.
  Lsq q = p;
  std::vector<double> u = q.a, w(5), v(25), y(15, 1.0);
  ASSERT_EQ(svdecomp(u.data(), 8, 5, 8, 5, w.data(), v.data()), 0);
  svdbacksub(u.data(), 8, 5, 8, 5, w.data(), v.data(), 1e-12, q.b.data(), y.data());
  for (std::size_t k = 0; k < 15; ++k) EXPECT_NEAR(y[k], x[k] + 1.0, 1e-12);
  // All values zero: x unchanged.
  std::vector<double> zero(5, 0.0), z(15, 2.5);
  svdbacksub(u.data(), 8, 5, 8, 5, zero.data(), v.data(), 1e-12, q.b.data(), z.data());
  for (const double e : z) EXPECT_EQ(e, 2.5);
}

TEST(Fitkernels, BacksubTruncatesTheUndetermined) {
  // Columns 2 and 3 equal: the data fix only their sum; the truncated
  // solution shares it equally (the least change).
  Lsq p{6, 3, {}, {}};
  for (hxint i = 0; i < 6; ++i) p.a.push_back(1.0 + static_cast<double>(i));
  for (hxint i = 0; i < 6; ++i) p.a.push_back(static_cast<double>(i * i) - 2.0);
  for (hxint i = 0; i < 6; ++i) p.a.push_back(static_cast<double>(i * i) - 2.0);
  for (hxint i = 0; i < 18; ++i) p.b.push_back(std::sin(static_cast<double>(i)));
  const std::vector<double> x = p.solve(1e-10);
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(x[static_cast<std::size_t>(3 + c)], x[static_cast<std::size_t>(6 + c)], 1e-10);
    EXPECT_LT(p.normalres(x, c), 1e-10);
  }
}

}  // namespace fitkernelstest
