// The part's expression assignments ("x=", "y=", "z=", "t1=" ... "t3=") on
// the points of a transition before its nodes are made, so that a
// transition follows the edits of the part's own nodes.
#pragma once

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// n points with coordinates c and index coordinates f (i, j, k, fractional
// where a transition point lies between the part's nodes): every
// assignment of the part, in its order, at the points inside the overlap
// of its region with region (full indices), the temporaries starting at 0
// for the call. nodestep 2 gives a formula's i, j, k of index n as
// (n + 1) / 2.
void trnodeedit(const Realout c[3], const Realout f[3], hxint n, const hxint region[6], hxint nodestep);

}  // namespace hx
