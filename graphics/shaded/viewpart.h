// The part phase's "view" picture: the current part's picture as the merge
// phase's view picture draws its mesh (its raster, reserved rectangles,
// titles, the window or the "hximage.ps" raster image), with the merged
// model of the parts built before (its first- and second-order polygons
// as the merge picture draws them, and the outlines of the shown parts),
// over the depth range of both; with grid lines, the display list's items
// over that model as the merge picture draws them.
#pragma once

#include "core/types.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/wireframe/partwire.h"

namespace hx {

void viewpart();

}  // namespace hx
