// The blend sets of the 3 by 3 and 3 by 2 face transitions: the first set A
// (over the inner fine columns of each coarse cell, every fine row) and the
// second set B (over every coarse column, the inner fine rows) between the
// fine face F and the coarse face K, one component (x, y, z, i, j or k) a
// call. Element (a, b) of a set of first extent d1 is word a - 1 + d1 (b - 1).
#pragma once

#include <span>
#include <utility>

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

// 3 by 3: for each coarse cell J = lo1 .. hi1-1 by I = lo2 .. hi2-1, the A
// and B points at the cell's edges, (1 - d) the coarse edge's thirds plus d
// the fine point there, and the four inner A points, (1 - c) the coarse
// cell's bilinear point plus c a nine-point fine combination that gives the
// fine point on an affine face. False (nothing written) when a point of
// the range lies outside its set.
[[nodiscard]] bool trblend1a(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1,
                             hxint hi1, hxint lo2, hxint hi2, double d, double c);
// 3 by 2: for each coarse cell l = lo1 .. hi1-1 by pair P = (lo2-1)/2 + 1 ..
// (hi2-1)/2, the A points of the unit's five fine rows and the B points of
// its two coarse columns, weights t and u = (1 + t)/2 of the fine side.
[[nodiscard]] bool trblend1b(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1,
                             hxint hi1, hxint lo2, hxint hi2, double t, double u);

}  // namespace hx
