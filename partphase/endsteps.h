// End-of-part steps, first form (the end-of-part steps subsystem replaces
// this file with its own and keeps these names); their region tests over
// the recorded commands are part/regiontests.
#pragma once

#include "core/types.h"
#include "part/regiontests.h"

namespace hx {

// Not built yet (first forms): the named sets that the part's set commands
// ask for, the room of its point masses and surfaces, the follow-up steps of
// the driver. No command records any of them yet.
void pnsets();
void pfsets();
void pesets();
// Prepares a surface region as polygons for the quad mesher: the surface,
// the orientation point and the point counts of the nc boundary curves;
// status non-zero on failure.
void srftopolys(hxint surface, const double orient[3], const hxint* npoints, hxint nc,
                hxint& status);
void epfollow1();
void epfollow2();

}  // namespace hx
