// The blend sets of the first group's face transitions: see trblend.h.
#include "transition/facegen/trblend.h"

namespace hx {

namespace {

// A direction of ratio 3 or 2 and its units u1 .. u2: the fine and coarse
// points a unit spans, where its first fine and coarse point lie, and how
// many points of A (along direction 1) or B (along direction 2) it owns.
struct Dir {
  int fine, coarse;  // fine and coarse steps of a unit
  hxint u1, u2;
  Dir(int ratio, hxint lo, hxint hi)
      : fine(ratio == 3 ? 3 : 4), coarse(ratio == 3 ? 1 : 2), u1(ratio == 3 ? lo : (lo - 1) / 2 + 1),
        u2(ratio == 3 ? hi - 1 : (hi - 1) / 2) {}
  hxint fine0(hxint u) const { return fine * (u - 1) + 1; }
  hxint coarse0(hxint u) const { return coarse * (u - 1) + 1; }
  hxint inner0(hxint u) const { return (fine - 1) * (u - 1); }
  // The first fine offset of the coarse cell that holds inner offset a
  // off the pair's middle node.
  int cell0(int a) const { return coarse == 1 || a < 2 ? 0 : 2; }
  // Whether fine offset a lies on the pair's middle coarse node.
  bool online(int a) const { return coarse == 2 && a == 2; }
};

// Whether the rectangle [a1, a2] x [b1, b2] lies in g.
bool covers(const Trgrid& g, hxint a1, hxint a2, hxint b1, hxint b2) { return g.holds(a1, b1) && g.holds(a2, b2); }

// The units of direction 1 (inner loop) and 2 (outer loop).
bool trblend1(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, const Dir& d1, const Dir& d2,
              double d, double c) {
  if (d1.u2 < d1.u1 || d2.u2 < d2.u1) return true;
  if (!(d1.u1 >= 1 && d2.u1 >= 1 && covers(F, d1.fine0(d1.u1), d1.fine0(d1.u2) + d1.fine, d2.fine0(d2.u1), d2.fine0(d2.u2) + d2.fine) &&
        covers(K, d1.coarse0(d1.u1), d1.coarse0(d1.u2) + d1.coarse, d2.coarse0(d2.u1), d2.coarse0(d2.u2) + d2.coarse) &&
        covers(A, d1.inner0(d1.u1) + 1, d1.inner0(d1.u2) + d1.fine - 1, d2.fine0(d2.u1), d2.fine0(d2.u2) + d2.fine) &&
        covers(B, d1.coarse0(d1.u1), d1.coarse0(d1.u2) + d1.coarse, d2.inner0(d2.u1) + 1,
               d2.inner0(d2.u2) + d2.fine - 1)))
    return false;
  // The fine steps of a coarse cell along each direction.
  const int s1 = d1.fine / d1.coarse, s2 = d2.fine / d2.coarse;
  for (hxint I = d2.u1; I <= d2.u2; ++I)
    for (hxint J = d1.u1; J <= d1.u2; ++J) {
      const hxint f1 = d1.fine0(J), f2 = d2.fine0(I), k1 = d1.coarse0(J), k2 = d2.coarse0(I);
      auto f = [&](int a, int b) { return F(f1 + a, f2 + b); };
      // The coarse face's bilinear point at fine offsets (a, b) of the unit.
      auto L = [&](int a, int b) {
        const int e1 = a / s1 < d1.coarse ? a / s1 : d1.coarse - 1, e2 = b / s2 < d2.coarse ? b / s2 : d2.coarse - 1;
        const double p = static_cast<double>(a - e1 * s1) / s1, q = static_cast<double>(b - e2 * s2) / s2;
        return (1 - p) * ((1 - q) * K(k1 + e1, k2 + e2) + q * K(k1 + e1, k2 + e2 + 1)) +
               p * ((1 - q) * K(k1 + e1 + 1, k2 + e2) + q * K(k1 + e1 + 1, k2 + e2 + 1));
      };
      // A: the inner fine rows a of the unit, every fine column b.
      for (int a = 1; a < d1.fine; ++a)
        for (int b = 0; b <= d2.fine; ++b) {
          double& out = A(d1.inner0(J) + a, f2 + b);
          if (b == 0 || b == d2.fine) {
            out = (1 - d) * L(a, b) + d * f(a, b);
          } else if (d1.online(a) || d2.online(b)) {
            out = (1 - c) * L(a, b) + c * f(a, b);
          } else {
            // The fine point less the Coons surface of its coarse cell's
            // fine border, plus the cell's bilinear surface.
            const int a0 = d1.cell0(a), b0 = d2.cell0(b);
            const double p = static_cast<double>(a - a0) / s1, q = static_cast<double>(b - b0) / s2;
            const double R = (1 - q) * f(a, b0) + q * f(a, b0 + s2);
            const double S = (1 - p) * f(a0, b) + p * f(a0 + s1, b);
            const double Bl = (1 - p) * ((1 - q) * f(a0, b0) + q * f(a0, b0 + s2)) +
                              p * ((1 - q) * f(a0 + s1, b0) + q * f(a0 + s1, b0 + s2));
            out = (1 - c) * L(a, b) + c * (f(a, b) - R - S + 2 * Bl);
          }
        }
      // B: the coarse rows of the unit, the inner fine columns.
      for (int e = 0; e <= d1.coarse; ++e)
        for (int b = 1; b < d2.fine; ++b) B(k1 + e, d2.inner0(I) + b) = (1 - d) * L(e * s1, b) + d * f(e * s1, b);
    }
  return true;
}

}  // namespace

bool trblend1a(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1, hxint hi1,
               hxint lo2, hxint hi2, double d, double c) {
  return trblend1(F, K, A, B, Dir(3, lo1, hi1), Dir(3, lo2, hi2), d, c);
}

bool trblend1b(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1, hxint hi1,
               hxint lo2, hxint hi2, double d, double c) {
  return trblend1(F, K, A, B, Dir(3, lo1, hi1), Dir(2, lo2, hi2), d, c);
}

bool trblend1c(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1, hxint hi1,
               hxint lo2, hxint hi2, double d, double c) {
  return trblend1(F, K, A, B, Dir(2, lo1, hi1), Dir(3, lo2, hi2), d, c);
}

bool trblend1d(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1, hxint hi1,
               hxint lo2, hxint hi2, double d, double c) {
  return trblend1(F, K, A, B, Dir(2, lo1, hi1), Dir(2, lo2, hi2), d, c);
}

}  // namespace hx
