// The point, link and polygon items of the merge phase's "display" picture,
// drawn against its visibility raster: the free shell edges (hidden pieces
// left out), the free brick faces and cracks (hidden pieces dashed), the
// MPC relations with nested diamonds at their visible first nodes, springs
// and dampers as link symbols (the numbered ones with their numbers),
// detonation points, tracer particles and point masses, the nodes of a
// facial spot weld and of a spot weld's node list. The record walks are
// the draw picture's (graphics/wireframe/pointitems.h).
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/view/zrange.h"

namespace hx::hl {

void dspfreeedges(const Itemctx& x, Hlsink& out);
void dspfreefaces(const Itemctx& x, Hlsink& out);
void dspmpce(const Itemctx& x, Hlsink& out);
// selector: a set number, -1 every set and the numbered ones, 0 the
// numbered ones only.
void dspsprings(const Itemctx& x, hxint selector, Hlsink& out);
// selector 1 detonation points, 2 tracer particles.
void dsppoints(const Itemctx& x, hxint selector);
void dspmasses(const Itemctx& x);
void dspspotfaces(const Itemctx& x, hxint weld);
void dspspotnodes(const Itemctx& x, hxint weld);

// The projected points of the merged mesh by node row (rows: each row's
// lead projected row, 0 for none) or by merged number (its first row).
Projpts mergedprojection(const Mrgctx& c, std::vector<std::int64_t>& rows, bool merged);
// What the springs and dampers and the MPC relations add to the picture's
// depth range (both ends of a link inside the window, in front of the far
// mark); the numbered point masses add theirs through the driver's table.
void zrsprings(const Itemctx& x, Zrange& r);
void zrmpce(const Itemctx& x, Zrange& r);

// The depth lift of a face or polygon of n raster points for the dashed
// walker: over the points of least and greatest depth (the first on ties),
// E the larger of their column and row differences, V = trunc((Zmax -
// Zmin) / max(1, E - 1)) raised to 5 when at most 5; the lift is V + 20.
hxint facelift(const Hlend* p, int n);
// The raster form of a point: column x w, row (1 - y) h, raster depth d.
Hlend rasterend(const Itemctx& x, const Nodeat& p);

}  // namespace hx::hl
