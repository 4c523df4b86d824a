// The node-code sweep between generation passes: gives code 0 back to the
// first inner full-index nodes next to the nodes and edges that a pass
// marked, so that the next pass generates them again.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace hx {

// Sweeps after a pass whose marks are in group n. codes: the part's node
// codes over NI x NJ x NK full indices, i fastest. Sets passstate.resets to the
// resets next to an interface node (code -5) counted on the first pass.
void bfnodesweep(hxint n, hxint NI, hxint NJ, hxint NK, std::int64_t* codes);

}  // namespace hx
