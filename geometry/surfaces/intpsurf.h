// Interpolated surfaces between two surfaces ("sd" "intp"): every stored
// point P of the parent carried towards its projection Q onto the target,
// (1 - t) P + t Q. Grid parents (the analytic pictures and the grid
// records) give type 21, facet parents (24, 61) type 61 with the parent's
// chains and edges, trimmed parents (27, 28, 62) type 62, a masked patch
// block with the parent's cell mask, triangles and boundary runs whose
// points go along the parent's normal to where that line meets the target;
// a composite parent gives one new surface per member at
// s + 1 .. s + n and surface s their composite (type 10). Parameters 6, 7
// and 8 keep the parent, the target and t.
//
// The parent, the target and the members are taken before anything is
// stored; a composite parent whose new numbers s + 1 .. s + n would hold
// the parent, the target or one of its members is refused.
#pragma once

#include "core/types.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

// "intp" for surface n: status 0 with the result in e and offset (e.type
// 10 for a composite parent, whose members are stored here); 2 the input
// ended; 3 a refused input (reported); 4 the overwrite was declined.
[[nodiscard]] hxint intpsurf(hxint display, hxint n, hxint& offset, Srfentry& e);

}  // namespace hx
