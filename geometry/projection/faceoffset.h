// The normal offset of a face region of a block: every node of the region
// moved by a distance along the face's own normal at it (the sum of the
// unit normals of the triangles round the node, from the positions the
// nodes had on entry), oriented by an orientation mode and point; with
// quadratic elements the corners get normals of their own, the mid-side
// nodes follow their two corners and the face-centre nodes are placed again
// from the moved corners and mid-side nodes. The "normal" element of a
// block-boundary interface's transformation asks for it.
#pragma once

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// x, y, z shaped ni x nj x nk (i fastest), moved in place over the region
// i1..i2, j1..j2, k1..k2 when it is a face (more than one index in exactly
// two directions; anything else changes nothing); x0, y0, z0 of the same
// shape receive the entry positions of the nodes visited. off: the
// distance, the orientation mode (1 towards the point, -1 away from it, 2
// reversed, else as computed) and the point. The node step is the part's
// (2 for quadratic elements).
void faceoffset(Realout x, Realout y, Realout z, Realout x0, Realout y0, Realout z0, hxint ni, hxint nj,
                hxint nk, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2, const double off[5]);

}  // namespace hx
