// Two preparations of a chord dual for its smoothing: every interior node
// started at the mean of the factor nodes' parameters weighted by the
// inverse of its link distance from each (placedualnodes), and two fixed
// nodes marked for the local smoothing (markdualnodes). No stage calls
// them. Both walk the interior nodes reached from the factor nodes, never
// into a factor node's slot, and flip the traversal parity.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/psurf/chordrec.h"

namespace hx {

// Every reached node's u, v from the factor nodes within limit links of
// it; a node that none reaches within the limit takes the plain mean of
// the factor nodes. parity flipped.
void placedualnodes(std::vector<Qmfnode>& bnodes, hxint limit, hxint nbnodes, hxint& parity);
// The nodes numbered 1155 and 1156 marked with ring depth 3; every reached
// node's pass bit set past parity, which is flipped.
void markdualnodes(std::vector<Qmfnode>& bnodes, hxint& parity, hxint nbnodes);

}  // namespace hx
