// The box definitions of the keyword deck: the volumes of the kinds box,
// adaptive box, coarsening box and SPH box as *DEFINE_BOX,
// *DEFINE_BOX_ADAPTIVE, *DEFINE_BOX_COARSEN and *DEFINE_BOX_SPH, each
// numbered by its volume number; a moving SPH box's direction as a
// *DEFINE_VECTOR before it.
#pragma once

namespace hx {

// After the node group and the sliding-plane node sets.
void boxcards();

}  // namespace hx
