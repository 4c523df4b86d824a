// Printing a 2D curve and the polar table scale: see crv2dprint.h.
#include "geometry/curves2d/crv2dprint.h"

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

// Its own checks rather than crv2dexists: a defined curve of fewer than two
// points is still printed, and a deleted one is told to use LD.
void crv2dldprnt() {
  double r = 0.0;
  hxint n = 0;
  if (readreal(" 2D curve definition number:", r, n) != Status::ok) return;
  if (n < 1 || n > ncrv2d) {
    inputerrtext(" error - 2D curve number" + fmti(n, 3) + " does not exist");
    return;
  }
  if (lddescword(n, lddesc::first) < 1) {
    inputerrtext(" error - no 2D curve initialized - use LD");
    return;
  }
  putmsgtext(" 2D Curve Definition " + fmti(n, 8));
  // crv2dref holds the count to the points array 10 has.
  const Crv2dref p = crv2dref(n);
  for (hxint j = 0; j < p.count; ++j)
    putmsgtext("    " + fmtpe(wareal(wa::c2ddef, p.pos + 2 * j), 14, 6) + " " +
               fmtpe(wareal(wa::c2ddef, p.pos + 2 * j + 1), 14, 6));
}

void crv2dltbos() {
  double v = 0.0;
  if (!readreal2vals({" ltbo scale:"}, &v)) return;
  setldtabscale(v);
}

}  // namespace hx
