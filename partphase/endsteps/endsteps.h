// The end-of-part follow-up step of the block driver; the region tests
// over the recorded commands are part/regiontests.
#pragma once

#include "core/types.h"
#include "part/regiontests.h"

namespace hx {

// The follow-up step of the driver: it does nothing, no work of its own
// being given for it; the driver keeps the call in its place.
void epfollow2();

}  // namespace hx
