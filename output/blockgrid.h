// The structured blocks of a merged mesh of block parts as the grid writers
// (TASCflow, CFX-4, AUTODYN) take them: block n is part n, its index box the
// line the part build saved for it, read as six integers, and its nodes the
// part's node range, i fastest, then j, then k. A box that the part's range
// does not hold is refused: the writer says " internal error - bad grid
// count" and writes no file.
#pragma once

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

struct Blockgrid {
  hxint box[6] = {};    // first and last i, j, k
  hxint ni = 0, nj = 0, nk = 0;
  hxint first = 0;      // the node index of its node (1, 1, 1)
  hxint nodes() const { return ni * nj * nk; }
  // The node index of local node (i, j, k), from 1.
  hxint at(hxint i, hxint j, hxint k) const { return first + (i - 1) + (j - 1) * ni + (k - 1) * ni * nj; }
};

// Whether block n has a saved box line at all.
bool hasgridline(hxint n);
// Block n: true when its box line holds six integers of a box whose node
// count is that of part n's node range.
bool blockgrid(const Mergedmesh& mesh, hxint n, Blockgrid& g);
// The message of a block that is not one.
inline constexpr const char* badgridcount = " internal error - bad grid count";

}  // namespace hx
