// The reference grid box of the shaded "view" pictures (command "grid"):
// the box round the model and its tick strokes drawn with the depth test,
// then, once the raster is shown, the tick values at the ticks the scene
// does not hide and the four-line legend of the box's ranges.
#pragma once

#include "core/types.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/shaded/vwraster.h"
#include "graphics/view/viewstate.h"

namespace hx {

// The box's points in raster units: point p (1 .. 8 the corners, then 16
// a tick step) at index p of the rows, columns and depths.
// The twelve edges 1-2, 2-3, 3-4, 4-1, 5-6, 6-7, 7-8, 8-5, 1-5, 2-6,
// 3-7, 4-8 and the tick strokes (9, 10), (11, 12) ... up to 8 + 16 steps,
// with the depth test and neither culling nor slicing plane, in palette
// colour 63 (1 for an image); the nearest corner (the greatest depth, the
// first of equal ones) is returned.
int vwgridbox(Vwraster& r, const double* row, const double* col, const double* z, hxint steps);
// The axis geometry (window units) mapped into vp's raster and the box
// drawn; the nearest corner.
int vwgridboxpic(Viewpic& vp, const Axisgeom& a);
// The tick values (in pen 1, picture text) of the axes whose label edge
// a face at the nearest corner turned toward the viewer gives, at each
// tick in front of the depth limit whose pixel the depth buffer does not
// hold nearer; then the legend: the x, y and z ranges lo .. hi and the
// reference scale at the lower left.
void vwgridlabels(const Viewpic& vp, const Axisgeom& a, const double lo[3], const double hi[3]);

}  // namespace hx
