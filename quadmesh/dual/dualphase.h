// The boundary phase check of a finished template (qmphasecheck, which no
// stage calls): at each boundary point, how well the line to the middle of
// the cells of the two segments meeting there (first reading), or of the
// two segments after it (second reading), halves the boundary angle.
#pragma once

#include <span>

#include "core/types.h"
#include "quadmesh/psurf/qmdual.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The better reading's worst relative deviation over the points where the
// readings differ by more than 0.15: 0 or more for the first reading,
// minus it for the second; -100 when the first record's number is -1, 0
// without records. A record without a cell stands in with its own disk
// parameters.
double qmphasecheck(const Qmpsurf& s, std::span<const Qmfnode> bnd);

}  // namespace hx
