// The discrete elements of the keyword deck: see discretecards.h.
//
// The masses are those of "pm" (a node index and a mass each), then the
// mass points of "npm" by their numbers; each on a node in the deck becomes
// one *ELEMENT_MASS card, numbered 1, 2, ... in that order.
#include "output/discretecards.h"

#include <bit>
#include <span>
#include <string>

#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"

namespace hx {

void discretecards() {
  const Mergedmesh& mesh = deckmesh();
  kwcomment(32, -1);
  if (mesh.springrecords > 0)
    putmsgtext(" warning - springs and dampers are not written to the LS-DYNA keyword deck yet");
  hxint m = 0, lost = 0;
  for (const std::span<const std::int64_t> list : {mesh.masses, mesh.masspoints}) {
    for (std::size_t r = 0; r + Mergedmesh::masswords <= list.size(); r += Mergedmesh::masswords) {
      if (list[r] <= 0) continue;
      const hxint node = mesh.nodes.merged(list[r]);
      if (node <= 0) {
        ++lost;
        continue;
      }
      if (m++ == 0) {
        kwheading("DISCRETE LUMPED MASSES");
        deckput("*ELEMENT_MASS");
      }
      Cardline().i(m).i(deckid(Idkind::node, node)).r(std::bit_cast<double>(list[r + 1])).put();
    }
  }
  if (lost > 0) putmsgtext(" warning - " + fmti(lost, 8) + " point masses on nodes not in the deck are not written");
}

}  // namespace hx
