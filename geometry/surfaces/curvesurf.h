// The surfaces of "sd" built from curves and stored as grid records:
// "rule2d" (type 13), the ruling between two 2D curves laid in planes of
// constant y; "swept" (type 17), profile 2D curves blended along a
// sweeping 2D curve in the x-z plane; "rule3d" and "crule3d" (type 22),
// the ruling between two 3D curves, straight or about the z axis; "blend3"
// and "blend4" (type 26), the Coons patch of three or four 3D curves;
// "r3dc" (type 70), a 3D curve revolved about an axis; "pipe" (type 25), a
// tube of varying radius along a 3D curve. Constructor protocol as in
// analytic.h (offset, the type and parameters left in e, status 0 on
// success); each constructor's statuses are its own.
#pragma once

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/curves/polytools.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

[[nodiscard]] hxint srfrule2d(hxint& offset, Srfentry& e);
[[nodiscard]] hxint srfswept(hxint& offset, Srfentry& e);
// variant 1 "rule3d", 2 "crule3d".
[[nodiscard]] hxint srfrule3d(hxint variant, hxint& offset, Srfentry& e);
// count 3 "blend3", 4 "blend4".
[[nodiscard]] hxint srfblend(hxint count, hxint& offset, Srfentry& e);
// The net of "blend3"/"blend4" surface n built again from its curves and
// its placement, under the present "sfasprat" and "sfmxpled"; false (g
// untouched) when n is no such surface or one of its curves is gone.
[[nodiscard]] bool srfnetbuild(hxint n, Gridpts& g);
[[nodiscard]] hxint srfrev3d(hxint& offset, Srfentry& e);
[[nodiscard]] hxint pipesurf(hxint& offset, Srfentry& e);

// The points of 2D curve c (x, y as the points' x and y) and of 3D curve c;
// empty when c is no curve of the table.
Polyline crv2dpoly(hxint c);
Polyline crv3dpoly(hxint c);

}  // namespace hx
