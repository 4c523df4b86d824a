// The shell thickness pass of the shaded "view" pictures: each shown shell
// as a slab, its mid-surface moved out and in along the corner normals by
// its thickness (the solids of the "display" picture's twin), the top,
// bottom and side faces filled red and outlined; and what the slabs add to
// the picture's depth range.
#pragma once

#include "core/types.h"
#include "graphics/shaded/vwnodemarks.h"
#include "graphics/view/zrange.h"

namespace hx {

// Drawing: the six faces of each slab (a quadratic shell's as four cells
// each round the face's centre), culled by their boxes, depths held to 0
// .. the depth limit - 1; fill style 0 fills and outlines them in colour
// 15 (a quadratic face along its rim only), 1 fills them by the smooth
// polygon fill alone. While setting 47 is armed the shells whose merged
// corners repeat an edge (of shown parts) are counted and reported once.
void vwshellthick(const Vwitemctx& x, hxint style);
// Depth range: every slab point's view depth widens r; nothing drawn.
void vwshellthickrange(const Mrgctx& c, Zrange& r);

}  // namespace hx
