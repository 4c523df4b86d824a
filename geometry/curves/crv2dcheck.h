// The listing and the corner check of the 2D curves, and the reader of the
// nodal distribution functions.
#pragma once

#include "core/types.h"

namespace hx {

// "ldinfo": every 2D curve with points, its point count and length, and the
// last one defined; " There Are No 2D Curves" when none is numbered.
void ldlist();
// The nodes of curve n (count points as (x, z) pairs) where it turns by at
// least the angle whose cosine is cmax, each with a warning.
void cklcurve(const double* pts, hxint count, hxint n, double cmax);
// cklcurve on every curve first .. last with more than 2 points.
void cklcmd(hxint first, hxint last, double cmax);
// Reads the definition of nodal distribution function n (" distribution
// option:" "ndlp", then (x, f) pairs up to ";") into arrays 54 and 55;
// array 54 must hold 5 words for function n. A definition stopped by an
// error is left empty.
void nddcmd(hxint n);

}  // namespace hx
