// The MPACTA files of output code 56 ("mpacta"): the finite-element data
// file (".fe": the header, the nodes, the element records with their
// materials) and the geometry file (".geo": the bodies of connected solids
// of one material, the faces of connected shells of one material, the
// line groups of the beams, and the boundary model of the exterior
// polygons), named from the whole output name (the run's output name is
// left as it is; a second "write" replaces them). Both are written beside
// their names and renamed into place when complete.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtmpacta(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
