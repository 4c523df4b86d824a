// The point lists of the 2D curves: "lp" (and "lp2") reads x, z pairs,
// "lq" all x-coordinates, then all z-coordinates; either appends them to the
// current curve as one polyline, joined to its end by a connecting line
// when they do not start there; the polyline segment that every point-list
// command writes.
#pragma once

#include "core/types.h"
#include "geometry/curves/curves2d.h"

namespace hx {

void crv2dlp();
void crv2dlq();

// A polyline segment (type 1) of the k points xz (x, z pairs) on the current
// curve: the points in its form, their running chord length as its
// parameters; the point list, extent and end words are the caller's.
Crv2dnew crv2dpolyseg(const double* xz, hxint k);

}  // namespace hx
