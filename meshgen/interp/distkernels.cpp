// Node distribution kernels: see distkernels.h.
#include "meshgen/interp/distkernels.h"

#include <cmath>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"

namespace hx {

namespace {

constexpr double tiny = 3.16e-18;

// 1 + r + ... + r^(m-1), taken as m when r is within tol of 1.
double geomsum(double r, hxint m, double tol) {
  if (std::fabs(1.0 - r) < tol) return static_cast<double>(m);
  return (1.0 - std::pow(r, static_cast<double>(m))) / (1.0 - r);
}

}  // namespace

hxint ratiodist(double* t, hxint s, hxint n, double r) {
  if (n < 1) return 1;
  auto at = [&](hxint k) -> double& { return t[(k - 1) * s]; };  // entry k, from 1
  at(1) = 0.0;
  at(n) = 1.0;
  if (n < 3) return 1;
  if (std::fabs(1.0 - r) <= 2.5e-5) {
    for (hxint k = 2; k < n; ++k) at(k) = static_cast<double>(k - 1) / static_cast<double>(n - 1);
    return 1;
  }
  const hxint flag = r >= 1.0 ? 1 : -1;
  const double q = r >= 1.0 ? r : 1.0 / r;
  const double qn = std::pow(q, static_cast<double>(n - 1));
  if (std::isfinite(qn)) {
    double p = 1.0;
    for (hxint k = 2; k < n; ++k) {
      p *= q;
      at(k) = (1.0 - p) / (1.0 - qn);
    }
  } else {
    // q^(n-1) beyond the reals: the same fractions from the powers of 1/q,
    // (w^(n-k) - w^(n-1)) / (1 - w^(n-1)), which stay finite.
    const double w = 1.0 / q;
    const double wn = std::pow(w, static_cast<double>(n - 1));
    double p = 1.0;
    for (hxint k = n - 1; k >= 2; --k) {
      p *= w;
      at(k) = (p - wn) / (1.0 - wn);
    }
  }
  return flag;
}

hxint dratiodist(double* t, hxint n, double a, double b) {
  if (!(a > 0.0) || !(b > 0.0) || n <= 1) return 1;
  if (n == 2) {
    t[0] = 0.0;
    t[1] = 1.0;
    return 0;
  }
  const hxint N = n - 1;
  const hxint m = N / 2;
  const bool odd = n % 2 == 1;
  const hxint e = odd ? m - 1 : m;
  const double de = static_cast<double>(e);
  if (std::fabs(std::log10(a) * de) > 38.0 || std::fabs(std::log10(b) * de) > 38.0) return 1;
  const double h = std::pow(a, de), l = std::pow(b, de);
  const double sa = geomsum(a, m, 1e-5), sb = geomsum(b, m, 1e-5);
  const double d = odd ? h * l / (l * sa + h * sb) : h * l / ((sb + l) * h + l * sa);
  // The intervals, held in t[k] before the running sum replaces them: the
  // middle one(s) d, divided by a once per step towards the first node and
  // by b once per step towards the last.
  const hxint mid1 = odd ? m : m + 1;  // the middle intervals, counted from 1
  const hxint mid2 = m + 1;
  t[mid1] = d;
  for (hxint k = mid1 - 1; k >= 1; --k) t[k] = t[k + 1] / a;
  t[mid2] = d;
  for (hxint k = mid2 + 1; k <= N; ++k) t[k] = t[k - 1] / b;
  hxint status = 0;
  t[0] = 0.0;
  for (hxint k = 1; k <= N; ++k) {
    const double dk = t[k];
    if (k < mid1 && !(dk >= 5e-8)) status = -1;
    t[k] = t[k - 1] + dk;
    if (!(t[k] > t[k - 1])) status = -1;
  }
  return status;
}

hxint densitydist(hxint f, double* t, hxint n) {
  if (f <= 0 || f > ndfcount || n < 1) return 1;
  const hxint at = ndfwords * (f - 1);
  if (walen(wa::distrib54) < at + 3) return 1;
  // A function of another kind, or one without area, spaces the nodes
  // evenly: the positions must never be what the list held before.
  auto uniform = [&] {
    for (hxint j = 0; j < n; ++j) t[j] = n > 1 ? static_cast<double>(j) / static_cast<double>(n - 1) : 0.0;
    t[n - 1] = 1.0;
    return hxint{0};
  };
  if (waint(wa::distrib54, at + 1) != 2) return uniform();
  const hxint off = waint(wa::distrib54, at + 2);
  const hxint m = waint(wa::distrib54, at + 3);
  if (m < 2 || off < 0 || off + 2 * m > walen(wa::distrib55)) return 1;
  auto X = [&](hxint k) { return wareal(wa::distrib55, off + 2 * k + 1); };  // k from 0
  auto Y = [&](hxint k) { return wareal(wa::distrib55, off + 2 * k + 2); };
  auto segarea = [&](hxint k) { return (X(k) - X(k - 1)) * (Y(k) + Y(k - 1)) / 2.0; };
  double A = 0.0;
  for (hxint k = 1; k < m; ++k) A += segarea(k);
  if (!(A > 0.0)) return uniform();
  const double L = X(m - 1) - X(0);
  if (L == 0.0) return 1;
  hxint k = 1;
  double fprev = 0.0, F = segarea(1) / A;
  for (hxint j = 0; j + 1 < n; ++j) {
    const double g = static_cast<double>(j) / static_cast<double>(n - 1);
    while (g > F && k < m - 1) {
      ++k;
      fprev = F;
      F += segarea(k) / A;
    }
    const double dx = X(k) - X(k - 1);
    const double qa = dx * (Y(k) - Y(k - 1)) / 2.0;
    const double qb = Y(k - 1) * dx;
    const double qc = (fprev - g) * A;
    double s = 0.5;
    if (!(std::fabs(fprev - F) <= std::fabs(F - g) * tiny)) {
      double D = qb * qb - 4.0 * qa * qc;
      if (D > 0.0) D = std::sqrt(D);
      if (qa == 0.0 || std::fabs(qa) <= std::fabs(qb) * tiny || std::fabs(qa) <= std::fabs(D) * tiny) {
        s = -qc / qb;
      } else if (D > 0.0) {
        s = (-qb - D) / (2.0 * qa);
        if (s < 0.0 || s > 1.0) s = (D - qb) / (2.0 * qa);
      } else {
        s = -qb / (2.0 * qa);
      }
    }
    if (!std::isfinite(s)) s = 0.5;
    t[j] = g > 0.0 ? (s * X(k) + (1.0 - s) * X(k - 1) - X(0)) / L : (X(k) - X(0)) / L;
  }
  t[0] = 0.0;
  t[n - 1] = 1.0;
  return 0;
}

bool fitratio(double d, double L, hxint N, double& r) {
  if (!(L > 0.0) || !(d < L) || !(d > 0.0) || N <= 1) return false;
  const double f = d / L;
  const double dn = static_cast<double>(N);
  if (std::fabs(1.0 / dn - f) <= 1e-12) {
    r = 1.0;
    return true;
  }
  auto F = [&](double x) { return f * std::pow(x, dn) + (1.0 - f) - x; };
  double lo = std::pow(1.0 / (f * dn), 1.0 / (dn - 1.0));
  double hi = f < 1.0 / dn ? std::exp(74.0 / dn) : std::exp(-74.0 / dn);
  // F is least at lo and positive at the far end: the end whose F is not
  // negative is replaced by a midpoint whose F is not negative.
  double g = lo;
  for (int it = 0; it < 100; ++it) {
    const double prev = g;
    g = 0.5 * (lo + hi);
    const double fg = F(g);
    if ((fg >= 0.0) == (F(hi) >= 0.0)) hi = g;
    else lo = g;
    if (std::fabs(g - prev) <= 1e-14 || std::fabs(fg) <= 1e-14) break;
  }
  r = g;
  return true;
}

bool fitratios(double d1, double d2, double L, hxint N, double& r1, double& r2) {
  if (!(L > 0.0) || !(d1 + d2 < L) || !(d1 > 0.0) || !(d2 > 0.0) || N <= 2) return false;
  const hxint p1 = (N + 1) / 2, p2 = N / 2;
  const double c = std::pow(d1 / d2, 1.0 / static_cast<double>(p1 - 1));
  auto F = [&](double r) {
    return d1 * geomsum(r, p1, 1e-12) + d2 * geomsum(c * r, p2, 1e-12) - L;
  };
  double a = std::exp(74.0 / static_cast<double>(p1)), b = std::exp(-74.0 / static_cast<double>(p1));
  double fa = F(a), fb = F(b);
  double low = fa <= fb ? a : b, high = fa <= fb ? b : a;
  double g = 0.5 * (low + high);
  for (int it = 0; it < 200; ++it) {
    g = 0.5 * (low + high);
    const double fg = F(g);
    if (fg >= 0.0) high = g;
    else low = g;
    if (std::fabs(fg) <= 1e-14) break;
  }
  if (!std::isfinite(g)) return false;
  r1 = g;
  r2 = c * g;
  return true;
}

}  // namespace hx
