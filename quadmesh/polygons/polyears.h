// Plane-polygon operations of the mesher's polygon code: an interior point
// of a simple polygon (polyinpoint) by the ear-clipping triangulation
// (polyears with earblocker), and the winding angle of a polygon about a
// point (polywinding). A polygon is x and y of its n vertices in order,
// closed from the last back to the first. No stage calls them.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/types.h"

namespace hx {

// A point well inside the polygon (the centroid of its ear triangle of the
// largest least height) into px, py, and 1; 0 (px, py unchanged) for a
// repeated vertex, edges that meet or run parallel, or a triangle with a
// side of no length.
[[nodiscard]] hxint polyinpoint(std::span<const double> x, std::span<const double> y, hxint n, double& px, double& py);

// The ear triangles of the polygon (vertex indices), the last found first;
// orientation +1 for a counter-clockwise polygon, -1 for a clockwise one.
std::vector<std::array<hxint, 3>> polyears(std::span<const double> x, std::span<const double> y, hxint n,
                                           hxint orientation);

// Of the vertices verts (indices) other than prev, tip and next, the one
// nearest tip inside or on the triangle prev-tip-next (sign +1 for a
// counter-clockwise ear) within the reach max(1.1 |prev - tip|, |next -
// tip|) of tip; -1 when none.
hxint earblocker(std::span<const double> x, std::span<const double> y, hxint prev, hxint tip, hxint next,
                 std::span<const hxint> verts, double sign);

// The signed angle in radians the polygon subtends at (a, b): 2 pi inside a
// counter-clockwise polygon, -2 pi inside a clockwise one, 0 outside.
double polywinding(std::span<const double> x, std::span<const double> y, hxint n, double a, double b);

}  // namespace hx
