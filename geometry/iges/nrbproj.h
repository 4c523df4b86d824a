// The adaptive sampling grid of a NURBS surface: parameter lines placed by
// the knot vectors, lines inserted where the surface bends away from the
// chords between neighbours (and, as the settings ask, where cell edges or
// aspect ratios are too large or another part of the surface lies closer
// than the spacing), then a final subdivision of long cells; the lines not
// needed are dropped from the result.
#pragma once

#include <span>

#include "core/types.h"
#include "geometry/iges/nrbkern.h"

namespace hx {

// The statuses of nurbsproj: the caller enlarges the point budget (1) or
// the line budget (2 for u, 3 for v), or loosens the tolerance, and calls
// again.
inline constexpr hxint nrbprojdone = 0, nrbprojpoints = 1, nrbprojulines = 2, nrbprojvlines = 3;

// The grid of the surface of sizes s over range (U0, U1, V0, V1): block
// holds its knots, weights and points (the whole evaluation block with its
// nets when d is not 0: the points are then moved by d along the normal).
// W is the grid block of at least L words (7 words a point): on status 0,
// W[0 .. nu) the u values, then the nv v values, then the x, y and z planes
// of the nu x nv points, point (i, j) at (i - 1) nv + j - 1 of a plane. nu
// and nv are the caller's counts on entry and the final ones on return; M
// the line budget of each direction, set to the lines needed plus 1 when it
// stopped the grid. tol is the relative deviation tolerance.
hxint nurbsproj(std::span<double> W, const Nrbsize& s, const double* block, const double range[4], double d,
                double tol, hxint& nu, hxint& nv, hxint L, hxint& M);

}  // namespace hx
