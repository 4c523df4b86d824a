// The blend layers of the second-group linear face transitions: see trblend2.h.
#include "transition/facegen/trblend2.h"

namespace hx {

namespace {

// One direction of a template: its fine span (3 or 4) and coarse elements
// (1 or 2), and the templates a range's bounds give.
struct Axis {
  hxint fine, coarse, first, last;  // templates first .. last
  Axis(int ratio, hxint lo, hxint hi)
      : fine(ratio == 3 ? 3 : 4), coarse(ratio == 3 ? 1 : 2), first(ratio == 3 ? lo : (lo - 1) / 2 + 1),
        last(ratio == 3 ? hi - 1 : (hi - 1) / 2) {}
  // Fine steps of one coarse element.
  hxint step() const { return fine / coarse; }
};

// The coarse element (0-based in the template) that holds fine offset s,
// and the fraction of s in it.
void element(const Axis& x, hxint s, hxint& e, double& f) {
  e = s / x.step();
  if (e >= x.coarse) e = x.coarse - 1;
  f = static_cast<double>(s - e * x.step()) / static_cast<double>(x.step());
}

bool blend(int r1, int r2, const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1,
           hxint hi1, hxint lo2, hxint hi2, double t, double u) {
  const Axis x1(r1, lo1, hi1), x2(r2, lo2, hi2);
  if (x1.last < x1.first || x2.last < x2.first) return true;
  // The last template's far corners of each set bound the range.
  const hxint p = x1.last, q = x2.last;
  if (!(F.holds(x1.fine * p + 1, x2.fine * q + 1) && K.holds(x1.coarse * p + 1, x2.coarse * q + 1) &&
        A.holds(x1.fine * p + 1, (x2.fine - 1) * q) && B.holds((x1.fine - 1) * p, x2.coarse * q + 1) &&
        x1.first >= 1 && x2.first >= 1))
    return false;
  for (hxint Q = x2.first; Q <= x2.last; ++Q)
    for (hxint P = x1.first; P <= x1.last; ++P) {
      // f(a, b), g(a, b): the template's fine and coarse points from 0.
      auto f = [&](hxint a, hxint b) { return F(x1.fine * (P - 1) + 1 + a, x2.fine * (Q - 1) + 1 + b); };
      auto g = [&](hxint a, hxint b) { return K(x1.coarse * (P - 1) + 1 + a, x2.coarse * (Q - 1) + 1 + b); };
      // K's bilinear value at fine offsets (a, b), and the element's bounds.
      auto coarse = [&](hxint a, hxint b, hxint ab[4]) {
        hxint e1, e2;
        double s1, s2;
        element(x1, a, e1, s1);
        element(x2, b, e2, s2);
        ab[0] = e1 * x1.step(), ab[1] = ab[0] + x1.step(), ab[2] = e2 * x2.step(), ab[3] = ab[2] + x2.step();
        return (1 - s1) * (1 - s2) * g(e1, e2) + s1 * (1 - s2) * g(e1 + 1, e2) + (1 - s1) * s2 * g(e1, e2 + 1) +
               s1 * s2 * g(e1 + 1, e2 + 1);
      };
      for (hxint b = 1; b < x2.fine; ++b)
        for (hxint a = 0; a <= x1.fine; ++a) {
          hxint ab[4];
          const double c = coarse(a, b, ab);
          double fv = f(a, b);
          const bool online = a % x1.step() == 0 || b % x2.step() == 0;
          if (!online) {
            // The fine point less the Coons surface of the element's fine
            // boundary, plus the element's bilinear fine surface.
            const double s1 = static_cast<double>(a - ab[0]) / static_cast<double>(x1.step());
            const double s2 = static_cast<double>(b - ab[2]) / static_cast<double>(x2.step());
            const double along2 = (1 - s2) * f(a, ab[2]) + s2 * f(a, ab[3]);
            const double along1 = (1 - s1) * f(ab[0], b) + s1 * f(ab[1], b);
            const double corners = (1 - s1) * (1 - s2) * f(ab[0], ab[2]) + s1 * (1 - s2) * f(ab[1], ab[2]) +
                                   (1 - s1) * s2 * f(ab[0], ab[3]) + s1 * s2 * f(ab[1], ab[3]);
            fv = fv - along2 - along1 + 2 * corners;
          }
          const double w = a == 0 || a == x1.fine ? t : u;
          A(x1.fine * (P - 1) + 1 + a, (x2.fine - 1) * (Q - 1) + b) = w * fv + (1 - w) * c;
        }
      for (hxint b = 0; b <= x2.coarse; ++b)
        for (hxint a = 1; a < x1.fine; ++a) {
          hxint ab[4];
          const double c = coarse(a, b * x2.step(), ab);
          B((x1.fine - 1) * (P - 1) + a, x2.coarse * (Q - 1) + 1 + b) = t * f(a, b * x2.step()) + (1 - t) * c;
        }
    }
  return true;
}

}  // namespace

bool trblend2a(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1, hxint hi1,
               hxint lo2, hxint hi2, double t, double u) {
  return blend(3, 3, F, K, A, B, lo1, hi1, lo2, hi2, t, u);
}
bool trblend2b(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1, hxint hi1,
               hxint lo2, hxint hi2, double t, double u) {
  return blend(3, 2, F, K, A, B, lo1, hi1, lo2, hi2, t, u);
}
bool trblend2c(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1, hxint hi1,
               hxint lo2, hxint hi2, double t, double u) {
  return blend(2, 3, F, K, A, B, lo1, hi1, lo2, hi2, t, u);
}
bool trblend2d(const Trgrid& F, const Trgrid& K, const Trgrid& A, const Trgrid& B, hxint lo1, hxint hi1,
               hxint lo2, hxint hi2, double t, double u) {
  return blend(2, 2, F, K, A, B, lo1, hi1, lo2, hi2, t, u);
}

}  // namespace hx
