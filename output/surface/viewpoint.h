// The ViewPoint deck (output code 44, "viewpoint"): the nodes of the merge
// pictures' display lists on the deck of unit 13 and their polygons, tagged
// by material, in the side file ".ele" (the whole output name and the
// suffix); second-order faces split into quadrilaterals round a centre node.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtviewpt(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
