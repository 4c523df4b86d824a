// The point-set editor's fitted geometry in the "view" pictures: the
// fitted surface's grid cells lit into the shaded raster and its
// boundaries drawn over it with the depth test.
#pragma once

#include "core/types.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/wireframe/fitview.h"

namespace hx {

// The identity the fitted surface is filled with: without shading palette
// colour 5, the colour of the fitted geometry in the other pictures.
inline constexpr hxint vwfitid = 20038;
static_assert(((vwfitid % 63) + 63) % 63 + 1 == 5);

// The fitted surface's cells smoothly lit two-sided (cells wholly outside
// the picture passed over), then the boundaries (shadefitcurves); nothing
// while the editor shows no fitted geometry.
void shadefitsurf(Viewpic& vp);
// The boundaries of projected geometry in line colour 5, mapped into the
// picture's raster and drawn with its depth test.
void shadefitcurves(Viewpic& vp, const Fitview& f);

}  // namespace hx
