// The time-history blocks of the keyword deck: the nodes, beams, shells,
// solids and thick shells that carry a time-history request (nodal-condition
// records), each listed once, in ascending order, eight to a card under
// "*DATABASE_HISTORY_NODE", "_BEAM", "_SHELL", "_SOLID" or "_TSHELL".
#pragma once

#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// The requests of a time-history kind (nckind::nodehist, beamhist,
// shellhist, solidhist; a solid's of the material class elclass): a mark
// for each item (merged node, beam, shell, brick), 1 where requested;
// empty without a request.
std::vector<char> thmarks(const Mergedmesh& mesh, hxint kind, hxint elclass);

// Block which (1 solids, 2 nodes, 3 beams, 4 shells, 5 thick shells, the
// driver's order); the count of items written.
hxint thblocks(hxint which);

}  // namespace hx
