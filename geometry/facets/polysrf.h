// Polygon-set surfaces ("sd" n "poly"): the facets of a named polygon set,
// which are facets of facet surfaces, copied into a new facet surface (type
// 24) with their coincident corners merged, placed by a coordinate
// transformation and, with its "normal" element, moved along their normals.
#pragma once

#include "core/types.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

// After " name of the set:": the surface's record built, its offset and the
// entry (type 24, parameters 1-12 zero: the placement is in the nodes, the
// record's words 15-26 hold the identity). Status 0; 1 an empty set (after
// " error - polygon set NAME is empty" and the input-error report) or a
// registration that failed; 2 the input ended.
[[nodiscard]] hxint polysetsrf(hxint& offset, Srfentry& e);

}  // namespace hx
