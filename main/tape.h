// The tape curves of lattice parts: 3D curves laid on a surface at a fixed
// spacing, the tape width, inside a bounding 3D curve, starting from the cut
// of a plane through the bounding curve. The rows are stored as lasting 3D
// curves; the temporary plane surfaces exist only inside one call.
#pragma once

#include <span>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// Statuses of tapecurves.
inline constexpr hxint tapelaid = 0;
inline constexpr hxint tapenocut = 1;     // the plane does not cut the bounding curve twice
inline constexpr hxint tapenotraced = 2;  // the surface could not be traced (reported)

// A sweep lays at most this many rows on each side of the first.
inline constexpr hxint tapemaxrows = 5000;

// Lays the tape on surface s inside 3D curve c: the first row is the cut of
// s by the plane through p with unit normal n, between two crossings of c
// more than 0.1 w apart, stored as curve k; the rows at spacing w on either
// side follow as curves k + 1, k + 2, ... until a row lies wholly outside c.
// k must be at least 1 and w positive (the command checks them).
void tapecurves(hxint s, hxint c, Vec3 p, Vec3 n, double w, hxint k, hxint& st);

// Fits a new row to the part of s that the bounding polyline (cp, cn points,
// x, y, z interleaved) encloses: the row is trimmed to the bounding curve
// where it leaves it, or extended to it where it ends inside; P is the middle
// point of the first row and V the unit normal of s there. An empty row
// comes back when no point of the row is inside.
void taperow(Vec3 P, Vec3 V, hxint s, std::vector<Vec3>& row, const double* cp, hxint cn);

// Stores the points as 3D curve k, a polyline of one segment, at the end of
// the store (pos: the offset of its points in array 84).
void crvstore(hxint k, std::span<const Vec3> pts, hxint& pos);

}  // namespace hx
