// Partition insertion ("insprt") in a block, cylinder or blude part: a new
// partition splits an interval between two partitions, or comes with nodes
// of its own that grow the index space. The signed index lists and the
// coordinate lists are edited, the index blocks rebuilt, the reduced indices
// of the recorded commands renumbered, and the nodes of the new partition
// that are placed now recorded as node positions, so that the node arrays
// rebuilt from the records keep what the part showed.
#pragma once

#include "core/types.h"

namespace hx {

// Reads " sign of the new partition (-1,1):", " type of insertion:", the
// index to be split and " number of additional nodes:", then inserts into
// the part of full sizes nI x nJ x nK (the node arrays are laid out with
// them); the size of the direction grows by the nodes added. result: 1 to 3
// nodes added in i, j, k, 4 to 6 an interval of i, j, k split. The status is
// 0 after an insertion, 1 when none was made (the operands' errors are
// reported as input errors). With plate the part is a plate or disk of nI x
// nJ nodes (types 1 to 4, no coordinate of the new partition interpolated):
// every node of the new partition gets a record, its x and y given where
// the node is placed or its neighbours along the new line are, else unset.
[[nodiscard]] hxint partinsert(hxint& nI, hxint& nJ, hxint& nK, hxint& result, bool plate = false);

}  // namespace hx
