// The cut of a region's polygon surfaces along its outline, as the
// polygon-surface driver runs it: the outline laid onto the surfaces, its
// points placed on each, traced over each into its cut list, the pieces of
// the cut given to their surfaces, and each cut surface replaced in the list
// by its trimmed pieces; everything the cut made lives in one arena freed
// with the call.
#pragma once

#include "core/types.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The surfaces of list (their boxes and grids made) cut along the closed
// outline x, y, z of n points; hedge the smallest hedge of the surfaces
// handed to the trimming. An outline of fewer than three distinct points
// cuts nothing, with a warning. False after the message of a failed step,
// the list then as far as the cut came.
[[nodiscard]] bool psurfcut(Qmpsurflist& list, const double* x, const double* y, const double* z, hxint n,
                            double& hedge);

}  // namespace hx
