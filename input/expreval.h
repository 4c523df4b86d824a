// The evaluators of the command language's token lists (exprscan.h): a
// bracketed expression gives a real and an integer, a condition a truth
// value. They print their own failure messages and store the code of the
// first failure in err:
//   1 division by zero, 2 power of a negative number, 3 coordinate of no
//   node or modulo by zero, 4 arcsin, 5 arccos, 6 logarithm, 7 square root,
//   8 wrong number of indices, 9 indices out of range, 10 array not
//   available, or the status of a failing user-defined function.
// The values are written in every case (after a failure that stops the
// evaluation, from the bottom of the stack at that moment).
#pragma once

#include "core/hookcheck.h"
#include "core/types.h"
#include "input/exprscan.h"

namespace hx {

// The coordinate c (1 x, 2 y, 3 z) of the node at reduced indices i, j, k
// of the part being defined, for "x(i, j, k)" (partnodexyz of the part's
// index space, which registers it at start-up); status 0, else 1 (no such
// value).
using Nodexyz = double (*)(hxint c, hxint i, hxint j, hxint k, hxint& status);
void setnodexyz(Nodexyz reader);
void nodexyzmissing(Hooknames& missing);

// rvalue: the result; ivalue: rvalue + 1.110223e-16 rvalue truncated toward
// zero when its magnitude is below 2.147e9, else 0.
void cmdexpreval(const Cmdtokens& tok, hxint& ivalue, double& rvalue, hxint& err);
// "dc", the desk calculator of every command loop: the rest of the input
// line as one bracketed expression, its value printed as " = " and an
// exponent field of 13 columns; a scan error shows the line with a caret
// (at the terminal) and the error's message. The line is used up.
void deskcalc();
// True when the result is not 0 (a not-a-number result counts as true).
// condeval compares with a relative tolerance of one rounding unit,
// condeval16 exactly.
[[nodiscard]] bool condeval(const Cmdtokens& tok, hxint& err);
[[nodiscard]] bool condeval16(const Cmdtokens& tok, hxint& err);

}  // namespace hx
