// The STAR-CD files (output code 41, "starcd"): the vertex file ".vrt",
// the cell file ".cel" and the boundary file ".bnd", named from the whole
// output name, each of unformatted records framed by 4-byte lengths. The
// code opens no deck of its own.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtstarcd(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
