// The line passes of the view pictures: the shown 3D curves and the
// outlines of the shown parts built before, each a polyline with the
// raster's depth test, and their part of the picture's depth range.
#pragma once

#include "graphics/shaded/viewpic.h"
#include "graphics/view/zrange.h"

namespace hx {

// The shown 3D curves' segments inside the window into the depth range.
void vwcurverange(Zrange& zr);
// The shown 3D curves mapped into vp's raster and drawn as polylines.
void vwcurves(Viewpic& vp);
// The outlines of the shown parts built before (the merged node table's
// outline chains) into the depth range.
void vwoutlinerange(Zrange& zr);
// The same outlines as polylines, each chain's segments whose ends are both
// nodes of the table.
void vwoutlines(Viewpic& vp);

}  // namespace hx
