// The release of a chord dual: every interior node reached from the factor
// nodes freed and the factor nodes cut loose from them, so that the factor
// node array can be used again; with the explicit stack it walks by, which
// the levelling's traversal shares.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/psurf/chordrec.h"

namespace hx {

// The stack: a node put on top (stackmax follows its length), and the top
// node taken into nextn (1, nothing changed, when it is empty).
hxint dualpush(Dualgen& g, Qmcell* node);
[[nodiscard]] hxint dualpop(Dualgen& g);

// Frees the interior nodes of the dual of the nbnodes factor nodes,
// component by component, each from the first node a factor node still
// links to; links to them become empty, direct links between factor nodes
// stay. Nothing when ninodes is 0; else two statistics lines. Returns 0.
hxint freedual(std::vector<Qmfnode>& bnodes, hxint nextnum, hxint nbnodes, hxint ninodes);

}  // namespace hx
