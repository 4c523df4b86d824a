// The CRC grid file (output code 46, "crc"): the first part of the mesh as
// one structured grid on the deck of unit 13: comment lines, the index
// ranges, the material tags and one line per grid node.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtcrc(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
