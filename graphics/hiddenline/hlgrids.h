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

// The facets of a facet surface: nf facets of 4 point numbers (a triangle
// when the last two agree) of p's points; a facet naming a point outside
// 1..p.n is left out. The fill writes an edge only when both its ends lie
// below the depth limit.
void hlfillfacets(Visraster& r, const Projpoints& p, const std::int64_t* facets, hxint nf, double zmin, double s);
void hldrawfacets(const Visraster& r, const Projpoints& p, const std::int64_t* facets, hxint nf, double zmin,
                  double s, Hlsink& out);

}  // namespace hx::hl
