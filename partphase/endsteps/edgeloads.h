// Loads along edges ("ll", part list 6): a total force spread over the
// nodes of an edge of the index space by the length each node carries,
// with a multiplier running linearly from a first to a second value along
// the edge; one force record a node.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The sum of the straight distances between consecutive nodes of the edge
// box (full indices, one direction of extent), stepping by the stride; 0
// for a single node.
double edgearclen(const Nodegrid& g, const hxint box[6], hxint stride);

// Every "ll" record of the part; an edge that reaches a node that does not
// exist, a transition node or no length is reported and skipped.
void edgeloadcond(const Nodegrid& g);

}  // namespace hx
