// Interface region marks and queries: the node words -5 of the nodes on
// block-boundary interface sides, which faces of an index box carry a
// "trbb" side, and whether a node lies in a matched second side or in a
// paired "trbb" side.
#pragma once

#include "core/types.h"
#include "part/bbstore.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {


// Releases the -5 marks of the master regions of same-part pairs (list 49)
// to code, then marks the second "bb" sides and the "trbb" sides whose shape
// fits their master, and with withcurves the "curf" regions (list 32).
void bbregionscan(const Nodegrid& g, hxint code, hxint withcurves);
// The six flags of the faces i = i1, j = j1, k = k1, i = i2, j = j2, k = k2 of
// the box (reduced indices) that carry a "trbb" side.
void trbbfaces(const hxint box[6], hxint flags[6]);

}  // namespace hx
