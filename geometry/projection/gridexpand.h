// Lines inserted into a packed grid of values in place: the columns of
// every row widened, or whole rows inserted, as the sampling grids refine.
// Both work from the end down, so the destination may start where the
// source does (or anywhere after it).
#pragma once

#include "core/types.h"

namespace hx {

// n rows of a values at src become n rows of b values at dst: where
// mask[c] (c = 0 .. b - 1) is not 0 the next old value of the row, where it
// is 0 a 0. The mask holds a non-zero entries.
void expandcols(const double* src, hxint a, double* dst, hxint b, hxint n, const hxint* mask);
// na rows of width values at src become nb rows at dst: where mask[r] (r =
// 0 .. nb - 1) is not 0 the next old row, where it is 0 a row of zeros.
void expandrows(const double* src, hxint na, double* dst, hxint nb, hxint width, const hxint* mask);

}  // namespace hx
