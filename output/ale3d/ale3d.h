// The ALE3D deck (output code 17, "ale3d"): the title, the five control
// cards, the node cards (the constraint codes as ALE3D numbers them, the
// coordinates in fields of 20 columns), the beams' extra orientation
// nodes, the solid elements by material (collapsed bricks as wedges and
// tetrahedra in ALE3D's eight-node forms), the beams and the shells. The
// load, constraint, interface, thermal and named-set sections are not
// built yet: what the mesh holds for them is named, and the control cards
// count only what is written.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtale3d(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
