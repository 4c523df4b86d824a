// End-of-part steps, first form (the end-of-part steps subsystem replaces
// this file with its own and keeps these names); their region tests over
// the recorded commands are part/regiontests.
#pragma once

#include "core/types.h"
#include "part/regiontests.h"

namespace hx {

// Not built yet (first form): the follow-up step of the driver.
void epfollow2();

}  // namespace hx
