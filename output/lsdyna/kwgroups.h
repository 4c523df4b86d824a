// What the LS-DYNA keyword deck has no card for: where the mesh holds data
// that no card group takes (3-node beams, 8-node shells, nodal or face
// condition records of kinds no writer reads), the deck says so with a
// warning per kind, named by the words that give it: it is written without
// them, never silently.
#pragma once

#include "core/types.h"

namespace hx {

// The warnings of one deck: " warning - <count> <what> are left out: the
// LS-DYNA keyword deck has no card for them", per kind of element or
// condition record that no group of the deck takes (the temperatures and
// temperature profiles that the thermal effects option does not write give
// that option as the reason). Called once, after the last group.
void kwunwritten();

}  // namespace hx
