// The report of the "hole" commands of a part at "endpart": each command
// whose hole was not made (its piece is in no hole group) or that cannot be
// made (no piece, and no surface projection covers the face of its region) is told with its region, axis and radii and the cause, ten
// at most, then the count of the rest. Nothing is changed.
#pragma once

#include "core/types.h"

namespace hx {

// The surface number (word 28) of the last surface-projection record (list
// 8) flat in the direction in which the region (reduced indices) is flat
// (i, j, k tested in that order), at the same index, that contains it; -1
// when there is none or the region is flat in no direction.
hxint faceprojlookup(const hxint region[6]);

// The report over the part's list-59 records and the hole pieces
// (holestate).
void holereport();

}  // namespace hx
