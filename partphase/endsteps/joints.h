// The joint nodes of a part ("jt": part list 20): an existing node of the
// part at given reduced indices, or a new node at given coordinates (with
// its nodal-condition record of kind 6), entered into a node slot of a
// joint of the joint table. The joint number, the material and the slot
// move with the copy and the replications of the part being built.
#pragma once

#include "core/types.h"

namespace hx {

void jointcond();

}  // namespace hx
