// The CFD-ACE files (output code 40, "cfd_ace", "cfd-ace"): the PLOT3D
// grid with its blanking values on the deck of unit 13, and the boundary
// file "grid.nnn" in the output file's folder (the first number whose name
// no file has, taken by an exclusive create): each part a domain, with the
// block-boundary interfaces it shares with other parts.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtcfdace(const Mergedmesh& mesh, Deck& deck);
// The boundary file alone.
void wrtcfdacebc(const Mergedmesh& mesh);

}  // namespace hx
