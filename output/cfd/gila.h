// The GILA mesh file (output code 45, "gila") on the deck of unit 13: the
// title, the date, the maker block, the counts, the names of the node sets
// and side sets, the coordinates, the connectivity of the 8-node bricks (a
// collapsed one in GILA's collapsed form, turned positive) or, with no
// brick, of the 4-node shells in two dimensions, then the members of the
// node sets and side sets.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtgila(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
