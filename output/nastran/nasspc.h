// The single-point constraint cards of the NASTRAN deck: SPC cards of the
// enforced nodal displacements ("fd"), and SPC1 cards, under an SPCADD where
// a set has several freedom patterns, of the constraints given with a set
// number ("b" with an id).
#pragma once

#include "core/types.h"

namespace hx {

struct Nasdeck;

// One SPC card per displacement record and non-zero component.
void nastspc(const Nasdeck& d);
// The SPC1 and SPCADD cards, set by set in ascending order; sidbase numbers
// the new set identifiers on (it starts at the load-curve count) and grows.
void nastspc1(const Nasdeck& d, hxint& sidbase);

}  // namespace hx
