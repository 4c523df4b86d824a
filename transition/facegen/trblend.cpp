// The blend sets of the 3 by 3 and 3 by 2 face transitions: see trblend.h.
#include "transition/facegen/trblend.h"

namespace hx {

namespace {

// Whether the rectangles [a1, a2] x [b1, b2] lie in g (an empty range does).
bool covers(const Trgrid& g, hxint a1, hxint a2, hxint b1, hxint b2) {
  return a2 < a1 || b2 < b1 || (g.holds(a1, b1) && g.holds(a2, b2));
}

}  // namespace

bool trblend1a(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1, hxint hi1,
               hxint lo2, hxint hi2, double d, double c) {
  if (hi1 > lo1 && hi2 > lo2 &&
      !(covers(F, 3 * lo1 - 2, 3 * hi1 - 2, 3 * lo2 - 2, 3 * hi2 - 2) && covers(K, lo1, hi1, lo2, hi2) &&
        covers(A, 2 * lo1 - 1, 2 * hi1 - 2, 3 * lo2 - 2, 3 * hi2 - 2) && covers(B, lo1, hi1, 2 * lo2 - 1, 2 * hi2 - 2)))
    return false;
  for (hxint I = lo2; I < hi2; ++I)
    for (hxint J = lo1; J < hi1; ++J) {
      const double o = K(J, I), p = K(J + 1, I), q = K(J, I + 1), r = K(J + 1, I + 1);
      auto f = [&](hxint u, hxint v) { return F(3 * J - 2 + u, 3 * I - 2 + v); };
      A(2 * J - 1, 3 * I - 2) = (1 - d) * (2 * o + p) / 3 + d * f(1, 0);
      A(2 * J, 3 * I - 2) = (1 - d) * (o + 2 * p) / 3 + d * f(2, 0);
      A(2 * J - 1, 3 * I + 1) = (1 - d) * (2 * q + r) / 3 + d * f(1, 3);
      A(2 * J, 3 * I + 1) = (1 - d) * (q + 2 * r) / 3 + d * f(2, 3);
      B(J, 2 * I - 1) = (1 - d) * (2 * o + q) / 3 + d * f(0, 1);
      B(J, 2 * I) = (1 - d) * (o + 2 * q) / 3 + d * f(0, 2);
      B(J + 1, 2 * I - 1) = (1 - d) * (2 * p + r) / 3 + d * f(3, 1);
      B(J + 1, 2 * I) = (1 - d) * (p + 2 * r) / 3 + d * f(3, 2);
      A(2 * J - 1, 3 * I - 1) =
          (1 - c) * (4 * o + 2 * p + 2 * q + r) / 9 +
          c * (8 * f(0, 0) + 9 * f(1, 1) + 2 * f(3, 3) + 4 * f(3, 0) + 4 * f(0, 3) - 6 * f(1, 0) - 6 * f(0, 1) -
               3 * f(3, 1) - 3 * f(1, 3)) / 9;
      A(2 * J, 3 * I - 1) =
          (1 - c) * (2 * o + 4 * p + q + 2 * r) / 9 +
          c * (8 * f(3, 0) + 9 * f(2, 1) + 2 * f(0, 3) + 4 * f(0, 0) + 4 * f(3, 3) - 6 * f(2, 0) - 6 * f(3, 1) -
               3 * f(0, 1) - 3 * f(2, 3)) / 9;
      A(2 * J - 1, 3 * I) =
          (1 - c) * (2 * o + p + 4 * q + 2 * r) / 9 +
          c * (8 * f(0, 3) + 9 * f(1, 2) + 2 * f(3, 0) + 4 * f(0, 0) + 4 * f(3, 3) - 6 * f(0, 2) - 6 * f(1, 3) -
               3 * f(1, 0) - 3 * f(3, 2)) / 9;
      A(2 * J, 3 * I) =
          (1 - c) * (o + 2 * p + 2 * q + 4 * r) / 9 +
          c * (8 * f(3, 3) + 9 * f(2, 2) + 2 * f(0, 0) + 4 * f(0, 3) + 4 * f(3, 0) - 6 * f(2, 3) - 6 * f(3, 2) -
               3 * f(0, 2) - 3 * f(2, 0)) / 9;
    }
  return true;
}

bool trblend1b(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1, hxint hi1,
               hxint lo2, hxint hi2, double t, double u) {
  const hxint p1 = (lo2 - 1) / 2 + 1, p2 = (hi2 - 1) / 2;
  if (hi1 > lo1 && p2 >= p1 &&
      !(covers(F, 3 * lo1 - 2, 3 * hi1 - 2, 4 * p1 - 3, 4 * p2 + 1) && covers(K, lo1, hi1, 2 * p1 - 1, 2 * p2 + 1) &&
        covers(A, 2 * lo1 - 1, 2 * hi1 - 2, 4 * p1 - 3, 4 * p2 + 1) && covers(B, lo1, hi1, 3 * p1 - 2, 3 * p2)))
    return false;
  for (hxint l = lo1; l < hi1; ++l)
    for (hxint P = p1; P <= p2; ++P) {
      // The rows on coarse lines: the coarse edge's thirds and the fine point.
      const hxint rows[3][2] = {{4 * P - 3, 2 * P - 1}, {4 * P + 1, 2 * P + 1}, {4 * P - 1, 2 * P}};
      for (int n = 0; n < 3; ++n) {
        const hxint b = rows[n][0], c = rows[n][1];
        const double s = n < 2 ? t : u;
        A(2 * l - 1, b) = s * F(3 * l - 1, b) + (1 - s) * (2 * K(l, c) + K(l + 1, c)) / 3;
        A(2 * l, b) = s * F(3 * l, b) + (1 - s) * (K(l, c) + 2 * K(l + 1, c)) / 3;
      }
      // The rows between them.
      for (const auto& [b, c] : {std::pair{4 * P - 2, 2 * P - 1}, std::pair{4 * P, 2 * P}}) {
        auto S = [&](hxint a) { return F(a, b - 1) - F(a, b) + F(a, b + 1); };
        A(2 * l - 1, b) =
            u * (F(3 * l - 1, b) - (F(3 * l - 1, b - 1) + F(3 * l - 1, b + 1)) / 2 + (2.0 / 3.0) * S(3 * l - 2) +
                 (1.0 / 3.0) * S(3 * l + 1)) +
            (1 - u) * (2 * K(l, c) + 2 * K(l, c + 1) + K(l + 1, c) + K(l + 1, c + 1)) / 6;
        A(2 * l, b) = u * (F(3 * l, b) - (F(3 * l, b - 1) + F(3 * l, b + 1)) / 2 + (1.0 / 3.0) * S(3 * l - 2) +
                           (2.0 / 3.0) * S(3 * l + 1)) +
                      (1 - u) * (K(l, c) + K(l, c + 1) + 2 * K(l + 1, c) + 2 * K(l + 1, c + 1)) / 6;
      }
      for (const hxint r : {l, l + 1}) {
        B(r, 3 * P - 2) = t * F(3 * r - 2, 4 * P - 2) + (1 - t) * (K(r, 2 * P - 1) + K(r, 2 * P)) / 2;
        B(r, 3 * P - 1) = t * F(3 * r - 2, 4 * P - 1) + (1 - t) * K(r, 2 * P);
        B(r, 3 * P) = t * F(3 * r - 2, 4 * P) + (1 - t) * (K(r, 2 * P) + K(r, 2 * P + 1)) / 2;
      }
    }
  return true;
}

}  // namespace hx
