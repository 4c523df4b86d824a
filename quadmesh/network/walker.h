// The circuit walker of the fragment network: the circuits of the fragment
// that holds a node, node by node, turning at each node to the neighbour
// connector of its ring. Walked connectors flip their parity bit, so a walk
// needs no clearing pass before or after it; one walk at a time, and no
// connector is added or removed until it has ended.
#pragma once

#include "core/types.h"
#include "quadmesh/network/netrec.h"

namespace hx {

// The codes of walknext.
enum : hxint { walknewcircuit = -1, walkend = 0, walkcontinue = 1 };

void walkstart(Qmnet& net, hxint node);
// The next node: walknewcircuit with the first node of a new circuit,
// walkcontinue with the next node of the circuit, walkend (node unchanged)
// once the fragment is walked.
[[nodiscard]] hxint walknext(Qmnet& net, hxint& node);
// The mark the walkable connectors of a node's fragment share (-1 when the
// node has none).
hxint walkparity(const Qmnet& net, hxint node);

}  // namespace hx
