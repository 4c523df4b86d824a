// The 1D elements of the ANSYS deck: the 2-node and 3-node beams, links
// and spars, each under its element type (its material's where it releases
// nothing; else one of its own per material type and end-release code,
// with the releases as KEYOPT 7 and 8), material, section and real-constant
// set, with an orientation node made where the element needs one and names
// none (from its reference point, else normal to its axis).
#pragma once

#include "output/ansys/ansdeck.h"

namespace hx {

// After the shells; nothing when there are no beams.
void ansbeamwrite(Ansdeck& d);

}  // namespace hx
