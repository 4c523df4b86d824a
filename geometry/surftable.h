// The surface table, first form: the entries of work array 13 (10 words a
// surface, word 1 the type code, 0 or less while undefined) and the
// parameter records of work array 12 (20 reals a surface), with the growth
// of the table and the plane entries that the tape command and the tests
// write. The surface constructors replace the writers here; the layout stays.
#pragma once

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

inline constexpr hxint srfentrywords = 10;  // words of a surface in array 13
inline constexpr hxint srfparmwords = 20;   // words of a surface in array 12
inline constexpr hxint srfplanetype = 9;    // a plane by point and unit normal

// The type code of surface n; 0 when n is not a surface number of the table.
hxint srftype(hxint n);
// Parameter k (1..20) of surface n.
double srfparm(hxint n, hxint k);
// Grows the table to n surfaces when it holds fewer (nsurf becomes n); the
// new entries are undefined.
void srfgrow(hxint n);
// Removes the last surface of the table: nsurf - 1, arrays 12 and 13 set
// back to the shorter table.
void srfdroplast();
// Defines surface n (within the table) as the plane through point with the
// given normal, made of unit length.
void srfsetplane(hxint n, Vec3 point, Vec3 normal);
// The point (parameters 1-3) and the normal (4-6) of a plane surface.
Vec3 srfplanepoint(hxint n);
Vec3 srfplanenormal(hxint n);

}  // namespace hx
