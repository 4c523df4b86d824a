// The beam lines of the beam commands ("ibm", "jbm", "kbm" and their "i"
// forms: part list 17) and the nodes along them: a record lays its lines
// across its region in the two cross directions, each running along the
// beam direction from one end of the region to the other.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// The cross indices of the lines over low..high for w lines asked: with n =
// min(w - 1, high - low) gaps, low + trunc(l (high - low) / n + 0.001) for
// l = 0..n; one line halfway (rounded down) for n = 0; none for w < 1.
std::vector<hxint> beamlinepos(hxint low, hxint high, hxint w);
// Every position of every beam line of a record with a material whose node
// is still to be made gets its node, walked along the beam outermost, then
// the second cross direction, then the first.
void beamlinenodes();

}  // namespace hx
