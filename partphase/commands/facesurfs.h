// The part's face surfaces: the "face" keyword of "sd" inside a part
// records its face region for the surface (list 25), and the end-of-part
// step builds each recorded face of the part just generated into its
// surface (geometry/surfaces/facesurf).
#pragma once

#include "core/types.h"

namespace hx {

// "sd n face" region (registered as the sd face hook): the region read and
// recorded with n when it is a face of the part; " error - surface region
// must be a face" otherwise, " error - surface face defined only in the
// part phase" outside a part (both with the input-error report).
void sdfacepart(hxint n);

// The end-of-part step: every recorded face whose faces are all present
// becomes its surface, from the part of sizes ni, nj, nk just generated.
void facesurfbuild(hxint ni, hxint nj, hxint nk);

}  // namespace hx
