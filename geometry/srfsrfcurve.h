// The curve along which two surfaces meet, first form: it traces the
// intersection of two plane surfaces only, and refuses every other surface
// kind with an error. The 3D curve subsystem replaces it with the tracing
// that refines the samples on any pair of surfaces; the arguments and the
// statuses stay.
#pragma once

#include "core/types.h"

namespace hx {

// Statuses of srfsrfcurve.
inline constexpr hxint srfcurvemade = 0;
inline constexpr hxint srfcurvefewpoints = 3;  // fewer than 2 start points
inline constexpr hxint srfcurvenosurface = 4;  // a surface is not defined
inline constexpr hxint srfcurvenotbuilt = 5;   // a surface kind this form cannot trace (reported)
inline constexpr hxint srfcurveirregular = 6;  // the surfaces do not meet in a clean curve

// Traces the curve where surfaces s1 and s2 meet from the first of the n
// start points in x, y, z to the last; on status 0 the lists (capacity cap
// each) and n hold the curve's points. With any other status they are left
// as they were.
void srfsrfcurve(hxint s1, hxint s2, double* x, double* y, double* z, hxint& n, hxint cap,
                 hxint& status);

}  // namespace hx
