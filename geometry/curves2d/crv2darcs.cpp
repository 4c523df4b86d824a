// Circular arc segments of the 2D curves: see crv2darcs.h.
#include "geometry/curves2d/crv2darcs.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/textfmt.h"
#include "core/vecops.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves2d/crv2dellarc.h"
#include "geometry/surfaces/geomset.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr double pi = std::numbers::pi;

// Adds the point at angle v to the list and to the extent together, so the extent covers the same
// points.
void arcpoint(Arc2d& a, double cx, double cz, double v) {
  const double x = cx + a.radius * std::cos(v), z = cz + a.radius * std::sin(v);
  a.pts.push_back(x);
  a.pts.push_back(z);
  a.ext.add(x, z);
}

// The unit tangent at angle v along the direction of travel.
void travel(double v, bool up, double& dx, double& dz) {
  // The derivative of (cos v, sin v), negated for falling angles: at v = 0 it is (0, 1) going up
  // and (0, -1) going down.
  dx = up ? -std::sin(v) : std::sin(v);
  dz = up ? std::cos(v) : -std::cos(v);
}

// Both the command checks come before any prompt: a curve with a point.
bool haspoint() {
  if (crv2dstate.ldnpt >= 1) return true;
  inputerrtext(" error - no points in 2D curve definition");
  return false;
}

// Appends the arc as a segment of the type (6 or 7) from the curve's last
// point (sx, sz) about (cx, cz); nothing when the arc has no values.
void append(const Arc2d& a, hxint type, double sx, double sz, double cx, double cz) {
  const hxint n = static_cast<hxint>(a.parms.size());
  if (n == 0) return;
  const hxint c = crv2dcur;
  // Read before the arc's points raise the count. Only an arc that follows a lone point sets the
  // curve's start tangent.
  const bool onepoint = lddescword(c, lddesc::npts) == 1;
  // There is one point fewer than there are angles, because the start angle belongs to a point the
  // curve already has.
  for (hxint j = 0; j + 1 < n; ++j) crv2dputpoint(a.pts[2 * j], a.pts[2 * j + 1]);
  const Crv2dnew g = crv2dnewseg(type, 21, n);
  crv2dmergeext(a.ext);
  if (onepoint) {
    setldextword(c, ldext::t0x, a.d0x);
    setldextword(c, ldext::t0z, a.d0z);
  }
  setldextword(c, ldext::t1x, a.d1x);
  setldextword(c, ldext::t1z, a.d1z);
  setldextword(c, ldext::p1x, a.ex);
  setldextword(c, ldext::p1z, a.ez);
  for (hxint j = 0; j < n; ++j) wasetreal(wa::c2dptr, g.parm + 1 + j, a.parms[j]);
  // The two angles are stored in ascending order; the direction of travel survives in the order of
  // the parameter values.
  const double form[] = {sx,      sz, a.ex, a.ez, a.radius, cx, cz, std::fmin(a.a1, a.a2),
                         std::fmax(a.a1, a.a2)};
  for (hxint k = 0; k < 9; ++k) wasetreal(wa::seg2dalg, g.form + 13 + k, form[k]);
  setlddescword(c, lddesc::npts, crv2dstate.ldnpt);
}

double lastx() { return ldextword(crv2dcur, ldext::p1x); }
double lastz() { return ldextword(crv2dcur, ldext::p1z); }

}  // namespace

// Goes the shorter way round. The radius comes from the start point alone and the end point gives
// just an angle: from (1,0) about the origin towards (0,2), the arc ends at (0,1). A zero radius
// or an end on the centre returns an arc without values, which append ignores.
Arc2d crv2darc(double sx, double sz, double ex, double ez, double cx, double cz) {
  Arc2d a;
  a.radius = std::hypot(sx - cx, sz - cz);
  if (a.radius == 0.0 || (ex == cx && ez == cz)) return a;
  double a1 = safeatan2b(sz - cz, sx - cx), a2 = safeatan2b(ez - cz, ex - cx);
  double e = a2 - a1;
  // A difference above half a turn is replaced by its complement: angles 0.1 and 6.2 differ by
  // 6.1, so the first becomes 6.383 and the difference -0.183.
  if (std::fabs(e) > pi) {
    if (a2 > a1) a1 += 2.0 * pi;
    else a2 += 2.0 * pi;
    e = a2 - a1;
  }
  // The argument is the angle in degrees over the root of getol: a quarter turn with getol 4 gives
  // 45.
  const hxint count = arcsteps(std::fabs(e) / (std::sqrt(geomset().getol) * pi / 180.0));
  // Two values a twentieth of a step inside the ends.
  const double h = count == 0 ? e : e / static_cast<double>(count);
  // From 0 to 0.9 with count 3 the values are 0, 0.015, 0.3, 0.6, 0.885 and 0.9.
  a.parms.push_back(a1);
  a.parms.push_back(a1 + 0.05 * h);
  for (hxint k = 1; k <= count - 1; ++k) a.parms.push_back(a1 + static_cast<double>(k) * h);
  a.parms.push_back(a2 - 0.05 * h);
  a.parms.push_back(a2);
  for (std::size_t k = 1; k < a.parms.size(); ++k) arcpoint(a, cx, cz, a.parms[k]);
  a.a1 = a1;
  a.a2 = a2;
  a.ex = a.pts[a.pts.size() - 2];
  a.ez = a.pts.back();
  travel(a1, e > 0.0, a.d0x, a.d0z);
  travel(a2, e > 0.0, a.d1x, a.d1z);
  return a;
}

// Finds the centre on the perpendicular through the chord's middle, with the sign of r choosing
// the side. From (0,0) to (2,0), a radius of root 2 gives (1,1) and minus root 2 gives (1,-1).
bool crv2darccentre(double sx, double sz, double ex, double ez, double& cx, double& cz,
                    double& r) {
  const double e = (ex - sx) / 2.0, f = (ez - sz) / 2.0, g = e * e + f * f;
  if (g == 0.0) {
    putmsgtext(" warning - no arc appending because end points are the same");
    return false;
  }
  double l = 0.0;
  // No circle this small reaches both points, so r is raised to half the chord, keeping its sign,
  // and written back to the caller. A chord of 10 with radius 3 gets 5, with the centre in the
  // chord's middle.
  if (r * r < g) {
    r = std::copysign(std::sqrt(g), r);
    putmsgtext(" warning - radius changed to " + fmtpe(r, 13, 6, 'D'));
  } else {
    l = std::sqrt(r * r - g);
  }
  const double m = std::copysign(l, r) / std::sqrt(g);
  cx = (sx + ex) / 2.0 - f * m;
  cz = (sz + ez) / 2.0 + e * m;
  return true;
}

// The angle is in degrees and signed, positive for rising angles, and is not reduced to a single
// turn. The arc is empty when the start lies on the centre.
Arc2d crv2dsweep(double angle, double sx, double sz, double cx, double cz) {
  Arc2d a;
  a.radius = std::hypot(sx - cx, sz - cz);
  if (a.radius == 0.0) return a;
  const double v = safeatan2b(sz - cz, sx - cx), b = v + angle * pi / 180.0;
  travel(v, v < b, a.d0x, a.d0z);
  travel(b, v < b, a.d1x, a.d1z);
  const hxint count = arcsteps(std::fabs(angle) / std::sqrt(geomset().getol));
  a.parms.push_back(v);
  // The last value is b itself rather than a product, so rounding cannot shift the end.
  for (hxint k = 1; k <= count; ++k)
    a.parms.push_back(k == count ? b : v + static_cast<double>(k) * (b - v) / static_cast<double>(count));
  // Without steps the end is still added, so the last point read below exists.
  if (count == 0) a.parms.push_back(b);
  for (std::size_t k = 1; k < a.parms.size(); ++k) arcpoint(a, cx, cz, a.parms[k]);
  a.a1 = v;
  a.a2 = b;
  a.ex = a.pts[a.pts.size() - 2];
  a.ez = a.pts.back();
  return a;
}

void crv2dlap() {
  if (!haspoint()) return;
  double v[4];
  if (!readreal2vals({" x-coordinate of termination:", " z-coordinate of termination:",
                     " x-coordinate of center:", " z-coordinate of center:"},
                    v))
    return;
  // The arc starts at the current curve's stored end point, not at one the user enters.
  const double sx = lastx(), sz = lastz();
  append(crv2darc(sx, sz, v[0], v[1], v[2], v[3]), segtype::arccentre, sx, sz, v[2], v[3]);
}

void crv2dlar() {
  if (!haspoint()) return;
  double v[3];
  if (!readreal2vals({" x-coordinate of termination:", " z-coordinate of termination:",
                     " radius:"},
                    v))
    return;
  const double sx = lastx(), sz = lastz();
  double cx = 0.0, cz = 0.0, r = v[2];
  // A failed centre leaves the curve unchanged; the warning has already been given.
  if (!crv2darccentre(sx, sz, v[0], v[1], cx, cz, r)) return;
  append(crv2darc(sx, sz, v[0], v[1], cx, cz), segtype::arcradius, sx, sz, cx, cz);
}

void crv2dlad() {
  if (!haspoint()) return;
  double v[3];
  if (!readreal2vals({" x-coordinate of center:", " z-coordinate of center:", " angle:"}, v))
    return;
  const double sx = lastx(), sz = lastz();
  // Shares the segment type of the radius form, with the centre as entered and the radius taken
  // from the curve's end.
  append(crv2dsweep(v[2], sx, sz, v[0], v[1]), segtype::arcradius, sx, sz, v[0], v[1]);
}

}  // namespace hx
