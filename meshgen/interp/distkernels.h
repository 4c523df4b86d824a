// Node distribution kernels: the positions of the nodes along an edge as
// fractions of its length, from 0 at the first node to 1 at the last, made
// from a ratio, two ratios or a nodal density function, and the ratios that
// give end intervals of chosen lengths. Pure numeric procedures on the
// caller's lists (t[0] is the first node); nothing allocates or prints.
// None of them returns a NaN or an infinite position.
#pragma once

#include "core/types.h"

namespace hx {

// n positions t[0], t[s], ..., t[(n-1)s] whose neighbouring intervals grow
// by the ratio r (r within 2.5e-5 of 1: uniform). Returns the direction: 1,
// or -1 when r < 1 and the list holds the intervals for 1/r, which the
// caller reverses (revparam) to get intervals shrinking by r.
hxint ratiodist(double* t, hxint s, hxint n, double r);

// n positions whose intervals grow by a from the first node to the middle
// and by b from the last node to the middle. Status 0; 1 for a ratio not
// above 0, n below 2 or powers beyond 1e38 (nothing written); -1 for
// vanishing or non-increasing intervals (the list is complete).
[[nodiscard]] hxint dratiodist(double* t, hxint n, double a, double b);

// n positions giving every interval an equal share of the area under the
// piecewise-linear density f of the distribution-function store. Status 0;
// 1 for f outside 1..ndfcount, fewer than 2 points or a zero x range. A
// function of another kind, or of no area, spaces the nodes evenly.
[[nodiscard]] hxint densitydist(hxint f, double* t, hxint n);

// The ratio r with d (1 + r + ... + r^(N-1)) = L. False, r untouched, when
// L <= 0, d <= 0, d >= L or N <= 1.
[[nodiscard]] bool fitratio(double d, double L, hxint N, double& r);

// The two ratios of dratiodist over N intervals whose first interval is d1
// and last d2. False, outputs untouched, when L <= 0, d1 or d2 <= 0, d1 + d2
// >= L, or N <= 2 (two intervals are fixed by d1 and d2 alone).
[[nodiscard]] bool fitratios(double d1, double d2, double L, hxint N, double& r1, double& r2);

}  // namespace hx
