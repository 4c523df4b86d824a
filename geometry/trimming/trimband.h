// The band triangulation of a trimmed parameter grid: the grid cells well
// inside the trimmed region stay quadrilaterals (the interior cells), and
// the band between them and the trimming loops is covered with triangles
// by a Delaunay mesher in grid-index coordinates (node (i, j) at (i, j)):
// the frontier nodes of the interior cells and the loop points (with a tiny
// jitter) are inserted into an enclosing rectangle, long loop segments are
// split, the band is refined by area, edge length and radius ratio, obtuse
// loop corners are repaired, the frontier edges and loop segments are
// recovered as constraints, the free vertices smoothed once and the band's
// triangles kept by flooding between the constraints.
//
// The jitter draws come from the program's generator, reseeded with 35277
// on each call, so the same input gives the same mesh, and a retry with
// enlarged capacities the mesh a first call with them would give. A run
// that runs out of a capacity returns at once with the capacities it needs
// written back; the caller calls again (three calls in all).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/types.h"

namespace hx {

// Statuses of trimband.
inline constexpr hxint bandok = 0;
inline constexpr hxint bandiwork = 1;   // maxiwork too small, or a collinear insertion (maxlist doubled)
inline constexpr hxint bandtris = 2;    // maxtri too small
inline constexpr hxint bandverts = 3;   // maxvert too small
inline constexpr hxint bandshort = 5;   // points or constraint ends not farther apart than the jitter, a loop off the grid
inline constexpr hxint bandinput = 6;   // breaks, loops or counts that cannot be meshed (nothing changed)
inline constexpr hxint bandlists = 7;   // maxlist too small

struct Trimband {
  // The targets: area, edge length (loop segments longer than 1.75 times it
  // are split), radius ratio, the area below which the edge and ratio
  // stages leave a triangle, and the distance in cells that refinement
  // points keep from a border of the interior cells.
  double areamax = 0.87, edgemax = 1.001, ratiomax = 1.85, areamin = 0.05, sidetol = 0.3;
  // The loops: u of point k at pts[k - 1], v at pts[ldpts + k - 1]; loop l
  // the points loopst[l - 1] .. loopst[l] - 1, the last its closing slot
  // (loop 1 the outer loop). The points are moved onto the grid as the
  // rasteriser needs. loopst0 a copy of loopst; on success loopst gives
  // the starts of the loops in the boundary lists.
  std::vector<double> pts;
  std::vector<double> ptsidx;  // out: the jittered grid-index points, same layout
  std::vector<hxint> loopst0, loopst;
  hxint ldpts = 0, nloops = 0;
  // The loops after the first that are holes (the others are kept as
  // constraints inside the region).
  hxint nholes = 0;
  // The breaks, ascending, at least two each.
  std::vector<double> xbrk, ybrk;
  // In: the padded node grid, node (i, j) (i = 0..nx + 1, j = 0..ny + 1)
  // at (nx + 2) j + i. Out: the vertices 1..nvert in the parameter plane.
  std::vector<double> vu, vv;
  hxint nvert = 0;
  // Out: the triangles, counter-clockwise, vertices from 1.
  std::vector<std::array<hxint, 3>> tris;
  hxint ntri = 0;
  // The marked points: for each loop the indices into pts of its section
  // starts, ascending, then its closing slot; on success their positions
  // in the boundary lists.
  std::vector<hxint> bndsecs;
  // Out: the interior-cell marks (bit (j - 1)(nx - 1) + (i - 1) for cell
  // (i, j)) in the first w = (nx ny - 1)/64 + 1 words, the node marks (bit
  // (j - 1) nx + (i - 1)) in the next w.
  std::vector<std::int64_t> cellbits;
  // Out: the boundary lists, loop by loop, each ending with its first
  // vertex again (positions from loopst).
  std::vector<hxint> iwork;
  // The capacities (in/out): vertices (at least nx ny + 4), words of the
  // insertion lists (at least 320), triangles (at least 2), words of the
  // integer work list (at least 2; on success the words used).
  hxint maxvert = 0, maxlist = 0, maxtri = 0, maxiwork = 0;
};

[[nodiscard]] hxint trimband(Trimband& a);

}  // namespace hx
