// The FIDAP neutral file (output code 42, "fidap"): the header, the nodes,
// an empty boundary-condition block and the 8-node bricks in element groups
// of one part, material and true shape each, on the deck of unit 13.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtfidap(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
