// The materials of the ANSYS deck: the element-type reference numbers of
// the materials (the ITYPE of the ET, TYPE and EN cards, shared by the
// materials that would write the same ET card), and the material block
// (ET and KEYOPT, MP or MPDATA, REFT, MUZERO, the TB tables).
#pragma once

#include "output/ansys/ansdeck.h"

namespace hx {

// The element-type numbers 1 to 20 of the materials, into the deck's own
// table (the material records keep theirs). More than 20 distinct types:
// " error - too many element types" once, the deck goes on and the
// elements of the materials without a number are skipped.
void ansetnum(Ansdeck& d);
// The material block, slot after slot.
void ansmatwrite(Ansdeck& d);

}  // namespace hx
