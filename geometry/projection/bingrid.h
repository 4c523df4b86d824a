// Bucket grids: the points, facets and grid quads of one surface (or any
// point set) sorted into the cells of a box of cubic cells, so that the
// closest-point searches and the surface builders look at a few cells
// instead of the whole surface. The routines fill the arrays they are
// handed and allocate nothing; everything is linear in the points plus the
// cells that the quads and facets cross.
//
// A grid: the box origin, one scale (1 / cell edge), the counts nx, ny, nz;
// cell c (from 1) = ix + nx (jy + ny kz) + 1 with ix = trunc((x - xmin)
// scale) and so on (clamped into the grid, so that a point on or beyond the
// box, or a coordinate that is no number, cannot reach outside it). The
// table `cellstart` has ncell + 2 words: the entries of cell c are
// entries(cellstart(c)) .. entries(cellstart(c + 1) - 1); words ncell + 1
// and ncell + 2 hold 1 + the number of entries. Entries: a point by its
// index (positive), a quad of a structured patch by minus its first
// corner's index, a facet by minus its number. Positions and indices count
// from 1 as in the stored records: element k of a span is index k - 1.
//
// Two-pass builders count (the table only, returning `total` = 1 + the
// entries, so that the caller can size `entries`), then fill with the same
// geometry, mask and cell-list capacity. A cell list that overflows its
// capacity returns status 1 (the grid is then unfinished), and so does a
// registration whose quads and facets would visit more lattice positions
// than 2^20 and 64 for each point and item registered (a quad across a
// great many cells).
#pragma once

#include <span>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

struct Bingrid {
  double xmin = 0.0, ymin = 0.0, zmin = 0.0;
  double scale = 1.0;  // 1 / cell edge
  hxint nx = 1, ny = 1, nz = 1;
  hxint ncell() const { return nx * ny * nz; }
  // The cell indices (from 0) of a point, and its cell number (from 1).
  void cellidx(Vec3 p, hxint& ix, hxint& jy, hxint& kz) const;
  hxint cellof(Vec3 p) const;
};

// The cell index (from 0) of the cell coordinate v on an axis of n cells:
// v truncated and clamped into 0 .. n - 1, 0 for a value that is no number.
hxint clampidx(double v, hxint n);

// The cube edge e of a grid over a box of extents a, b, c whose cell count
// (trunc(extent / e) + 1 per axis) stays within n; 0 for a negative extent
// or n <= 0, 1 for an empty box.
double binsize(hxint n, double a, double b, double c);

// A bucket grid over a box (xmin, xmax, ymin, ymax, zmin, zmax) for at most
// nmax cells: the box widened by 0.005 of each extent at both ends, the cell
// edge from binsize, the counts trunc(extent / edge) + 1. A grid over no
// items (nmax < 1) is one cell.
struct Binbox {
  double box[6] = {};
  double e = 1.0;
  hxint nx = 1, ny = 1, nz = 1;
  hxint ncell() const { return nx * ny * nz; }
  Bingrid grid() const;
};
Binbox binbox(const double box[6], hxint nmax);

// Sorts points 1..n into the grid.
void binpoints(std::span<const double> x, std::span<const double> y, std::span<const double> z,
               const Bingrid& g, hxint n, std::span<hxint> entries, std::span<hxint> cellstart);
// The two-dimensional form: cell = ix + nx jy + 1 (nz ignored).
void binpoints2d(std::span<const double> x, std::span<const double> y, const Bingrid& g, hxint n,
                 std::span<hxint> entries, std::span<hxint> cellstart);
// The nodes (i, j, k) of the index box i1..i2, j1..j2, k1..k2 (node step
// step) sorted by their parameters u, v in [0, 1] (arrays dimensioned d1 x
// d2 x d3) into an nb x nc grid: column trunc(u (nb - 1)), row trunc(v (nc -
// 1)), cell nb row + column + 1; the entry is the node's linear index.
void binparam(std::span<const double> u, std::span<const double> v, hxint d1, hxint d2, hxint d3,
              hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2, hxint step, hxint nb,
              hxint nc, std::span<hxint> entries, std::span<hxint> cellstart);

// The cells (not those of the corners) that the quadrilateral p1 p2 p3 p4
// passes through, sampled on a checkerboard lattice (lastu, lastv: the quad
// is the last of its row or column); ncells listed. Status 1 when celllist
// is full.
[[nodiscard]] hxint binquadcells(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, const Bingrid& g,
                                 std::span<hxint> celllist, hxint& ncells, hxint lastu,
                                 hxint lastv);
// The same for the triangle p1 p2 p3 (p1 p2 its longest edge).
[[nodiscard]] hxint bintricells(Vec3 p1, Vec3 p2, Vec3 p3, const Bingrid& g,
                                std::span<hxint> celllist, hxint& ncells);

// A structured patch of ni x nj points (point (i, j) = (j - 1) ni + i), the
// points of its collapsed edges (mask 1 first row, 2 last row, 4 first
// column, 8 last column) entered only by their first point.
[[nodiscard]] hxint binpatchcnt(std::span<const double> x, std::span<const double> y,
                                std::span<const double> z, hxint ni, hxint nj, const Bingrid& g,
                                std::span<hxint> cellstart, std::span<hxint> celllist,
                                hxint& total, hxint edgemask);
[[nodiscard]] hxint binpatchfill(std::span<const double> x, std::span<const double> y,
                                 std::span<const double> z, hxint ni, hxint nj, const Bingrid& g,
                                 std::span<hxint> cellstart, std::span<hxint> entries,
                                 std::span<hxint> celllist, hxint edgemask);
// The unmasked patch: the sum of its quads' cell counts (no points), and
// both passes in one call.
[[nodiscard]] hxint bingridsize(std::span<const double> x, std::span<const double> y,
                                std::span<const double> z, hxint ni, hxint nj, const Bingrid& g,
                                hxint& total, std::span<hxint> celllist);
[[nodiscard]] hxint binpatch(std::span<const double> x, std::span<const double> y,
                             std::span<const double> z, hxint ni, hxint nj, const Bingrid& g,
                             std::span<hxint> celllist, std::span<hxint> entries,
                             std::span<hxint> cellstart);

// The points 1..npoint and the facets of a facet list: 4-word records
// (node 1 .. node 4; a triangle when node 4 equals node 3), or 5-word
// records (surface, node 1 .. node 4) of which those of surface surfid are
// taken (surfid < 0: every record, as the 4-word form). fillfrac is the
// fraction of cells that received an entry.
struct Facetlist {
  std::span<const hxint> words;
  hxint recwords = 4;  // 4 or 5
  hxint nfacet = 0;
  hxint surfid = -1;
};
// With memo, the counting pass keeps every facet's cells (its count, then
// the cells) and the filling pass of the same grid takes them from there
// instead of finding them again.
[[nodiscard]] hxint binfacetcnt(std::span<const double> x, std::span<const double> y,
                                std::span<const double> z, const Facetlist& facets,
                                const Bingrid& g, hxint npoint, std::span<hxint> cellstart,
                                std::span<hxint> celllist, hxint& total, double& fillfrac,
                                std::vector<hxint>* memo = nullptr);
[[nodiscard]] hxint binfacetfill(std::span<const double> x, std::span<const double> y,
                                 std::span<const double> z, const Facetlist& facets,
                                 const Bingrid& g, hxint npoint, std::span<hxint> cellstart,
                                 std::span<hxint> entries, std::span<hxint> celllist,
                                 const std::vector<hxint>* memo = nullptr);

}  // namespace hx
