// The tabulated surfaces of "sd": "function" (type 2), three expressions of
// u and v sampled adaptively over a rectangle, stored as a grid record with
// the compiled expressions behind it; "mesh" (type 7), a table of rows by
// columns of points, moved along the surface normal by a "normal" operation
// of its transformation. Constructor protocol as in analytic.h: offset the
// data offset in array 46, the type and parameters left in e, status 0 on
// success (1 a refused operand or a bucket registration out of room, 2 the
// input ended).
#pragma once

#include "core/types.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

[[nodiscard]] hxint srffunc(hxint& offset, Srfentry& e);
// Surface n of point table: refused when a point is no finite number or a
// cell has no area.
[[nodiscard]] hxint srfmesh(hxint n, hxint& offset, Srfentry& e);

}  // namespace hx
