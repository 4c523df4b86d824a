// The point-set editor's fitted geometry in the "display" pictures: its
// grid filled into the visibility raster so that it hides what lies
// behind it, then its grid lines and boundaries drawn against the raster.
#pragma once

#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/wireframe/fitview.h"

namespace hx {

// The fitted surface's grid filled into the raster (depth zmin at raster
// value 0, s raster units a unit of depth); nothing without a surface.
void hidefitsurf(hl::Visraster& r, double zmin, double s);
// The grid's lines and then the boundaries in pen 5, their visible pieces.
void hidedrawfit(const hl::Visraster& r, double zmin, double s, hl::Hlsink& out);
// The boundaries of projected geometry, each a polyline against the raster.
void hidefitcurves(const Fitview& f, const hl::Visraster& r, double zmin, double s, hl::Hlsink& out);

}  // namespace hx
