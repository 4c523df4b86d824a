// The transition driver, first form: the transitions of a block's
// transitional block-boundary interfaces ("trbb", list 26) and their output
// step. The transition generators are not built; while the "trbb" command is
// not built either, no block has a transitional interface and both steps
// return at once with no transition: the six face flags 0, no record.
#pragma once

#include "core/types.h"

namespace hx {

// The transitions of the block (full region box, its reduced low corner
// red): the six flags (i-low, j-low, k-low, i-high, j-high, k-high) of the
// faces a transition occupies, and the record counts of units 87 to 90.
void trdriver(const hxint box[6], const hxint red[3], hxint flags[6], hxint counts[4]);
// The transition output records of the block onto unit 89.
void transout(const hxint box[6], const hxint flags[6], hxint& count89);

}  // namespace hx
