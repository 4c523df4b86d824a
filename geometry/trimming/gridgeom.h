// The small geometry of a trimmed parameter grid: grid-index coordinates
// and back, the winding test of a loop, a point deep inside the loops, the
// clearance from the loops, the closest point of a polyline, consecutive
// loop members and the rings of a triangle mesh.
//
// Grid-index coordinates put node (i, j) of the grid at the point (i, j):
// a cell is a unit square. Polylines are real arrays with the u of point k
// at pts[k - 1] and the v at pts[ld + k - 1].
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/types.h"

namespace hx {

// (x, y) of the parameter plane in grid-index coordinates over the ascending
// breaks xbrk, ybrk (at least two each); beyond the ends the end intervals
// extend linearly.
void xy2grid(double x, double y, std::span<const double> xbrk, std::span<const double> ybrk, double& u,
             double& v);
// Its inverse.
void grid2xy(double u, double v, std::span<const double> xbrk, std::span<const double> ybrk, double& x,
             double& y);

// 0 when (x, y) lies inside the closed polyline of n points (the last one
// repeating the first), 1 outside or on a vertex (a vertex nearer than tol
// counts only when it is hit exactly).
[[nodiscard]] hxint windtest(const double* pts, hxint ld, hxint n, double x, double y, double tol);

// A point inside the q loops (loop l the points loopst[l - 1] ..
// loopst[l] - 1, its last one closing it) far from their points: the middle
// of a pair of crossings of one of 39 lines across the loops' v range. When
// no line crosses them, the mean of loop 1's points.
void deeppoint(const double* pts, const hxint* loopst, hxint ld, hxint q, double& x, double& y);

// 1 when (x, y) lies at least sqrt(d2min) from every segment of the q
// loops, else 0.
[[nodiscard]] hxint nearloopchk(const double* pts, const hxint* loopst, hxint ld, hxint q, double d2min,
                                double x, double y);

// The answer of nearloopchk through buckets of the loop segments, built once
// for the loops: a query tests only the segments whose box, widened by
// sqrt(d2min), holds its bucket.
struct Loopbins {
  const double* pts = nullptr;
  hxint ld = 0, nx = 0, ny = 0;
  double d2min = 0, x0 = 0, y0 = 0, cell = 1;
  std::vector<hxint> start, seg;  // the segments (their end point i) of bucket b: seg[start[b] .. start[b + 1])
};
Loopbins loopbins(const double* pts, const hxint* loopst, hxint ld, hxint q, double d2min);
[[nodiscard]] hxint nearloopbins(const Loopbins& b, double x, double y);

// (x, y) replaced by its closest point on the open polyline of n points (the
// first of equally near feet); unchanged when every segment has no length.
void polyproj(const double* pts, hxint ld, hxint n, double& x, double& y);

// Circular loop lists: entry e at lists[e] (vertex, next entry); entry l - 1
// is the head of loop l, its next the loop's first point entry.
using Loopent = std::array<hxint, 2>;
// Whether the vertices a, b, c follow each other along loop l's list (in
// either sense, the list closing on itself): ea, eb, ec their entries (-1
// when absent), order 1, 2 or 3 for a, b or c in the middle (0 when they do
// not follow each other).
bool loopconsec(const std::vector<Loopent>& lists, hxint a, hxint b, hxint c, hxint l, hxint& ea, hxint& eb,
                hxint& ec, hxint& order);

// Records of nine words a triangle: its three vertices (given), then for
// each corner the next triangle round that vertex (the ring closes on
// itself), then for each edge (corner k to the next corner) the triangle
// across it, the triangle itself on an open edge. heads[v - 1] becomes the
// first triangle of vertex v (0 for a vertex of none).
void trirings(std::vector<std::array<hxint, 9>>& rec, std::vector<hxint>& heads, hxint nv);

}  // namespace hx
