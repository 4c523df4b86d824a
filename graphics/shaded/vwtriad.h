// The axis triad of the view pictures: its three lines drawn straight into
// the raster without depth, so the model never hides them, and its letters
// written as picture text once the raster is shown.
#pragma once

#include "graphics/shaded/viewpic.h"

namespace hx {

// The x, y and z axes of the view's rotation rot (horizontal components,
// then vertical ones) in colours 49, 21 and 2 from the triad's origin,
// placed for the character size cw, ch and mapped into vp's raster.
void vwtriad(Viewpic& vp, const double* rot, double cw, double ch);
// The letters "X", "Y", "Z" beside the ends (after the raster is shown).
void vwtriadlabels();

}  // namespace hx
