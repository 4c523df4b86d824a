// The projected shapes of the draw pictures: structured grids (thinned by
// their size), the wrapped grids of type-60 surfaces with their sub-range
// and its box, lists of quadrilaterals, masked grids with their extra
// triangles, run lists of polylines and polylines of (x, y, depth) triples.
// The array drawers take points the caller has projected; the surface,
// interface and curve forms project a defined surface (its display data in
// work array 46), a block-boundary interface (work array 160) or a 3D curve
// (work array 84) into work array 47 first, sized for it, and call the
// drawer by the surface's type.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// Projected points: window y, x and depth, n of them (numbered from 1).
struct Projpoints {
  Realarr wy{static_cast<const double*>(nullptr)};
  Realarr wx{static_cast<const double*>(nullptr)};
  Realarr depth{static_cast<const double*>(nullptr)};
  hxint n = 0;
};

// The thinning step of a family of c lines: trunc(c / (3 c^0.4)), 1 below 2.
hxint thinstep(hxint c);

// An m x n grid (point (i, j) at i + m (j - 1)); bit 0 of interiors: the
// outline only; tag -1 for a block-boundary interface (the line width of
// the pictures, every line, a single point as a marker of the token scale),
// else the surface type (rows and columns thinned). Depth cut on every
// segment.
void drwgrid(const Projpoints& p, hxint m, hxint n, hxint interiors, hxint tag);
// The index window of type-60 surface s's m x n grid: the whole grid, or
// in a saved-view window the one its record stores (words 6-9, rounded).
void grid60window(hxint surface, hxint m, hxint n, hxint& i1, hxint& j1, hxint& i2, hxint& j2);
// A type-60 grid, its second index wrapping; the sub-range of its record
// (work array 12) in a saved-view window.
void drwgrid60(const Projpoints& p, hxint m, hxint n, hxint interiors, hxint surface);
// The box of a type-60 sub-range (no depth test).
void drwrange60(hxint surface);
void drwbox60(const double* x, const double* y, hxint m, hxint n, double z1, double z2, hxint surface,
              hxint& form);
// Quadrilaterals of four point numbers (a repeated last corner: a triangle).
void drwquads(const Projpoints& p, const std::int64_t* quads, hxint count);
// The interior lines of a masked grid next to its switched-on cells (bit
// (i-1)(n-1) + (j-1) of the mask), and its extra triangles (9 words each,
// point numbers after the m n grid points).
void drwgridthin(const Projpoints& p, hxint m, hxint n, const std::int64_t* mask, const std::int64_t* extra,
                 hxint nextra);
// Run lists: a count, that many point numbers, the next run; a count of 0
// or below ends the list (at most words words are read).
void drwpolys(const Projpoints& p, const std::int64_t* runs, hxint words);
// A polyline of triples, segments with both ends in front.
void drwpolyz(const double* triples, hxint count);

// Surface s, block-boundary interface v and 3D curve c as the work space
// holds them, projected into work array 47 and drawn in the pen in force:
// a grid (interiors as above), a masked grid thinned or (outline 1) its
// outline polylines, a faceted surface's quadrilaterals or (outline 1) its
// outline polylines, a type-60 grid.
void drwgrid(hxint s, hxint interiors);
void drwgridthin(hxint s, hxint outline);
void drwquads(hxint s);
void drwpolys(hxint s);
void drwsurface(hxint s, hxint interiors);
void drwbbgrid(hxint v, hxint interiors);
void drwpolyz(hxint c);

}  // namespace hx
