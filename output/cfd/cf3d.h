// The CF3D file (output code 47, "cf3d"): the nodes, the 8-node bricks (a
// collapsed one as its wedge or tetrahedron) and the boundary regions of the
// CF3D boundary faces, on the deck of unit 13.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtcf3d(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
