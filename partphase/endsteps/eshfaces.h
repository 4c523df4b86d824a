// Embedded shells ("esh", "eshi"): shell elements on the element faces of
// a face region of a block, cylinder or blude part, with the command's
// material and a thickness at each corner, oriented by the command's
// "orpt" mode. The row of elements along a block-face edge that lies on a
// transitional interface region ("trbb") is left to the transition faces,
// and a block face in the plane of one gets none.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The edges of the block face of reduced box b (one extent zero) that lie
// on a "trbb" region: flags for i = b[0], i = b[3], j = b[1], j = b[4],
// k = b[2], k = b[5]; 1 on the region, and 2 in the face's normal flag when
// the face lies in the plane of a region.
void trsideflags(const hxint b[6], hxint f[6]);
// The shells of every recorded command of the part on the grid's element
// faces: nodes not yet numbered are numbered first, faces with a node that
// is not in the mesh are passed over, deleted block faces give none; in a
// quadratic part each shell has its four mid-side nodes (8-node faces).
// With "vth" the thickness at each corner is the distance between the two
// surfaces along the face's normal there.
void eshfaces(const Nodegrid& g);
// The same shells on the transition faces (the first nfaces records of the
// transition face file, read in the linear layout) that a command's region
// takes: 4-node shells oriented by the face's own corners, a face with a
// corner missing passed over.
void eshtrans(hxint nfaces);

}  // namespace hx
