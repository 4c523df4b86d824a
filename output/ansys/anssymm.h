// The oblique symmetry planes of the ANSYS deck: for each "symm" plane
// whose normal is not a coordinate axis, the nodes on it selected, a local
// system whose y axis is the plane's normal, and DSYM in that system (or,
// for the "vector" option, the five other freedoms fixed).
#pragma once

#include <vector>

#include "core/types.h"
#include "output/ansys/ansdeck.h"

namespace hx {

void anssymm(const Ansdeck& d);

}  // namespace hx
