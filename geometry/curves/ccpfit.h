// The control points that put one knot point of the last B-spline curve at
// a given position while every other knot point stays at the origin ("ccp").
#pragma once

#include "core/types.h"

namespace hx {

// Solves the interpolation system of the last B-spline or NURBS curve of
// the 3D curve commands (knots normalised to 0..1, order k, n = knots - k
// control points) for the right-hand side (x, y, z) at knot point i and
// zero elsewhere, and prints " Control Point " c " is at" and the three
// coordinates of every control point not all zero. Nothing without such a
// curve or for i outside 1..n.
void ccpfit(hxint i, double x, double y, double z);

// The n basis values of order k (n = knots - k) at u over the knots t,
// the last span closed at its end.
void ccpbasis(const double* t, hxint nknots, hxint k, double u, double* basis);

}  // namespace hx
