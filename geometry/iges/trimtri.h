// The trimmed mesh of a parameter domain on the grid of a surface's sample
// points (the band triangulation makes it: geometry/trimming/bandmesh):
// the grid cells that lie wholly inside the trimmed region are switched on
// (their quads are the surface there), the rest of the region is covered
// with triangles, and the loops become boundary runs of triangle vertices.
// Beside it, the test of loops that cross and the inside test of a region.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"

namespace hx {

struct Uvpt {
  double u = 0.0, v = 0.0;
};

struct Trimmesh {
  std::vector<bool> on;                    // cell (i0, j0) at (nj - 1) i0 + j0
  std::vector<Uvpt> vert;                  // vertex k at k - 1
  std::vector<std::array<hxint, 3>> tri;   // counter-clockwise in (u, v), vertices from 1
  std::vector<std::vector<hxint>> runs;    // each loop's vertices in loop order, closed
};

// The status of the triangulation of a trimmed domain: 0 done; 2 the loops
// cross each other or themselves, or the mesher fails; 3 a loop of fewer
// than three points, or a point that is not finite; 5 the loops do not cut
// the grid (no cell inside the region and no triangle).
inline constexpr hxint trimok = 0, trimcross = 2, trimbadloop = 3, trimnocut = 5;

// Whether two edges of the closed loops (each without a closing repeat of
// its first point) meet, other than neighbours in one loop at their common
// point.
bool loopscross(const std::vector<std::vector<Uvpt>>& loops);

// Whether (u, v) lies in the region of the loops (even-odd rule).
bool triminside(const std::vector<std::vector<Uvpt>>& loops, double u, double v);

}  // namespace hx
