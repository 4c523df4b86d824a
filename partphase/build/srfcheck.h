// The kernels of the surface connection check: the gap between two boxes,
// the unit normal of a grid cell, and the sense in which a closed polygon
// runs about a direction (seen from the direction's tip), which the surface
// preparation of the quad mesher and the surfaces built from curves use to
// store their loops counterclockwise. The check itself ("ansd", srfconnect)
// is partphase/build/srfconnect's; the loop tests have no caller yet.
#pragma once

#include <span>

#include "core/vec3.h"

namespace hx {

// The squared distance between the boxes [amin, amax] and [bmin, bmax]
// (0 when they overlap), the gaps taken axis by axis.
double boxgap2(Vec3 amin, Vec3 amax, Vec3 bmin, Vec3 bmax);

// The unit normal of the quadrilateral P0 ... P3 (corners 0 to 3), opposite
// to (P1 - P0) x (P3 - P0); from the corner P2 when the sides at P0 are
// degenerate against each other, 0 when those at P2 are too.
Vec3 quadunitnorm(const double x4[4], const double y4[4], const double z4[4]);

// True when the closed polygon pts runs clockwise about r seen from its tip,
// judged at the point of the polygon nearest the viewpoint p as seen along
// r (distances measured across r), by the
// tangent there (at a vertex, from the point before it to the point after
// it). A repeated point is no edge and is passed over; a polygon without an
// edge of positive length is not clockwise. A polygon that runs through p so
// seen is judged by its area about r, as from a point inside it.
bool loopcw(std::span<const Vec3> pts, Vec3 p, Vec3 r);
// The same test; a clockwise polygon is reversed in place, so that it then
// runs counterclockwise. True when it was reversed.
bool looporient(std::span<Vec3> pts, Vec3 p, Vec3 r);

}  // namespace hx
