// The point-set editor's coordinate snap: the corner points of the boundary
// fit and the points of the editor's store are rounded to a step that the
// boundary fit's tolerance sets.
#pragma once

#include "core/types.h"

namespace hx {

// x rounded to the nearest multiple of the snap step (halves away from
// zero) while the step is positive, else x.
double snapcoord(double x);
// The snap step becomes 0.2 tol (a negative tol switches snapping off).
void setsnapstep(double tol);
double snapstep();
// The per-run reset (registered at start-up by gui/hooks): no snapping.
void snapstepreset();

}  // namespace hx
