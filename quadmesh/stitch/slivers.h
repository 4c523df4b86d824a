// The removal of slivers from the cut sub-triangulation of a polygon
// surface (rmvtrislivers, which no stage calls): a needle-shaped
// sub-triangle on the growing side of the cut is flipped with its
// neighbour across its long edge, dropped on the surface's boundary, or
// moved into the uncut element across; qmtriaspect is its measure.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/cut/cutrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The aspect of t (its longest edge over the height of the opposite corner;
// 1e20 for a degenerate one) and that edge's index (ties to the later edge).
double qmtriaspect(const Qmpsurf& s, const Subtri& t, hxint& longest);

// Slivers (aspect above 5000, side -1) removed element by element, at most
// one a pass and 100 passes an element; first is the first sub-triangle of
// each element's set (null where uncut), head the trimming path's first
// point. New sub-triangles come from arena.
void rmvtrislivers(const Qmpsurf& s, std::vector<Subtri*>& first, Cutpt* head, Cutarena& arena);

}  // namespace hx
