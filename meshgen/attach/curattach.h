// The attachment of a part's edges to curves at the end of a block,
// cylinder or blude part: the records of list 32 in the order of their
// commands ("cur", "curs", "curf", "cure" on 3D curves, "edge" on a
// surface's boundary edge, "patch" on the sides of a grid surface, "splint"
// on the spline through the edge's partition nodes).
#pragma once

#include "core/types.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// Applies every attachment record: the edge's ends onto the polyline (to its
// ends for "cure" and "patch"), its interior nodes along it by the edge's
// distribution (attachdist), each move dragged into the cross edges already
// on curves; the ends get -6, the interior -7 ("curf": all -5). An edge with
// an absent index edge, or (in the first pass) a frozen interior node, is
// reported and left; one whose first interior vertex is already on a curve
// is left silently. ra are the edge ratio arrays, pass the build's pass
// number.
void curattach3d(const Nodegrid& g, const Ratioarrays& ra, hxint pass);

// The plane form for plate and disk parts (x, y over i, j; k 1): "cur",
// "curs", "curf", "cure" on the 2D curve of word 7 and "splint" on the
// spline through the edge's nodes; "edge" and "patch" are passed over.
// Interior nodes become -7 at once (-5 for "curf"); a frozen interior node
// refuses every kind, and no move is dragged into the cross edges.
void curattach2d(const Nodegrid& g, const Ratioarrays& ra);
}  // namespace hx
