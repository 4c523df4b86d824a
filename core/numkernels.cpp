// Numeric kernels of the curve fitting and sampling: see numkernels.h.
#include "core/numkernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hx {

void gausslegendre(double a, double b, double* x, double* w, hxint n) {
  const hxint m = (n + 1) / 2;
  const double xm = 0.5 * (b + a), xl = 0.5 * (b - a);
  for (hxint i = 1; i <= m; ++i) {
    double z = std::cos(3.141592653589793 * (static_cast<double>(i) - 0.25) /
                        (static_cast<double>(n) + 0.5));
    double pp = 0.0, z1 = 0.0;
    do {
      double p1 = 1.0, p2 = 0.0;
      for (hxint j = 1; j <= n; ++j) {
        const double p3 = p2;
        p2 = p1;
        p1 = ((2.0 * static_cast<double>(j) - 1.0) * z * p2 - (static_cast<double>(j) - 1.0) * p3) /
             static_cast<double>(j);
      }
      pp = static_cast<double>(n) * (z * p1 - p2) / (z * z - 1.0);
      z1 = z;
      z = z1 - p1 / pp;
    } while (std::fabs(z - z1) > 3e-14);
    x[i - 1] = xm - xl * z;
    x[n - i] = xm + xl * z;
    w[i - 1] = 2.0 * xl / ((1.0 - z * z) * pp * pp);
    w[n - i] = w[i - 1];
  }
}

hxint svdecomp(double* a, hxint m, hxint n, hxint lda, hxint ldv, double* w, double* v) {
  if (m < n) return 1;
  auto A = [&](hxint i, hxint j) -> double& { return a[(i - 1) + (j - 1) * lda]; };
  auto V = [&](hxint i, hxint j) -> double& { return v[(i - 1) + (j - 1) * ldv]; };
  auto W = [&](hxint i) -> double& { return w[i - 1]; };
  auto sign = [](double x, double y) { return y >= 0.0 ? std::fabs(x) : -std::fabs(x); };
  std::vector<double> rv(static_cast<std::size_t>(n) + 1);
  auto R = [&](hxint i) -> double& { return rv[static_cast<std::size_t>(i)]; };
  hxint status = 0, l = 0;
  double g = 0.0, scale = 0.0, anorm = 0.0, s = 0.0, f = 0.0, h = 0.0;
  // Householder reduction to bidiagonal form.
  for (hxint i = 1; i <= n; ++i) {
    l = i + 1;
    R(i) = scale * g;
    g = s = scale = 0.0;
    for (hxint k = i; k <= m; ++k) scale += std::fabs(A(k, i));
    if (scale != 0.0) {
      for (hxint k = i; k <= m; ++k) {
        A(k, i) /= scale;
        s += A(k, i) * A(k, i);
      }
      f = A(i, i);
      g = -sign(std::sqrt(s), f);
      h = f * g - s;
      A(i, i) = f - g;
      for (hxint j = l; j <= n; ++j) {
        s = 0.0;
        for (hxint k = i; k <= m; ++k) s += A(k, i) * A(k, j);
        f = s / h;
        for (hxint k = i; k <= m; ++k) A(k, j) += f * A(k, i);
      }
      for (hxint k = i; k <= m; ++k) A(k, i) *= scale;
    }
    W(i) = scale * g;
    g = s = scale = 0.0;
    if (i != n) {
      for (hxint k = l; k <= n; ++k) scale += std::fabs(A(i, k));
      if (scale != 0.0) {
        for (hxint k = l; k <= n; ++k) {
          A(i, k) /= scale;
          s += A(i, k) * A(i, k);
        }
        f = A(i, l);
        g = -sign(std::sqrt(s), f);
        h = f * g - s;
        A(i, l) = f - g;
        for (hxint k = l; k <= n; ++k) R(k) = A(i, k) / h;
        for (hxint j = l; j <= m; ++j) {
          s = 0.0;
          for (hxint k = l; k <= n; ++k) s += A(j, k) * A(i, k);
          for (hxint k = l; k <= n; ++k) A(j, k) += s * R(k);
        }
        for (hxint k = l; k <= n; ++k) A(i, k) *= scale;
      }
    }
    anorm = std::max(anorm, std::fabs(W(i)) + std::fabs(R(i)));
  }
  // The right-hand transformations.
  for (hxint i = n; i >= 1; --i) {
    if (i < n) {
      if (g != 0.0) {
        for (hxint j = l; j <= n; ++j) V(j, i) = (A(i, j) / A(i, l)) / g;
        for (hxint j = l; j <= n; ++j) {
          s = 0.0;
          for (hxint k = l; k <= n; ++k) s += A(i, k) * V(k, j);
          for (hxint k = l; k <= n; ++k) V(k, j) += s * V(k, i);
        }
      }
      for (hxint j = l; j <= n; ++j) V(i, j) = V(j, i) = 0.0;
    }
    V(i, i) = 1.0;
    g = R(i);
    l = i;
  }
  // The left-hand transformations.
  for (hxint i = n; i >= 1; --i) {
    l = i + 1;
    g = W(i);
    for (hxint j = l; j <= n; ++j) A(i, j) = 0.0;
    if (g != 0.0) {
      g = 1.0 / g;
      for (hxint j = l; j <= n; ++j) {
        s = 0.0;
        for (hxint k = l; k <= m; ++k) s += A(k, i) * A(k, j);
        f = (s / A(i, i)) * g;
        for (hxint k = i; k <= m; ++k) A(k, j) += f * A(k, i);
      }
      for (hxint j = i; j <= m; ++j) A(j, i) *= g;
    } else {
      for (hxint j = i; j <= m; ++j) A(j, i) = 0.0;
    }
    A(i, i) += 1.0;
  }
  // Diagonalisation of the bidiagonal form.
  for (hxint k = n; k >= 1; --k) {
    for (hxint its = 1; its <= 30; ++its) {
      bool flag = true;
      hxint nm = 0;
      for (l = k; l >= 1; --l) {
        nm = l - 1;
        if (std::fabs(R(l)) + anorm == anorm) {
          flag = false;
          break;
        }
        if (std::fabs(W(nm)) + anorm == anorm) break;
      }
      double c = 0.0, x = 0.0, y = 0.0, z = 0.0;
      if (flag) {
        c = 0.0;
        s = 1.0;
        for (hxint i = l; i <= k; ++i) {
          f = s * R(i);
          R(i) = c * R(i);
          if (std::fabs(f) + anorm == anorm) break;
          g = W(i);
          h = std::hypot(f, g);
          W(i) = h;
          h = 1.0 / h;
          c = g * h;
          s = -f * h;
          for (hxint j = 1; j <= m; ++j) {
            y = A(j, nm);
            z = A(j, i);
            A(j, nm) = y * c + z * s;
            A(j, i) = z * c - y * s;
          }
        }
      }
      z = W(k);
      if (l == k) {
        if (z < 0.0) {
          W(k) = -z;
          for (hxint j = 1; j <= n; ++j) V(j, k) = -V(j, k);
        }
        break;
      }
      if (its == 30) {
        status = 2;
        break;
      }
      x = W(l);
      nm = k - 1;
      y = W(nm);
      g = R(nm);
      h = R(k);
      f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2.0 * h * y);
      g = std::hypot(f, 1.0);
      f = ((x - z) * (x + z) + h * ((y / (f + sign(g, f))) - h)) / x;
      c = s = 1.0;
      for (hxint j = l; j <= nm; ++j) {
        const hxint i = j + 1;
        g = R(i);
        y = W(i);
        h = s * g;
        g = c * g;
        z = std::hypot(f, h);
        R(j) = z;
        c = f / z;
        s = h / z;
        f = x * c + g * s;
        g = g * c - x * s;
        h = y * s;
        y *= c;
        for (hxint jj = 1; jj <= n; ++jj) {
          x = V(jj, j);
          z = V(jj, i);
          V(jj, j) = x * c + z * s;
          V(jj, i) = z * c - x * s;
        }
        z = std::hypot(f, h);
        W(j) = z;
        if (z != 0.0) {
          z = 1.0 / z;
          c = f * z;
          s = h * z;
        }
        f = c * g + s * y;
        x = c * y - s * g;
        for (hxint jj = 1; jj <= m; ++jj) {
          y = A(jj, j);
          z = A(jj, i);
          A(jj, j) = y * c + z * s;
          A(jj, i) = z * c - y * s;
        }
      }
      R(l) = 0.0;
      R(k) = f;
      W(k) = x;
    }
  }
  return status;
}

void idxheapsort(const double* keys, hxint* idx, hxint stride, hxint n) {
  if (n < 2) return;
  auto key = [&](hxint e) { return keys[(e - 1) * stride]; };
  // A max-heap of idx[0..n-1] by key; then the largest moves to the end.
  auto sift = [&](hxint start, hxint end) {
    hxint root = start;
    while (2 * root + 1 <= end) {
      hxint child = 2 * root + 1;
      if (child + 1 <= end && key(idx[child]) < key(idx[child + 1])) ++child;
      if (!(key(idx[root]) < key(idx[child]))) return;
      std::swap(idx[root], idx[child]);
      root = child;
    }
  };
  for (hxint start = (n - 2) / 2; start >= 0; --start) sift(start, n - 1);
  for (hxint end = n - 1; end > 0; --end) {
    std::swap(idx[0], idx[end]);
    sift(0, end - 1);
  }
}

void permgather(double* list, const hxint* idx, hxint stride, double* scratch, hxint n) {
  for (hxint i = 0; i < n; ++i)
    for (hxint c = 0; c < stride; ++c) scratch[i * stride + c] = list[(idx[i] - 1) * stride + c];
  std::copy(scratch, scratch + n * stride, list);
}

}  // namespace hx
