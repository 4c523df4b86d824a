// Deletion flags of a part (work array 90): for every reduced node, edge,
// face and cell, the number of present index blocks that contain it (a cell
// flag for cells), rebuilt from the recorded index blocks less the recorded
// delete regions. An entity is present while its count is not 0.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace hx {

// Rebuilds the eight maps from the index blocks (list kind 2); flag 1 also
// drops the blocks that a material-2 assignment covers (inbcregion).
void bfbuild(hxint flag);
// Present tests; value receives the count and is left unchanged when the
// indices lie outside the map (the test is then false). d is 1, 2 or 3.
bool bfgetnode(hxint i, hxint j, hxint k, hxint& value);
bool bfgetedge(hxint d, hxint i, hxint j, hxint k, hxint& value);
bool bfgetface(hxint d, hxint i, hxint j, hxint k, hxint& value);
bool bfgetcell(hxint i, hxint j, hxint k);
// True when every entity the region consists of is present (reduced
// indices, low corner first).
bool bfregionok(hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2);
// Lowers by 100 the codes of the full-index nodes strictly inside absent
// entities, after undoing the marks of the previous call. codes is the
// part's node-code array over NI x NJ x NK full indices, i fastest.
void bfmarkdel(std::int64_t* codes, hxint NI, hxint NJ, hxint NK);

}  // namespace hx
