// The shell thickness solids of the merge phase's "display" picture: each
// shown shell's solid along its corner normals, a box of 12 edges (linear
// shells) or two eight-point rings joined at the corners (quadratic), drawn
// against the visibility raster; in the depth pass the same solids only
// widen the depth range. The solids' points are the draw picture's
// (graphics/wireframe/pointitems.h).
#pragma once

#include <functional>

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
void zrshellthick(const Mrgctx& c, Zrange& r);
// Each shown shell's solid (a shown part, a positive material shown, no
// negative thickness of its own): f(points, n, record) with its n model
// points, 8 (upper corners 1-4, lower 5-8) or 26 (the shell's ring in
// outline order, the upper ring, the lower ring, the lower and the upper
// face's centres).
void forthickslabs(const Mrgctx& c, const std::function<void(const double (*p)[3], int n, const hxint* rec)>& f);

}  // namespace hx::hl
