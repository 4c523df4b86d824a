// The UNIVERSAL file (output code 25, "universal"): the header dataset 2,
// the nodes as dataset 15 and the 8-node bricks as elements of dataset 71,
// each dataset between lines of "    -1", on the deck of unit 13.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtuniv(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
