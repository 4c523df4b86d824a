// The free and crack faces of the shaded "view" picture (display-list
// items "fraces" and "cracks"): the faces the merge phase selected filled
// in a plain colour and outlined, standing out over the shaded mesh; an
// 8-node face as four quadrilaterals through its mid-side nodes and its
// centre.
#pragma once

#include <cstdint>

#include "graphics/shaded/vwnodemarks.h"
#include "graphics/shaded/vwraster.h"

namespace hx {

// The points of an 8-node face (corner, mid-side, corner ... round it):
// the eight, then its centre, half the mid-side points less a quarter of
// the corners in rows, columns and depths alike.
void vwface8centre(double i[9], double j[9], double z[9]);
// Its four quadrilaterals by point (from 0): (1, 2, 9, 8), (2, 3, 4, 9),
// (9, 4, 5, 6), (8, 9, 6, 7) counted from 1.
inline constexpr int vwface8quads[4][4] = {{0, 1, 8, 7}, {1, 2, 3, 8}, {8, 3, 4, 5}, {7, 8, 5, 6}};

// One quadrilateral of the pass: culled by its bounding box, filled with
// the depth test and no slicing plane (mode 1: corners 1 to 3 a
// triangle), then its four sides stroked with the fill's edge results in
// the line colour.
void vwfreequad(Vwraster& r, double i[4], double j[4], double z[4], hxint mode);
// The free faces (4-node) and cracks (8-node) of the special polygons,
// each named by merged numbers: filled pure red while the pictures shade
// (red then the light's base colour), palette colour 23 without; outlined
// in palette colour 15. A face naming a number without a point is left
// out.
void vwfreefaces(const Vwitemctx& x);

}  // namespace hx
