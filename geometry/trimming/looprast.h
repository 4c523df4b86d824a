// Trimming loops rasterised onto a parameter grid: the grid nodes outside
// the outer loop, inside a hole or at a corner of a cell that a loop passes
// through are marked, so that the unmarked rest can stay a structured mesh.
//
// The grid is the padded node grid of the band triangulation: X, Y hold the
// u and v of node (i, j), i = 0..nx + 1, j = 0..ny + 1, at (nx + 2) j + i
// (row and column 0 and nx + 1, ny + 1 lie outside the breaks); the
// rasteriser reads the u breaks from row 1 and the v breaks from column 1.
// Node (i, j), i = 1..nx, j = 1..ny, has mark bit (j - 1) nx + (i - 1)
// (bfget1's order). Loops are closed polylines of n points, the u of point
// k at pts[k - 1] and the v at pts[ld + k - 1], point n the closing one.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/types.h"

namespace hx {

// Statuses of looprast: done, the crossing records overflow, the walk
// leaves the grid.
inline constexpr hxint rastdone = 0, rastfull = 1, rastleft = 5;

// Clamps the loop into the grid, moves every point lying on a vertical grid
// line a little off it (never more than 1e-7 of the smallest node spacing)
// and sets the closing point to the first.
void loopsnap(double* pts, hxint ld, hxint n, hxint nx, hxint ny, const std::vector<double>& X,
              const std::vector<double>& Y);

// Snaps the loop (loopsnap) and marks the nodes of the cells it passes
// through, then fills line by line: flag 0 (the outer loop) marks the nodes
// outside it, flag 1 the nodes inside. recs receives the crossing records
// (column O, line l: the loop crosses v = Y(1, l) between nodes O - 1 and
// O), at most cap of them. X and Y are widened a little during the call and
// restored.
[[nodiscard]] hxint looprast(hxint flag, std::vector<double>& X, std::vector<double>& Y, hxint nx, hxint ny,
                             double* pts, hxint ld, hxint n, std::int64_t* marks,
                             std::vector<std::array<hxint, 2>>& recs, hxint cap);

}  // namespace hx
