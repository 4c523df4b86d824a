// Tangent arc segments of the 2D curves: see crv2dtanarc.h.
#include "geometry/curves2d/crv2dtanarc.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Form words are numbered from 1 past the offset: word 1 holds the type as a real, and a segment's
// own data starts at word 13.
double formword(hxint form, hxint w) { return wareal(wa::seg2dalg, form + w); }

// The record of segment k of the current curve: its form offset, type and
// parameter count.
struct Lastseg {
  // These defaults stand for a segment without points. Type 0 matches none of the type tests
  // below, so jointo then falls back to a connecting line.
  hxint form = -1, type = 0, parm = 0, n = 0;
};
Lastseg segof(hxint k) {
  const Crv2dseg s = crv2dseg(crv2dcur, k);
  if (s.npts < 1) return {};
  return {s.defoff, static_cast<hxint>(std::lround(formword(s.defoff, 1))), s.paramoff, s.npts};
}

// The piece as a segment of the type: its points and values, its form from
// word 13 on, the extent; the start tangent filled in when asked, the end
// direction (dx, dz) and the last point (ex, ez).
void putpiece(const Arc2d& a, hxint type, hxint formlen, std::initializer_list<double> words,
              bool fillstart, double dx, double dz, double ex, double ez) {
  const hxint c = crv2dcur;
  const Crv2dnew g = crv2dnewseg(type, formlen, static_cast<hxint>(a.parms.size()));
  for (std::size_t j = 0; 2 * j < a.pts.size(); ++j) crv2dputpoint(a.pts[2 * j], a.pts[2 * j + 1]);
  // The count is copied only after the loop above has put the points in, so that it includes them.
  setlddescword(c, lddesc::npts, crv2dstate.ldnpt);
  for (std::size_t j = 0; j < a.parms.size(); ++j)
    wasetreal(wa::c2dptr, g.parm + 1 + static_cast<hxint>(j), a.parms[j]);
  hxint w = 13;
  // The words fill the form from word 13 to its end, so formlen must be 12 plus their count: 9
  // words give 21, 11 give 23. jointo and crv2dbehind read them back by fixed position, so a
  // change of order here must be made there too.
  for (double v : words) wasetreal(wa::seg2dalg, g.form + w++, v);
  crv2dmergeext(a.ext);
  if (fillstart) crv2dfillstart();
  setldextword(c, ldext::t1x, dx);
  setldextword(c, ldext::t1z, dz);
  setldextword(c, ldext::p1x, ex);
  setldextword(c, ldext::p1z, ez);
}

// Joins the curve's end to the tangent point (tx, tz): a last straight
// piece (a polyline, or the line that ends an "lpt" or "lat" arc) is moved
// to end there, with its last value; any other segment gets a connecting
// line.
void jointo(double tx, double tz) {
  const hxint c = crv2dcur;
  const Lastseg s = segof(lddescword(c, lddesc::nseg));
  hxint end = 0, before = 0;  // form words of the piece's end and of the point before it
  // Polyline point q sits in words 11 + 2q and 12 + 2q. With n = 2 the end is at word 15 and the
  // point before it at 13.
  if (s.type == segtype::polyline && s.n >= 2) end = 2 * s.n + 11, before = 2 * s.n + 9;
  else if (s.type == 10) end = 20, before = 18;
  else if (s.type == 9) end = 22, before = 20;
  if (end == 0) {
    crv2daddline(ldextword(c, ldext::p1x), ldextword(c, ldext::p1z), tx, tz);
    return;
  }
  // Only the end moves; the point before it stays and gives the new length. A polyline (0, 0), (3,
  // 0) with values 0, 3 moved to end at (5, 0) gets the last value 0 + 5 = 5.
  const double bx = formword(s.form, before), bz = formword(s.form, before + 1);
  wasetreal(wa::seg2dalg, s.form + end, tx);
  wasetreal(wa::seg2dalg, s.form + end + 1, tz);
  const double prev = s.n >= 2 ? wareal(wa::c2dptr, s.parm + s.n - 1) : 0.0;
  wasetreal(wa::c2dptr, s.parm + s.n, prev + std::hypot(tx - bx, tz - bz));
  // The same point is also the last one in the point list and the curve's end point, so all three
  // copies must move together.
  wasetreal(wa::c2ddef, crv2dstate.ldfill - 2, tx);
  wasetreal(wa::c2ddef, crv2dstate.ldfill - 1, tz);
  setldextword(c, ldext::p1x, tx);
  setldextword(c, ldext::p1z, tz);
}

// The checks of "ltp" and "lat" before their prompts.
bool hasendtangent() {
  if (crv2dstate.ldnpt < 2) {
    inputerrtext(" error - 2 points must be defined before using this command");
    return false;
  }
  // A direction of (0, 0) marks an end without a tangent, as a table polyline of a single point
  // leaves it.
  if (ldextword(crv2dcur, ldext::t1x) == 0.0 && ldextword(crv2dcur, ldext::t1z) == 0.0) {
    inputerrtext(" error - last segment has no tangent");
    return false;
  }
  return true;
}

// False covers both an abandoned prompt and a radius that is zero or negative; only the latter is
// reported here.
bool readradius(double& r) {
  if (!readreal2vals({" radius:"}, &r)) return false;
  if (r > 0.0) return true;
  inputerrtext(" error - radius must be positive");
  return false;
}

}  // namespace

// Finds the circle of radius r that touches the line through (x0x, x0z) along (dx, dz) and passes
// through (px, pz). Mode 0 runs the arc from the tangent point to the given point; mode 1 runs it
// from the given point to the tangent point and adds the straight piece to (x0x, x0z). On false, t
// may already hold a centre and tangent point, but its arc is not set.
bool crv2dtanarc(hxint mode, double r, double x0x, double x0z, double px, double pz, double dx,
                 double dz, Tanarc& t) {
  const double len = std::hypot(dx, dz);
  if (len == 0.0) return false;
  const double ux = dx / len, uz = dz / len, nx = -uz, nz = ux;
  // The sign of rs puts the centre on the same side of the line as the point; a point on the line
  // counts as the positive side.
  const double rs = (px - x0x) * nx + (pz - x0z) * nz >= 0.0 ? r : -r;
  // The centres lie on the line moved by the radius, at r from the point.
  const double yx = x0x + rs * nx, yz = x0z + rs * nz, ex = yx - px, ez = yz - pz;
  const double k = 2.0 * (ex * ux + ez * uz);
  // Negative when the point is more than 2r from the line, where no such circle reaches it.
  const double disc = k * k - 4.0 * (ex * ex + ez * ez - r * r);
  if (disc < 0.0) return false;
  // For the x axis from the origin, the point (3, 1) and r = 1, k = -6 and disc = 4, so the roots
  // are 2 and 4 and the centres (2, 1) and (4, 1).
  const double s1 = (-k - std::sqrt(disc)) / 2.0, s2 = (std::sqrt(disc) - k) / 2.0;
  const double c1x = yx + s1 * ux, c1z = yz + s1 * uz, c2x = yx + s2 * ux, c2z = yz + s2 * uz;
  // How far the point lies past each tangent point along the direction. In the example q1 = 1 and
  // q2 = -1, so the first centre is taken and the arc leaves the line at (2, 0), before it passes
  // the point.
  const double q1 = (px - (c1x - rs * nx)) * dx + (pz - (c1z - rs * nz)) * dz;
  const double q2 = (px - (c2x - rs * nx)) * dx + (pz - (c2z - rs * nz)) * dz;
  // Ahead of the point the nearer centre, else the farther.
  const bool second = q1 >= 0.0 && q2 >= 0.0 ? q1 >= q2 : q1 < q2;
  t.cx = second ? c2x : c1x;
  t.cz = second ? c2z : c1z;
  t.tx = t.cx - rs * nx;
  t.tz = t.cz - rs * nz;
  if (mode == 0) {
    Arc2d a = crv2darc(t.tx, t.tz, px, pz, t.cx, t.cz);
    if (a.parms.empty()) return false;
    a.pts.insert(a.pts.begin(), {t.tx, t.tz});
    a.ext.add(t.tx, t.tz);
    t.arc = std::move(a);
    return true;
  }
  Arc2d a = crv2darc(px, pz, t.tx, t.tz, t.cx, t.cz);
  if (a.parms.empty()) return false;
  // The straight piece adds one more value, the arc's last one plus the line's length.
  a.parms.push_back(a.parms.back() + std::hypot(t.tx - x0x, t.tz - x0z));
  a.pts.insert(a.pts.end(), {x0x, x0z});
  a.ext.add(x0x, x0z);
  t.arc = std::move(a);
  return true;
}

// Rounds the corner between the line through (x0x, x0z) along d1 and the line through (p2x, p2z)
// along d2, then runs straight on to (p2x, p2z). Both directions must have unit length, because
// the centre is set off from the lines by r times their normals.
bool crv2dtwolinearc(double r, double x0x, double x0z, double p2x, double p2z, double d1x,
                     double d1z, double d2x, double d2z, Twolinearc& t) {
  // (c, d) and (v, w): the normals of the two lines away from the centre.
  const bool side1 = d1z * (p2x - x0x) - d1x * (p2z - x0z) >= 0.0;
  const double c = side1 ? -d1z : d1z, d = side1 ? d1x : -d1x;
  const bool side2 = (x0x - p2x) * d2z - (x0z - p2z) * d2x >= 0.0;
  const double v = side2 ? -d2z : d2z, w = side2 ? d2x : -d2x;
  // Equating the centre as reached from either line gives two equations in the distances along the
  // lines; h is their determinant. For the x axis from the origin, a vertical line through (10,
  // 10) with d2 = (0, -1) and r = 2, h = -1 and i = j = 8, which gives the tangent points (8, 0)
  // and (10, 2) and the centre (8, 2).
  const double h = d * v - w * c, i = (p2x - x0x) + (c - v) * r, j = (p2z - x0z) + (d - w) * r;
  const double m = c * i + d * j;
  // The determinant vanishes for parallel lines; the test is relative to i and j so that it holds
  // at any scale of coordinates.
  if (std::fabs(h) <= smallreal * std::fabs(i) || std::fabs(h) <= smallreal * std::fabs(j))
    return false;
  const double s = (v * i + w * j) / h;
  const double t1x = x0x + d * s, t1z = x0z - c * s;
  t.t2x = p2x + w * m / h;
  t.t2z = p2z - v * m / h;
  t.cx = t1x - r * c;
  t.cz = t1z - r * d;
  Arc2d a = crv2darc(t1x, t1z, t.t2x, t.t2z, t.cx, t.cz);
  if (a.parms.empty()) return false;
  // The tangent points are taken again from the arc's own radius and angles, so that the adjoining
  // straight pieces meet the arc as it was built.
  t.t1x = t.cx + a.radius * std::cos(a.a1);
  t.t1z = t.cz + a.radius * std::sin(a.a1);
  t.t2x = t.cx + a.radius * std::cos(a.a2);
  t.t2z = t.cz + a.radius * std::sin(a.a2);
  a.parms.push_back(a.parms.back() + std::hypot(p2x - t.t2x, p2z - t.t2z));
  a.pts.insert(a.pts.end(), {p2x, p2z});
  a.ext.add(p2x, p2z);
  t.arc = std::move(a);
  return true;
}

// Gives a second point on the line that ends the curve: the start of its last straight piece where
// the form holds one, else a point stepped back from the end.
void crv2dbehind(double ex, double ez, double& x, double& z) {
  const hxint c = crv2dcur, k = lddescword(c, lddesc::nseg);
  const Lastseg s = segof(k);
  if (s.type == segtype::polyline && s.n > 1) {
    x = formword(s.form, 2 * s.n + 9);
    z = formword(s.form, 2 * s.n + 10);
    return;
  }
  if (s.type == segtype::polyline && k > 1) {
    const Lastseg b = segof(k - 1);
    if (b.form >= 0) {
      x = formword(b.form, 13);
      z = formword(b.form, 14);
      return;
    }
  }
  if (s.type == 10) {
    x = formword(s.form, 18);
    z = formword(s.form, 19);
    return;
  }
  // Steps back from the end against (ex, ez) by the last chord of the point list. This reads two
  // listed points, which hasendtangent has checked for crv2dltp.
  const hxint f = crv2dstate.ldfill;
  const double lx = wareal(wa::c2ddef, f - 2), lz = wareal(wa::c2ddef, f - 1);
  const double chord = std::hypot(lx - wareal(wa::c2ddef, f - 4), lz - wareal(wa::c2ddef, f - 3));
  x = ldextword(c, ldext::p1x) - ex * chord;
  z = ldextword(c, ldext::p1z) - ez * chord;
}

void crv2dltp() {
  if (!hasendtangent()) return;
  const hxint c = crv2dcur;
  const double ex = ldextword(c, ldext::t1x), ez = ldextword(c, ldext::t1z);
  double x0x = 0.0, x0z = 0.0;
  crv2dbehind(ex, ez, x0x, x0z);
  double p[2], r = 0.0;
  if (!readreal2vals({" x-coordinate of termination:", " z-coordinate of termination:"}, p) ||
      !readradius(r))
    return;
  Tanarc t;
  if (!crv2dtanarc(0, r, x0x, x0z, p[0], p[1], ex, ez, t)) {
    inputerrtext(" error - radius is too small");
    return;
  }
  // The curve's end must be moved before putpiece runs, since jointo works on the last segment and
  // putpiece adds a new one. Nothing is stored until the arc has been found, so a failed command
  // leaves the curve as it was.
  jointo(t.tx, t.tz);
  const Arc2d& a = t.arc;
  putpiece(a, 8, 21, {a.a1, a.a2, t.cx, t.cz, a.radius, t.tx, t.tz, p[0], p[1]}, true, a.d1x,
           a.d1z, p[0], p[1]);
}

void crv2dlpt() {
  if (crv2dstate.ldnpt < 1) {
    inputerrtext(" error - no points in 2D curve definition");
    return;
  }
  const hxint c = crv2dcur;
  double q[4], r = 0.0;
  if (!readreal2vals({" x-coordinate of first point:", " z-coordinate of first point:",
                      " x-coordinate of second point:", " z-coordinate of second point:"},
                     q))
    return;
  double tx = 0.0, tz = 0.0;
  // The direction runs from the second point back to the first, as the arc is found by going
  // backwards from the line's far end. The end direction stored below is therefore its negative.
  unit2d(q[2], q[3], q[0], q[1], tx, tz);
  if (tx == 0.0 && tz == 0.0) {
    inputerrtext(" error - distance between points must be positive");
    return;
  }
  if (!readradius(r)) return;
  // The arc starts at the curve's end itself, so neither an end tangent nor a call of jointo is
  // needed.
  const double sx = ldextword(c, ldext::p1x), sz = ldextword(c, ldext::p1z);
  Tanarc t;
  if (!crv2dtanarc(1, r, q[2], q[3], sx, sz, tx, tz, t)) {
    inputerrtext(" error - radius is too small");
    return;
  }
  const Arc2d& a = t.arc;
  putpiece(a, 9, 23, {a.a1, a.a2, t.cx, t.cz, a.radius, sx, sz, t.tx, t.tz, q[2], q[3]}, true,
           -tx, -tz, q[2], q[3]);
}

void crv2dlat() {
  if (!hasendtangent()) return;
  const hxint c = crv2dcur;
  double q[5];
  if (!readreal2vals({" x-coordinate of first point:", " z-coordinate of first point:",
                      " x-coordinate of second point:", " z-coordinate of second point:",
                      " radius:"},
                     q))
    return;
  double t2x = 0.0, t2z = 0.0;
  unit2d(q[2], q[3], q[0], q[1], t2x, t2z);
  if (t2x == 0.0 && t2z == 0.0) {
    putmsgtext(" error - distance between points must be positive");
    saveline();
    return;
  }
  const double ex = ldextword(c, ldext::t1x), ez = ldextword(c, ldext::t1z), r = q[4];
  // The reference point slides back along the end tangent by 20 radii, 40 units for r = 2. It
  // stays on the same line, but the side of the second line that the arc lies on is judged from
  // there and not from the curve's end, which may already be past that line.
  const double x0x = ldextword(c, ldext::p1x) - 20.0 * r * ex;
  const double x0z = ldextword(c, ldext::p1z) - 20.0 * r * ez;
  Twolinearc t;
  if (!crv2dtwolinearc(r, x0x, x0z, q[2], q[3], ex, ez, t2x, t2z, t)) {
    putmsgtext(" error - cannot construct LAT arc from specified data");
    saveline();
    return;
  }
  // The last straight piece is shortened or lengthened to the first tangent point, or a connecting
  // line is added, before the arc becomes the last segment.
  jointo(t.t1x, t.t1z);
  const Arc2d& a = t.arc;
  putpiece(a, 10, 21, {a.a1, a.a2, t.cx, t.cz, a.radius, t.t2x, t.t2z, q[2], q[3]}, false,
           a.d1x, a.d1z, q[2], q[3]);
}

}  // namespace hx
