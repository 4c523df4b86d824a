// The surface passes of the view pictures with lines on them: a surface
// handed over as a grid of projected points (and the block-boundary
// interfaces), a facet surface of four-vertex facets, and the hexagon of an
// interface shrunk to one point.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/shaded/vwraster.h"
#include "graphics/view/zrange.h"

namespace hx {

// The fixed identity of the block-boundary interfaces' colours.
inline constexpr hxint vwbbid = 20000;

// The surface colour table the passes honour (red, green, blue triples,
// red -1 unset; count entries).
struct Vwsurfcolours {
  const double* rgb = nullptr;
  hxint count = 0;
};

// The start of a surface pass: lit two-sided, the fill colour of id and
// its surface colour table entry.
void vwsurfstart(Vwraster& r, hxint id, const Vwsurfcolours& sc);
// The palette colour of an identity's inner grid lines without shading:
// 9 id mod 63 + 1 (in 1..63 for any id).
inline hxint vwgridlineindex(hxint id) { return (9 * id % 63 + 63) % 63 + 1; }

// The m x n grid (point (i, k) at (k - 1) m + i - 1 of the rows, columns
// and depths) filled cell by cell in the colour of id, lit two-sided; the
// even inner grid rows and columns in the identity's line colour (palette
// colour 9 id mod 63 + 1 without shading), the odd and the last ones in
// colour 63.
void vwgridsurf(Vwraster& r, hxint id, const Vwsurfcolours& sc, const double* row, const double* col,
                const double* z, hxint m, hxint n);
// The facets (four 1-based vertex numbers each; third equal to fourth: a
// triangle) filled in the colour of id, lit two-sided, their edges in
// colour 63. A facet naming a vertex outside 1..nvert is passed over.
void vwfacetsurf(Vwraster& r, hxint id, const Vwsurfcolours& sc, const double* row, const double* col,
                 const double* z, hxint nvert, const std::int64_t* facets, hxint nfacet);
// The hexagon of half-size 5 times the token scale factor s round (row,
// column) at depth z, in the colour of identity -180000 (palette colour 10
// without shading); the slicing plane is not consulted.
void vwbbpoint(Vwraster& r, double row, double col, double z, double s);
// The hexagon of half-width 5 s round (row, col) at depth z in the line
// colour: its six sides culled and depth-tested.
void vwhexagon(Vwraster& r, double row, double col, double z, double s);

// The surface colour table as the work space holds it (a copy).
std::vector<double> vwsurfcolours();
// The shown grid, facet and masked patch surfaces of the picture (the
// part phase's pictures taking the index windows as plain grids), then the
// shown block-boundary interfaces: a grid, or the
// hexagon of one shrunk to a point. While the surface drawing setting
// ("sdint" off) is 1 or more the surfaces are lit without lines, the
// interfaces likewise by theirs ("bbint"). Every point is mapped from the
// window into vp's raster.
void vwsurfaces(Viewpic& vp, bool part);
// The depths of those surfaces' and interfaces' points inside the window
// and in front of the depth cut, into the picture's depth range.
void vwsurfrange(Zrange& zr, bool part);

}  // namespace hx
