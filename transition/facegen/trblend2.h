// The blend layers of the second-group linear face transitions (3 by 3, 3
// by 2, 2 by 3 and 2 by 2), one component (i, j, k, x, y or z) a call:
// layer A next to the fine face F (every fine position along direction 1,
// the inner fine positions of a template along direction 2) and layer B
// next to the coarse face K (the inner fine positions along direction 1,
// every coarse position along direction 2).
//
// A template is one coarse element along a direction of ratio 3 and a pair
// of them along a direction of ratio 2. Every layer point is w the fine
// value plus (1 - w) K's bilinear value at its plan position; the fine value
// is the fine point there, or for a point of A off every coarse line the
// fine point corrected by the Coons surface of its coarse element's fine
// boundary (so that an affine face gives the point itself). The weight is t
// for the points of B and of A on a template's first and last fine position
// along direction 1, u = (1 + t)/2 for the rest of A.
#pragma once

#include "core/types.h"
#include "transition/facegen/trblend.h"

namespace hx {

// The bounds of a direction: of ratio 3 the template range lo .. hi - 1, of
// ratio 2 the first and last coarse node lo, hi of whole pairs (pairs
// (lo - 1)/2 + 1 .. (hi - 1)/2). False (nothing written) when a point of the
// range lies outside its set; an empty range writes nothing.
[[nodiscard]] bool trblend2a(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1,
                             hxint hi1, hxint lo2, hxint hi2, double t, double u);
[[nodiscard]] bool trblend2b(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1,
                             hxint hi1, hxint lo2, hxint hi2, double t, double u);
[[nodiscard]] bool trblend2c(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1,
                             hxint hi1, hxint lo2, hxint hi2, double t, double u);
[[nodiscard]] bool trblend2d(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1,
                             hxint hi1, hxint lo2, hxint hi2, double t, double u);

}  // namespace hx
