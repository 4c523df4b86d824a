// Projection of a point onto a polyline, 3-D or 2-D: the closest point of
// the polyline, its segment and the fraction along that segment. A polyline
// whose first and last points lie within 0.001 of its length of each other
// is closed: the segment after the last point runs back to the first.
#pragma once

#include "core/types.h"

namespace hx {

// pts holds npts points (x, y, z interleaved; x, y for the 2-D form). The
// point becomes the closest point of the polyline; seg is the segment (from
// point seg to point seg + 1, counted from 1; npts for the closing segment),
// frac the fraction along it in [0, 1], dist the distance moved. A polyline
// of zero length (or of one point) gives its first point, segment 1,
// fraction 0.
void projpolyline(double& x, double& y, double& z, const double* pts, hxint npts, hxint& seg,
                  double& frac, double& dist);
void projpolyline2d(double& x, double& y, const double* pts, hxint npts, hxint& seg, double& frac,
                    double& dist);
// The open form in 2-D, never closed: (x, z) moves to its closest point on
// the polyline through the n points, seg 1..n-1 (1 for n = 1) and t in
// [0, 1] along it.
void polyclosest(double& x, double& z, const double* pts, hxint n, hxint& seg, double& t);

}  // namespace hx
