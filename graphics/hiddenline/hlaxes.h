// The coordinate furniture of the "display" pictures drawn against the
// visibility raster: the coordinate box around the scene with its tick
// marks and tick values, hidden where the picture's faces cover them, with
// the coordinate ranges and the reference scale in the lower left corner;
// and the triad in the lower right corner, whose part of the raster is
// reserved so that no hidden line is drawn over it.
#pragma once

#include <string>

#include "core/types.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/view/viewstate.h"

namespace hx::hl {

// The box, ticks and values of a (projected: window x, y, depth) axis
// geometry: box corners 1-8, then 16 points a tick; zmin, s the picture's
// depth mapping; dscale divides depths to compare them with window units;
// boxmin, boxmax the scene's ranges for the text lines.
void dspaxisticks(const Visraster& r, const Axisgeom& a, double zmin, double s, double dscale,
                  const double boxmin[3], const double boxmax[3], Hlsink& out);
// The lower right corner of the raster reserved (depth 32766, bit clear)
// and the triad of the current view drawn there with the three labels.
void dsptriad(Visraster& r, const char* xname, const char* yname, const char* zname);

// The text lines of the axes: "x ", the least and the greatest x (each
// d.dddE+xx in 10 characters), ... and "reference scale " with 10^e
// (d.dE+xx in 7 characters): 23 characters each.
std::string axisrange(char axis, double lo, double hi);
std::string axisscale(double e);

}  // namespace hx::hl
