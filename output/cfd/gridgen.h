// The multi-block structured grids of one block a part, the parts' nodes
// in storage order: the GRIDGEN3 file "VOLGRID" in the output file's folder
// (output code 35, "gridgen3"; unformatted records of 4-byte lengths, no
// deck of the code's own) and the IRI grid file on the deck of unit 13
// (output code 43, "iri") with the material of every cell.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtvolgrid(const Mergedmesh& mesh, Deck& deck);
void wrtiri(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
