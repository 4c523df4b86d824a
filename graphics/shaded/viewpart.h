// The part phase's "view" picture: the current part's picture as the merge
// phase's view picture draws its mesh (its raster, reserved rectangles,
// titles, the window or the "hximage.ps" raster image), over the depth
// range of the part's present faces. What it does not draw yet it names
// in one warning.
#pragma once

#include "core/types.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/wireframe/partwire.h"

namespace hx {

void viewpart();

}  // namespace hx
