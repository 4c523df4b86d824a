// A brick's distinct corners and its true shape in the measure layouts: a
// brick stored with coinciding corners is measured as the tetrahedron,
// pyramid or wedge it is. In the merge phase two nodes are one where their
// merged numbers are equal; in the part phase where their points lie
// within the merge tolerance.
//
// Coordinates x, y, z are indexed from 1 by list position; the lists that
// come back hold positions (from 1) of the element's own nodes: a shape's
// node is the first position that holds it.
#pragma once

#include "core/brickshape.h"
#include "core/types.h"
#include "partphase/pictures/qualhooks.h"

namespace hx {

// The true shape of the brick of node identities ids (8 for order 1, 20 for
// order 2) in the measure layout, xyz the point of an identity: its node
// count (4, 5, 6, 8; 10, 13, 15, 20; 0 when the repeated corners follow no
// collapse pattern or the shape is flat), its identities in out, turned 1
// when a reduced shape was reversed to be positive. A hexahedron keeps its
// record order: the measures turn an inside-out one over themselves.
hxint brickreduce(const Nodexyz& xyz, const hxint* ids, hxint order, hxint out[20], hxint& turned);

// The merge phase: the brick whose record nodes have the merged numbers
// merged (8 or 20 of them by order), xyz the point of a merged number. The
// shape's positions into out, its count into count (the n record
// positions 1..n when the shape is not recognised); the turn-over flag.
hxint elcompactmerge(hxint order, const Nodexyz& xyz, const hxint* merged, hxint* out, hxint& count);

// The part phase: the n positions (8; 20, or 27 on a triquadratic mesh) of
// x, y, z grouped by the merge tolerance (a position joins the first group
// whose first position lies within it; no tolerance command: equal points
// only), classes the group of each position, reps the first position of
// each group; then as elcompactmerge.
hxint elcompactpart(hxint order, Xyz x, Xyz y, Xyz z, hxint n, hxint classes[27], hxint reps[27],
                    hxint* out, hxint& count);

// The measure layouts of a linear and a quadratic brick: elpyramid's count
// 4, 5 (the apex repeated in list positions 6-8), 6 or 8; qelemnodes' 10, 13
// (spread into the 20-node layout), 15, 20 or 27 (a triquadratic brick of 20
// or 13 distinct nodes in its full form). A shape that is not recognised
// keeps its full list. The merge-phase forms take the merged numbers of the
// record nodes, the part-phase forms the positions' points; the part-phase
// qelemnodes answers 0 where two distinct nodes of the layout lie at one
// point (mid-nodes not yet placed, or the coinciding corners of a brick of
// no shape).
hxint elpyramid(const Nodexyz& xyz, const hxint merged[8], hxint list[8]);
hxint qelemnodes(const Nodexyz& xyz, const hxint merged[20], hxint n, hxint list[27]);
hxint elpyramid(Xyz x, Xyz y, Xyz z, hxint list[8]);
hxint qelemnodes(Xyz x, Xyz y, Xyz z, hxint n, hxint list[27]);

}  // namespace hx
