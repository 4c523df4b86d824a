// The named node and element sets of the NASTRAN deck as case-control SET
// definitions, each after a comment line, runs of more than three
// consecutive numbers as "THRU" ranges, no line past column 72.
#pragma once

#include <set>
#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"
#include "output/nastran/nasdeck.h"

namespace hx {

// The SET lines of set number of the numbers marked (entry k for number k)
// plus offset: runs of more than three as "THRU" ranges, the items
// separated by commas, a line written before an item would pass column 72.
void nassetlines(hxint number, const std::vector<char>& marks, hxint offset);

// The numbers of the sets of one case control: the set-number offset of
// its kind plus one running count of the sets written, node sets and
// element sets alike, so that the element sets go on where the node sets
// end; a number that a set written before took (a node-set offset above
// the element-set one) steps on to the first that none took, as the case
// control takes each number once.
class Nassetnumbers {
 public:
  hxint next(hxint offset);

 private:
  hxint count_ = 0;
  std::set<hxint> given_;
};

// The members of node set s among the merged nodes 1..nodes marked in
// marks (sized nodes + 1, entry k for node k); false when none is.
bool nsetmarks(const Mergedmesh& mesh, hxint s, hxint nodes, std::vector<char>& marks);

// The node sets, then the element sets, numbered by Nassetnumbers; each
// set written is said.
void nastsets(const Nasdeck& d);

}  // namespace hx
