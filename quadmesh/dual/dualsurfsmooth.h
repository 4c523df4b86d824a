// The smoothing of a finished chord dual on the surface rather than in the
// disk: its interior nodes (the quads' centres) and its faces (the quad
// mesh's nodes) each moved to the mean of its neighbours taken in its own
// tangent plane and put back onto the surface, a face with a bit of its
// edge list set held where it is; at the end every moved point gets its
// disk parameters anew. No stage calls it.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/psurf/chordrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The interior nodes reached from the factor nodes (visit parity parity)
// and their faces (mark faceparity), at most limit passes while a pass
// moves a point by more than tolerance; every mark ends as it was given.
// Nothing when the tolerance is not above 0 or the limit below 1. The
// capacities size the two lists (they grow past them). Returns 0.
hxint smoothdualsurf(const Qmpsurf& s, std::vector<Qmfnode>& bnodes, hxint nodecap, hxint nbnodes, hxint parity,
                     hxint facecap, double tolerance, hxint faceparity, hxint limit);

}  // namespace hx
