// The elements and nodes located by number ("loc1d" ... "loc3dq", "locnd")
// in the merge phase's pictures: the element's sides and face diagonals
// (a brick's faces toward the viewer only), with hexagons at the ends of
// line elements, and a located node as a hexagon. In the "draw" picture
// (mode 3) everything before the depth cut is drawn solid; in the
// "display" picture (mode 2) hidden pieces are dashed and nested hexagons,
// whole or broken, tell visible points from hidden ones.
#pragma once

#include <vector>

#include "core/types.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/visraster.h"

namespace hx::hl {

inline constexpr hxint locdraw = 3, locdisplay = 2;  // the modes

// Element type 1 to 6 (1D, 2D, 8-node brick, 1D quadratic, 2D quadratic,
// 20-node brick) with its 2, 4, 8, 3, 8 or 20 projected points (window x,
// y and view depth, three doubles a point); r the raster of mode 2 (not
// read in mode 3). The heading with the element's number when title.
void drwlistmarks(const Visraster* r, double zoff, double zscale, hxint mode, hxint type, bool title, hxint number,
                  const double* points, Hlsink& out);
// The located node of that number at its projected point.
void drwlistmark42(const Visraster* r, double zoff, double zscale, hxint mode, bool title, hxint number,
                   const double point[3]);
// The "display" picture's located node of merged number n at its first
// row (nothing for a number no row has).
void dsplocatednode(const Itemctx& x, hxint n);
// The projected points of the n-th element of type 1 to 6, each node at
// its merged group's window point and depth; false when there is no such
// element or a node of it lies outside the node table.
bool locatedpoints(const Mrgctx& c, hxint type, hxint n, std::vector<double>& points);
// The "display" picture's located element n of a type: its heading, and
// the element when it is found.
void dsplocatedelem(const Itemctx& x, hxint type, hxint n, Hlsink& out);
// The element type of a display-list kind (41 3D, 43 2D, 44 1D, 45 2D
// quadratic, 52 3D quadratic, 96 1D quadratic; 0 for any other).
hxint loctype(hxint kind);
// The points of an element type (0 for a type outside 1 to 6).
hxint locpoints(hxint type);

}  // namespace hx::hl
