// What a part build hands the transition driver: its grid, element order,
// record counters and block settings, and the build's own services (node
// page, master placing, constraint codes, material remap, centroids).
#pragma once

#include "meshgen/interp/nodegrid.h"
#include "transition/driver/trdriver.h"

namespace hx {

// The transition context of the current block of the part on grid g.
Trcontext trcontext(const Nodegrid& g);

}  // namespace hx
