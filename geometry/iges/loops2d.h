// Planar loop and grid helpers of the trimmed-surface mesher (first form
// of the surface construction's planar tools): the index plane of a sample
// grid and its inverse, the cells and grid nodes of a loop, the inside test
// by winding angles, a point well inside a set of loops, a segment cut back
// at a box, the cell-border test and the triangles round each point.
//
// Loops are closed polylines of parameter points whose last point repeats
// the first. Points and positions are numbered from 1 as the mesher numbers
// them: point k of a loop list is u[k - 1], v[k - 1].
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "geometry/facets/delaunay.h"

namespace hx {

// One axis of the index plane: U ascending; u within (U(i), U(i+1)] maps to
// i + (u - U(i)) / (U(i+1) - U(i)), values beyond the ends extend the first
// or the last interval (a single value or an interval of no width counts
// as one unit wide).
double axis2idx(double u, const std::vector<double>& U);
// Its inverse: x = i + f gives (1 - f) U(i) + f U(i+1), the end intervals
// extended outside 1..nu.
double idx2axis(double x, const std::vector<double>& U);
inline void par2idx(double u, double v, const std::vector<double>& U, const std::vector<double>& V, double& x,
                    double& y) {
  x = axis2idx(u, U);
  y = axis2idx(v, V);
}
inline void idx2par(double x, double y, const std::vector<double>& U, const std::vector<double>& V, double& u,
                    double& v) {
  u = idx2axis(x, U);
  v = idx2axis(y, V);
}

// The points first..first + count - 1 of the lists u, v as one closed loop.
struct Loopref {
  const std::vector<double>& u;
  const std::vector<double>& v;
  hxint first = 1, count = 0;
  double pu(hxint k) const { return u[static_cast<std::size_t>(first + k - 2)]; }  // k from 1
  double pv(hxint k) const { return v[static_cast<std::size_t>(first + k - 2)]; }
};

// Statuses of loopcellmark.
inline constexpr hxint loopmarked = 0, looppairsfull = 1, loopdegenerate = 5;

// Traces the loop through the cells of the nu x nv sample grid, whose node
// values gu, gv are (nu + 2) x (nv + 2) arrays with one ghost layer (node
// (i, j), i and j from 0 at the ghost layer, at i + (nu + 2) j): every cell
// the loop crosses goes into pairs as (i, j) (at most cap pairs), and the
// bit (i - 1) + (j - 1) nu of every grid node inside the loop (mode 1) or
// outside it (mode 0) is set in bits. Status looppairsfull when the pairs
// do not fit, loopdegenerate for a loop of fewer than three distinct
// points, no area or a point that is not finite.
[[nodiscard]] hxint loopcellmark(int mode, const std::vector<double>& gu, const std::vector<double>& gv, hxint nu,
                                 hxint nv, const Loopref& loop, std::int64_t* bits, hxint* pairs, hxint cap);

// 0 when (u, v) lies inside the loop, 1 outside: the angles under which the
// loop's segments are seen from the point, summed, exceed 4 in magnitude
// inside. A point within squared distance tol of a loop point is outside.
[[nodiscard]] hxint loopwind(const Loopref& loop, double u, double v, double tol);

// A point well inside the region of the np loops (the first the outer one)
// whose points are u, v with the loop starts lstart (np + 1 entries, from
// 1): of the midpoints between pairs of crossings of 39 lines v = const
// (at 0.025, 0.05, ... 0.975 of the loops' v range) the one farthest from
// every loop point, the first found on ties.
void loopinterior(const std::vector<double>& u, const std::vector<double>& v, const std::vector<hxint>& lstart,
                  hxint np, double& pu, double& pv);

// S + 0.9995 f (E - S), f <= 1 the largest fraction of the segment from S
// (inside the box) towards E that stays in [xlo, xhi] x [ylo, yhi]; the box
// cut at xhi, xlo, yhi, ylo in turn.
void segclipbox(double sx, double sy, double ex, double ey, double xlo, double xhi, double ylo, double yhi,
                double& px, double& py);

// 1 (accept) unless (x, y) lies within dist of an edge of its cell (trunc
// x, trunc y) beyond which the neighbouring cell's bit differs; cell (i, j)
// at bit (i - 1) + (j - 1)(nu - 1). Points outside the cells 1..nu - 1 by
// 1..nv - 1 are accepted.
[[nodiscard]] hxint cellnear(double x, double y, hxint nu, hxint nv, const std::int64_t* bits, double dist);

// For every point k of 1..n the active triangles (state > 0) of tri that use
// it, in triangle order: list[offs[k - 1] - 1] .. list[offs[k] - 2] (offs
// n + 2 words, positions from 1 into list).
void vtxtrilist(const std::vector<Dtri>& tri, hxint nt, hxint n, hxint* offs, hxint* list);

}  // namespace hx
