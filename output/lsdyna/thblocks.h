// The time-history blocks of the keyword deck: the nodes, beams, shells,
// solids and thick shells that carry a time-history request (nodal-condition
// records), each listed once, in ascending order, eight to a card under
// "*DATABASE_HISTORY_NODE", "_BEAM", "_SHELL", "_SOLID" or "_TSHELL".
#pragma once

#include "core/types.h"

namespace hx {

// Block which (1 solids, 2 nodes, 3 beams, 4 shells, 5 thick shells, the
// driver's order); the count of items written.
hxint thblocks(hxint which);

}  // namespace hx
