// The node print blocks ("npb": part list 28) and the line constraints
// ("sc": list 30) of a part: records of kind 11 for every node of a print
// block's region and its other transition nodes; records of kind 45 that tie
// every interior node of each index line of a constraint's region, in its
// direction, to the two end nodes of the line. Both read their regions by
// direct lookup in the part's index lists.
#pragma once

#include "core/types.h"

namespace hx {

void nodeprintblk(hxint ntrans);
void linenodecons();

}  // namespace hx
