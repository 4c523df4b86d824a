// Straight lines tangent to circles: see crv2dtanline.h.
#include "geometry/curves2d/crv2dtanline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves2d/crv2dellarc.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {
constexpr double pi = std::numbers::pi;

// The polar angle of (x, z) in [0, 2 pi).
double angle0(double x, double z) {
  const double a = std::atan2(z, x);
  return a < 0.0 ? a + 2.0 * pi : a;
}

// The unit direction of travel at angle a on a circle turned
// counterclockwise for rotation > 0, clockwise otherwise.
void travel(double rotation, double a, double& x, double& z) {
  x = rotation > 0.0 ? -std::sin(a) : std::sin(a);
  z = rotation > 0.0 ? std::cos(a) : -std::cos(a);
}

bool nopoints() {
  if (crv2dstate.ldnpt > 0) return false;
  inputerrtext(" error - no points in 2D curve definition");
  return true;
}
}  // namespace

hxint tanpoint(double r, double px, double pz, double mx, double mz, double& tx, double& tz,
               double& ux, double& uz) {
  const double d2 = (px - mx) * (px - mx) + (pz - mz) * (pz - mz);
  if (d2 <= 0.0 || d2 < r * r) return tannone;
  if (d2 == r * r) return tanoncircle;
  // The radius to T makes the angle acos(|r| / d) with the line to the point.
  const double s = std::clamp(std::sqrt(d2 - r * r) / std::sqrt(d2), -1.0, 1.0);
  const double a = std::atan2(pz - mz, px - mx) + (r < 0.0 ? -1.0 : 1.0) * std::asin(s);
  const double x = mx + std::fabs(r) * std::cos(a), z = mz + std::fabs(r) * std::sin(a);
  if (x == px && z == pz) return tanoncircle;
  tx = x;
  tz = z;
  unit2d(px, pz, tx, tz, ux, uz);
  return tanok;
}

hxint arctanline(double rotation, double bigr, double px, double pz, double c1x, double c1z,
                 double c2x, double c2z, Arctan& a) {
  a = Arctan{};
  const double r1 = std::hypot(px - c1x, pz - c1z);
  if (r1 == 0.0) {
    putmsgtext(" warning - last point at center of first circle");
    return 1;
  }
  const double d = std::hypot(c2x - c1x, c2z - c1z), l = std::fabs(bigr);
  if (!(std::min(r1, l) + d > std::max(r1, l))) {
    putmsgtext(" warning - one circle contained in the other");
    return 1;
  }
  const double a0 = angle0(px - c1x, pz - c1z), b = angle0(c2x - c1x, c2z - c1z);
  // n: the outer tangent's normal about the line of centres; q: the inner's.
  const double n = r1 > l ? std::acos(std::min(1.0, (r1 - l) / d))
                          : pi - std::acos(std::min(1.0, (l - r1) / d));
  const double q = d > l + r1 ? std::acos(std::min(1.0, (l + r1) / d)) : 0.0;
  // The arc ends on the outer tangent when the rotation and the sign of the
  // radius agree, else on the inner one: from the other the line would turn
  // back against the arc's sense of travel. Without an inner tangent (the
  // circles overlap) the outer one is taken.
  const bool outer = (rotation > 0.0) == (bigr > 0.0) || q == 0.0;
  double e = outer ? (bigr > 0.0 ? b - n : b + n - 2.0 * pi) : (bigr > 0.0 ? b + q : b - q);
  // The first angle reached from a0 in the sense of rotation: one turn
  // added is not always enough.
  if (rotation > 0.0)
    while (e < a0) e += 2.0 * pi;
  else
    while (a0 < e) e -= 2.0 * pi;
  const double g = outer ? (bigr > 0.0 ? b - n : b + n - 2.0 * pi)
                         : (bigr > 0.0 ? q + b - pi : b - pi - q);
  double v = e - a0;
  if (v >= 2.0 * pi) v -= 2.0 * pi;
  if (v <= -2.0 * pi) v += 2.0 * pi;
  e = a0 + v;  // the bounds and the end direction those of the arc made
  const hxint steps = arcsteps(std::fabs(270.0 * v / pi)) + 1;
  const double t = v / static_cast<double>(steps);
  a.r1 = r1;
  a.lo = std::min(a0, e);
  a.hi = std::max(a0, e);
  travel(rotation, a0, a.t0x, a.t0z);
  a.parms.push_back(0.0);
  for (hxint j = 1; j <= steps; ++j) {
    const double ang = a0 + static_cast<double>(j) * t;
    const double x = c1x + r1 * std::cos(ang), z = c1z + r1 * std::sin(ang);
    a.pts.push_back(x);
    a.pts.push_back(z);
    a.parms.push_back(ang);
    a.ext.add(x, z);
  }
  a.ex = a.pts[a.pts.size() - 2];
  a.ez = a.pts.back();
  a.fx = c2x + l * std::cos(g);
  a.fz = c2z + l * std::sin(g);
  a.ext.add(a.fx, a.fz);
  if (a.fx != a.ex || a.fz != a.ez) {
    a.pts.push_back(a.fx);
    a.pts.push_back(a.fz);
    a.parms.push_back(a.parms.back() + std::hypot(a.fx - a.ex, a.fz - a.ez));
    unit2d(a.ex, a.ez, a.fx, a.fz, a.t1x, a.t1z);
  } else {
    travel(rotation, e, a.t1x, a.t1z);
  }
  return 0;
}

void crv2dlpta() {
  if (nopoints()) return;
  const hxint c = crv2dcur;
  const double px = ldextword(c, ldext::p1x), pz = ldextword(c, ldext::p1z);
  double v[3];
  if (!readreal2vals({" x-coordinate of center:", " z-coordinate of center:", " radius:"}, v))
    return;
  const double r = v[2];
  if (r == 0.0) {
    inputerrtext(" error - radius must be positive");
    return;
  }
  if (std::fabs(r) >= std::hypot(px - v[0], pz - v[1])) {
    inputerrtext(" error - last point in 2D curve must be outside the circle");
    return;
  }
  double tx = 0.0, tz = 0.0, ux = 0.0, uz = 0.0;
  const hxint st = tanpoint(r, px, pz, v[0], v[1], tx, tz, ux, uz);
  if (st != tanok) {
    putmsgtext(" warning - 2D curve " + fmti(c, 8) +
               (st == tannone ? " pta option - no tangency exists"
                              : " pta option - point already on circle"));
    return;
  }
  crv2dputpoint(tx, tz);
  setlddescword(c, lddesc::npts, crv2dstate.ldnpt);
  const Crv2dnew g = crv2dnewseg(segtype::tanline, 19, 2);
  Ext2d e;
  e.add(tx, tz);
  crv2dmergeext(e);
  const double form[] = {r, v[0], v[1], px, pz, tx, tz};
  for (hxint k = 0; k < 7; ++k) wasetreal(wa::seg2dalg, g.form + 13 + k, form[k]);
  wasetreal(wa::c2dptr, g.parm + 1, 0.0);
  wasetreal(wa::c2dptr, g.parm + 2, 1.0);
  crv2dfillstart();
  setldextpair(c, ldext::t1x, ux, uz);
  setldextpair(c, ldext::p1x, tx, tz);
}

void crv2dltas() {
  if (nopoints()) return;
  const hxint c = crv2dcur;
  const double px = ldextword(c, ldext::p1x), pz = ldextword(c, ldext::p1z);
  double v[6];
  if (!readreal2vals({" x-coordinate of first arc center:", " z-coordinate of first arc center:",
                      " rotation (1 or -1):", " x-coordinate of second arc center:",
                      " z-coordinate of second arc center:", " radius:"},
                     v))
    return;
  Arctan a;
  if (arctanline(v[2], v[5], px, pz, v[0], v[1], v[3], v[4], a) != 0) return;
  const bool first = lddescword(c, lddesc::nseg) == 0;
  for (std::size_t j = 0; 2 * j < a.pts.size(); ++j) crv2dputpoint(a.pts[2 * j], a.pts[2 * j + 1]);
  setlddescword(c, lddesc::npts, crv2dstate.ldnpt);
  const hxint m = static_cast<hxint>(a.parms.size());
  const Crv2dnew g = crv2dnewseg(segtype::arcline, 25, m);
  for (hxint j = 0; j < m; ++j) wasetreal(wa::c2dptr, g.parm + 1 + j, a.parms[j]);
  const double form[] = {a.lo, a.hi, v[0], v[1], a.r1, v[2], v[3],
                        v[4], v[5], a.ex, a.ez, a.fx, a.fz};
  for (hxint k = 0; k < 13; ++k) wasetreal(wa::seg2dalg, g.form + 13 + k, form[k]);
  crv2dmergeext(a.ext);
  // The first point stays the curve's own; only a curve without segments
  // starts here.
  if (first) {
    setldextpair(c, ldext::t0x, a.t0x, a.t0z);
    setldextpair(c, ldext::p0x, px, pz);
  } else {
    crv2dfillstart();
  }
  setldextpair(c, ldext::t1x, a.t1x, a.t1z);
  setldextpair(c, ldext::p1x, a.fx, a.fz);
}

}  // namespace hx
