// The smooth plane curve of the 2D curve command: see crv2dfit.h.
#include "geometry/curves/crv2dfit.h"

#include <cmath>

namespace hx {

namespace {

// The constant the fit works with in place of pi, and the fold limits.
constexpr double piprime = 3.141592653589;
constexpr double fold = 1.5707963267945;

// A cosine kept away from 0 (its sign kept, + for 0).
double guard(double c) {
  if (std::fabs(c) > 1e-9) return c;
  return c < 0.0 ? -1e-9 : 1e-9;
}
// The guarded tangent: sin over the guarded cosine.
double gtan(double a) { return std::sin(a) / guard(std::cos(a)); }

struct Fit {
  hxint n;
  const double* p;
  double* th;
  const double* ph;
  const double* L;
  double* R;
  // Points and angles from 1.
  double T(hxint i) const { return th[i - 1]; }
  double F(hxint i) const { return ph[i - 1]; }
  double C(hxint i) const { return L[i - 1]; }
  // The curvature jump at interior point j.
  double jump(hxint j) const {
    const double a = T(j) - F(j), b = T(j + 1) - F(j), g = T(j) - F(j - 1), d = T(j - 1) - F(j - 1);
    const double ca = std::fabs(std::cos(a)), cg = std::fabs(std::cos(g));
    return -(4.0 * gtan(a) + 2.0 * gtan(b)) * ca * ca * ca / C(j) -
           (4.0 * gtan(g) + 2.0 * gtan(d)) * cg * cg * cg / C(j - 1);
  }
  void setjump(hxint j) { R[j - 1] = jump(j); }
  // The free ends mirror their inner tangents about the end chord.
  void mirrorstart() { th[0] = F(1) + piprime - (T(2) - F(1)); }
  void mirrorend() { th[n - 1] = F(n - 1) + piprime - (T(n - 1) - F(n - 1)); }
};

}  // namespace

Crv2dfitstats crv2dfit(hxint n, const double* pts, hxint startcode, hxint endcode, double tol,
                       double* theta, double* phi, double* len, double* jump, hxint innerlimit,
                       hxint outer) {
  Crv2dfitstats out;
  auto X = [&](hxint i) { return pts[2 * (i - 1)]; };
  auto Y = [&](hxint i) { return pts[2 * (i - 1) + 1]; };
  // 1. The end values as slopes.
  double s1 = 0.0, s2 = 0.0;
  hxint c1 = startcode, c2 = endcode;
  if (c1 == 3) {
    const double dx1 = X(2) - X(1), dy1 = Y(2) - Y(1), dxn = X(n) - X(n - 1), dyn = Y(n) - Y(n - 1);
    const double q1 = dx1 * dx1 + dy1 * dy1, qn = dxn * dxn + dyn * dyn;
    const double slope = (dy1 * qn + q1 * dyn) / guard(dx1 * qn + q1 * dxn);
    s1 = s2 = gtan(std::atan(slope));
    c1 = c2 = 1;
  } else {
    s1 = theta[0], s2 = theta[1];
    if (c1 == 2) s1 = gtan(s1), c1 = 1;
    if (c2 == 2) s2 = gtan(s2), c2 = 1;
  }
  if (c1 > 0) c1 = 1;
  if (c2 > 0) c2 = 1;
  // 2. The chords and the interior angles, the shorter chord weighing more.
  for (hxint i = 1; i < n; ++i) {
    const double dx = X(i + 1) - X(i), dy = Y(i + 1) - Y(i);
    len[i - 1] = std::hypot(dx, dy);
    phi[i - 1] = std::atan2(dy, dx);
  }
  for (hxint i = 2; i < n; ++i) {
    const double q0 = len[i - 2] * len[i - 2], q1 = len[i - 1] * len[i - 1];
    const double vx = (X(i + 1) - X(i)) * q0 + (X(i) - X(i - 1)) * q1;
    const double vy = (Y(i + 1) - Y(i)) * q0 + (Y(i) - Y(i - 1)) * q1;
    theta[i - 1] = std::atan(vy / guard(vx));
  }
  Fit f{n, pts, theta, phi, len, jump};
  for (hxint j = 1; j <= n; ++j) jump[j - 1] = 0.0;
  // 3. to 5. The end angles and the jumps.
  // A free end of a single chord runs along it.
  if (n >= 3 && c1 == 0) f.mirrorstart();
  else theta[0] = c1 == 0 ? phi[0] : std::atan(s1);
  for (hxint j = 2; j <= n - 2; ++j) f.setjump(j);
  if (n >= 3 && c2 == 0) f.mirrorend();
  else theta[n - 1] = c2 == 0 ? phi[n - 2] : std::atan(s2);
  if (n >= 3) f.setjump(n - 1);
  // 6. The relaxation on the largest jump.
  auto largest = [&](hxint& at) {
    double m = 0.0;
    at = 0;
    for (hxint j = 2; j <= n - 1; ++j)
      if (std::fabs(jump[j - 1]) >= m) m = std::fabs(jump[j - 1]), at = j;
    return m;
  };
  for (;;) {
    hxint j = 0;
    const double m = largest(j);
    if (j == 0 || m <= tol || out.adjusted >= outer) break;
    ++out.adjusted;
    double a = theta[j - 1] - phi[j - 1];
    bool converged = false;
    const double dr = -4.0 * (len[j - 2] + len[j - 1]) / (len[j - 2] * len[j - 1]);
    for (hxint it = 0; it < innerlimit; ++it) {
      ++out.inner;
      a = std::atan(gtan(a) - jump[j - 1] / dr);
      double t = phi[j - 1] + a;
      if (t > fold) t -= piprime;
      if (t < -fold) t += piprime;
      a = t - phi[j - 1];
      theta[j - 1] = t;
      f.setjump(j);
      if (std::fabs(jump[j - 1]) <= tol) {
        converged = true;
        break;
      }
    }
    if (!converged) ++out.unconverged;
    if (j == 2 && c1 == 0) {
      f.mirrorstart();
      f.setjump(2);
    }
    if (j == n - 1 && c2 == 0) {
      f.mirrorend();
      f.setjump(n - 1);
    }
    if (j > 2) f.setjump(j - 1);
    if (j < n - 1) f.setjump(j + 1);
  }
  // 7. A free end set once more from its neighbour.
  if (n >= 3 && c2 == 0) {
    f.mirrorend();
    f.setjump(n - 1);
  }
  hxint j = 0;
  out.maxjump = largest(j);
  return out;
}

void crv2deval(double& s, double& x, double& y, double& dx, double& dy, hxint n, const double* pts,
               const double* theta, const double* phi, const double* len) {
  const double top = static_cast<double>(n - 1);
  if (s < 0.0) s = 0.0;
  if (s > top) s = top;
  hxint i = static_cast<hxint>(std::trunc(s)) + 1;
  if (i > n - 1) i = n - 1;
  const double L = len[i - 1], F = phi[i - 1];
  const double u = (s - static_cast<double>(i - 1)) * L;
  const double a = std::tan(theta[i - 1] - F), b = std::tan(theta[i] - F);
  const double c2 = (2.0 * a + b) / L, c3 = (a + b) / (L * L);
  const double v = a * u - c2 * u * u + c3 * u * u * u;
  const double vp = a - 2.0 * c2 * u + 3.0 * c3 * u * u;
  const double cf = std::cos(F), sf = std::sin(F);
  x = pts[2 * (i - 1)] + u * cf - v * sf;
  y = pts[2 * (i - 1) + 1] + u * sf + v * cf;
  dx = cf - vp * sf;
  dy = sf + vp * cf;
}

}  // namespace hx
