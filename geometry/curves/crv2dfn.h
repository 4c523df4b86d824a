// The expression segments of 2D curves ("2dfunc"): the compiled x(u) and
// z(u) of a segment kept in the expressions array, and the derivative of a
// one-variable expression by differences (exprderiv), which the segment's
// end tangents and the projection take.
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
// there. With the lowest bit of flags set, a division by zero or a power of
// a negative number at s itself is told.
[[nodiscard]] hxint exprderiv(double& s, double lo, double hi, double h, const Exprcode& e,
                              double& f, double& d, hxint flags = 0);

}  // namespace hx
