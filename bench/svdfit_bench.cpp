// The singular value decomposition and the truncated back-substitution of
// the surface fit on a 900-variable normal matrix (the interior of a 32 x
// 32 control net fitted to points of a bicubic patch), against LAPACK's
// dgesvd with the same truncation, in the same run: the times and the
// largest difference of the two solutions. n from the command line (900 by
// default). LAPACK is used by this benchmark only.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "core/numkernels.h"

extern "C" void dgesvd_(const char* jobu, const char* jobvt, const int* m, const int* n, double* a, const int* lda,
                        double* s, double* u, const int* ldu, double* vt, const int* ldvt, double* work,
                        const int* lwork, int* info);

namespace {

using hx::hxint;

// A symmetric positive semi-definite normal matrix of the fit's shape:
// B'B for a banded design B of n columns (products of cubic-like bumps),
// with three right-hand sides B'b.
void problem(hxint n, std::vector<double>& a, std::vector<double>& rhs) {
  const hxint rows = 3 * n;
  std::vector<double> b(static_cast<std::size_t>(rows * n), 0.0), y(static_cast<std::size_t>(3 * rows));
  for (hxint r = 0; r < rows; ++r) {
    const double c = static_cast<double>(r) * static_cast<double>(n - 1) / static_cast<double>(rows - 1);
    for (hxint j = std::max<hxint>(0, static_cast<hxint>(c) - 2); j <= std::min(n - 1, static_cast<hxint>(c) + 2); ++j) {
      const double d = std::fabs(c - static_cast<double>(j)) / 2.5;
      b[static_cast<std::size_t>(r + j * rows)] = d < 1 ? (1 - d) * (1 - d) * (1 + 2 * d) : 0.0;
    }
    for (int k = 0; k < 3; ++k) y[static_cast<std::size_t>(3 * r + k)] = std::sin(0.01 * static_cast<double>(r) * (k + 1));
  }
  a.assign(static_cast<std::size_t>(n * n), 0.0), rhs.assign(static_cast<std::size_t>(3 * n), 0.0);
  for (hxint j = 0; j < n; ++j)
    for (hxint i = 0; i < n; ++i) {
      double s = 0.0;
      for (hxint r = 0; r < rows; ++r) s += b[static_cast<std::size_t>(r + i * rows)] * b[static_cast<std::size_t>(r + j * rows)];
      a[static_cast<std::size_t>(i + j * n)] = s;
    }
  for (hxint i = 0; i < n; ++i)
    for (hxint r = 0; r < rows; ++r)
      for (int k = 0; k < 3; ++k)
        rhs[static_cast<std::size_t>(3 * i + k)] += b[static_cast<std::size_t>(r + i * rows)] * y[static_cast<std::size_t>(3 * r + k)];
}

}  // namespace

int main(int argc, char** argv) {
  const hxint n = argc > 1 ? std::atoll(argv[1]) : 900;
  std::vector<double> a0, rhs;
  problem(n, a0, rhs);
  std::vector<double> ours(static_cast<std::size_t>(3 * n)), theirs(ours.size());
  const double to = hxbench::seconds([&] {
    std::vector<double> u = a0, w(static_cast<std::size_t>(n)), v(static_cast<std::size_t>(n * n));
    hxbench::check(hx::svdecomp(u.data(), n, n, n, n, w.data(), v.data()) == 0, "svdecomp converges");
    std::fill(ours.begin(), ours.end(), 0.0);
    hx::svdbacksub(u.data(), n, n, n, n, w.data(), v.data(), 0.001, rhs.data(), ours.data());
  });
  const double tl = hxbench::seconds([&] {
    std::vector<double> u = a0, s(static_cast<std::size_t>(n)), uu(static_cast<std::size_t>(n * n)),
        vt(static_cast<std::size_t>(n * n));
    const int in = static_cast<int>(n);
    int info = 0, lwork = -1;
    double q = 0.0;
    dgesvd_("A", "A", &in, &in, u.data(), &in, s.data(), uu.data(), &in, vt.data(), &in, &q, &lwork, &info);
    lwork = static_cast<int>(q);
    std::vector<double> work(static_cast<std::size_t>(lwork));
    dgesvd_("A", "A", &in, &in, u.data(), &in, s.data(), uu.data(), &in, vt.data(), &in, work.data(), &lwork, &info);
    hxbench::check(info == 0, "dgesvd converges");
    // x = V diag(1/s) U' rhs over s > 0.001 max s.
    std::fill(theirs.begin(), theirs.end(), 0.0);
    const double t = 0.001 * s[0];
    for (hxint j = 0; j < n; ++j) {
      if (!(s[static_cast<std::size_t>(j)] > t)) continue;
      double c[3] = {0, 0, 0};
      for (hxint k = 0; k < n; ++k)
        for (int d = 0; d < 3; ++d) c[d] += uu[static_cast<std::size_t>(k + j * n)] * rhs[static_cast<std::size_t>(3 * k + d)];
      for (hxint l = 0; l < n; ++l)
        for (int d = 0; d < 3; ++d)
          theirs[static_cast<std::size_t>(3 * l + d)] += vt[static_cast<std::size_t>(j + l * n)] * c[d] / s[static_cast<std::size_t>(j)];
    }
  });
  double diff = 0.0, size = 0.0;
  for (std::size_t k = 0; k < ours.size(); ++k)
    diff = std::max(diff, std::fabs(ours[k] - theirs[k])), size = std::max(size, std::fabs(theirs[k]));
  std::printf("svd fit of %lld variables: ours %.3f s, LAPACK dgesvd %.3f s, ratio %.2f\n", static_cast<long long>(n), to,
              tl, to / tl);
  std::printf("largest difference of the solutions %.3g (largest component %.3g)\n", diff, size);
  hxbench::check(diff <= 1e-9 * std::max(1.0, size), "the same solution to 1e-9");
  return hxbench::answerstatus();
}
