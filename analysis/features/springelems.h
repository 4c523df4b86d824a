// The spring and damper elements of the part phase: the first ends (kind
// spdfirst nodal conditions) and second ends (spdsecond) of each
// definition paired into the element table that the deck writers read
// (work array springs59, Spdelemw, grouped by definition), and in every
// definition (springs58, Spdw) the count of its elements and where their
// block starts.
#pragma once

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// Builds the element table afresh from the nodal-condition file: one entry
// a first end, the entries in definition order (whole entries, a stable
// order within a definition), each first end given the nearest unmatched
// second end of its definition (the later entry on equal distances). x, y
// and z are the coordinates of the nodes 1..nodes, read before the tables
// grow; an end on no node of them is matched to nothing. Ends naming a
// definition outside 1..the definition count are skipped, counted in one
// warning. Nothing changes when the part phase made no ends.
void spdgather(Realarr x, Realarr y, Realarr z, hxint nodes);

}  // namespace hx
