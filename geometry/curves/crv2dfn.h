// The expression segments of 2D curves, first form: the compiled x(u) and
// y(u) of a segment kept in the expressions array, and their evaluation with
// the derivative by differences (fn2deval). The 2D curve commands that
// store such segments are not built yet; the projection reads them.
#pragma once

#include "core/types.h"
#include "input/formula.h"

namespace hx {

// The compiled expression of count codes kept at element pos of the
// expressions array: its codes at pos .. pos + count - 1, its constants
// after them. False (e left empty) when it does not lie in the array.
bool fn2dexpr(hxint pos, hxint count, Exprcode& e);

// The value f and derivative d of e at s, s clamped to [lo, hi] (written
// back), by differences from the step h (halved until the differences are
// small against the values met, one-sided within h/4 of an end). Status 0;
// 2 when h is not above 1e-6 |s|; 3 when the expression cannot be evaluated
// there.
hxint fn2deval(double& s, double lo, double hi, double h, const Exprcode& e, double& f, double& d);

}  // namespace hx
