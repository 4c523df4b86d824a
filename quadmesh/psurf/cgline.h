// The minimisation both untanglings of the mesher share: Fletcher-Reeves
// conjugate gradients over a patch of free points in the disk, with a
// bracketing, halving and parabolic line search, all its limits those of
// the mesher's settings (group B of Qmsettings). A patch says how many
// points it moves and gives its energy and gradient:
//   hxint size() const;                   // the points moved
//   void get(std::vector<double>& x);      // u, v of each, 2 per point
//   void set(const std::vector<double>& x, const std::vector<double>& d, double t);  // x + t d
//   double energy() const;
//   void gradient(std::vector<double>& g);
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/types.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The search's vectors: the saved positions, the gradient, the direction.
struct Cgwork {
  std::vector<double> base, grad, dir;
  void fit(hxint n) {
    const auto k = static_cast<std::size_t>(2 * n + 2);
    if (base.size() < k) base.resize(k), grad.resize(k), dir.resize(k);
  }
};

// How the parabolic refinement ends when its parabola is flat: at the best
// step found (the domain smoothing) or as a failed search (the dual's).
enum class Cgflat { accept, fail };

namespace cgdetail {
inline double dot(const std::vector<double>& a, const std::vector<double>& b, hxint n) {
  double s = 0.0;
  for (hxint k = 0; k < 2 * n; ++k) s += a[static_cast<std::size_t>(k)] * b[static_cast<std::size_t>(k)];
  return s;
}
}  // namespace cgdetail

// One line search along w.dir from w.base; true on success. The patch is
// left at the accepted step (base moved there, the gradient anew), or at
// the last trial on failure.
template <class Patch>
bool cglinesearch(Patch& p, Cgwork& w, Cgflat flat) {
  const Qmsettings& q = qmset;
  const hxint n = p.size();
  const auto at = [&](double t) {
    p.set(w.base, w.dir, t);
    return p.energy();
  };
  p.set(w.base, w.dir, 0.0);
  const double e0 = p.energy(), rise = q.lsrise * e0, slope = cgdetail::dot(w.grad, w.dir, n);
  double t = q.lsstep0, best = e0, m = 0.0, h = e0;
  for (hxint k = 0;; ++k) {
    if (k == q.lsmaxgrow) return false;
    t *= q.lsgrow;
    h = at(t);
    if (h < best) best = h, m = t;
    if (!(h < best + rise)) break;
  }
  double bigt = t, et = h;
  if (best == e0) {
    t = bigt;
    for (hxint k = 0;; ++k) {
      if (k == q.lsmaxhalve) return false;
      t *= q.lshalve;
      h = at(t);
      if (h < e0) break;
    }
    m = t, best = h;
  }
  double r = 0.0, er = e0, em = best, width = bigt;
  const double limit = q.lspartol * bigt;
  for (hxint k = 0; k < q.lsmaxpar && width > limit; ++k) {
    const double den = (m - bigt) * er + (bigt - r) * em + (r - m) * et;
    const double num = (m * m - bigt * bigt) * er + (bigt * bigt - r * r) * em + (r * r - m * m) * et;
    if (flat == Cgflat::fail) {
      if (std::fabs(num) * 1e-18 >= std::fabs(den)) return false;
    } else if (den == 0.0 || !std::isfinite(0.5 * num / den)) {
      break;
    }
    t = 0.5 * num / den;
    h = at(t);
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
  for (hxint k = 0; k < 2 * n; ++k) w.base[static_cast<std::size_t>(k)] += m * w.dir[static_cast<std::size_t>(k)];
  p.set(w.base, w.dir, 0.0);
  p.gradient(w.grad);
  if (em > e0 + q.lsarmijo * m * slope) return false;
  return std::fabs(cgdetail::dot(w.grad, w.dir, n)) <= q.lswolfe * std::fabs(slope);
}

// The patch minimised: at most cgmaxit steps while the squared gradient is
// above cgtol; a failed search restarts once from where the points stand.
template <class Patch>
void cgminimise(Patch& p, Cgwork& w, Cgflat flat) {
  const hxint n = p.size();
  w.fit(n);
  const auto restart = [&] {
    p.get(w.base);
    p.gradient(w.grad);
    for (hxint k = 0; k < 2 * n; ++k) w.dir[static_cast<std::size_t>(k)] = -w.grad[static_cast<std::size_t>(k)];
    return cgdetail::dot(w.grad, w.grad, n);
  };
  double big = restart();
  for (hxint it = 0; big > qmset.cgtol && it < qmset.cgmaxit; ++it) {
    if (!cglinesearch(p, w, flat)) {
      big = restart();
      if (!cglinesearch(p, w, flat)) return;
    }
    const double old = big;
    big = cgdetail::dot(w.grad, w.grad, n);
    const double beta = old > 0.0 ? big / old : 0.0;
    for (hxint k = 0; k < 2 * n; ++k)
      w.dir[static_cast<std::size_t>(k)] = beta * w.dir[static_cast<std::size_t>(k)] - w.grad[static_cast<std::size_t>(k)];
  }
}

}  // namespace hx
