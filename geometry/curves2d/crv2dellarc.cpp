// Elliptic arc points and the concentric arcs: see crv2dellarc.h.
#include "geometry/curves2d/crv2dellarc.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/geomset.h"
#include "input/cmdline.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

// The negated test sends NaN to 0 along with negative values, and the cap comes before the cast
// because converting a double outside the integer's range is undefined.
hxint arcsteps(double v) {
  if (!(v >= 0.0)) return 0;
  if (v >= static_cast<double>(arcstepsmax)) return arcstepsmax;
  return static_cast<hxint>(v);
}

// Samples the arc evenly in the parametric angle th of (a cos th, b sin th), turned by w degrees
// and moved to the centre. The polar limits t1 and t2, in degrees, are first converted to that
// angle; t2 below t1 runs the arc the other way.
Ellarc ellarcpts(double a, double b, double xc, double zc, double t1, double t2, double w) {
  constexpr double pi = std::numbers::pi;
  // The parametric angle on the branch of the polar angle t.
  auto param = [&](double t) {
    t *= pi / 180.0;
    // atan yields only angles between -90 and 90 degrees, so the next line adds the multiple of pi
    // that brings th nearest to t. On a circle t = 180 gives th = 0, the rounded quotient is -1,
    // and th becomes pi.
    const double th = std::atan(std::tan(t) * a / b);
    return th - pi * std::round((th - t) / pi);
  };
  Ellarc e;
  e.th1 = param(t1);
  e.th2 = param(t2);
  // The span in degrees divided by the root of getol: a quarter circle with getol 25 gives 90 / 5
  // = 18 steps.
  hxint n = arcsteps(std::round(std::fabs(e.th2 - e.th1) * 57.3 / std::sqrt(geomset().getol)));
  // The floor keeps very short arcs usable and keeps the division below from meeting zero.
  if (n <= 3) n = 3;
  const double d = (e.th2 - e.th1) / static_cast<double>(n);
  const double cw = std::cos(w * pi / 180.0), sw = std::sin(w * pi / 180.0);
  auto put = [&](double th) {
    const double x = xc + a * std::cos(th) * cw - b * std::sin(th) * sw;
    const double z = zc + a * std::cos(th) * sw + b * std::sin(th) * cw;
    e.pts.push_back(x);
    e.pts.push_back(z);
    e.parms.push_back(th);
    e.ext.add(x, z);
  };
  // Two points a twentieth of a step inside the ends.
  put(e.th1);
  put(e.th1 + 0.05 * d);
  // With the two ends and their two close neighbours this makes n + 3 points, so at least 6.
  for (hxint k = 1; k <= n - 1; ++k) put(e.th1 + static_cast<double>(k) * d);
  put(e.th2 - 0.05 * d);
  put(e.th2);
  // The derivative is taken for growing th; the sign turns it into the direction of travel. Its
  // length is not 1 until settangent normalizes it.
  const double sg = d < 0.0 ? -1.0 : 1.0;
  auto deriv = [&](double th, double& dx, double& dz) {
    dx = sg * (-a * std::sin(th) * cw - b * std::cos(th) * sw);
    dz = sg * (-a * std::sin(th) * sw + b * std::cos(th) * cw);
  };
  deriv(e.th1, e.d0x, e.d0z);
  deriv(e.th2, e.d1x, e.d1z);
  return e;
}

namespace {

// The curve number as the messages of "lcc" and "lep" show it.
void numberline(hxint n) { putmsgtext(" 2D-curve number " + fmti(n, 8)); }

// The arc's points from the first one kept, then its segment (type 2) with
// the parameters of all its points.
void putellarc(const Ellarc& e, hxint from, double a, double b, double xc, double zc, double t1,
               double t2, double w) {
  // p counts every parameter, even when from leaves out the first point because the curve already
  // ends there.
  const hxint p = static_cast<hxint>(e.parms.size());
  for (hxint j = from; j < p; ++j) crv2dputpoint(e.pts[2 * j], e.pts[2 * j + 1]);
  setlddescword(crv2dcur, lddesc::npts, crv2dstate.ldnpt);
  const Crv2dnew g = crv2dnewseg(segtype::ellarc, 20, p);
  crv2dmergeext(e.ext);
  for (hxint j = 0; j < p; ++j) wasetreal(wa::c2dptr, g.parm + 1 + j, e.parms[j]);
  // Each row is a word number within the form and its value; the number is held as a double and
  // cast back. The form keeps the parametric limits in radians as well as the polar ones in
  // degrees.
  const double form[][2] = {{10, e.th1}, {12, e.th2}, {14, a},  {15, b},
                            {16, xc},    {17, zc},    {18, t1}, {19, t2}, {20, w}};
  for (const auto& f : form) wasetreal(wa::seg2dalg, g.form + static_cast<hxint>(f[0]), f[1]);
}

// The curve's tangent word pair wx from a derivative: its unit vector.
void settangent(hxint c, hxint wx, double dx, double dz) {
  double ux = 0.0, uz = 0.0;
  unit2d(0.0, 0.0, dx, dz, ux, uz);
  setldextword(c, wx, ux);
  setldextword(c, wx + 1, uz);
}

void setpoint(hxint c, hxint wx, const Ellarc& e, hxint j) {
  setldextword(c, wx, e.pts[2 * j]);
  setldextword(c, wx + 1, e.pts[2 * j + 1]);
}

}  // namespace

// Makes one new curve per radius, each a circular arc from ellarcpts with equal axes and no
// rotation.
void crv2dlcc() {
  crv2dgrowpoints();
  double v[4];
  if (!readreal2vals({" x-coordinate of arc center:", " z-coordinate of arc center:",
                     " beginning angle:", " ending angle:"},
                    v))
    return;
  const double xc = v[0], zc = v[1], t1 = v[2], t2 = v[3];
  constexpr hxint radiimax = 1441;
  double radii[radiimax];
  hxint m = 0, st = 0;
  readlist2r("radius", radii, radiimax, m, st);
  if (st == 1) return;
  // Tested only after the radii are read, so the whole dialogue has been taken in by then. The
  // number shown is the one the first curve would have had.
  if (t1 == t2) {
    numberline(ncrv2d + 1);
    putmsgtext(" error - beginning and ending angle must be different");
    saveline();
    return;
  }
  // Room for all the radii is asked for at once, so a refusal leaves no part of the set behind.
  if (m == 0 || !crv2dsizemore(m)) return;
  for (hxint i = 0; i < m; ++i) {
    const double r = radii[i];
    // Stops the command at the first radius that is zero or negative, but curves already made
    // stay: radii 1, 0, 2 leave just the curve for 1.
    if (r <= 0.0) {
      numberline(ncrv2d + 1);
      putmsgtext(" error - radius may not be zero");
      saveline();
      return;
    }
    // Fixed before crv2dstart so that the end words below go to this curve.
    const hxint n = ncrv2d + 1;
    crv2dstart(n);
    const Ellarc e = ellarcpts(r, r, xc, zc, t1, t2, 0.0);
    putellarc(e, 0, r, r, xc, zc, t1, t2, 0.0);
    const hxint p = static_cast<hxint>(e.parms.size());
    settangent(n, ldext::t0x, e.d0x, e.d0z);
    settangent(n, ldext::t1x, e.d1x, e.d1z);
    setpoint(n, ldext::p0x, e, 0);
    setpoint(n, ldext::p1x, e, p - 1);
  }
}

void crv2dlep() {
  double v[7];
  if (!readreal2vals({" length of first axis of the ellipse:",
                      " length of second axis of the ellipse:", " x-coordinate of center:",
                      " z-coordinate of center:", " first angle:", " second angle:",
                      " angular rotation of ellipse:"},
                     v))
    return;
  const double a = v[0], b = v[1], t1 = v[4], t2 = v[5];
  const hxint c = crv2dcur;
  // A bad axis takes precedence: the message about equal angles appears only when both axes are
  // positive.
  if (a <= 0.0 || b <= 0.0 || t1 == t2) {
    numberline(c);
    putmsgtext(t1 == t2 && a > 0.0 && b > 0.0
                   ? " error - beginning and ending angle must be different"
                   : " error - semi-major or semi-minor axes may not be zero");
    saveline();
    return;
  }
  const Ellarc e = ellarcpts(a, b, v[2], v[3], t1, t2, v[6]);
  // Must be read before putellarc, which adds a segment and would make every curve look continued.
  const bool fresh = lddescword(c, lddesc::nseg) == 0;
  hxint from = 0;
  if (!fresh) {
    // The arc's start on the curve's end within its own size: no joining.
    const double tol = 1e-7 * std::fmax(e.ext.xmax - e.ext.xmin, e.ext.zmax - e.ext.zmin);
    // The tolerance follows the arc's larger extent, so an arc 10 wide joins within 1e-6. On a
    // match the first point is skipped to avoid a duplicate; otherwise a line bridges the gap.
    const double lx = ldextword(c, ldext::p1x), lz = ldextword(c, ldext::p1z);
    if (std::fabs(e.pts[0] - lx) <= tol && std::fabs(e.pts[1] - lz) <= tol)
      from = 1;
    else
      crv2daddline(lx, lz, e.pts[0], e.pts[1]);
  }
  putellarc(e, from, a, b, v[2], v[3], t1, t2, v[6]);
  // Only an arc that opens the curve sets the start tangent and point; on a continued curve they
  // belong to an earlier segment.
  if (fresh) {
    settangent(c, ldext::t0x, e.d0x, e.d0z);
    setpoint(c, ldext::p0x, e, 0);
  } else {
    crv2dfillstart();
  }
  // The end words are replaced last, since the joining test above reads the old end from them.
  settangent(c, ldext::t1x, e.d1x, e.d1z);
  setpoint(c, ldext::p1x, e, static_cast<hxint>(e.parms.size()) - 1);
}

}  // namespace hx
