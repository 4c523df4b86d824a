// End-of-part steps, first form (the end-of-part steps subsystem replaces
// this file with its own and keeps these names); their region tests over
// the recorded commands are part/regiontests.
#pragma once

#include "core/types.h"
#include "part/regiontests.h"

namespace hx {

// Prepares a surface region as polygons for the quad mesher: the surface,
// the orientation point and the point counts of the nc boundary curves;
// status non-zero on failure.
void srftopolys(hxint surface, const double orient[3], const hxint* npoints, hxint nc,
                hxint& status);
// Not built yet (first form): the follow-up step of the driver.
void epfollow2();

}  // namespace hx
