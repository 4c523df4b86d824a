// The solid elements of the ANSYS deck: every 8-node and then every
// 20-node brick as an EN card (two EMORE cards more for 20 nodes), MAT and
// TYPE cards where the material or the element type changes, collapsed
// bricks in the node patterns that the deck reads as wedges, pyramids and
// tetrahedra; each element's material and the inversion of its layers are
// kept for the loads.
#pragma once

#include "output/ansys/ansdeck.h"

namespace hx {

void anssolids(Ansdeck& d);

}  // namespace hx
