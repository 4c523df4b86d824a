// The element local axes of the merge phase's "display" picture (kind 17,
// "or" with a direction code): each requested axis in its own colour, as a
// dashed line between the centres of opposite faces of the bricks that show
// a visible outer face, between the midpoints of opposite sides of the
// visible first-order shells, and as short ticks of the beams' section axes
// drawn against the raster.
#pragma once

#include "core/types.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/wireframe/elemwire.h"

namespace hx::hl {

// which: the entry's word, 1 "r", 2 "s", 3 "t", 4 "rs", 5 "st", 6 "tr",
// 7 "rst"; any other draws nothing, not even the heading. s the shells of
// the first-order list p (its 2D range), when the 2D class is shown.
void dspelemaxes(const Itemctx& x, hxint which, const Polylists& p, Hlsink& out);

}  // namespace hx::hl
