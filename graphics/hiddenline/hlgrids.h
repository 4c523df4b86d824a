// The defined surfaces in the "display" pictures. A structured grid: the
// fill sweep fills the grid's cells in blocks of up to 10 x 10 and writes
// the lines on the block boundaries (and the last row and column) into the
// visibility raster; the draw sweep draws those lines, or only the grid's
// border while the interiors are off, against it. A facet surface: every
// facet filled and its edges drawn.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/wireframe/grids.h"

namespace hx::hl {

// The block edge of an index of n points: trunc(n / (3 n^0.4)) within
// 2..10, 1 below 2.
hxint gridblock(hxint n);

// An nu x nv grid of projected points (point (k, l) at k + nu (l - 1));
// zmin, s the picture's depth mapping.
void rasterfillgrid(Visraster& r, const Projpoints& p, hxint nu, hxint nv, double zmin, double s);
void rasterdrawgrid(const Visraster& r, const Projpoints& p, hxint nu, hxint nv, double zmin, double s,
                    bool interiorsoff, Hlsink& out);

// The index window of a type-60 surface's grid: the first index i1..i2
// within 1..nu, the second j1..j2 from 1, running past nv on from row 1
// (at most to 2 nv). A window outside the grid draws nothing.
struct Gridwindow {
  hxint i1 = 1, j1 = 1, i2 = 1, j2 = 1;
};
// The plain passes over the window; the rows before and after the turn
// past nv are filled as two ranges, no cell joining row nv to row 1, while
// the draw pass's lines run on through.
void hlfillgrid60(Visraster& r, const Projpoints& p, hxint nu, hxint nv, const Gridwindow& w, double zmin,
                  double s);
void hldrawgrid60(const Visraster& r, const Projpoints& p, hxint nu, hxint nv, const Gridwindow& w, double zmin,
                  double s, bool interiorsoff, Hlsink& out);

// A block-boundary interface's grid: every cell filled and every line
// written; drawn (every line, or the border while the interiors are off; a
// single point as a hexagon) at the thick-line width rounded, at least 1.
void hlfilldefgrid(Visraster& r, const Projpoints& p, hxint nu, hxint nv, double zmin, double s);
void hldrawdefgrid(Visraster& r, const Projpoints& p, hxint nu, hxint nv, double zmin, double s, double thick,
                   bool interiorsoff, double symsize, Hlsink& out);
// A hexagon of radius 0.01 symsize about window point (x, y) at raster
// depth D, its sides drawn by depth with their ends marked into the raster;
// nothing at or beyond the depth limit.
void hlhexmark(Visraster& r, double D, double x, double y, double symsize, Hlsink& out);

// A masked patch: an nu x nv grid whose cell (k, l) is shown while bit
// (k - 1)(nv - 1) + (l - 1) of mask is set, with nt extra triangles (9
// words each, the first three extra-point numbers: 1 the first point after
// the grid's) and outline runs (a count, that many extra-point numbers, at
// most outwords words). The fill fills a block whose cells are all shown
// whole with its perimeter written, the shown cells of a mixed block one by
// one, and the triangles; the draw draws the triangles and the grid's
// block-boundary lines next to a shown cell, or only the outline runs while
// the interiors are off. A triangle or outline point the patch lacks is
// left out.
void hlfillpatch(Visraster& r, const Projpoints& p, hxint nu, hxint nv, const std::int64_t* mask,
                 const std::int64_t* tri, hxint nt, double zmin, double s);
void hldrawpatch(const Visraster& r, const Projpoints& p, hxint nu, hxint nv, const std::int64_t* mask,
                 const std::int64_t* tri, hxint nt, const std::int64_t* outline, hxint outwords, double zmin,
                 double s, bool interiorsoff, Hlsink& out);

// The facets of a facet surface: nf facets of 4 point numbers (a triangle
// when the last two agree) of p's points; a facet naming a point outside
// 1..p.n is left out. The fill writes an edge only when both its ends lie
// below the depth limit.
void hlfillfacets(Visraster& r, const Projpoints& p, const std::int64_t* facets, hxint nf, double zmin, double s);
void hldrawfacets(const Visraster& r, const Projpoints& p, const std::int64_t* facets, hxint nf, double zmin,
                  double s, Hlsink& out);

}  // namespace hx::hl
