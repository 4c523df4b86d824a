// The control points that put one knot point of the last B-spline curve at
// a given position while every other knot point stays at the origin ("ccp").
#pragma once

#include "core/types.h"

namespace hx {

// Solves the interpolation system of the last B-spline or NURBS curve of
// the 3D curve commands (order k, n = knots - k control points, knot point
// j at knot k + j - 1) for the right-hand side (x, y, z) at knot point i and
// zero elsewhere, and prints " Control Point " c " is at" and the three
// coordinates of every control point not all zero. Without such a curve,
// for i outside 1..n or for a singular system it warns and finds nothing.
void ccpfit(hxint i, double x, double y, double z);

// The n basis values of order k (n = knots - k) at u over the knots t,
// the last span closed at its end.
void ccpbasis(const double* t, hxint nknots, hxint k, double u, double* basis);

}  // namespace hx
