// The boundary phase check: see dualphase.h.
#include "quadmesh/dual/dualphase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "quadmesh/dual/dualrec.h"
#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/psurf/qmtopo.h"

namespace hx {

namespace {

// The cast wraps a negative index to a huge one, so cyclic positions go through pmod first.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The disk parameters of what stands behind a record.
void behind(const Qmfnode& r, double& u, double& v) {
  // Bit 0 of flags means the record has no cell; such a record, or one with a null cell, answers
  // with its own parameters.
  const bool cell = (r.flags & 1u) == 0 && r.cell != nullptr;
  u = cell ? r.cell->u : r.u, v = cell ? r.cell->v : r.v;
}

// The point of s at the mean disk parameters of the cells behind a and b.
Vec3 middle(const Qmpsurf& s, const Qmfnode& a, const Qmfnode& b) {
  double ua = 0.0, va = 0.0, ub = 0.0, vb = 0.0;
  behind(a, ua, va), behind(b, ub, vb);
  // The mean is taken in the disk and then mapped, so the result comes from the surface map rather
  // than from a chord through space.
  return qmsrfproj2(s, 0.5 * (ua + ub), 0.5 * (va + vb));
}

}  // namespace

double qmphasecheck(const Qmpsurf& s, std::span<const Qmfnode> bnd) {
  const hxint n = static_cast<hxint>(bnd.size());
  if (n == 0) return 0.0;
  if (bnd[0].node == -1) return -100.0;
  double A = 0.0, B = 0.0, S1 = 0.0, S2 = 0.0;
  for (hxint i = 0; i < n; ++i) {
    const hxint j = pmod(i + 1, n), k = pmod(j + 1, n);
    const Vec3 pi = bnd[at(i)].start, pj = bnd[at(j)].start, pk = bnd[at(k)].start;
    const Qmfoot f1 = qmevalsrf(s, middle(s, bnd[at(i)], bnd[at(j)]), 0.0);
    const double a1 = qmangle(f1.p, pj, pi, f1.n), a2 = qmangle(pk, pj, f1.p, f1.n);
    // The half angle is the mean of the two parts, so both parts deviate from it equally: 1.0 and
    // 2.0 give h1 = 1.5 and d1 = e1 = 0.5, a third of h1 once divided.
    const double h1 = 0.5 * (a1 + a2);
    double d1 = std::abs(a1 - h1), e1 = std::abs(a2 - h1);
    // The sums take in all points with absolute deviations, while A and B below see only points
    // where the readings differ clearly.
    S1 += d1 + e1;
    const Vec3 m2 = middle(s, bnd[at(j)], bnd[at(k)]);
    const Qmfoot f2 = qmevalsrf(s, pj, 0.0);
    const double b1 = qmangle(m2, f2.p, pi, f2.n), b2 = qmangle(pk, f2.p, m2, f2.n);
    const double h2 = 0.5 * (b1 + b2);
    double d2 = std::abs(b1 - h2), e2 = std::abs(b2 - h2);
    S2 += d2 + e2;
    if (std::abs(d1 - d2) > 0.15) {
      // A half angle of zero or less is not divided by, and the deviation then stays absolute.
      if (h1 > 0.0) d1 /= h1, e1 /= h1;
      if (h2 > 0.0) d2 /= h2, e2 /= h2;
      A = std::max({A, d1, e1}), B = std::max({B, d2, e2});
    }
  }
  const double limit = 0.75;
  // With both past the limit the smaller wins: A = 0.8, B = 0.9 gives 0.8, and the reverse gives
  // -0.8.
  if (A > limit && B > limit) return B > A ? A : -B;
  if (A > limit) return -B;
  if (B > limit) return A;
  // With neither past the limit the sums decide, not A and B, and a tie goes to the first reading.
  return S1 > S2 ? -B : A;
}

}  // namespace hx
