// The time-history blocks of the fixed-format LS-DYNA deck: the nodes and
// the elements chosen for time-history output ("npb", "epb") as blocks of
// consecutive numbers, with the counts that control card #20 announces;
// and the deck's numbers of its solids and thick shells.
#pragma once

#include <vector>

#include "core/mergedmesh.h"
#include "output/dyna/d3cards.h"

namespace hx {

// The deck's number of each 8-node brick record (entry r - 1) among the
// solids (mode 0) or the thick shells (mode 1), as the element cards
// number them; 0 for a record the section does not write.
std::vector<hxint> lsfsolidnumbers(const Mergedmesh& mesh, int mode);

// The blocks of nodes, solids, beams, shells and thick shells, in that
// order: each kind's heading and saved comment before its first card, five
// pairs (first, last) a card; the nodes by their deck numbers, the beams
// and shells by their numbers in the mesh, the solids and thick shells by
// their numbers among their own kind. A kind's blocks past the 2000 that
// the deck holds are left out with a warning; each count is the blocks
// written.
struct Lsfthblocks {
  Cardgroup cards;
  hxint nodes = 0, solids = 0, beams = 0, shells = 0, tshells = 0;
};
Lsfthblocks lsfthblocks(const Mergedmesh& mesh, const std::vector<hxint>& solids, const std::vector<hxint>& tshells);

// The pairs (first, last) of the runs of consecutive marked entries (entry
// k + 1 at marks[k]), at most most of them; dropped counts the rest.
std::vector<std::pair<hxint, hxint>> thruns(const std::vector<char>& marks, std::size_t most, hxint& dropped);

}  // namespace hx
