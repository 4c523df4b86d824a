// The shells of a flat index block (flat in i, j or k): one 4-node shell per
// cell of a linear part, one 8-node shell of a quadratic part, oriented by
// the shell-normal records, their negated numbers stored in the element map
// of the block's flat direction.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The shells of the flat block box (full indices) with its last cell
// indices last (i2 - s ...; a flat direction keeps its index) and the six
// transition flags trflags (i-low, j-low, k-low, i-high, j-high, k-high).
// first, the block's first-element flag, is cleared by the first shell.
void shellblock(const Nodegrid& g, const hxint box[6], const hxint last[3],
                const hxint trflags[6], hxint& first);
// The shell flags word of a shell: i-high 1, i-low 4, j-high 16, j-low 64,
// k-high 256, k-low 1024 (each face flag 0 to 2), first 4096.
hxint shellflags(const hxint face[6], hxint first);
// The face flags of the shell at cell at of a flat box (low corner box,
// last cell indices last, flat direction flat): 2 on both sides of the
// flat direction, else 1 at the box's first and last cells.
void shellfaces(const hxint at[3], const hxint box[6], const hxint last[3], int flat, hxint face[6]);

}  // namespace hx
