// The triangulation of a trimmed parameter domain on the grid of a surface's
// sample points: the grid cells that lie wholly inside the trimmed region are
// switched on (their quads are the surface there), the cells that a trimming
// loop passes through are filled with triangles over the part of the cell
// that lies inside, and the loops become boundary runs of triangle vertices.
//
// The region is the inside of the first (outer) loop less the insides of the
// others (holes), by the even-odd rule over all loops. The cut cells are
// split into horizontal slabs at every loop vertex, every grid line v = V(j)
// and every crossing of a loop with a grid line u = U(i); within a slab the
// loop pieces are straight and cross no grid line, so each piece of a cut
// cell between two walls (loop pieces or cell sides) is a trapezoid, inside
// or outside as a whole. The trapezoids are triangulated between their
// bottom and top chains, which hold every vertex on their lines, so that the
// triangles meet edge to edge. Nothing is random: the same loops give the
// same triangles.
//
// triadj gives a set of triangles their adjacency: for each vertex its first
// triangle, for each corner the next triangle round that vertex (the list
// closes on itself), for each edge (corners 1-2, 2-3, 3-1) the triangle
// across it, the triangle itself on an open edge.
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

// The status of trimtri: 0 done; 2 the loops cross each other or
// themselves, or a loop encloses nothing; 3 a loop of fewer than three
// points, or a point that is not finite; 5 the loops do not cut the grid
// (no cell inside the region and no triangle).
inline constexpr hxint trimok = 0, trimcross = 2, trimbadloop = 3, trimnocut = 5;

// U (ni ascending values), V (nj): the grid lines; loops[0] the outer loop,
// the others holes, each closed implicitly (a last point equal to the first
// is dropped); points outside the grid are moved onto its edge.
[[nodiscard]] hxint trimtri(const std::vector<double>& U, const std::vector<double>& V,
                            std::vector<std::vector<Uvpt>> loops, Trimmesh& out);

// Cleans a closed loop of its self-crossings: where two of its edges that
// do not follow each other meet, the loop is cut there into two loops and
// the one enclosing the smaller area (the little loop at a cusp) dropped,
// until no edges meet. True when it crossed itself.
bool bndcross2d(std::vector<Uvpt>& loop);
// The same for the little loops only, those enclosing at most 1% of the
// area of the rest, as the corners of trimming curves leave them; a wider
// crossing stays, for the triangulator to refuse. True when one was cut.
bool bndunloop2d(std::vector<Uvpt>& loop);

// Whether (u, v) lies in the region of the loops (even-odd rule).
bool triminside(const std::vector<std::vector<Uvpt>>& loops, double u, double v);

// The adjacency of d triangles over f vertices (from 1): rec gets 9 words a
// triangle (its vertices, the next triangle round each corner, the triangle
// across each edge), first the first triangle of each vertex (0 for a
// vertex of none).
void triadj(const std::vector<std::array<hxint, 3>>& tri, hxint f,
            std::vector<std::array<hxint, 9>>& rec, std::vector<hxint>& first);

}  // namespace hx
