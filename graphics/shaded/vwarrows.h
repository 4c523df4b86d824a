// The boundary velocity arrows of the shaded "view" picture (display-list
// item "bv"): one arrow for every boundary velocity on a visible face,
// its head at the face's centre and its length relative to the largest
// velocity, on the side of the face the viewer sees; and the warning of
// boundary velocities on degenerate shell faces, once per display command.
#pragma once

#include "graphics/shaded/vwnodemarks.h"

namespace hx {

// The arrows in colour 49: a face whose four corners are in the raster,
// in front of the depth limit and within 1 of the depth buffer gets an
// arrow from the end c + d (else c - d) that lies in the raster and not
// under the depth buffer to its centre c, d the velocity times 0.02 token
// scales over the largest velocity M and the view's scale and zoom.
// Without boundary velocities the warning alone. The velocity scale 1 / M
// (1 when every velocity is 0) is returned.
double vwbvarrows(const Vwitemctx& x);

}  // namespace hx
