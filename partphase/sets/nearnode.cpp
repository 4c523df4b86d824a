// The node of the merged mesh nearest to a point: see nearnode.h.
#include "partphase/sets/nearnode.h"

#include "core/nodetable.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/meshcounts.h"

namespace hx {

void nearnode(bool print, hxint& number, hxint& row, hxint& status) {
  const hxint n = mesh.nnode;
  // Tested before the prompts, so without a complete table in work7 the point stays unread.
  if (n <= 0 || walen(wa::work7) < nodecols * n) {
    status = 2;
    return;
  }
  double p[3];
  if (!readrealvals({" x-coordinate:", " y-coordinate:", " z-coordinate:"}, p)) {
    status = 1;
    return;
  }
  auto coord = [n](hxint r, int a) { return wareal(wa::work7, nodecolpos(n, coordcol(a), r)); };
  double best = 3.16e18;
  hxint kept = 0;
  number = row = 0;
  for (hxint r = 1; r <= n; ++r) {
    // Takes a row only if its merged number exceeds those met so far. With 1, 2, 1, 3 the third
    // row is skipped and the fourth becomes number 3; kept equals the merged number as long as new
    // numbers rise by one in row order.
    if (waint(wa::work7, nodecolpos(n, Nodecol::merged, r)) <= kept) continue;
    ++kept;
    double d = 0.0;
    for (int a = 0; a < 3; ++a) d += (coord(r, a) - p[a]) * (coord(r, a) - p[a]);
    // Squared distances suffice, since only their order matters.
    if (d <= best) best = d, number = kept, row = r;
  }
  if (row == 0) {
    status = 2;
    return;
  }
  const double c[3] = {coord(row, 0), coord(row, 1), coord(row, 2)};
  if (print) {
    putmsgtext("  nearest node is " + fmti(number, 10));
    putmsgtext("  with coordinates (" + fmtpe(c[0], 13, 5) + "," + fmtpe(c[1], 13, 5) + "," + fmtpe(c[2], 13, 5) + ")");
  }
  // Set whether or not print is on.
  parmsetr(parm::xprj, c[0]);
  parmsetr(parm::yprj, c[1]);
  parmsetr(parm::zprj, c[2]);
  status = 0;
}

}  // namespace hx
