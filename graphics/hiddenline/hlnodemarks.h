// The nodal condition marks of the merge phase's "display" picture: the
// nodal print blocks (a cross and the node's number where it is not
// hidden), the temperature profiles (a large octagon where the node is on
// the visible surface, a small one in another colour where it is not), the
// ALE smoothing constraints (a line between the two reference nodes, dashed
// where hidden, when at least two of the constraint's nodes are visible).
// The record walks are the draw picture's (graphics/wireframe/pointitems.h).
#pragma once

#include "core/types.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/hlwalk.h"

namespace hx::hl {

void dspnodeprint(const Itemctx& x);
// selector: a profile number, 0 every profile.
void dsptempprof(const Itemctx& x, hxint selector);
void dspalesmooth(const Itemctx& x, Hlsink& out);
// Adds 1 to count when record node n is on the visible surface.
void dspnodevis(const Itemctx& x, hxint n, hxint& count);

}  // namespace hx::hl
