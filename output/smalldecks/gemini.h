// The GEMINI input file of output code 37: the title, the count line, one
// line per written node with its six fixed freedoms and coordinates, the
// groups of 2-node beams, 4-node shells and 8-node bricks, and the nodal
// forces and moments summed by node. No other element kind, material,
// pressure or temperature is written, and element nodes are written as the
// records hold them.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void geminiwrite(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
