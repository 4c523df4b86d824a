// The oblique symmetry planes of the ANSYS deck: for each "symm" plane
// whose normal is not a coordinate axis, the nodes on it selected, a local
// system whose y axis is the plane's normal, and DSYM in that system (or,
// for the "vector" option, the five other freedoms fixed).
#pragma once

#include <vector>

#include "core/types.h"
#include "output/ansys/ansdeck.h"

namespace hx {

// The NSEL cards of the deck nodes k (from 1, ascending) marked in nodes:
// one card per run of consecutive numbers, the first selecting and the
// others adding.
void anssymnsel(const std::vector<hxint>& nodes);

void anssymm(const Ansdeck& d);

}  // namespace hx
