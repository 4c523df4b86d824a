// The expression-valued nodal conditions of a part ("vft", "vtm" and their
// "i" forms: part list 46): each node of a region, of the part or made by
// a transition, gets one nodal-condition record (kind 3 a temperature with
// its load curve, kind 4 a temperature) whose value is the command's
// expression of the node's position and indices.
#pragma once

#include "core/types.h"
#include "meshgen/nodegrid.h"

namespace hx {

// The part's own nodes, k outermost, i innermost, each region whole.
void exprnodetemps(const Nodegrid& g);
// The n nodes of the transition node file within 0.01 of each region, their
// fractional indices as i, j, k.
void trexprnodetemps(hxint n);

}  // namespace hx
