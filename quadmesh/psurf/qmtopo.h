// The topology queries of a polygon surface that every walk over it leans
// on: the element across an edge (or the quadrilateral owning a diagonal),
// the angle at a vertex turning about a normal, and the nearest point of
// the boundary loop.
#pragma once

#include <optional>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The element other than a holding the edge na-nb (either direction), the
// first in na's list; a itself when a is a quadrilateral with na-nb one of
// its diagonals (ordered: corners 0-2, 1-3, 2-0, 3-1); -1 when there is
// none. a may be -1 (any element). A list entry that is no element is
// recorded as the mesher's fault (qmfault) and passed over.
hxint qmfindpair(const Qmpsurf& s, hxint a, hxint na, hxint nb);

// The angle at V from the leg V->A to the leg V->B, counterclockwise about
// N: acos of the unit legs' cosine, 6.283185308 minus it when (u x w).N < 0;
// 0 for a leg of zero length.
double qmangle(Vec3 a, Vec3 v, Vec3 b, Vec3 n);

// The closest point of the boundary loop to p (ties keep the earlier edge,
// an edge of zero length is never chosen); none without a boundary edge of
// positive length.
std::optional<Vec3> qmbndclosest(const Qmpsurf& s, Vec3 p);

// The twice-2-pi constant of the mesher's angles, kept to its digits.
inline constexpr double qmtwopi = 6.283185308;

}  // namespace hx
