// The clean-up of a traced fragment before it is scored: its loops cut,
// its hairpins removed, its sharp kinks smoothed on a dense copy and its
// points spaced evenly along that copy, the chain kept clear of the
// network; and the sharpest corner of a chain.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/network/netrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The chain P[0..n-1] cleaned in place, its ends fixed; n may fall, never
// rise. Chains of two points or fewer are left alone. The evenly spaced
// points stay only when the new chain crosses nothing and clears the
// network by fragtol; else the smoothed dense points at the chain's
// places come back. fragtol is as it was afterwards.
void cleanfrag(Qmnet& net, const Qmpsurf& s, std::vector<Netpoint>& P, hxint& n);
// The smallest angle between the two segments at an inner point, at most
// pi / 2 (radians); pi for fewer than three points.
double minfragangle(const std::vector<Netpoint>& P, hxint n);

}  // namespace hx
