// The curve between two 2D curves: see crv2dinterp.h.
#include "geometry/curves2d/crv2dinterp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves2d/crv2dcmd.h"
#include "geometry/curves2d/crv2dpts.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// One curve's walk by arc-length fraction: the index of its current point
// (from 0; n once past its end), the fraction reached there and the
// fraction of the last edge passed.
struct Walk {
  std::vector<double> p;  // x, z pairs
  hxint n = 0, i = 0;
  double len = 0.0, s = 0.0, last = 0.0;

  double x(hxint k) const { return p[static_cast<std::size_t>(2 * k)]; }
  double z(hxint k) const { return p[static_cast<std::size_t>(2 * k + 1)]; }
  bool within() const { return i < n; }
  void toend() {
    i = n;
    s = 1.0;
  }
  // To the next point at a distance from the current one, over repeats.
  void advance() {
    for (hxint k = i + 1; k < n; ++k) {
      const double d = std::hypot(x(k) - x(i), z(k) - z(i));
      if (d == 0.0) continue;
      i = k;
      last = d / len;
      s = std::min(s + last, 1.0);
      return;
    }
    toend();
  }
  // The point at fraction f, behind the current point on its last edge when
  // the walk is ahead of f.
  void at(double f, double& px, double& pz) const {
    if (!within()) {
      px = x(n - 1);
      pz = z(n - 1);
      return;
    }
    if (std::fabs(s - f) <= 1e-5 || s < f || !(last > 0.0) || i == 0) {
      px = x(i);
      pz = z(i);
      return;
    }
    const double w = (s - f) / last;
    px = w * x(i - 1) + (1.0 - w) * x(i);
    pz = w * z(i - 1) + (1.0 - w) * z(i);
  }
};

Walk walkof(hxint c, hxint rev) {
  Walk w;
  const hxint pos = lddescword(c, lddesc::first);
  w.n = std::max<hxint>(lddescword(c, lddesc::npts), 0);
  w.p.resize(static_cast<std::size_t>(2 * w.n));
  for (hxint k = 0; k < 2 * w.n; ++k) w.p[static_cast<std::size_t>(k)] = wareal(wa::c2ddef, pos + k);
  if (rev == -1)
    for (hxint a = 0, b = w.n - 1; a < b; ++a, --b) {
      std::swap(w.p[static_cast<std::size_t>(2 * a)], w.p[static_cast<std::size_t>(2 * b)]);
      std::swap(w.p[static_cast<std::size_t>(2 * a + 1)], w.p[static_cast<std::size_t>(2 * b + 1)]);
    }
  for (hxint k = 1; k < w.n; ++k) w.len += std::hypot(w.x(k) - w.x(k - 1), w.z(k) - w.z(k - 1));
  // A curve of no length is at its end from the start.
  if (!(w.len > 0.0)) w.toend();
  return w;
}

// A curve number read, negative for its points in reverse, and checked.
bool readcurve(const char* prompt, hxint& n, hxint& rev) {
  double r = 0.0;
  if (readreal(prompt, r, n) != Status::ok) return false;
  rev = 1;
  if (n < 0) {
    rev = -1;
    n = n == std::numeric_limits<hxint>::min() ? std::numeric_limits<hxint>::max() : -n;
  }
  return crv2dexists(n);
}

}  // namespace

void crv2dinterp(hxint ns, hxint nf, double t, hxint& m, hxint rs, hxint rf) {
  m = 0;
  bool defined = true;
  for (const hxint c : {ns, nf})
    if (lddescword(c, lddesc::npts) < 1) {
      putmsgtext(" warning - 2D curve " + fmti(c, 8) + " is not defined");
      defined = false;
    }
  // Without points there is nothing to blend.
  if (!defined) return;
  Walk A = walkof(ns, rs), B = walkof(nf, rf);
  std::vector<double> out = {(1.0 - t) * A.x(0) + t * B.x(0), (1.0 - t) * A.z(0) + t * B.z(0)};
  double S = 0.0, R = 0.0;
  while ((A.within() || B.within()) && (A.s + 1e-5 < 1.0 || B.s + 1e-5 < 1.0)) {
    if (std::fabs(A.s - B.s) <= 1e-5 && A.within() && B.within()) {
      A.advance();
      B.advance();
    } else if (A.s > B.s) {
      B.advance();
    } else if (A.s < B.s) {
      A.advance();
    } else {
      A.toend();
      B.toend();
      A.last = B.last = 1.0;
    }
    double ax = 0.0, az = 0.0, bx = 0.0, bz = 0.0;
    A.at(B.s, ax, az);
    B.at(A.s, bx, bz);
    const double x = (1.0 - t) * ax + t * bx, z = (1.0 - t) * az + t * bz;
    R = std::hypot(x - out[out.size() - 2], z - out.back());
    S += R;
    out.insert(out.end(), {x, z});
  }
  // A last point within rounding of the one before takes its place.
  hxint k = static_cast<hxint>(out.size() / 2);
  if (S > 0.0 && k > 2 && R <= 1e-5 * S) {
    out[out.size() - 4] = out[out.size() - 2];
    out[out.size() - 3] = out.back();
    out.resize(out.size() - 2);
    --k;
  }
  for (hxint j = 0; j < k; ++j)
    crv2dputpoint(out[static_cast<std::size_t>(2 * j)], out[static_cast<std::size_t>(2 * j + 1)]);
  m = k;
}

void crv2dlint() {
  hxint nf = 0, ns = 0, rf = 1, rs = 1;
  if (!readcurve(" first 2D curve number:", nf, rf)) return;
  if (!readcurve(" second 2D curve number:", ns, rs)) return;
  double t = 0.0;
  hxint ti = 0;
  if (readreal(" interpolation parameter:", t, ti) != Status::ok) return;
  const hxint c = crv2dcur;
  const hxint p0 = crv2dstate.ldfill;
  hxint m = 0;
  crv2dinterp(ns, nf, t, m, rs, rf);
  if (m == 0) return;
  setlddescword(c, lddesc::npts, crv2dstate.ldnpt);
  std::vector<double> xz(static_cast<std::size_t>(2 * m));
  Ext2d ext;
  for (hxint k = 0; k < 2 * m; ++k) xz[static_cast<std::size_t>(k)] = wareal(wa::c2ddef, p0 + k);
  for (hxint k = 0; k < m; ++k) ext.add(xz[static_cast<std::size_t>(2 * k)], xz[static_cast<std::size_t>(2 * k + 1)]);
  crv2dpolyseg(xz.data(), m);
  crv2dmergeext(ext);
  double ux = 0.0, uz = 0.0, vx = 0.0, vz = 0.0;
  if (m >= 2) {
    unit2d(xz[0], xz[1], xz[2], xz[3], ux, uz);
    const std::size_t e = static_cast<std::size_t>(2 * m);
    unit2d(xz[e - 4], xz[e - 3], xz[e - 2], xz[e - 1], vx, vz);
  }
  setldextpair(c, ldext::t0x, ux, uz);
  setldextpair(c, ldext::t1x, vx, vz);
  setldextpair(c, ldext::p0x, xz[0], xz[1]);
  setldextpair(c, ldext::p1x, xz[static_cast<std::size_t>(2 * m - 2)], xz[static_cast<std::size_t>(2 * m - 1)]);
}

}  // namespace hx
