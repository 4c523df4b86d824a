// A flat face of constant k for a quadratic face transition of the tests
// and benchmarks: its fine and coarse sets filled, their nodes numbered on
// from a counter.
#pragma once

#include "transition/facegen/trquadcore.h"
#include "transition/layers/trlayers.h"

namespace hxtest {

using hx::hxint;

// A face of constant k of nc1 by nc2 coarse points for ratios r1 by r2:
// fine point (a, b) at ((a - 1) / r1, (b - 1) / r2, h) with index
// coordinates (a, b, 3), coarse point (c, d) at (c - 1, d - 1, 0) with
// (r1 (c - 1) + 1, r2 (d - 1) + 1, 1); the fine side at height h
// (negative: below).
inline hx::Trquadsets trquadface(const hx::Trquadkind& k, hxint nc1, hxint nc2, double h, hxint& nodes) {
  hx::Trquadsets s;
  const hxint nf1 = k.r1 * (nc1 - 1) + 1, nf2 = k.r2 * (nc2 - 1) + 1;
  hx::trquadsize(k, s, nf1, nf2);
  hx::Trsource& F = s.of(1);
  hx::Trsource& K = s.of(2);
  for (hxint b = 1; b <= nf2; ++b)
    for (hxint a = 1; a <= nf1; ++a) {
      const std::size_t q = F.at(a, b);
      F.node[q] = ++nodes;
      const double v[6] = {double(a - 1) / k.r1, double(b - 1) / k.r2, h, double(a), double(b), 3.0};
      for (int m = 0; m < 6; ++m) F.val[m][q] = v[m];
    }
  for (hxint d = 1; d <= nc2; ++d)
    for (hxint c = 1; c <= nc1; ++c) {
      const std::size_t q = K.at(c, d);
      K.node[q] = ++nodes;
      const double v[6] = {double(c - 1), double(d - 1), 0.0, double(k.r1 * (c - 1) + 1), double(k.r2 * (d - 1) + 1),
                           1.0};
      for (int m = 0; m < 6; ++m) K.val[m][q] = v[m];
    }
  return s;
}

// The fine and coarse sets of such a face as the face engine hands them to
// the generator table: index coordinates first, then x, y, z.
inline void trquadptsets(const hx::Trquadsets& s, hx::Trptset& F, hx::Trptset& K) {
  for (const int code : {1, 2}) {
    const hx::Trsource& q = s.s[code - 1];
    hx::Trptset& P = code == 1 ? F : K;
    P.resize(q.n, q.m);
    for (std::size_t at = 0; at < q.node.size(); ++at) {
      P.node[at] = q.node[at];
      for (int d = 0; d < 3; ++d) {
        P.val[d][at] = q.val[3 + d][at];
        P.val[3 + d][at] = q.val[d][at];
      }
    }
  }
}

}  // namespace hxtest
