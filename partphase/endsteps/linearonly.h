// The part commands that the build of a part applies to linear elements
// only (the edge and distributed loads, the joints, the momentum
// depositions, the expression fluxes, the flow and region faces, the
// cohesive zones, the print blocks, the local constraints, the heat
// generations on shells): a quadratic part's are named as left out, not
// dropped in silence.
#pragma once

#include <vector>

#include "core/types.h"
#include "part/precwords.h"

namespace hx {

// After the build of a quadratic part (node step 2): one warning naming
// the commands of those kinds the part holds, with their counts, left out
// of its elements; nothing for a linear part or one that holds none.
void linearonlywarn(hxint partno);
// True when the build of a quadratic part leaves out the records of list k
// (those linearonlywarn names).
bool linearonlylist(Plist k);
// The command numbers of the heat generations ("vhg") of a quadratic part
// over its blocks of shells, which its build applies to its bricks alone,
// for the warning (each record once).
std::vector<hxint>& linearonlyshellvhgs();

}  // namespace hx
