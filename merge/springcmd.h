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

// Whether any spring uses a translational or a rotational freedom (both
// set when a spring is finished with an end that has no flag at all).
struct Springdofs {
  hxint translational = 0, rotational = 0;
};
namespace merge {
inline Springdofs springdofs;  // the mutable instance: merge/ only
}
inline const Springdofs& springdofs = merge::springdofs;

// "spring": the spring number, then its options up to ";".
void springcmd();

}  // namespace hx
