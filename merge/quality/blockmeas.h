// The block measures of a block-structured merged mesh: the ratios of the
// volumes of neighbouring cells along i, j or k ("dvi", "dvj", "dvk") and
// of the lengths of neighbouring segments of the grid lines ("dli", "dlj",
// "dlk"), over the blocks of the saved grid lines, whatever parts and
// materials are shown.
#pragma once

#include <vector>

#include "core/types.h"
#include "partphase/pictures/qualdisp.h"

namespace hx {

// One block: its index ranges and the number of nodes of the blocks before
// it (its nodes follow those, numbered i fastest, then j, then k).
struct Gridblock {
  hxint lo[3] = {}, hi[3] = {};
  hxint offset = 0;
};

// The blocks of the saved grid lines, in the order of their keys (a
// missing key passed over; a line that does not hold six integers of
// ranges, low to high, ends the list). Where a block's nodes would pass the
// nnode nodes of the mesh, the list ends before it, with a warning when
// warn is set.
std::vector<Gridblock> gridblocks(hxint nnode, bool warn = true);

// The samples of block measure code (8 to 13) over blocks, integration
// order order for the cell volumes, each handed to visit as one element:
// a cell (an 8-node solid, its nodes in the brick order) with the volume of
// its next cell over its own, or a grid line's node (a line, its first
// segment in seg) with the length of the next segment over the first.
// Nothing where the denominator is not above 3.16e-18 of the numerator.
void blockwalk(hxint code, hxint order, const std::vector<Gridblock>& blocks, hxint nnode,
               const Qualvisit& visit);

}  // namespace hx
