// Two services of the surface table: the placement of a grid of points by a
// surface's transformation (gridxform), and the composite surfaces whose
// member lists hold a surface (srfincomp, behind "lcsd").
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// The grid of J columns of I points (point i of column j at element (j - 1)
// L + i, from 1, of x, y, z) placed by the transformation t (t1, t2, t3,
// then the matrix by rows) into xo, yo, zo: order 0 in the same order
// ((j - 1) I + i), 1 transposed ((i - 1) J + j), any other value nothing.
// The box (xmin, xmax, ymin, ymax, zmin, zmax) is widened by every point
// placed.
void gridxform(const double* x, const double* y, const double* z, hxint l, hxint i, hxint j,
               double* xo, double* yo, double* zo, hxint order, const double t[12], double box[6]);

// The composite surfaces (type 10) whose member lists hold surface n, in
// ascending order: count is how many there are, list holds the first
// capacity of them, overflow is 1 when there are more.
void srfincomp(hxint n, hxint capacity, std::vector<hxint>& list, hxint& count, hxint& overflow);

}  // namespace hx
