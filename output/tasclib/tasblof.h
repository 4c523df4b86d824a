// The block-off of TASCLIB: TWBLOF takes one flag a node for the whole grid
// or for one subgrid (1 blocks the cell whose lowest corner is that node),
// gathers the blocked cells into boxes and writes the block-off objects to
// the boundary-condition file (BCF): at once for the whole grid, or, for
// subgrids, when the last of them has given its flags; with them the cells
// of the global grid that no subgrid covers (the embedded block-off).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/types.h"
#include "output/tasclib/tasdb.h"

namespace hx {

[[nodiscard]] hxint TWBLOF(Tasdb& db, std::span<const hxint> flags, hxint nsub);
// The (i, j, k) of linear address node (from 1) in an array of i1..i2,
// j1..j2, k1..k2.
void NODIJK(hxint& i, hxint& j, hxint& k, hxint node, hxint i1, hxint i2, hxint j1, hxint j2, hxint k1, hxint k2);
// "[I1:I2,J1:J2,K1:K2]" with each upper bound equal to its lower one left
// out, then ":" and the name when it is not blank.
std::string tasrangetext(std::string_view name, hxint i1, hxint i2, hxint j1, hxint j2, hxint k1, hxint k2);

}  // namespace hx
