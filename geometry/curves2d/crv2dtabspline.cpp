// The polar table splines: see crv2dtabspline.h.
#include "geometry/curves2d/crv2dtabspline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/types.h"
#include "geometry/curves/crv2dfit.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/splines.h"
#include "geometry/curves2d/crv2dadapt.h"
#include "geometry/curves2d/crv2dspline.h"
#include "geometry/curves2d/crv2dtable.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr double degree = 57.29577951308232;

// The ends as typed: option 0 none, 1 a direction (x, z).
struct Tabends {
  hxint so = 0, eo = 0;
  double sx = splnotgiven, sz = splnotgiven, ex = splnotgiven, ez = splnotgiven;
};

// The dialogue up to the list, then the list into the table; n the entries
// the curve is made from. False when the command is abandoned or the table
// gives no curve (reported).
bool tabdialogue(bool fromangles, bool fit, Tabends& e, double& tol, hxint& inner, hxint& outer,
                 hxint& n) {
  if (fromangles && crv2dcur <= 0) {
    inputerrtext(" error - no 2D curve initialized - use LD");
    return false;
  }
  if (!crv2dsplineoption(1, false, e.so, e.eo)) return false;
  if (e.so == 1 && !crv2dsplinetangent(true, e.sx, e.sz)) return false;
  if (e.eo == 1 && !crv2dsplinetangent(false, e.ex, e.ez)) return false;
  if (fit && !crv2dfitlimits(tol, inner, outer)) return false;
  double a[2] = {0.0, 0.0};
  if (fromangles) {
    if (!readreal2vals({" starting angle:", " change in angle:"}, a)) return false;
    if (std::fabs(a[0]) * 1e-13 >= std::fabs(a[1])) {
      inputerrtext(" error - anglular change must be non-zero");
      return false;
    }
    double f = 0.0;
    if (!readreal2vals({" radii scale factor:"}, &f)) return false;
    setldtabscale(f == 0.0 ? 1.0 : f);
  }
  std::vector<double> v(static_cast<std::size_t>(ldtabmax), 0.0);
  hxint k = 0, st = 0;
  readlist2r("radius", v.data(), ldtabmax, k, st);
  if (st == 1) return false;
  ldtabput(v.data(), k, fromangles, a[0], a[1]);
  n = k;
  if (n < 2) {
    inputerrtext(" error - spline requires at least 2 points");
    return false;
  }
  return true;
}

double tabr(hxint j) { return crv2dstate.ldtab[static_cast<std::size_t>(j - 1)][0]; }
double taba(hxint j) { return crv2dstate.ldtab[static_cast<std::size_t>(j - 1)][1] / degree; }

// A direction (x, z) at the point of radius r and angle a as the rates of
// radius and angle.
void polarrates(double x, double z, double r, double a, double& dr, double& da) {
  dr = x * std::cos(a) + z * std::sin(a);
  da = (-x * std::sin(a) + z * std::cos(a)) / r;
}

// The table entries 1 .. n as spline points (radius, angle in radians), a
// point at the place of the one before dropped, as "csp2" drops a repeated
// point: the chord-length parameter (cubic) or the chord (Wilson-Fowler)
// would have no length. cartesian: the place is (r cos a, r sin a), else
// the pair itself. False, reported, when fewer than two remain.
bool tabpoints(hxint n, bool cartesian, std::vector<double>& ra) {
  ra.clear();
  double len = 0.0, lx = 0.0, lz = 0.0;
  for (hxint j = 1; j <= n; ++j) {
    const double r = tabr(j), a = taba(j);
    const double x = cartesian ? r * std::cos(a) : r, z = cartesian ? r * std::sin(a) : a;
    if (!ra.empty()) {
      const double d = std::hypot(x - lx, z - lz);
      if (d * d <= 0.0 || len + d == len) continue;
      len += d;
    }
    ra.insert(ra.end(), {r, a});
    lx = x, lz = z;
  }
  if (ra.size() >= 4) return true;
  inputerrtext(" error - spline requires at least 2 points");
  return false;
}

void cubic(bool fromangles) {
  Tabends e;
  double tol = 0.0;
  hxint inner = 0, outer = 0, n = 0;
  if (!tabdialogue(fromangles, false, e, tol, inner, outer, n)) return;
  std::vector<double> ra;
  if (!tabpoints(n, true, ra)) return;
  n = static_cast<hxint>(ra.size() / 2);
  std::vector<double> w(static_cast<std::size_t>(7 * n), 0.0);
  double* pts = w.data();
  double* t = pts + 3 * n;
  double* d2 = pts + 4 * n;
  for (hxint k = 0; k < n; ++k) pts[3 * k] = ra[2 * k], pts[3 * k + 1] = ra[2 * k + 1];
  auto px = [&](hxint k) { return pts[3 * k] * std::cos(pts[3 * k + 1]); };
  auto pz = [&](hxint k) { return pts[3 * k] * std::sin(pts[3 * k + 1]); };
  std::vector<double> chord(static_cast<std::size_t>(n), 0.0);
  double total = 0.0;
  for (hxint k = 1; k < n; ++k) chord[k] = total += std::hypot(px(k) - px(k - 1), pz(k) - pz(k - 1));
  for (hxint k = 1; k < n - 1; ++k) t[k] = chord[k] / total;
  t[n - 1] = 1.0;
  double v0[3] = {splnotgiven, splnotgiven, splnotgiven}, v1[3] = {splnotgiven, splnotgiven, splnotgiven};
  if (e.so == 1) {
    polarrates(total * e.sx, total * e.sz, pts[0], pts[1], v0[0], v0[1]);
    v0[2] = 0.0;
  }
  if (e.eo == 1) {
    polarrates(total * e.ex, total * e.ez, pts[3 * n - 3], pts[3 * n - 2], v1[0], v1[1]);
    v1[2] = 0.0;
  }
  std::vector<double> work(static_cast<std::size_t>(3 * n));
  splinexyz(t, pts, n, v0, v1, d2, work.data());
  Crv2dsamples s;
  crv2dcspsample(t, pts, d2, n, crv2dsampletol(), crv2dmode::polar, s);
  std::vector<double> data = {static_cast<double>(e.so), 0.0, 0.0, v0[0], v0[2],
                              static_cast<double>(e.eo), 0.0, 0.0, v1[0], v1[2],
                              static_cast<double>(n)};
  data.insert(data.end(), w.begin(), w.end());
  crv2dsmoothstore(segtype::tabcspline, data, s);
  setldtabflag(1);
}

void wilsonfowler(bool fromangles) {
  Tabends e;
  double tol = 0.0;
  hxint inner = 0, outer = 0, n = 0;
  if (!tabdialogue(fromangles, true, e, tol, inner, outer, n)) return;
  std::vector<double> ra;
  if (!tabpoints(n, false, ra)) return;
  n = static_cast<hxint>(ra.size() / 2);
  // Pairs (radius, angle), tangent angles, chord angles, chord lengths, the
  // fit's curvature jumps.
  std::vector<double> w(static_cast<std::size_t>(6 * n), 0.0);
  double* pts = w.data();
  double* th = pts + 2 * n;
  std::copy(ra.begin(), ra.end(), pts);
  hxint sc = 0, ec = 0;
  double dr = 0.0, da = 0.0;
  if (e.so == 1) {
    polarrates(e.sx, e.sz, pts[0], pts[1], dr, da);
    sc = 2;
    th[0] = std::atan2(da, dr);
  }
  if (e.eo == 1) {
    polarrates(e.ex, e.ez, pts[2 * n - 2], pts[2 * n - 1], dr, da);
    ec = 2;
    th[1] = std::atan2(da, dr);
  }
  const Crv2dfitstats f =
      crv2dfit(n, pts, sc, ec, tol, th, pts + 3 * n, pts + 4 * n, pts + 5 * n, inner, outer);
  crv2dfitfactor(f.maxjump, tol);
  Crv2dsamples s;
  crv2dwfsample(pts, th, pts + 3 * n, pts + 4 * n, n, crv2dsampletol(), crv2dmode::polar, s);
  std::vector<double> data = {static_cast<double>(sc),      0.0,  e.sx, e.sz, static_cast<double>(ec),
                              0.0,                          e.ex, e.ez, tol,  static_cast<double>(f.inner),
                              static_cast<double>(f.adjusted), static_cast<double>(n)};
  data.insert(data.end(), w.begin(), w.begin() + 5 * n);
  crv2dsmoothstore(segtype::tabwfspline, data, s);
  setldtabflag(1);
}

}  // namespace

void crv2dctbc() { cubic(true); }
void crv2dctbo() { cubic(false); }
void crv2dftbc() { wilsonfowler(true); }
void crv2dftbo() { wilsonfowler(false); }

}  // namespace hx
