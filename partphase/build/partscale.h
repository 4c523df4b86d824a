// The typical element length of a part (the length scale of its build) and
// the edge-ratio arrays that the spacing records of the part fill.
#pragma once

#include "core/realarr.h"
#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The geometric mean of the element lengths along the part's present block
// edges, weighted by their element counts; 1e-4 when no edge counts. A
// cylinder part's edge ends are measured in Cartesian coordinates.
double partscale(const Nodegrid& g);
// The same for a plate or disk part: g its ni x nj grid (nk 1) with the
// two coordinates in c[0], c[1] and zeros in c[2]; the edges along i and j
// of the one layer, measured in the plane.
double partscale2d(const Nodegrid& g);
// Clears the three edge-ratio arrays (nri x nrj x nrk reduced points each,
// i fastest) and spreads the ratio records of list 12 (word 9 = 1) over
// them: an i-running region fills ai along j1, k1; else a j-running one aj;
// else ak. A later record overwrites an earlier one.
void edgeratios(Realout ai, Realout aj, Realout ak, hxint nri, hxint nrj, hxint nrk);
// The two-direction form for plate and disk parts (nri x nrj points each):
// an i-running record fills ai along j1, any other aj along i1.
void edgeratios2d(Realout ai, Realout aj, hxint nri, hxint nrj);

}  // namespace hx
