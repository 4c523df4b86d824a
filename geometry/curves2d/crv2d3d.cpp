// 2D curves from 3D curves: see crv2d3d.h.
#include "geometry/curves2d/crv2d3d.h"

#include <cmath>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/curves3d.h"
#include "geometry/curves2d/crv2dpts.h"
#include "input/cmdwords.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

// Reads the dropped coordinate, the first 2D number and the list of 3D curves, then makes the 2D
// curves one after another in list order. An error at a list entry ends the command, and the
// curves already made from earlier entries stay.
void crv2dld3d2d() {
  char w[8];
  if (readword(" ignore x, y, or z-coordinate?", w) != Status::ok) return;
  // The two coordinates kept, as indices of x, y, z.
  int a = 0, b = 0;
  // The first index kept becomes the 2D x and the second the 2D z: ignoring y turns (1, 2, 3) into
  // (1, 3).
  if (wordis(w, "x")) a = 1, b = 2;
  else if (wordis(w, "y")) a = 0, b = 2;
  else if (wordis(w, "z")) a = 0, b = 1;
  else return inputerrtext(" error - illegal coordinate selection");
  hxint n0 = 0;
  if (!readintin(" first 2D curve definition number:", n0, 0, ldnumbermax,
                 " error - 2D curve number must be non-negative",
                 " error - 2D curve number too large"))
    return;
  constexpr hxint listmax = 200;
  hxint list[listmax];
  hxint m = 0, st = 0;
  readlist2("3D curve definition number", list, listmax, m, st);
  if (st != 0 || m == 0) return;
  // Every number the command assigns is sized before the first curve; the
  // current curve changes only when a curve is started.
  if (n0 > 0) {
    // Compared by subtraction so that n0 + m - 1 is not formed before it is known to fit. With n0
    // = 5 and m = 3 the numbers are 5 to 7, and 7 is the size asked for.
    if (n0 > ldnumbermax - (m - 1)) return inputerrtext(" error - 2D curve number too large");
    crv2dsize(n0 + m - 1);
  } else if (!crv2dsizemore(m)) {
    return;
  }
  // A first number of 0 means the new curves follow the highest count so far.
  hxint next = n0 > 0 ? n0 : ncrv2d + 1;
  for (hxint i = 0; i < m; ++i) {
    const hxint k = list[i];
    if (k < 1 || k > crv3dtab.crv3dcount)
      return inputerrtext(" error - 3D definition number out of range");
    // Guarantees at least one point, which the end point entries below read without a test.
    if (crv3dnpts(k) < 1) return inputerrtext(" error - 3D curve not defined");
    const std::vector<double> xyz = crv3dpoints(k);
    const hxint p = static_cast<hxint>(xyz.size() / 3);
    std::vector<double> xz(static_cast<std::size_t>(2 * p));
    for (hxint j = 0; j < p; ++j) {
      xz[2 * j] = xyz[3 * j + a];
      xz[2 * j + 1] = xyz[3 * j + b];
    }
    crv2dgrowpoints();
    const hxint n = next++;
    crv2dstart(n);
    Ext2d e;
    for (hxint j = 0; j < p; ++j) {
      crv2dputpoint(xz[2 * j], xz[2 * j + 1]);
      e.add(xz[2 * j], xz[2 * j + 1]);
    }
    setlddescword(n, lddesc::npts, crv2dstate.ldnpt);
    (void)crv2dpolyseg(xz.data(), p);
    crv2dmergeext(e);
    // A curve of one point has no direction, so both its tangents are stored as zero.
    double ux = 0.0, uz = 0.0;
    if (p >= 2) unit2d(xz[0], xz[1], xz[2], xz[3], ux, uz);
    setldextpair(n, ldext::t0x, ux, uz);
    ux = uz = 0.0;
    // Takes the last two points: for p = 3 these are the values 2 to 5.
    if (p >= 2) unit2d(xz[2 * p - 4], xz[2 * p - 3], xz[2 * p - 2], xz[2 * p - 1], ux, uz);
    setldextpair(n, ldext::t1x, ux, uz);
    setldextpair(n, ldext::p0x, xz[0], xz[1]);
    setldextpair(n, ldext::p1x, xz[2 * p - 2], xz[2 * p - 1]);
  }
}

}  // namespace hx
