// The transition work-space estimate: the words of work array 25 that the
// transitions of the part's "trbb" sides will need, the largest over the
// pairs of an index block and a "trbb" side that qualify for a transition.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The estimate over the part's index blocks and list-26 records; 0 when no
// pair qualifies.
hxint trbbspace(const Nodegrid& g);
// The two-direction estimate of a record from the master counts M1, M2, the
// ratios b1, b2 (record finer) and a1, a2 (master finer), the record counts
// N1, N2 and the options word (0, 1 "sw", 2 "alt", 3 both).
hxint trbb2dir(hxint M1, hxint M2, hxint b1, hxint b2, hxint a1, hxint a2, hxint N1, hxint N2,
               hxint options);

}  // namespace hx
