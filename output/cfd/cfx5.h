// The CFX-5 file (output codes 52, "cfx5" and "cfx5a", formatted on the
// deck of unit 13, and 53, "cfx5b", binary through the CFX-5 binary stream
// under the output name, the code opening no deck of its own): the nodes,
// the elements grouped by their true shape (tetrahedra, wedges, hexahedra,
// pyramids), the subdomains as node lists and the boundary regions as
// element faces.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtcfx5(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
