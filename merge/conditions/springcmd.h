// "spring" at the merge prompt: a spring, damper or point-mass spring
// between two ends (nodes of the merged mesh by number, or point masses),
// stored in the spring records (work array springdamp, 14 words a spring:
// the kind and the node row or point-mass number of each end with its six
// freedom flags packed, the property number, the scale factor, the
// orientation option, the print flag, the initial offset and the
// orientation vector or the rows of orientation nodes 3 and 4), which the
// keyword deck's discrete elements read.
#pragma once

#include "core/types.h"

namespace hx {

// "spring": the spring number, then its options up to ";".
void springcmd();

}  // namespace hx
