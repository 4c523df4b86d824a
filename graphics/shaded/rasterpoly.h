// The smooth-shaded polygon of the view pictures: normals at the corners of
// a projected triangle or quadrilateral from its own edges, each corner lit,
// and the lit polygon handed to the triangle or quadrilateral fill.
#pragma once

#include "core/types.h"
#include "graphics/shaded/vwraster.h"

namespace hx {

// Fills the polygon of four corners (rows i, columns j, depths z in raster
// units, in cyclic order; a triangle with one corner repeated), jmin and
// jmax its smallest and largest column. With shading on, a corner that
// coincides with the next is dropped, the others lit at the normal of
// their incoming and outgoing edges (in the picture frame: columns, rows
// times the row sign, depths times the depth-to-pixel factor); fewer than
// three corners draw nothing. With shading off, the four corners are
// filled as a quadrilateral in the current colour (reordered in place).
// rasterpolycut keeps to the kept side of r's slicing plane.
void rasterpoly(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax);
void rasterpolycut(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax);

// The red, green and blue levels of n corners from their normals (x, y,
// z components in the picture frame); nothing is written unless the visual
// type shades and the lighting is on.
void lightvertex(const double* nx, const double* ny, const double* nz, hxint n, double* red, double* green,
                 double* blue);

}  // namespace hx
