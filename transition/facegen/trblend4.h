// The point blends of the quadratic face transitions of the second
// pattern: from the fine face F and the coarse face R, one component (x, y,
// z, i, j or k) a call, the two intermediate surfaces W1 and W2 and the
// mid-edge sets X3 (between F and what lies under it), X4 (between W2 and
// R) and X5 (between W1 and what lies under it), over a range of
// super-cells. Along a direction of ratio 3 a super-cell is one coarse
// element (6 fine steps), along one of ratio 2 two coarse elements (8 fine
// steps). Element (a, b) of a component array of first extent n1 is word
// a - 1 + n1 (b - 1); the first index runs along face direction 1.
#pragma once

#include "core/types.h"
#include "transition/facegen/trblend.h"

namespace hx {

// The sets of one component: F and R read, the other five written.
struct Trblendsets {
  Trgrid F, R, W1, W2, X3, X4, X5;
};

// The super-cell range along a direction: ratio 3, cells first .. second-1;
// ratio 2, odd codes, cells (first-1)/2+1 .. (second-1)/2.
struct Trblendrange {
  hxint first = 1, second = 1;
};
// The range code of the fine indices lo .. hi of a window along a direction
// of ratio r (3 or 2).
Trblendrange trblendrange(hxint r, hxint lo, hxint hi);

// The blends, ratios along directions 1 by 2: a 3 by 3, b 3 by 2, c 2 by 3,
// d 2 by 2. ew weighs the fine side at the super-cell's border, iw inside;
// with corner 0 the four corner points of X3 in each super-cell are left
// as they are. False (nothing written) when a point of the range lies
// outside its set.
[[nodiscard]] bool trblend4a(const Trblendsets& s, Trblendrange r1, Trblendrange r2, double ew, double iw, int corner);
[[nodiscard]] bool trblend4b(const Trblendsets& s, Trblendrange r1, Trblendrange r2, double ew, double iw, int corner);
[[nodiscard]] bool trblend4c(const Trblendsets& s, Trblendrange r1, Trblendrange r2, double ew, double iw, int corner);
[[nodiscard]] bool trblend4d(const Trblendsets& s, Trblendrange r1, Trblendrange r2, double ew, double iw, int corner);

}  // namespace hx
