// The refinement of a small polygon surface in its disk parameter plane:
// the longest edge split at its midpoint, the split carried on through
// quadrilaterals across the opposite edge and through triangles across
// the longer other edge while that edge is longer than the threshold, the
// element on the other side closed with triangles at once. Works on the
// element graph of elemgraph.h.
#pragma once

#include "core/types.h"
#include "quadmesh/qmpsurf.h"
#include "quadmesh/stitch/elemgraph.h"

namespace hx {

// The driver refines a surface of at most this many elements.
inline constexpr hxint qmsmallsurf = 199;
// No sweep starts once the surface holds this many elements.
inline constexpr hxint qmrefinecap = 150;

// A new surface refined from s (its disk parameters and 2-D bucket grid
// set); its interior nodes have no disk parameters and it has no bucket
// grids yet. s is not changed; a graph that does not turn back into one
// surface gives a copy of s.
Qmpsurf qmrefinesurf(const Qmpsurf& s);

// The refinement loop on g; the counts grow with the splits, g's entry
// follows the element that replaces it.
void qmrefineuv(const Qmpsurf& s, Elemgraph& g, hxint& nnode, hxint& ntri, hxint& nquad);

// One split step: E's edge k holds the pending midpoint N, L and R are the
// elements along its two halves on the far side (null at the start). E is
// replaced by two elements of tag fresh; E comes back as the next element
// to split (k and N its edge and midpoint) or null, L and R as the new
// elements along the halves of edge k.
void qmsplitprop(double h, const Qmpsurf& s, Elemgraph& g, Grelem*& E, Grelem*& L, Grelem*& R, hxint& k,
                 Grnode*& N, hxint fresh);

}  // namespace hx
