// The angle measures of elements: corner angles and their deviation from the
// ideal angle (orthogonality, triangle quality), the warp angles of
// quadrilateral faces and the angles between the face normals of quadratic
// solids and shells. Angles in degrees, except cornerang's radians.
//
// Coordinates x, y, z are indexed from 1 by the entries of the node lists,
// which follow the measure layouts of their kinds (partphase/pictures/
// qualhooks.h): 8 a brick, 6 a wedge, 5 a pyramid (apex in positions 5-8),
// 4 a tetrahedron; 10, 13 (in the 20-node layout), 15, 20 and 27 the
// quadratic solids; faces of 3, 4, 6, 8 and 9 nodes.
#pragma once

#include "core/types.h"
#include "core/vec3.h"
#include "partphase/pictures/qualhooks.h"

namespace hx {

// The angle at p between q - p and r - p in radians; 0 when either leg has
// no length.
double cornerang(Vec3 p, Vec3 q, Vec3 r);
// The angle at each of the n corners of the polygon list (between its
// neighbours, cyclically) less ideal: a zero-length leg gives 0 - ideal.
void cornerdev(Xyz x, Xyz y, Xyz z, const hxint* list, hxint n, double ideal, double* values);
// The two warp angles of the quadrilateral of the four list entries: the
// angle between the normals of the triangles split along 2-4, then along
// 1-3, each 0 to 90; both 0 when two entries are the same or a triangle has
// no normal.
void quadwarp(Xyz x, Xyz y, Xyz z, const hxint* list, double values[2]);
// The warp angles of the quadrilateral faces of a linear solid (kind 8: 12
// values, 6: 6, 5: 2, others none), the two of a face together.
void elfacewarp(Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind, double* values, hxint& count);
// The angles between the normals of a quadratic solid's faces at the ends of
// their diagonals (and of the triangles' corner pairs): 12 values, 14 for
// the 13-node pyramid, none for the other kinds.
void qfacewarp(Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind, double* values, hxint& count);
// The angles between the corner normals of a quadratic shell of n = 6, 8 or
// 9 nodes: 3 for the triangle (corner pairs), 2 for a quadrilateral
// (diagonals).
void qshellwarp(Xyz x, Xyz y, Xyz z, const hxint* list, hxint n, double* values, hxint& count);
// The corner angles of the faces of a linear solid, less 90 degrees for the
// quadrilateral faces (selector 0) or 60 for the triangular ones (selector
// 1), in face order; a corner with a zero-length leg has the angle 0.
void elfaceangles(hxint selector, Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind,
                  double* values, hxint& count);
// The same for quadratic faces (kinds 6, 8, 9: the face itself) and the
// faces of quadratic solids, the angles between the curved edges' tangents
// at the corners (a 6-node triangle's corners in the order 3, 1, 2).
void qelcornerang(hxint selector, Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind,
                  double* values, hxint& count);

}  // namespace hx
