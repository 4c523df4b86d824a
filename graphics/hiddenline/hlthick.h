// The shell thickness solids of the merge phase's "display" picture: each
// shown shell's solid along its corner normals, a box of 12 edges (linear
// shells) or two eight-point rings joined at the corners (quadratic), drawn
// against the visibility raster; in the depth pass the same solids only
// widen the depth range. The solids' points are the draw picture's
// (graphics/wireframe/pointitems.h).
#pragma once

#include "core/types.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/view/zrange.h"

namespace hx::hl {

// The item pass: the heading, the edges and the degenerate shells' warning
// (counted while setting 47 is armed).
void dspshellthick(const Itemctx& x, Hlsink& out);
// The depth pass: every point of every solid widens r, without window or
// cut test.
void zrshellthick(const Itemctx& x, Zrange& r);

}  // namespace hx::hl
