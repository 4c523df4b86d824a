// The program's surfaces as polygon surfaces: the three entry points of the
// surface converter, each putting one new record at the head of the list,
// its boundary loop numbered first, its elements turned by the orientation
// word and its node-to-element lists built.
//
// Orientation word +1: a net's cells and its boundary walk go
// counterclockwise in its (i, j) plane (about the first direction's step
// across the second's), a trimmed net's cells too with its fill triangles
// as given, facets in their own order; -1 the other way round. The caller
// picks the word that turns them counterclockwise about the surface's
// normal.
//
// Boundary segment list (facets and trimmed nets): segments of a length L
// then L point numbers (from 1), ending at the first length of 0 or less or
// at the end of the list; together one closed chain, segments meeting at a
// shared end point and the chain returning to the first point.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/types.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The distance within which the boundary points of a net are one node.
inline constexpr double qmmergetol = 1e-6;

// The ni x nj net x, y, z (point (i, j) at (i - 1) + ni (j - 1)) of surface
// id: consecutive points of the boundary walk within tol one node (a
// collapsed side one node, the walk's last point one with its first); a
// cell of fewer than three distinct nodes dropped, one of three a triangle.
// A net that closes on itself has the two sides of its seam joined, so
// that a region across the seam can be cut: its boundary is then the loop
// of boundary edges from its first point (the first loop of a band's two,
// none for a closed net). A net of fewer than 2 x 2 points adds nothing;
// false then.
bool qmnetpsurf(Qmpsurflist& list, hxint id, const double* x, const double* y, const double* z, hxint ni,
                hxint nj, hxint orient, double tol);

// The facets of facet surface id (four point numbers each, 1..npts, a
// triangle when the last two agree) over its npts nodes x, y, z, the
// boundary taken from the segment list (none: a closed surface, no
// boundary nodes); a facet naming a point outside the nodes, or of fewer
// than three distinct nodes, is left out. False (with a warning naming the
// surface) when no facet is left or the segments do not close.
bool qmfacetpsurf(Qmpsurflist& list, hxint id, const double* x, const double* y, const double* z, hxint npts,
                  const hxint* facets, hxint nfacets, std::span<const hxint> segments, hxint orient);

// The trimmed ni x nj net of surface id: cell (i, j) (1..ni - 1, 1..nj - 1)
// inside the trim when on[(i - 1) + (ni - 1)(j - 1)] is non-zero; the fill
// triangles tris over the points of x, y, z (npts: the net's points, then
// further ones; point numbers from 1); the boundary from the segment list
// in those point numbers. A cell folded along its diagonal by more than
// flatcos allows is four triangles about its centre; coincident points are
// merged within half the shortest triangle edge (1e-6 of the points' box
// diagonal without a triangle); the triangles turned like the cells next to
// them. False (with a warning naming the surface) when nothing is inside or
// the boundary does not close.
bool qmtrimpsurf(Qmpsurflist& list, hxint id, const double* x, const double* y, const double* z, hxint npts,
                 hxint ni, hxint nj, const std::vector<char>& on, const std::vector<std::array<hxint, 3>>& tris,
                 std::span<const hxint> segments, hxint orient);

// The boundary segments chained once round from the first segment's first
// point: the points in chain order (numbers as given, without the closing
// repeat); false when they do not close into one chain or a point comes
// twice. Extra segments after the chain has closed are left out.
bool qmchainsegments(std::span<const hxint> segments, std::vector<hxint>& chain);

}  // namespace hx
