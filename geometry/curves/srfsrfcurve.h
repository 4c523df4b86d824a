// The curve along which two surfaces meet, traced from a few points near it:
// the points thinned and moved onto the intersection, each interval sampled
// at its three Gauss-Legendre positions within planes normal to the local
// chord, then refined pass by pass (at most 12) where the samples still
// deviate, with tests that stop at a fold and undo kinks and zig-zags; the
// samples on the line of their neighbours dropped.
#pragma once

#include "core/types.h"

namespace hx {

// Statuses of srfsrfcurve.
inline constexpr hxint srfcurvemade = 0;
inline constexpr hxint srfcurvefewpoints = 3;  // fewer than 2 start points
inline constexpr hxint srfcurvenosurface = 4;  // a surface is not defined
inline constexpr hxint srfcurveirregular = 6;  // the surfaces do not meet in a clean curve

// Traces the curve where surfaces s1 and s2 meet from the first of the n
// start points in x, y, z to the last; on status 0 the lists (capacity cap
// each) and n hold the curve's points. Statuses 3 and 4 leave them as they
// were; after status 6 (a fold) the caller takes its own start points.
void srfsrfcurve(hxint s1, hxint s2, double* x, double* y, double* z, hxint& n, hxint cap,
                 hxint& status);

}  // namespace hx
