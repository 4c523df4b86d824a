// The initial temperatures of the ABAQUS deck: see abqinitial.h.
#include "output/abaqus/abqinitial.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "output/cardtext.h"

namespace hx {

void abqinittemp(const Abqdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  const bool parts = mesh.temperatures;
  // By deck index: the temperature and whether the node has one.
  std::vector<double> temp(static_cast<std::size_t>(d.ndeck) + 1, 0.0);
  std::vector<char> has(temp.size(), parts ? 1 : 0);
  if (parts) {
    // A node that the merge joined to a node of an earlier part keeps that
    // part's temperature, as it is written with that part.
    std::vector<char> met(temp.size(), 0);
    for (hxint p = 1; p <= mesh.nparts(); ++p) {
      const Mergedpart& part = mesh.part(p);
      for (hxint i = std::max<hxint>(part.firstnode, 1); i <= std::min(part.lastnode, mesh.nodes.n); ++i) {
        const hxint k = d.index(i);
        if (k <= 0 || met[static_cast<std::size_t>(k)] != 0) continue;
        met[static_cast<std::size_t>(k)] = 1;
        temp[static_cast<std::size_t>(k)] = part.temperature;
      }
    }
  }
  bool conditions = false;
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    hxint rec[10] = {};
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nckind::nodetemp) continue;
    const hxint k = d.index(rec[Ncw::node]);
    if (k == 0) continue;
    // A later condition on the node wins.
    temp[static_cast<std::size_t>(k)] = std::bit_cast<double>(rec[5]);
    has[static_cast<std::size_t>(k)] = 1;
    conditions = true;
  }
  if (!parts && !conditions) return;
  bool carded = false;
  for (hxint k = 1; k <= d.ndeck; ++k) {
    const double t = temp[static_cast<std::size_t>(k)];
    // With the model's temperatures a node at exactly 0 has none.
    if (has[static_cast<std::size_t>(k)] == 0 || (parts && t == 0.0)) continue;
    if (!carded) deckput("*INITIAL CONDITIONS,TYPE=TEMPERATURE");
    carded = true;
    abqcard(abqint(k + idoffsets.nodes, 9) + ',' + abqreal10(t));
  }
}

}  // namespace hx
