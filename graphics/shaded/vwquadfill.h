// The shaded quadrilateral fill of the view pictures: one projected
// quadrilateral lit at its corners and scan-converted column by column into
// the shaded raster, its depth bilinear over the quadrilateral or from a
// plane, its colour bilinear over the corner colours or one colour; and
// the span bounds of one edge in one column that it and other fills use.
#pragma once

#include "core/types.h"
#include "graphics/shaded/vwraster.h"

namespace hx {

// The edge results a fill leaves behind: for edge e (corner e to corner
// e + 1, edge 4 back to corner 1) its vwedgesetup kind, slope, intercept
// and inverse slope at position e - 1.
struct Vwquadedges {
  hxint kind[4] = {0, 0, 0, 0};
  double slope[4] = {0, 0, 0, 0}, intercept[4] = {0, 0, 0, 0}, invslope[4] = {0, 0, 0, 0};
};

// The corner order of the quadrilateral fills: corner 1 the one of
// smallest column (then row, then the first), rotated there; corners 2 and
// 4 then exchanged when 4 comes first in the column scan (smaller column,
// then row). perm[k] is the given corner that becomes corner k; vwpermute
// reorders one corner array so.
void vwquadorder(const double i[4], const double j[4], int perm[4]);
void vwpermute(double a[4], const int perm[4]);

// Fills the quadrilateral of rows i, columns j and depths z (raster units)
// into r: the corners lit by the lighting (while it is on), then reordered
// in place so that corner 1 has the smallest column (then row) and corner 2
// is reached no later than corner 4; the columns wholly inside jmin..jmax
// scanned. mode: bit 0 set takes the depth from a plane through three
// corners (one row beyond each pixel), else bilinearly; a quadrilateral
// with a vanishing edge is set to -1 (planar). The edge results of the new
// order are left in e even when nothing is drawn, for the outline strokes.
// vwquadfillcut also keeps to the kept side of r's slicing plane.
void vwquadfill(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax, hxint& mode,
                Vwquadedges& e);
void vwquadfillcut(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax,
                   hxint& mode, Vwquadedges& e);

// The last row (vwspanhi) and the first row (vwspanlo) that a span in
// column j may take next to an edge of vwedgesetup's kind, slope p,
// intercept c and inverse slope q, whose first corner lies in row
// cornerrow, start pixel (ia, ja) and stop pixel (ib, jb): the edge bounds
// the span on the side of the larger (hi) or smaller (lo) rows.
hxint vwspanhi(hxint kind, double p, hxint j, double c, double q, double cornerrow, hxint ia, hxint ja, hxint ib,
               hxint jb);
hxint vwspanlo(hxint kind, double p, hxint j, double c, double q, double cornerrow, hxint ia, hxint ja, hxint ib,
               hxint jb);

}  // namespace hx
