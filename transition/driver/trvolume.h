// The volume transition of an accepted side: the transition block packed
// with its index coordinates and the node words it replaces marked
// (trprepare); the face grid placed on the master side, given the part's
// node words where it lies on the block and cut to the block's range; the
// generator chosen by the element order and the refined direction and
// called with the middle layer laid out behind the packed groups and the
// node codes of the transition block; on success the node numbers written
// back into the part's node words. The refinement may run along the face's
// rows (trvola, trvol2a for quadratic elements) or its columns (trvol1b,
// trvol2b); every failure gives the marked words back, so that the driver
// hands the face back to the block.
#pragma once

#include "core/types.h"
#include "transition/driver/trdriver.h"

namespace hx {

// True when the transition elements of the driver's current record on the
// block box were made.
bool trvolume(const Trcontext& ctx, const hxint box[6], hxint flags[6]);

// The master-grid position of offset d from the region's start along a
// direction of block ratio b and master ratio m, node step s.
hxint trmastpos(hxint d, hxint b, hxint m, hxint s);

}  // namespace hx
