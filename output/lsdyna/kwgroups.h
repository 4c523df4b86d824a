// What the LS-DYNA keyword deck does not write yet: where the mesh holds
// data that no card group takes (3-node beams, 8-node shells, nodal or face
// condition records of kinds no writer reads), the deck says so with a
// warning: it is written without them, never silently.
#pragma once

#include "core/types.h"

namespace hx {

// The warnings of one deck: the condition records and elements that no
// writer of the deck takes yet. Called once, after the last group.
void kwunwritten();

}  // namespace hx
