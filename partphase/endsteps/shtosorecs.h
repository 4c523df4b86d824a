// The shell-to-solid records of a part ("shtoso", "shtosoi"): an edge of
// shells marks each of its nodes with a nodal-condition record of kind 31;
// a line inside a solid gives, for each of its nodes, the fibre of solid
// nodes through the thickness as a face record of kind -35 (at most nine
// nodes, packed from the first slot). Both are left for the merge phase.
#pragma once

#include "meshgen/interp/nodegrid.h"

namespace hx {

// Writes the records of every recorded command of the part, with the node
// numbers of the grid (a node word above 0 is a node number). A fibre
// position without a node, or outside the part's index space, is left out,
// with one warning a call.
void shtosorecs(const Nodegrid& g);

}  // namespace hx
