// The line by angle and length: see crv2dline.h.
#include "geometry/curves2d/crv2dline.h"

#include <cmath>
#include <numbers>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

// Appends a straight segment that starts at the curve's stored end point, so at least one point
// must exist, and leaves its own end there for the next command.
void crv2dlvc() {
  if (crv2dstate.ldnpt < 1) {
    inputerrtext(" error - no points in 2D curve definition");
    return;
  }
  double v[2];
  if (!readreal2vals({" angle:", " length:"}, v)) return;
  if (v[1] == 0.0) {
    putmsgtext(" error - zero length 2D curve - retype command");
    saveline();
    return;
  }
  const hxint c = crv2dcur;
  // The angle is stored in radians. A negative length runs backwards: 90 degrees and -2 from (1,
  // 1) end at (1, -1).
  const double a = v[0] * std::numbers::pi / 180.0, len = v[1];
  const double sx = ldextword(c, ldext::p1x), sz = ldextword(c, ldext::p1z);
  const double ex = sx + len * std::cos(a), ez = sz + len * std::sin(a);
  crv2dputpoint(ex, ez);
  setlddescword(c, lddesc::npts, crv2dstate.ldnpt);
  // Two parameters for one added point: the start is already in the point list.
  const Crv2dnew g = crv2dnewseg(11, 18, 2);
  const double form[] = {sx, sz, ex, ez, a, len};
  for (hxint k = 0; k < 6; ++k) wasetreal(wa::seg2dalg, g.form + 13 + k, form[k]);
  wasetreal(wa::c2dptr, g.parm + 1, 0.0);
  wasetreal(wa::c2dptr, g.parm + 2, 1.0);
  Ext2d e;
  e.add(ex, ez);
  crv2dmergeext(e);
  double dx = 0.0, dz = 0.0;
  // Taken from the points, so the tangent follows the real travel for a negative length too.
  unit2d(sx, sz, ex, ez, dx, dz);
  // Two points mean the line left the curve's first point, so its direction is the start tangent
  // as well.
  if (crv2dstate.ldnpt == 2) {
    setldextword(c, ldext::t0x, dx);
    setldextword(c, ldext::t0z, dz);
  }
  setldextword(c, ldext::t1x, dx);
  setldextword(c, ldext::t1z, dz);
  setldextword(c, ldext::p1x, ex);
  setldextword(c, ldext::p1z, ez);
}

}  // namespace hx
