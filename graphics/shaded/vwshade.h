// The smooth-shaded triangle and quadrilateral fills of the view pictures:
// one projected polygon scanned column by column into the shaded raster,
// depth and corner colour levels interpolated linearly along the edges
// (in the column) and along each column's span (in the row), every pixel
// depth-tested and composed for the visual type. With shading off, or no
// corner colours, the polygon takes the current colour.
#pragma once

#include "core/types.h"
#include "graphics/shaded/vwraster.h"

namespace hx {

// The triangle of rows i, columns j and depths z (raster units) with the
// red, green and blue levels of its corners (null: the current colour).
// Columns nearest(jmin + 0.5) to nearest(jmax - 0.5) of its corners are
// filled. vwtrishadecut also keeps to the kept side of r's slicing plane.
void vwtrishade(Vwraster& r, const double i[3], const double j[3], const double z[3], const double* red,
                const double* green, const double* blue);
void vwtrishadecut(Vwraster& r, const double i[3], const double j[3], const double z[3], const double* red,
                   const double* green, const double* blue);

// The quadrilateral, its corners (and their levels, when given) reordered
// in place as the quadrilateral fills order them; columns nearest(jmin +
// 0.49999) to nearest(jmax - 0.49999) of the caller's range are filled.
void vwquadshade(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax, double* red,
                 double* green, double* blue);
void vwquadshadecut(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax, double* red,
                    double* green, double* blue);

}  // namespace hx
