// The polygon surfaces the quadrilateral mesher works on: each member of the
// surface a region lies on, as nodes and polygons (four node numbers, a
// triangle repeating its third). A point net gives its cells, its boundary
// numbered first once round; a facet surface its facets; a trimmed net the
// cells inside the trim and the triangles that fill its cut cells.
//
// Orientation word +1: the polygons and the boundary walk of a net go
// counterclockwise in its (i, j) plane (about the first direction's step
// across the second's), those of a trimmed net too, facets in their own
// order; -1 the other way round. The caller picks the word that turns them
// counterclockwise about the surface's normal.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

struct Qmpsurf {
  hxint surface = 0;                        // the surface it was made of
  std::vector<Vec3> nodes;                  // node k at place k - 1
  hxint nboundary = 0;                      // nets: nodes 1..nboundary walk the boundary
  std::vector<std::array<hxint, 4>> polys;  // node numbers, from 1
};

// The distance within which the points of a net are one node.
inline constexpr double qmmergetol = 1e-6;

// The polygon surfaces of one region's surface, a member after another.
using Qmpsurflist = std::vector<Qmpsurf>;

// The ni x nj net x, y, z (point (i, j) at (i - 1) + ni (j - 1)) of
// surface as a polygon surface appended to list: points within tol of
// another one merged (the boundary walked from (1, 1) once round, a point
// taking the number of the one before it when they coincide, numbered
// first), a cell left with fewer than three distinct nodes dropped. A net
// of fewer than 2 x 2 points adds nothing; false then.
bool qmnetpsurf(Qmpsurflist& list, hxint surface, const double* x, const double* y, const double* z, hxint ni,
                hxint nj, hxint orient, double tol);

// The facets of a facet surface (four node numbers each, 1..npts, a
// triangle when the last two agree) over its npts nodes x, y, z, appended
// to list in their order (orient +1) or turned round (-1); a facet naming a
// node outside the nodes, or with fewer than three distinct nodes, is left
// out. False when none is left.
bool qmfacetpsurf(Qmpsurflist& list, hxint surface, const double* x, const double* y, const double* z,
                  hxint npts, const hxint* facets, hxint nfacets, hxint orient);

// The trimmed ni x nj net of surface: cell (i, j) (1..ni - 1, 1..nj - 1)
// inside the trim when on[(i - 1) + (ni - 1)(j - 1)] is non-zero, and the
// triangles tris over the points of x, y, z (npts: the net's points, then
// further ones; point numbers from 1), in the sense of the net's cells.
// The points the cells and triangles use, merged within tol, become the
// nodes in the order of their numbers. False when nothing is inside.
bool qmtrimpsurf(Qmpsurflist& list, hxint surface, const double* x, const double* y, const double* z, hxint npts,
                 hxint ni, hxint nj, const std::vector<char>& on, const std::vector<std::array<hxint, 3>>& tris,
                 hxint orient, double tol);

}  // namespace hx
