// The rigid walls of the keyword deck: one *RIGIDWALL_PLANAR (with _FINITE
// and _MOVING where the wall has lengths, a mass or a velocity) for each
// stone-wall boundary plane, on the node set of the stone-wall nodes that
// name it; a wall that no node names is left out and named.
#pragma once

#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

void rigidwallcards();

// The stone walls of the plane table and their nodes, which every deck
// that writes rigid walls gathers the same way: each stone-wall plane up to
// the last, in table order, with the distinct merged numbers of the nodes
// whose stone-wall conditions name it, ascending; the plane numbers of the
// conditions naming a plane beyond the last stone wall, in file order; the
// count of those on nodes not in the deck.
struct Stonewall {
  hxint plane = 0;
  std::vector<hxint> nodes;
};
struct Stonewalls {
  std::vector<Stonewall> walls;
  std::vector<hxint> invalid;
  hxint lost = 0;
};
Stonewalls stonewalls(const Mergedmesh& mesh);

}  // namespace hx
