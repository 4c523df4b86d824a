// The untangling of corner stars: see untangle.h.
#include "quadmesh/psurf/untangle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "quadmesh/psurf/qmtopo.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The work arrays of all untanglings until the settings' reset: untcap
// stars (5 slots), their base centres, gradients and search directions.
struct Untwork {
  std::vector<hxint> stars;
  std::vector<double> base, grad, dir;
};
Untwork& work() {
  static Untwork w;
  return w;
}

void ensurework() {
  Untwork& w = work();
  if (qmset.untcap >= 50) return;
  quadmesh::qmsettings.untcap = 100;
  const std::size_t n = at(5 * qmset.untcap + 5);
  w.stars.assign(n, 0);
  w.base.assign(n, 0.0);
  w.grad.assign(n, 0.0);
  w.dir.assign(n, 0.0);
}

double energy(const Untwork& w, hxint n, const Cornergraph& g) {
  double e = 0.0;
  for (hxint i = 0; i < n; ++i) {
    const hxint* s = &w.stars[at(5 * i)];
    const double u0 = g.U[at(s[0])], v0 = g.V[at(s[0])];
    for (int j = 1; j <= 3; ++j) {
      const double du = g.U[at(s[j])] - u0, dv = g.V[at(s[j])] - v0;
      e += du * du + dv * dv;
    }
  }
  return e;
}

void gradient(Untwork& w, hxint n, const Cornergraph& g) {
  for (hxint i = 0; i < n; ++i) {
    const hxint* s = &w.stars[at(5 * i)];
    const double u0 = g.U[at(s[0])], v0 = g.V[at(s[0])];
    double gu = 0.0, gv = 0.0;
    for (int j = 1; j <= 3; ++j) gu += 2.0 * (u0 - g.U[at(s[j])]), gv += 2.0 * (v0 - g.V[at(s[j])]);
    w.grad[at(2 * i)] = gu, w.grad[at(2 * i + 1)] = gv;
  }
}

void setbase(Untwork& w, hxint n, const Cornergraph& g) {
  for (hxint i = 0; i < n; ++i) {
    const hxint c = w.stars[at(5 * i)];
    w.base[at(2 * i)] = g.U[at(c)], w.base[at(2 * i + 1)] = g.V[at(c)];
  }
}

// Every centre at base + t d.
void moveto(const Untwork& w, hxint n, Cornergraph& g, double t) {
  for (hxint i = 0; i < n; ++i) {
    const hxint c = w.stars[at(5 * i)];
    g.U[at(c)] = w.base[at(2 * i)] + t * w.dir[at(2 * i)];
    g.V[at(c)] = w.base[at(2 * i + 1)] + t * w.dir[at(2 * i + 1)];
  }
}

double sumsq(const std::vector<double>& a, hxint n) {
  double s = 0.0;
  for (hxint k = 0; k < 2 * n; ++k) s += a[at(k)] * a[at(k)];
  return s;
}

double sumdot(const std::vector<double>& a, const std::vector<double>& b, hxint n) {
  double s = 0.0;
  for (hxint k = 0; k < 2 * n; ++k) s += a[at(k)] * b[at(k)];
  return s;
}

// One line search along the direction; true on success.
bool untangleline(Untwork& w, hxint n, Cornergraph& g) {
  const Qmsettings& q = qmset;
  const double e0 = energy(w, n, g), rise = q.lsrise * e0, slope = sumdot(w.grad, w.dir, n);
  double t = q.lsstep0, best = e0, m = 0.0, h = e0;
  for (hxint k = 0;; ++k) {
    if (k == q.lsmaxgrow) return false;
    t *= q.lsgrow;
    moveto(w, n, g, t);
    h = energy(w, n, g);
    if (h < best) best = h, m = t;
    if (!(h < best + rise)) break;
  }
  double bigt = t, et = h;
  if (best == e0) {
    t = bigt;
    for (hxint k = 0;; ++k) {
      if (k == q.lsmaxhalve) return false;
      t *= q.lshalve;
      moveto(w, n, g, t);
      h = energy(w, n, g);
      if (h < e0) break;
    }
    m = t, best = h;
  }
  double r = 0.0, er = e0, em = best, width = bigt;
  const double limit = q.lspartol * bigt;
  for (hxint k = 0; k < q.lsmaxpar && width > limit; ++k) {
    const double den = (m - bigt) * er + (bigt - r) * em + (r - m) * et;
    const double num = 0.5 * ((m * m - bigt * bigt) * er + (bigt * bigt - r * r) * em + (r * r - m * m) * et);
    if (den == 0.0 || !std::isfinite(num / den)) break;
    t = num / den;
    moveto(w, n, g, t);
    h = energy(w, n, g);
    if (t < m) {
      if (h < em) {
        width = std::min({width, t - r, m - t});
        bigt = m, et = em, m = t, em = h;
      } else {
        width = std::min(width, m - t);
        r = t, er = h;
      }
    } else if (h < em) {
      width = std::min({width, bigt - t, t - m});
      r = m, er = em, m = t, em = h;
    } else {
      width = std::min(width, t - m);
      bigt = t, et = h;
    }
  }
  for (hxint k = 0; k < 2 * n; ++k) w.base[at(k)] += m * w.dir[at(k)];
  moveto(w, n, g, 0.0);
  gradient(w, n, g);
  if (em > e0 + q.lsarmijo * m * slope) return false;
  return std::fabs(sumdot(w.grad, w.dir, n)) <= q.lswolfe * std::fabs(slope);
}

void untanglecg(Untwork& w, hxint n, Cornergraph& g) {
  const auto restart = [&] {
    setbase(w, n, g);
    gradient(w, n, g);
    for (hxint k = 0; k < 2 * n; ++k) w.dir[at(k)] = -w.grad[at(k)];
    return sumsq(w.grad, n);
  };
  double big = restart();
  for (hxint it = 0; big > qmset.cgtol && it < qmset.cgmaxit; ++it) {
    if (!untangleline(w, n, g)) {
      big = restart();
      if (!untangleline(w, n, g)) return;
    }
    const double old = big;
    big = sumsq(w.grad, n);
    const double beta = old > 0.0 ? big / old : 0.0;
    for (hxint k = 0; k < 2 * n; ++k) w.dir[at(k)] = beta * w.dir[at(k)] - w.grad[at(k)];
  }
}

}  // namespace

bool starinvalid(const hxint* star, const Cornergraph& g) {
  const double u0 = g.U[at(star[0])], v0 = g.V[at(star[0])];
  double ex[4], ey[4];
  for (int k = 0; k < 4; ++k) {
    ex[k] = g.U[at(star[k + 1])] - u0, ey[k] = g.V[at(star[k + 1])] - v0;
    const double l2 = ex[k] * ex[k] + ey[k] * ey[k];
    if (l2 <= 1e-10) return true;
    const double l = std::sqrt(l2);
    ex[k] /= l, ey[k] /= l;
  }
  double a[4];
  for (int k = 0; k < 4; ++k) {
    const int r = (k + 1) % 4;
    a[k] = std::acos(std::clamp(ex[k] * ex[r] + ey[k] * ey[r], -1.0, 1.0));
    if (ex[k] * ey[r] - ey[k] * ex[r] < 0.0) a[k] = qmtwopi - a[k];
    if (a[k] > 3.0) return true;
  }
  for (int k = 0; k < 4; ++k) {
    double d = a[(k + 2) % 4] - a[k] - a[(k + 1) % 4];
    if (d > 3.141592654)
      d -= qmtwopi;
    else if (d < -3.141592654)
      d += qmtwopi;
    if (std::fabs(d) < 0.01) return true;
  }
  return false;
}

void untangle(const hxint* star, std::vector<char>& marks, char parity, Cornergraph& g) {
  ensurework();
  Untwork& w = work();
  const hxint cap = qmset.untcap;
  std::copy(star, star + 5, w.stars.begin());
  marks[at(star[0] - 2 * g.nbnd)] = static_cast<char>(1 - parity);
  hxint n = 1;
  bool full = false;
  for (hxint i = 0; i < n && !full; ++i)
    for (int j = 1; j <= 4 && !full; ++j) {
      const hxint slot = w.stars[at(5 * i + j)];
      if (slot < 2 * g.nbnd) continue;
      const hxint c = slot - 2 * g.nbnd;
      if (marks[at(c)] != parity) continue;
      const hxint* s = &g.star[at(5 * c)];
      if (!starinvalid(s, g)) continue;
      if (n == cap) {
        full = true;
        break;
      }
      std::copy(s, s + 5, w.stars.begin() + static_cast<std::ptrdiff_t>(5 * n));
      marks[at(c)] = static_cast<char>(1 - parity);
      ++n;
    }
  untanglecg(w, n, g);
}

}  // namespace hx
