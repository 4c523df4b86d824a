// The padding of a global grid of several subgrids, and the cell-box lists
// of TASCLIB: the cells of the global box marked covered (0) or padding (1)
// and gathered into a short list of boxes (runs of equal cells along I,
// then merged into boxes), each record (value, first cell, last cell) with
// the cells by the linear index of their lowest corner node.
#pragma once

#include "core/types.h"
#include "output/tasclib/tasdb.h"

namespace hx {

// The cells of the box (i1..i2, j1..j2, k1..k2) of the cell array at word
// cells of the INTEGER work array (an NI x NJ x NK node array) whose value
// is not negative, appended to the list of 3-word records at word list
// (count records in it, cap at most) as runs along I, each cell taken
// marked -1; then the new records merged twice. 0, or -1 when the list is
// full (the records gathered stay, none merged).
[[nodiscard]] hxint FEASMB(Tasdb& db, hxint list, hxint& count, hxint cap, hxint cells, hxint i1, hxint i2, hxint j1,
                           hxint j2, hxint k1, hxint k2, hxint ni, hxint nj);
// One merge pass over records first..count (from 1).
void boxmerge(Tasdb& db, hxint list, hxint first, hxint& count, hxint ni, hxint nj);
// The padding of the global grid into the list: 0, 1 the list is full, 2 a
// subgrid could not be read from the registry.
[[nodiscard]] hxint padassemble(Tasdb& db, hxint list, hxint& count, hxint cap, hxint cells, hxint ni, hxint nj,
                                hxint nk);

}  // namespace hx
