// Curves on surfaces: a path across the point grid of a grid surface
// between two grid points, a path between points of a facet or masked patch
// surface refined onto it, the relaxation sweeps they share, a polyline
// projected onto a surface (the parts that do not project trimmed, the rest
// refined), and the relaxation of a projected curve on its surface. The
// points are x, y, z interleaved.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// The interior points relaxed on surface s: sweeps times two half-sweeps
// (the odd points from the third, then the even ones), each point moved to
// the blend of its neighbours (mode 0 their middle, mode 1 at its own chord
// fraction) and projected.
void srfrelaxline(std::vector<double>& pts, hxint sweeps, hxint mode, hxint s);

// The path over grid surface s from grid point (i1, j1) to (i2, j2) (both
// indexes differing): the shorter of the paths stepping in i and in j that
// show no kink, relaxed and refined onto the surface. Empty when the
// surface type is not accepted or (i1, j1) lies outside the grid.
std::vector<double> gridpathcurve(hxint s, hxint i1, hxint j1, hxint i2, hxint j2);

// The polyline refined onto facet or masked patch surface s (types 15, 24,
// 27, 28, 61, 62; any other surface leaves it as it is), a midpoint taken
// where it lies farther than tol from the chord.
void patchpathcurve(hxint s, std::vector<double>& pts, double tol);

// Statuses of projcurvesrf.
namespace projcrv {
inline constexpr hxint made = 0;
inline constexpr hxint noroom = 1;     // out of output room
inline constexpr hxint failed = 2;     // a projection failed
inline constexpr hxint nopoints = 3;   // no input points
inline constexpr hxint nosurface = 4;  // the surface is not defined
}  // namespace projcrv

// The polyline in projected onto surface s into out (at most cap points):
// the stretches at its ends that the surface cannot take trimmed at the
// surface's boundary, every chord refined until its projected middle lies
// within the tolerance (factor times the input's box diagonal times getol)
// of the chord's middle.
[[nodiscard]] hxint projcurvesrf(hxint s, const std::vector<double>& in, std::vector<double>& out,
                                 hxint cap, double factor);

// The interior points of a projected curve relaxed on surface s: at most
// n relaxations, each point moved to its chord-fraction point between its
// neighbours projected, until no point moves by more than the relative
// tolerance of its shorter chord.
void srfrelaxcurve(hxint n, double reltol, hxint s, std::vector<double>& pts);

}  // namespace hx
