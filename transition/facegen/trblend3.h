// The point blends of the quadratic face transitions of the first pattern:
// from the fine face F and the coarse face CF, one component (x, y, z, i, j
// or k) a call, the first-stage points R (along the coarse lines of
// direction 2), the second-stage points S and the mid-edge points MR, MS
// and MF between the layers, over a window of blocks. Along a direction of
// ratio 3 a block is one coarse element (6 fine steps), along one of ratio 2
// a pair of coarse elements (8 fine steps). Element (a, b) of a component
// array of first extent n1 is word a - 1 + n1 (b - 1); the first index runs
// along face direction 1.
#pragma once

#include "core/types.h"
#include "transition/facegen/trblend.h"

namespace hx {

// The sets of one component: F and CF read (CF at its coarse corners only;
// MF partly in the mixed blends), the others written.
struct Trblend3sets {
  Trgrid F, CF, S, R, MF, MR, MS;
};

// The blends, ratios along directions 1 by 2: a 3 by 3, b 3 by 2, c 2 by 3,
// d 2 by 2. The window is cells s1 .. e1 - 1 along direction 1 and s2 ..
// e2 - 1 along 2; along a ratio-2 direction the pairs (s - 1)/2 + 1 ..
// (e - 1)/2 of it. g is the first stage's depth (0 the coarse face, 1 the
// fine face), h the second's. With corner 0 the MF points over the blocks'
// coarse corners are left as they are (and, in the mixed blends, read as
// they are). False (nothing written) when a point of the window lies
// outside its set.
[[nodiscard]] bool trblend3a(const Trblend3sets& s, hxint s1, hxint e1, hxint s2, hxint e2, double g, double h,
                             int corner);
[[nodiscard]] bool trblend3b(const Trblend3sets& s, hxint s1, hxint e1, hxint s2, hxint e2, double g, double h,
                             int corner);
[[nodiscard]] bool trblend3c(const Trblend3sets& s, hxint s1, hxint e1, hxint s2, hxint e2, double g, double h,
                             int corner);
[[nodiscard]] bool trblend3d(const Trblend3sets& s, hxint s1, hxint e1, hxint s2, hxint e2, double g, double h,
                             int corner);

}  // namespace hx
