// The ALE smoothing constraints of the keyword deck: "*ALE_SMOOTHING" and
// one card a constraint of the nodal-condition records, the smoothed node
// first, then the two nodes between which it is kept; a constraint whose
// nodes the merge joined writes no card.
#include "output/lsdyna/alesmooth.h"

#include "core/scratchrec.h"
#include "output/cardtext.h"

namespace hx {

void kwalesmooth() {
  const Mergedmesh& mesh = deckmesh();
  bool first = true;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nckind::alesmooth) continue;
    if (first) deckput("*ALE_SMOOTHING");
    first = false;
    hxint m[3];
    for (int q = 0; q < 3; ++q) m[q] = mesh.nodes.merged(rec[Ncalew::nodes + q]);
    if (m[0] == m[1] || m[1] == m[2] || m[0] == m[2]) continue;
    Cardline c;
    for (const hxint n : m) c.i(deckid(Idkind::node, n), 8);
    c.put();
  }
}

}  // namespace hx
