// Radial lines: see crv2dradial.h.
#include "geometry/curves2d/crv2dradial.h"

#include <cmath>
#include <numbers>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "input/lists.h"
#include "input/tokens.h"

namespace hx {

void crv2dlrl() {
  crv2dgrowpoints();
  double v[3];
  if (!readreal2vals({" x-coordinate of center:", " z-coordinate of center:", " length of radial lines:"}, v))
    return;
  const double xc = v[0], zc = v[1], len = v[2];
  constexpr hxint anglesmax = 1441;
  double angles[anglesmax];
  hxint m = 0, st = 0;
  // A list that went wrong part-way still gives the lines of the angles read.
  readlist2r("ray angle", angles, anglesmax, m, st);
  if (st == 1) return;
  // No angle, no curve: the current curve and its point count stay.
  if (m == 0 || !crv2dsizemore(m)) return;
  for (hxint i = 0; i < m; ++i) {
    const hxint n = ncrv2d + 1;
    crv2dstart(n);
    const double a = angles[i] * (std::numbers::pi / 180.0);
    const double ex = xc + len * std::cos(a), ez = zc + len * std::sin(a);
    crv2dputpoint(xc, zc);
    crv2dputpoint(ex, ez);
    setlddescword(n, lddesc::npts, crv2dstate.ldnpt);
    const Crv2dnew g = crv2dnewseg(segtype::radial, 16, 2);
    const double form[] = {xc, zc, ex, ez};
    for (hxint k = 0; k < 4; ++k) wasetreal(wa::seg2dalg, g.form + 13 + k, form[k]);
    wasetreal(wa::c2dptr, g.parm + 1, 0.0);
    wasetreal(wa::c2dptr, g.parm + 2, std::hypot(ex - xc, ez - zc));
    // The definition has just started: its extent is that of the two points.
    Ext2d e;
    e.add(xc, zc);
    e.add(ex, ez);
    crv2dmergeext(e);
    double ux = 0.0, uz = 0.0;
    unit2d(xc, zc, ex, ez, ux, uz);
    setldextpair(n, ldext::t0x, ux, uz);
    setldextpair(n, ldext::t1x, ux, uz);
    setldextpair(n, ldext::p0x, xc, zc);
    setldextpair(n, ldext::p1x, ex, ez);
  }
}

}  // namespace hx
