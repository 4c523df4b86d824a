// The surfaces of the shaded "view" pictures lit without lines, drawn in
// place of the passes with lines while the surface (or interface) drawing
// setting says so: facet surfaces and grids smoothly lit, a grid shaded
// across its cells with normals averaged at its points.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "graphics/shaded/vwraster.h"
#include "graphics/shaded/vwsurf.h"

namespace hx {

// One quadrilateral (a triangle repeating a corner) smoothly lit:
// culled, classed against the slicing plane (all corners cut: nothing),
// then rasterpoly or rasterpolycut. The class is returned (vwpassclass).
int vwpasspoly(Vwraster& r, double i[4], double j[4], double z[4]);

// The facets (four 1-based vertex numbers each) smoothly lit in the colour
// of id, two-sided; a facet naming a vertex outside 1..nvert is passed
// over.
void vwfacetfill(Vwraster& r, hxint id, const Vwsurfcolours& sc, const double* row, const double* col,
                 const double* z, hxint nvert, const std::int64_t* facets, hxint nfacet);
// The m x n grid (point (i, k) at (k - 1) m + i - 1) in the colour of id,
// two-sided: with shading and lighting on, each point coloured once from
// the normalised sum of the unit normals of the cells about it (a point
// whose sum vanishes has none: a cell then takes the colours of its first
// corner that has one, else 0) and the colours interpolated over each
// cell; otherwise every cell in the fill colour.
void vwgridsmooth(Vwraster& r, hxint id, const Vwsurfcolours& sc, const double* row, const double* col,
                  const double* z, hxint m, hxint n);

}  // namespace hx
