// The failure nodes of the keyword deck: the duplicates that the failure
// tables add to parent nodes. Their node lines follow the mesh's nodes (at
// the parent's coordinates, with its stored codes; the symmetry planes
// through a parent join the planes the node group found, their node counts
// untouched), they join the node sets of the sliding planes through their
// parents, move with their parents' initial velocity (output/lsdyna/initvel), and
// each group of a parent and its duplicates (2 to 26 nodes) is a node set
// with *CONSTRAINED_TIED_NODES_FAILURE at the group's plastic strain.
#pragma once

#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

void failnodecards();
// The duplicates (their numbers) whose parents lie on symmetry plane ord.
std::vector<hxint> failplanenodes(hxint ord);
void tiedfailcards();

// Group g's duplicates: the positions in the list of the first and of the
// last (last < first: none). The parent is listed first where the first
// listed number is a merged node's (at most nmerged).
struct Faildups {
  hxint first = 1, last = 0;
  bool parentlisted = false;
};
Faildups faildups(hxint g, hxint nmerged);

// The tied sets of the failure tables, which every deck that ties them
// gathers the same way: each group's parent (where it leads its list) and
// duplicates, 2 to 26 nodes, by size, the smallest first, within a size in
// table order; oversize counts the groups of more than 26 nodes.
struct Tiedset {
  hxint group = 0;
  std::vector<hxint> members;
};
std::vector<Tiedset> tiedsets(const Mergedfail& f, hxint nmerged, hxint& oversize);

}  // namespace hx
