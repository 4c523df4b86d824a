// A computed polyline appended to the current 2D curve: see crv2dappend.h.
#include "geometry/curves2d/crv2dappend.h"

#include <cmath>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves2d/crv2dpts.h"

namespace hx {

// The piece goes in as connecting line, points, segment and extent, and the tangents and end point
// are then set from its first and last chords. It acts on the current curve, which has to be
// started beforehand.
void crv2dappendpoly(const std::vector<double>& xz, const Ext2d& ext) {
  const hxint m = static_cast<hxint>(xz.size() / 2);
  if (m < 1) return;
  const hxint c = crv2dcur;
  // Taken before anything is added, since the steps below depend on whether the curve was empty on
  // entry.
  const bool fresh = lddescword(c, lddesc::nseg) == 0;
  // Joined always, even when the piece starts where the curve ends.
  if (!fresh) crv2daddline(ldextword(c, ldext::p1x), ldextword(c, ldext::p1z), xz[0], xz[1]);
  for (hxint k = 0; k < m; ++k) crv2dputpoint(xz[2 * k], xz[2 * k + 1]);
  setlddescword(c, lddesc::npts, crv2dstate.ldnpt);
  (void)crv2dpolyseg(xz.data(), m);
  crv2dmergeext(ext);
  double ux = 0.0, uz = 0.0;
  if (m >= 2) {
    if (fresh) {
      unit2d(xz[0], xz[1], xz[2], xz[3], ux, uz);
      setldextpair(c, ldext::t0x, ux, uz);
    } else {
      crv2dfillstart();
    }
    unit2d(xz[2 * m - 4], xz[2 * m - 3], xz[2 * m - 2], xz[2 * m - 1], ux, uz);
    setldextpair(c, ldext::t1x, ux, uz);
    setldextpair(c, ldext::p0x, xz[0], xz[1]);
  } else {
    // A single point gives no direction, so zero is stored.
    if (fresh) setldextpair(c, ldext::t0x, 0.0, 0.0);
    setldextpair(c, ldext::t1x, 0.0, 0.0);
  }
  setldextpair(c, ldext::p1x, xz[2 * m - 2], xz[2 * m - 1]);
}

std::vector<double> crv2dpoints(hxint n) {
  const Crv2dref r = crv2dref(n);
  // A count of zero gives an empty list and the loop reads nothing.
  std::vector<double> v(static_cast<std::size_t>(2 * r.count));
  for (hxint k = 0; k < 2 * r.count; ++k)
    v[static_cast<std::size_t>(k)] = wareal(wa::c2ddef, r.pos + k);
  return v;
}

}  // namespace hx
