// The data blocks of a transformed surface: a grid block, a masked patch
// block, or the node block of a facet surface, built anew for the moved
// points (the box, the bucket grids, the derived sizes), the placement words
// composed with the transformation (O' = R O + T, M' = R M). The new block
// goes into a released block of array 46 that is large enough, else at the
// end of the array; the caller releases the old one (blockrelease).
//
// R is 3 x 3 by rows, x' = R x + T.
#pragma once

#include "core/types.h"

namespace hx {

// The rebuilt grid block of the block after oldpos, of type type (edge
// mask the pole class of the type): newpos receives its position. Returns
// the old block's length; 0 when the old block is no grid block of the type
// or its registration ran out of room (nothing built).
[[nodiscard]] hxint rebuildgrid(hxint type, hxint edgemask, hxint oldpos, hxint& newpos,
                                const double r[9], const double t[3]);
// The rebuilt masked patch block; returns the old block's length (up to
// the end of its boundary runs), 0 when there is none.
[[nodiscard]] hxint rebuildmask(hxint oldpos, hxint& newpos, const double r[9], const double t[3]);
// The words of the boundary runs after array-46 position pos: the counts
// and their vertices, up to the first count that is not positive.
hxint runslen(hxint pos);
// A new node block for the facet record after datapos, whose header is
// rewritten in place; returns the old node block's length (0 when there is
// none). Its position is in the record's word 10 afterwards.
[[nodiscard]] hxint rebuildfacet(hxint datapos, const double r[9], const double t[3]);

// Pushes the block after pos, len words long, on the released blocks of
// array 46.
void blockrelease(hxint pos, hxint len);
// A block of len words just built at the end of array 46, after pos: moved
// into a released block that is large enough, when there is one, and array
// 46 cut back to pos. Returns where the block is.
[[nodiscard]] hxint blocksettle(hxint pos, hxint len);

}  // namespace hx
