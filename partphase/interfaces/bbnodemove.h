// Interface node placement: a node of a block-boundary interface side moved
// onto its place, the partition edges that leave the side at a partition
// corner carried along (nodemovedrag); and the face-centre nodes of the first
// sides of quadratic parts set from their face's corner and edge-mid nodes
// (bbmidface).
#pragma once

#include <vector>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// Moves node (i, j, k) (full indices) to p. When the node is a corner of
// the partition grid, each partition edge that leaves it across a flat
// range of the side box (full indices) and whose node next to it the
// generation passes placed (-6, -7) follows the move, fading to nothing at
// the edge's far partition node. scratch holds the arc-length fractions of
// an edge and grows to the longest index line of the part.
void nodemovedrag(const Nodegrid& g, std::vector<double>& scratch, hxint i, hxint j, hxint k,
                  const hxint side[6], const double p[3]);

// The face-centre nodes of the first sides of the part's "bb" interfaces,
// from the four corners and four edge-mid nodes round each: half the sum of
// the edge neighbours less a quarter of the sum of the diagonal ones. Only
// parts of node step 2 have them.
void bbmidface(const Nodegrid& g);

}  // namespace hx
