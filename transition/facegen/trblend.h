// The blend sets of the first group's face transitions (3 by 3, 3 by 2,
// 2 by 3 and 2 by 2): the first set A (the fine rows strictly inside each
// unit along direction 1, every fine column) and the second set B (every
// coarse row, the fine columns strictly inside each unit along direction
// 2) between the fine face F and the coarse face K, one component (x, y,
// z, i, j or k) a call. Element (a, b) of a set of first extent d1 is word
// a - 1 + d1 (b - 1).
//
// A unit along a direction of ratio 3 is one coarse cell (coarse c .. c+1,
// fine 3c-2 .. 3c+1), along one of ratio 2 a pair of coarse cells (coarse
// 2c-1 .. 2c+1, fine 4c-3 .. 4c+1). Every point is (1 - w) the coarse
// face's bilinear point at its place plus w the fine face there: w the
// outer weight at A's unit borders along direction 2 and in B, the inner
// weight elsewhere; inside a coarse cell the fine point is corrected by
// its departure from the Coons surface of the cell's fine border, so that
// an affine fine face gives the fine point itself.
#pragma once

#include <span>

#include "core/types.h"

namespace hx {

// A component array of a point set and its two extents.
struct Trgrid {
  std::span<double> v;
  hxint n1 = 0, n2 = 0;
  bool holds(hxint a, hxint b) const {
    return a >= 1 && b >= 1 && a <= n1 && b <= n2 && static_cast<std::size_t>(a - 1 + n1 * (b - 1)) < v.size();
  }
  double& operator()(hxint a, hxint b) const { return v[static_cast<std::size_t>(a - 1 + n1 * (b - 1))]; }
};

// The units of a direction: of ratio 3 the cells lo .. hi-1; of ratio 2
// the pairs (lo-1)/2 + 1 .. (hi-1)/2, lo and hi the odd coarse bounds of
// whole pairs. d is the outer weight, c the inner one ((1 + d)/2 as the
// generators pass it). False (nothing written) when a point of the range
// lies outside its set; an empty range writes nothing.
//   trblend1a: 3 by 3, A 2 (nk1 - 1) by nf2, B nk1 by 2 (nk2 - 1);
//   trblend1b: 3 by 2, A 2 (nk1 - 1) by nf2, B nk1 by 3 (nk2 - 1) / 2;
//   trblend1c: 2 by 3, A 3 (nk1 - 1) / 2 by nf2, B nk1 by 2 (nk2 - 1);
//   trblend1d: 2 by 2, A 3 (nk1 - 1) / 2 by nf2, B nk1 by 3 (nk2 - 1) / 2.
[[nodiscard]] bool trblend1a(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1,
                             hxint hi1, hxint lo2, hxint hi2, double d, double c);
[[nodiscard]] bool trblend1b(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1,
                             hxint hi1, hxint lo2, hxint hi2, double d, double c);
[[nodiscard]] bool trblend1c(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1,
                             hxint hi1, hxint lo2, hxint hi2, double d, double c);
[[nodiscard]] bool trblend1d(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1,
                             hxint hi1, hxint lo2, hxint hi2, double d, double c);

}  // namespace hx
