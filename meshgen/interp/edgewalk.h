// Edge drag: when the first node of a straight index line of the part has
// moved, the line follows, each interior node by the move times one less
// its arc-length fraction from the first node, so that the far node stays.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The line from (i1, j1, k1), moved by (dx, dy, dz), to (i2, j2, k2), one
// index running, in node steps; with node step 2 the mid-side nodes move by
// the mean weight of their two neighbours. t receives the normalised arc
// lengths t[0..m+1] of the m interior nodes and the ends (at least as many
// entries as the longest index line has nodes, plus one). A line without an
// interior node writes nothing; a held node (word -5) is never moved.
void edgewalk(const Nodegrid& g, double* t, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2,
              hxint k2, double dx, double dy, double dz);

}  // namespace hx
