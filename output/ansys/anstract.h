// The tractions of the ANSYS deck: for each traction of a face set, an
// element type of surface-effect elements (SURF154) with its real-constant
// set and material, laid over the free faces of the set's nodes by ESURF
// and loaded by SFE with the magnitude and the direction.
#pragma once

#include "output/ansys/ansdeck.h"

namespace hx {

// Nothing when no face holds a traction. Each traction takes its number
// from the deck's one counter above the material slots.
void anstract(Ansdeck& d);

}  // namespace hx
