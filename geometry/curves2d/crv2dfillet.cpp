// The fillet of the 2D curves: see crv2dfillet.h.
#include "geometry/curves2d/crv2dfillet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/vecops.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves2d/crv2dellarc.h"
#include "geometry/surfaces/geomset.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {
// Rounds the corner between two lines with a tangent arc and appends it to the current 2D curve.
// crv2dlfil reads the values and starts from the end point stored for the curve; crv2dfillet finds
// four candidate centres through crv2dlinex, as crossings of the two lines shifted sideways by the
// radius, keeps one and cuts its arc into points. The curve's tables are written only after the
// arc is found, so a refused fillet leaves them alone.
constexpr double pi = std::numbers::pi;
}

bool crv2dlinex2(double a, double b, double e, double f, double c, double d, double g, double h,
                 double& x, double& z) {
  const double den = (c - d) * (e - f) - (a - b) * (g - h);
  const double num = (c * h - g * d) * (a - b) - (a * f - e * b) * (c - d);
  // Holding den against num bounds the quotient, and two zeros count as parallel too. For the
  // lines (0, 0)-(1, 1) and (0, 2)-(1, 1), den and num are both 2, so x = 1 and z = 1.
  if (std::fabs(den) <= smallreal * std::fabs(num)) return false;
  x = num / den;
  // z from the line that is the less steep in x.
  if (std::fabs((a - b) * (g - h)) > std::fabs((c - d) * (e - f)))
    z = f + (x - b) * (e - f) / (a - b);
  else
    z = h + (x - d) * (g - h) / (c - d);
  return true;
}

bool crv2dlinex(double x1, double z1, double a1, double x2, double z2, double a2, double& x,
                double& z) {
  // The second point of each line is set off by the largest coordinate, so that the step is not
  // lost in rounding against big coordinates.
  const double m = std::max({std::fabs(x1), std::fabs(z1), std::fabs(x2), std::fabs(z2)});
  return crv2dlinex2(x1 + m * std::cos(a1), x1, z1 + m * std::sin(a1), z1, x2 + m * std::cos(a2),
                     x2, z2 + m * std::sin(a2), z2, x, z);
}

bool crv2dfillet(double p1x, double p1z, double angle1, double p2x, double p2z, double angle2,
                 double r, Fillet& f) {
  const double a1 = angle1 * pi / 180.0, a2 = angle2 * pi / 180.0;
  // Parallel tangents: the crossing test of crv2dlinex2 misses them where
  // the cosine of the angle is not exactly 0 (90 and 90 degrees), and would
  // place the centres far out on rounding errors.
  if (std::fabs(std::sin(a2 - a1)) <= 1e-12) return false;
  // A circle of radius r touching a line has its centre at this offset to one side of it or the
  // other, hence the two signs tried for each line below.
  const double o1x = r * std::cos(a1 + pi / 2.0), o1z = r * std::sin(a1 + pi / 2.0);
  const double o2x = r * std::cos(a2 + pi / 2.0), o2z = r * std::sin(a2 + pi / 2.0);
  const double len = std::hypot(p2x - p1x, p2z - p1z);
  // True with an empty arc: a caller has to test parms as well as the result.
  if (len == 0.0) return true;
  const double ux = (p2x - p1x) / len, uz = (p2z - p1z) / len;
  // The centre nearest the chord between its ends, the first of a tie.
  const double signs[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  double best = std::numeric_limits<double>::infinity(), s1 = 1.0, s2 = 1.0;
  for (const auto& s : signs) {
    double qx = 0.0, qz = 0.0;
    if (!crv2dlinex(p1x + s[0] * o1x, p1z + s[0] * o1z, a1, p2x + s[1] * o2x, p2z + s[1] * o2z,
                    a2, qx, qz))
      return false;
    // h is the centre's distance along the chord, and the score its squared distance from the
    // chord. With p1 (0, 0) at 0 degrees, p2 (4, 4) at 90 and r = 1, the centres (3, 1), (3, -1),
    // (5, 1), (5, -1) score 2, 8, 8, 18, and (3, 1) is kept.
    const double h = (qx - p1x) * ux + (qz - p1z) * uz;
    const double score = h >= 0.0 && h <= len
                             ? (qx - p1x) * (qx - p1x) + (qz - p1z) * (qz - p1z) - h * h
                             : bigreal;
    if (score < best) {
      best = score;
      s1 = s[0];
      s2 = s[1];
      f.cx = qx;
      f.cz = qz;
    }
  }
  Arc2d& a = f.arc;
  a.radius = std::hypot(s1 * o1x, s1 * o1z);
  // Seen from the centre, a tangent point lies opposite to the offset that was added, hence the
  // minus signs. In the example above the arc runs from -90 to 0 degrees.
  double c = safeatan2b(-s1 * o1z, -s1 * o1x), e = safeatan2b(-s2 * o2z, -s2 * o2x);
  // Takes the short way round across the half turn: 170 and -170 degrees become 170 and 190, a
  // sweep of 20 instead of -340.
  if (std::fabs(e - c) >= pi) {
    if (c < 0.0) c += 2.0 * pi;
    if (e < 0.0) e += 2.0 * pi;
  }
  const double d = e - c;
  // About one step a degree at a getol of 1, fewer as it grows: a quarter turn gives 90.
  const hxint count = std::max<hxint>(arcsteps(std::fabs(d) * 57.3 / std::sqrt(geomset().getol)), 3);
  for (hxint k = 1; k <= count; ++k) {
    const double v = c + static_cast<double>(k) * d / static_cast<double>(count);
    const double x = f.cx + a.radius * std::cos(v), z = f.cz + a.radius * std::sin(v);
    a.parms.push_back(v);
    a.pts.push_back(x);
    a.pts.push_back(z);
    a.ext.add(x, z);
  }
  a.a1 = c;
  a.a2 = e;
  a.ex = a.pts[a.pts.size() - 2];
  a.ez = a.pts.back();
  // The direction of travel at the end.
  a.d1x = d > 0.0 ? -std::sin(e) : std::sin(e);
  a.d1z = d > 0.0 ? std::cos(e) : -std::cos(e);
  return true;
}

void crv2dlfil() {
  if (crv2dstate.ldnpt < 1) {
    inputerrtext(" error - no points in 2D curve definition");
    return;
  }
  double v[5];
  if (!readreal2vals({" angle of first tangent:", " x-coordinate of second point:",
                      " z-coordinate of second point:", " angle of second tangent:", " radius:"},
                     v))
    return;
  const hxint c = crv2dcur;
  const double p1x = ldextword(c, ldext::p1x), p1z = ldextword(c, ldext::p1z);
  Fillet f;
  // Also when the second point is the last one: there is nothing to round.
  if (!crv2dfillet(p1x, p1z, v[0], v[1], v[2], v[3], v[4], f) || f.arc.parms.empty()) {
    putmsgtext(" error - cannot construct fillet");
    saveline();
    return;
  }
  const Arc2d& a = f.arc;
  const hxint n = static_cast<hxint>(a.parms.size());
  crv2daddline(p1x, p1z, a.pts[0], a.pts[1]);
  for (hxint j = 0; j < n; ++j) crv2dputpoint(a.pts[2 * j], a.pts[2 * j + 1]);
  setlddescword(c, lddesc::npts, crv2dstate.ldnpt);
  const Crv2dnew g = crv2dnewseg(5, 21, n);
  crv2dmergeext(a.ext);
  for (hxint j = 0; j < n; ++j) wasetreal(wa::c2dptr, g.parm + 1 + j, a.parms[j]);
  // Words 13 to 21 of the form: the five values as typed, angles in degrees, then the arc's two
  // angles in radians and its centre.
  const double form[] = {v[0], v[1], v[2], v[3], v[4], a.a1, a.a2, f.cx, f.cz};
  for (hxint k = 0; k < 9; ++k) wasetreal(wa::seg2dalg, g.form + 13 + k, form[k]);
  setldextword(c, ldext::t1x, a.d1x);
  setldextword(c, ldext::t1z, a.d1z);
  setldextword(c, ldext::p1x, a.ex);
  setldextword(c, ldext::p1z, a.ez);
}

}  // namespace hx
