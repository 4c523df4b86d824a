// The growth of the network and its segment grid in step: a segment entered
// into every grid cell it crosses in (u, v), the whole network registered
// once the boundary fragments exist, a traced fragment laid in as new nodes
// between its two end nodes, and an edge linked through its subdivision.
#pragma once

#include "core/types.h"
#include "quadmesh/network/netrec.h"

namespace hx {

// The segment a-b into the cells it crosses (nothing when its start cell
// holds it already, either way round).
void gridaddseg(Qmnet& net, hxint a, hxint b);
// Every segment of every fragment, intermediate nodes' pieces included.
void gridaddnet(Qmnet& net);
// The interior points of the fragment buffer made nodes and the chain from
// a through them to b linked.
void layfrag(Qmnet& net, hxint a, hxint b);
// a and b joined by an edge: one side record, the subdivision's pieces
// both ways with the fragment's unwalked mark, each in the grid.
void linknodes(Qmnet& net, hxint a, hxint b);

}  // namespace hx
