// The vector conditions of the merge phase's "display" picture as arrows
// against the raster, scaled by the largest magnitude: one component of a
// load surface's nodal load vectors (kind 50), and the boundary velocities
// of the 4-node faces through their centres (kind 54).
#pragma once

#include "core/types.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/hlwalk.h"

namespace hx::hl {

// Load surface s, component k (1 x, 2 y, 3 z): an arrow at each visible
// node whose load has that component, on the side that lies in front.
void dsploadarrows(const Itemctx& x, hxint s, hxint k, Hlsink& out);
// An arrow through the centre of each visible boundary-velocity face.
void dspbndvel(const Itemctx& x, Hlsink& out);

}  // namespace hx::hl
