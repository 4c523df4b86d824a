// The expression-valued nodal conditions: see exprnodeconds.h.
#include "partphase/exprnodeconds.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/formeval.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/buildstate.h"
#include "partphase/trnodefile.h"

namespace hx {

namespace {

// Writes one nodal-condition record for the command the walk has made current, since the kind and
// the curve are read from that command's words by pb. The value is stored as its bit pattern in an
// integer word. Kind 3 adds to ftcount and any other kind to tmcount, beside the total.
void put(hxint node, double value) {
  const hxint kind = pb(Vftw::kind);
  const hxint rec[10] = {node, pb(Vftw::curve), 0, 0, 0, std::bit_cast<hxint>(value), kind, 0, 0, 0};
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
  meshadd(kind == 3 ? &Meshcounts::ftcount : &Meshcounts::tmcount);
}

}  // namespace

double Exprvalue::at(double x, double y, double z, double i, double j, double k) const {
  double v = 0.0;
  expreval(v, x, y, z, 0.0, 0.0, 0.0, i, j, k, ops.data(), consts.data(), static_cast<hxint>(ops.size()));
  return v;
}

// Word w holds the count n and the next word an offset a into the expressions array: the
// operations lie at a+1 to a+n, their constants at a+n+1 to a+2n. With n = 3 and a = 10 these are
// 11 to 13 and 14 to 16.
Exprvalue exprvalue(Iword w) {
  Exprvalue e;
  const hxint n = pb(w), a = pb(w + 1);
  for (hxint q = 1; q <= n; ++q) {
    e.ops.push_back(waint(wa::expressions, a + q));
    e.consts.push_back(wareal(wa::expressions, a + n + q));
  }
  return e;
}

void exprnodetemps(const Nodegrid& g) {
  if (!precany(Plist::vft)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::vft)) {
    if (!curregfull()) continue;
    hxint r[6];
    pbregion(r);
    const Exprvalue e = exprvalue(Vftw::expr);
    hxint lo[3], hi[3];
    for (int d = 0; d < 3; ++d) {
      // The corners may come in either order. The low end is raised to 1 here and the high end cut
      // to the grid below, so a region wholly outside the grid leaves an empty loop.
      lo[d] = std::max<hxint>(1, std::min(r[d], r[d + 3]));
      hi[d] = std::max(r[d], r[d + 3]);
    }
    hi[0] = std::min(hi[0], g.ni);
    hi[1] = std::min(hi[1], g.nj);
    hi[2] = std::min(hi[2], g.nk);
    for (hxint k = lo[2]; k <= hi[2]; ++k)
      for (hxint j = lo[1]; j <= hi[1]; ++j)
        for (hxint i = lo[0]; i <= hi[0]; ++i) {
          const hxint at = g.at(i, j, k);
          const hxint node = g.code(at);
          if (!isnode(node)) continue;
          put(node, e.at(g.get(0, at), g.get(1, at), g.get(2, at), static_cast<double>(i),
                         static_cast<double>(j), static_cast<double>(k)));
        }
  }
}

void trexprnodetemps(hxint n) {
  if (n < 1 || !precany(Plist::vft)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::vft)) {
    if (!curregfull()) continue;
    hxint r[6];
    pbregion(r);
    hxint box[6];
    for (int d = 0; d < 3; ++d) {
      // Put in ascending order because trnodein takes a low and a high bound in each direction.
      box[d] = std::min(r[d], r[d + 3]);
      box[d + 3] = std::max(r[d], r[d + 3]);
    }
    const Exprvalue e = exprvalue(Vftw::expr);
    trnodes(n, [&](const Trnode& t) {
      if (trnodein(t, box)) put(t.node, e.at(t.x, t.y, t.z, t.fi, t.fj, t.fk));
    });
  }
}

}  // namespace hx
