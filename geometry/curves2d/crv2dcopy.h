// A translated copy of a 2D curve appended to the current one: "lstl", and
// "lnrm", which asks a curve number and a normal offset first and then
// carries on as "lstl".
#pragma once

#include "core/types.h"

namespace hx {

// Appends the points and the segments of curve s (a defined curve, the
// current one as well) moved by (dx, dz) to the current curve: each copied
// form keeps its data and carries the shift in its placement.
void crv2dshiftcopy(hxint s, double dx, double dz);

void crv2dlstl();
void crv2dlnrm();

}  // namespace hx
