// The DYNA3D time-history blocks: ranges of the deck's nodes, solids,
// beams, shells and thick shells whose histories the analysis prints, each
// node or element of them a condition record (the beams' none). See
// d3dread.h.
#include <algorithm>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "readers/dyna3d/d3dread.h"

namespace hx {

namespace {

// The blocks of one kind (0 nodes, 1 solids, 2 beams, 3 shells, 4 thick
// shells), five (first, last) pairs a card.
D3end blocks(D3read& r, int kind) {
  const std::size_t w = r.large ? 8 : 5;
  // The deck's elements of the kind, and where their materials start in
  // the list of the element cards (solids, beams, shells, thick shells).
  const hxint count[5] = {r.nodes, r.solids, r.beams, r.shells, r.tshells};
  const hxint matat[5] = {0, 0, r.solids, r.solids + r.beams, r.solids + r.beams + r.shells};
  const hxint rkind[5] = {11, 14, 0, 13, 14};
  hxint left = r.c(10 + kind);
  while (left > 0) {
    if (!r.next()) return D3end::summary;
    const hxint k = std::min<hxint>(left, 5);
    hxint pair[10];
    for (hxint j = 0; j < 2 * k; ++j) pair[j] = r.i(1 + w * static_cast<std::size_t>(j), w);
    if (r.badfield) return D3end::summary;
    left -= k;
    for (hxint j = 0; j < k; ++j) {
      const hxint first = pair[2 * j], last = pair[2 * j + 1];
      if (last < first) continue;
      // A range past the deck's items names what it does not define.
      if (first < 1 || last > count[kind]) {
        if (kind != 0) return r.illegal();
        (void)r.node(first < 1 ? first : last);
        return D3end::stop;
      }
      if (kind == 2) continue;
      for (hxint e = first; e <= last; ++e) {
        hxint rec[10] = {0, 0, 0, 0, 0, 0, rkind[kind], 0, 0, 0};
        if (kind == 0) {
          rec[0] = r.nnode0 + e;
        } else {
          rec[0] = (kind == 3 ? r.nshell0 : r.nbrick0) + (kind == 4 ? r.solids : 0) + e;
          rec[1] = r.elmats[static_cast<std::size_t>(matat[kind] + e - 1)];
        }
        scrncput(rec);
        meshadd(&Meshcounts::nnodecond);
      }
    }
  }
  return D3end::go;
}

}  // namespace

D3end d3dhistories(D3read& r) {
  for (int kind = 0; kind < 5; ++kind)
    if (const D3end e = blocks(r, kind); e != D3end::go) return e;
  return D3end::go;
}

}  // namespace hx
