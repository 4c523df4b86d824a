// The typical element length of a part (the length scale of its build) and
// the edge-ratio arrays that the spacing records of the part fill.
#pragma once

#include "core/realarr.h"
#include "core/types.h"
#include "meshgen/nodegrid.h"

namespace hx {

// The geometric mean of the element lengths along the part's present block
// edges, weighted by their element counts; 1e-4 when no edge counts. A
// cylinder part's edge ends are measured in Cartesian coordinates.
double partscale(const Nodegrid& g);
// Clears the three edge-ratio arrays (nri x nrj x nrk reduced points each,
// i fastest) and spreads the ratio records of list 12 (word 9 = 1) over
// them: an i-running region fills ai along j1, k1; else a j-running one aj;
// else ak. A later record overwrites an earlier one.
void edgeratios(Realout ai, Realout aj, Realout ak, hxint nri, hxint nrj, hxint nrk);

}  // namespace hx
