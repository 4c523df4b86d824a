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

hxint arcsteps(double v) {
  if (!(v >= 0.0)) return 0;
  if (v >= static_cast<double>(arcstepsmax)) return arcstepsmax;
  return static_cast<hxint>(v);
}

Ellarc ellarcpts(double a, double b, double xc, double zc, double t1, double t2, double w) {
  constexpr double pi = std::numbers::pi;
  // The parametric angle on the branch of the polar angle t.
  auto param = [&](double t) {
    t *= pi / 180.0;
    const double th = std::atan(std::tan(t) * a / b);
    return th - pi * std::round((th - t) / pi);
  };
  Ellarc e;
  e.th1 = param(t1);
  e.th2 = param(t2);
  hxint n = arcsteps(std::round(std::fabs(e.th2 - e.th1) * 57.3 / std::sqrt(geomset().getol)));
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
  for (hxint k = 1; k <= n - 1; ++k) put(e.th1 + static_cast<double>(k) * d);
  put(e.th2 - 0.05 * d);
  put(e.th2);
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

// The number the next curve would have, as the messages of "lcc" show it.
void nextnumber() { putmsgtext(" 2D-curve number " + fmti(ncrv2d + 1, 8)); }

}  // namespace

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
  if (t1 == t2) {
    nextnumber();
    putmsgtext(" error - beginning and ending angle must be different");
    saveline();
    return;
  }
  if (m == 0) return;
  if (ncrv2d > ldnumbermax - m) {
    inputerrtext(" error - 2D curve number too large");
    return;
  }
  crv2dsize(ncrv2d + m);
  for (hxint i = 0; i < m; ++i) {
    const double r = radii[i];
    if (r <= 0.0) {
      nextnumber();
      putmsgtext(" error - radius may not be zero");
      saveline();
      return;
    }
    const hxint n = ncrv2d + 1;
    crv2dstart(n);
    const Ellarc e = ellarcpts(r, r, xc, zc, t1, t2, 0.0);
    const hxint p = static_cast<hxint>(e.parms.size());
    for (hxint j = 0; j < p; ++j) crv2dputpoint(e.pts[2 * j], e.pts[2 * j + 1]);
    setlddescword(n, lddesc::npts, crv2dstate.ldnpt);
    const Crv2dnew g = crv2dnewseg(segtype::ellarc, 20, p);
    crv2dmergeext(e.ext);
    for (hxint j = 0; j < p; ++j) wasetreal(wa::c2dptr, g.parm + 1 + j, e.parms[j]);
    const double form[][2] = {{10, e.th1}, {12, e.th2}, {14, r},  {15, r},
                              {16, xc},    {17, zc},    {18, t1}, {19, t2}};
    for (const auto& f : form) wasetreal(wa::seg2dalg, g.form + static_cast<hxint>(f[0]), f[1]);
    double ux = 0.0, uz = 0.0;
    unit2d(0.0, 0.0, e.d0x, e.d0z, ux, uz);
    setldextword(n, ldext::t0x, ux);
    setldextword(n, ldext::t0z, uz);
    unit2d(0.0, 0.0, e.d1x, e.d1z, ux, uz);
    setldextword(n, ldext::t1x, ux);
    setldextword(n, ldext::t1z, uz);
    setldextword(n, ldext::p0x, e.pts[0]);
    setldextword(n, ldext::p0z, e.pts[1]);
    setldextword(n, ldext::p1x, e.pts[2 * p - 2]);
    setldextword(n, ldext::p1z, e.pts[2 * p - 1]);
  }
}

}  // namespace hx
