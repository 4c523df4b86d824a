// Gauss-Legendre rules, the singular value decomposition, the eigenvalues
// of general matrices and the index heap sort.
#include "core/numkernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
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

// The eigenvalues of 3 x 3 matrices (column-major): the values as a sorted
// list of (real, imaginary) pairs, checked against the known ones.
namespace numkerneltest {

struct Eigcase {
  const char* what;
  double a[9];
  double re[3], im[3];  // the expected values, sorted by real then imaginary part
};

}  // namespace numkerneltest

TEST(Numkernels, EigenvaluesOfSmallMatrices) {
  using numkerneltest::Eigcase;
  const Eigcase cases[] = {
      {"diagonal: every row isolated", {2, 0, 0, 0, -5, 0, 0, 0, 7}, {-5, 2, 7}, {0, 0, 0}},
      {"diag(1, -2, 3)", {1, 0, 0, 0, -2, 0, 0, 0, 3}, {-2, 1, 3}, {0, 0, 0}},
      // A rotation by 90 degrees about z: 1 and the pair +-i.
      {"rotation", {0, 1, 0, -1, 0, 0, 0, 0, 1}, {0, 0, 1}, {-1, 1, 0}},
      // The companion matrix of (x - 1)(x - 2)(x - 3) = x^3 - 6x^2 + 11x - 6.
      {"companion", {0, 1, 0, 0, 0, 1, 6, -11, 6}, {1, 2, 3}, {0, 0, 0}},
      // The pair 1 +- 2i and 3: S B S^-1 with B = (1 -2 0; 2 1 0; 0 0 3)
      // and S = (1 1 0; 0 1 1; 1 0 1).
      {"complex pair", {1, 0, -2, -2, 1, 0, 2, 2, 3}, {1, 1, 3}, {-2, 2, 0}},
      {"singular", {1, 2, 3, 2, 4, 6, 1, 0, 1}, {0, 0, 0}, {0, 0, 0}},
      // The cyclic permutation: three values of modulus 1, the cube roots of
      // 1, on which plain shifts stall (the exceptional shifts end it).
      {"cyclic", {0, 1, 0, 0, 0, 1, 1, 0, 0}, {-0.5, -0.5, 1}, {-0.8660254037844386, 0.8660254037844386, 0}},
  };
  for (const Eigcase& c : cases) {
    double a[9], wr[3] = {9, 9, 9}, wi[3] = {9, 9, 9}, fv1[3];
    hxint iv1[3];
    std::copy(c.a, c.a + 9, a);
    ASSERT_EQ(realeig(3, 3, a, wr, wi, iv1, fv1), 0) << c.what;
    // A complex pair stands together, the positive imaginary part first.
    for (int k = 0; k < 3; ++k)
      if (wi[k] > 0.0) {
        ASSERT_LT(k, 2) << c.what;
        EXPECT_EQ(wr[k], wr[k + 1]) << c.what;
        EXPECT_EQ(wi[k], -wi[k + 1]) << c.what;
      }
    std::pair<double, double> got[3];
    for (int k = 0; k < 3; ++k) got[k] = {wr[k], wi[k]};
    std::sort(got, got + 3);
    if (std::string(c.what) == "singular") {
      // Its trace is 6 and its determinant 0: the values 0 and the roots of
      // x^2 - 6x + (minors' sum).
      const double m2 = (1 * 4 - 2 * 2) + (1 * 1 - 3 * 1) + (4 * 1 - 0 * 6);
      const double d = std::sqrt(36.0 - 4.0 * m2);
      const double want[3] = {0.0, (6.0 - d) / 2.0, (6.0 + d) / 2.0};
      double re[3] = {got[0].first, got[1].first, got[2].first};
      std::sort(re, re + 3);
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(re[k], want[k], 1e-13) << c.what << k;
      continue;
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(got[k].first, c.re[k], 1e-13) << c.what << k;
      EXPECT_NEAR(got[k].second, c.im[k], 1e-13) << c.what << k;
    }
  }
  // n > nm: nothing computed, the values left as they were.
  double a[4] = {1, 0, 0, 1}, wr[3] = {7, 7, 7}, wi[3] = {8, 8, 8}, fv1[3];
  hxint iv1[3];
  EXPECT_EQ(realeig(2, 3, a, wr, wi, iv1, fv1), 30);
  EXPECT_EQ(wr[0], 7.0);
  EXPECT_EQ(wi[2], 8.0);
}

TEST(Numkernels, SingularValuesWithoutVectors) {
  struct Svcase {
    double a[9];
    double s[3];  // largest first
  };
  const double r2 = std::sqrt(2.0);
  const Svcase cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0}},
      {{1, 0, 0, 0, -2, 0, 0, 0, 3}, {3, 2, 1}},
      // A skewed rhombus's columns (1, 0, 0), (1, 1, 0), (0, 0, 1):
      // singular values sqrt((3 +- sqrt 5) / 2) and 1.
      {{1, 0, 0, 1, 1, 0, 0, 0, 1}, {std::sqrt((3 + std::sqrt(5.0)) / 2), 1, std::sqrt((3 - std::sqrt(5.0)) / 2)}},
      // Rank 1: u v^T with |u| = sqrt 14, |v| = sqrt 2.
      {{1, 2, 3, 1, 2, 3, 0, 0, 0}, {std::sqrt(14.0) * r2, 0, 0}},
  };
  for (const Svcase& c : cases) {
    double a[9], w[3], u[9], rv1[3];
    std::copy(c.a, c.a + 9, a);
    ASSERT_EQ(svdecomp(3, 3, 3, a, w, false, u, false, nullptr, rv1), 0);
    EXPECT_TRUE(std::equal(a, a + 9, c.a)) << "the input is left as it was";
    for (const double x : w) EXPECT_GE(x, 0.0);
    std::sort(w, w + 3, [](double p, double q) { return p > q; });
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(w[k], c.s[k], 1e-13) << k;
  }
  // With both sets of vectors, U diag(w) V^T gives the matrix back.
  const double a0[9] = {2, -1, 0.5, 0.3, 4, -2, 1, 1, 1};
  double w[3], u[9], v[9], rv1[3];
  ASSERT_EQ(svdecomp(3, 3, 3, a0, w, true, u, true, v, rv1), 0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      for (int k = 0; k < 3; ++k) s += u[i + 3 * k] * w[k] * v[j + 3 * k];
      EXPECT_NEAR(s, a0[i + 3 * j], 1e-13) << i << j;
    }
}

TEST(Numkernels, MatricesThatAreNotFiniteEnd) {
  // An infinite entry would keep the balancing scaling for ever, and a NaN
  // would carry the singular values' splitting search past the first row:
  // both end, and report that they found no values.
  const double inf = HUGE_VAL, nan = std::nan("");
  for (const double bad : {inf, -inf, nan}) {
    const double a0[9] = {1, 2, 0, bad, 1, 3, 0, 1, 2};
    double a[9], wr[3], wi[3], fv1[3], w[3], u[9], rv1[3];
    hxint iv1[3];
    std::copy(a0, a0 + 9, a);
    const hxint e = realeig(3, 3, a, wr, wi, iv1, fv1);
    const hxint f = svdecomp(3, 3, 3, a0, w, false, u, false, nullptr, rv1);
    // Neither settles: each says so, at its last value.
    EXPECT_EQ(e, 3) << bad;
    EXPECT_EQ(f, 3) << bad;
  }
}

}  // namespace

namespace numkernels_vectors {

using hx::hxint;

// A = S D S^-1 (column-major) for S = (1 1 0; 0 1 1; 1 0 1), whose columns
// (1, 0, 1), (1, 1, 0) and (0, 1, 1) are the eigenvectors of a diagonal D.
void similar(const double d[3][3], double* a) {
  const double s[3][3] = {{1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
  const double si[3][3] = {{0.5, -0.5, 0.5}, {0.5, 0.5, -0.5}, {-0.5, 0.5, 0.5}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double v = 0.0;
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) v += s[i][k] * d[k][l] * si[l][j];
      a[i + 3 * j] = v;
    }
}

// |A v - lambda v| / |v| for the real root in column k of z.
double residual(const double* a, const double* z, int k, double lambda) {
  double r = 0.0, n = 0.0;
  for (int i = 0; i < 3; ++i) {
    double av = 0.0;
    for (int j = 0; j < 3; ++j) av += a[i + 3 * j] * z[j + 3 * k];
    r += (av - lambda * z[i + 3 * k]) * (av - lambda * z[i + 3 * k]);
    n += z[i + 3 * k] * z[i + 3 * k];
  }
  return std::sqrt(r / n);
}

// The sine of the angle between column k of z and the vector e.
double offline(const double* z, int k, const double* e) {
  const double* v = z + 3 * k;
  const double c[3] = {v[1] * e[2] - v[2] * e[1], v[2] * e[0] - v[0] * e[2],
                       v[0] * e[1] - v[1] * e[0]};
  const auto len = [](const double* u) { return std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]); };
  return len(c) / (len(v) * len(e));
}

// |(A - (wr + i wi)) (vr + i vi)| / |vr + i vi| for the pair whose vector
// has its real part in column k of z and its imaginary part in k + 1.
double pairresidual(const double* a, const double* z, int k, double wr, double wi) {
  double res = 0.0, len = 0.0;
  for (int i = 0; i < 3; ++i) {
    double re = 0.0, im = 0.0;
    for (int j = 0; j < 3; ++j) {
      re += a[i + 3 * j] * z[j + 3 * k];
      im += a[i + 3 * j] * z[j + 3 * (k + 1)];
    }
    const double vr = z[i + 3 * k], vi = z[i + 3 * (k + 1)];
    re -= wr * vr - wi * vi;
    im -= wr * vi + wi * vr;
    res += re * re + im * im;
    len += vr * vr + vi * vi;
  }
  return len > 0.0 ? std::sqrt(res / len) : 1e300;
}

// The part of the columns k and k + 1 of z off the line of e, relative to
// their size: 0 when the pair's vector is a complex multiple of e.
double pairoffline(const double* z, int k, const double* e) {
  const double el = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
  double off = 0.0, len = 0.0;
  for (int c = k; c <= k + 1; ++c) {
    const double* v = z + 3 * c;
    const double d = (v[0] * e[0] + v[1] * e[1] + v[2] * e[2]) / (el * el);
    for (int i = 0; i < 3; ++i) {
      off += (v[i] - d * e[i]) * (v[i] - d * e[i]);
      len += v[i] * v[i];
    }
  }
  return std::sqrt(off / len);
}

}  // namespace numkernels_vectors

TEST(Numkernels, EigenvectorsOfRealMatrices) {
  using namespace numkernels_vectors;
  const double r2 = std::sqrt(2.0);
  struct Veccase {
    const char* what;
    double a[9];
    double value[3];      // the roots, each with
    double vector[3][3];  // its eigenvector
  };
  Veccase cases[] = {
      {"symmetric", {2, -1, 0, -1, 2, -1, 0, -1, 2}, {2 - r2, 2, 2 + r2},
       {{1, r2, 1}, {1, 0, -1}, {1, -r2, 1}}},
      {"non-symmetric", {}, {1, 2, 4}, {{1, 0, 1}, {1, 1, 0}, {0, 1, 1}}},
      // A Jordan block of 2 beside 3: the double root has the one vector.
      {"defective", {}, {2, 2, 3}, {{1, 0, 1}, {1, 0, 1}, {0, 1, 1}}},
  };
  const double diag[3][3] = {{1, 0, 0}, {0, 2, 0}, {0, 0, 4}};
  const double jordan[3][3] = {{2, 1, 0}, {0, 2, 0}, {0, 0, 3}};
  similar(diag, cases[1].a);
  similar(jordan, cases[2].a);
  for (const Veccase& c : cases) {
    double a[9], z[9], wr[3], wi[3], fv1[3];
    hxint iv1[3];
    std::copy(c.a, c.a + 9, a);
    ASSERT_EQ(realeig(3, 3, a, wr, wi, 1, z, iv1, fv1), 0) << c.what;
    const bool defective = std::string(c.what) == "defective";
    for (int k = 0; k < 3; ++k) {
      // The known root nearest this one, and its vector.
      int best = 0;
      for (int m = 1; m < 3; ++m)
        if (std::fabs(wr[k] - c.value[m]) < std::fabs(wr[k] - c.value[best])) best = m;
      // A double root of a defective matrix is found only to the square
      // root of the rounding, and may come as a pair of nearly real roots
      // whose vector is then nearly a complex multiple of the real one.
      const double tol = defective && best < 2 ? 1e-6 : 1e-12;
      EXPECT_NEAR(wr[k], c.value[best], tol) << c.what << k;
      if (wi[k] < 0.0) continue;
      if (wi[k] > 0.0) {
        ASSERT_TRUE(defective) << c.what;
        EXPECT_LT(wi[k], tol);
        EXPECT_LT(pairresidual(c.a, z, k, wr[k], wi[k]), 1e-12) << c.what << k;
        EXPECT_LT(pairoffline(z, k, c.vector[best]), tol) << c.what << k;
        continue;
      }
      EXPECT_LT(residual(c.a, z, k, wr[k]), 1e-12) << c.what << k;
      EXPECT_LT(offline(z, k, c.vector[best]), tol) << c.what << k;
    }
  }
}

TEST(Numkernels, EigenvectorsOfADoubleRootWithTwoVectors) {
  using namespace numkernels_vectors;
  // S diag(2, 2, 3) S^-1: the double root has a plane of vectors, and
  // gets two independent ones in it.
  const double d[3][3] = {{2, 0, 0}, {0, 2, 0}, {0, 0, 3}};
  double a0[9], a[9], z[9], wr[3], wi[3], fv1[3];
  hxint iv1[3];
  similar(d, a0);
  std::copy(a0, a0 + 9, a);
  ASSERT_EQ(realeig(3, 3, a, wr, wi, 1, z, iv1, fv1), 0);
  std::vector<int> twos;
  const double e3[3] = {0, 1, 1};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(wi[k], 0.0);
    EXPECT_LT(residual(a0, z, k, wr[k]), 1e-12) << k;
    if (std::fabs(wr[k] - 2.0) < 1e-12) twos.push_back(k);
    else EXPECT_LT(offline(z, k, e3), 1e-12);
  }
  ASSERT_EQ(twos.size(), 2u);
  const double* u = z + 3 * twos[0];
  EXPECT_GT(offline(z, twos[1], u), 0.1);
}

TEST(Numkernels, EigenvectorsOfAComplexPair) {
  // The rotation by 90 degrees about z, and 1 - 2i, 1 + 2i, 3 turned by S.
  struct Paircase {
    double a[9];
  };
  const Paircase cases[] = {{{0, 1, 0, -1, 0, 0, 0, 0, 1}}, {{1, 0, -2, -2, 1, 0, 2, 2, 3}}};
  for (const Paircase& c : cases) {
    double a[9], z[9], wr[3], wi[3], fv1[3];
    hxint iv1[3];
    std::copy(c.a, c.a + 9, a);
    ASSERT_EQ(realeig(3, 3, a, wr, wi, 1, z, iv1, fv1), 0);
    int pairs = 0;
    for (int k = 0; k < 3; ++k) {
      if (wi[k] == 0.0) {
        EXPECT_LT(numkernels_vectors::residual(c.a, z, k, wr[k]), 1e-12);
        continue;
      }
      if (wi[k] < 0.0) continue;
      ++pairs;
      EXPECT_LT(numkernels_vectors::pairresidual(c.a, z, k, wr[k], wi[k]), 1e-12);
    }
    EXPECT_EQ(pairs, 1);
  }
  // (1 + 2i) / (3 - 4i) = (-5 + 10i) / 25.
  double cr = 0.0, ci = 0.0;
  cplxdiv(1.0, 2.0, 3.0, -4.0, cr, ci);
  EXPECT_NEAR(cr, -0.2, 1e-15);
  EXPECT_NEAR(ci, 0.4, 1e-15);
}
