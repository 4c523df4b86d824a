// The point blends of the second pattern's quadratic face transitions: see
// trblend4.h.
#include "transition/facegen/trblend4.h"

namespace hx {

namespace {

// One direction of ratio 3 or 2: its fine width w, the fine steps between
// coarse-lattice lines, the coarse width, and the array indices of
// super-cell n at a fine offset t (F, X3), an inner offset t (the (t - 2)
// form of W1's second and W2's first index) and a coarse offset o (R).
struct Dir {
  int r, w, line, cw;
  explicit Dir(int ratio) : r(ratio), w(ratio == 2 ? 8 : 6), line(ratio == 2 ? 4 : 6), cw(ratio == 2 ? 4 : 2) {}
  hxint fine(hxint n, int t) const { return r == 2 ? 8 * n - 7 + t : 6 * n - 5 + t; }
  hxint inner(hxint n, int t) const { return r == 2 ? 5 * n - 4 + (t - 2) : 3 * n - 2 + (t - 2); }
  hxint coarse(hxint n, int o) const { return r == 2 ? 4 * n - 3 + o : 2 * n - 1 + o; }
  // The super-cells of a range code.
  hxint from(Trblendrange g) const { return r == 2 ? (g.first - 1) / 2 + 1 : g.first; }
  hxint to(Trblendrange g) const { return r == 2 ? (g.second - 1) / 2 : g.second - 1; }
};

bool covers(const Trgrid& g, hxint a1, hxint a2, hxint b1, hxint b2) { return g.holds(a1, b1) && g.holds(a2, b2); }

// The weights of the coarse-lattice lines around fine offset t: line m
// (coarse offset 2m) with weight 1 - a, line m + 1 with a.
struct Lines {
  int m;
  double a;
};
Lines lines(const Dir& d, int t) {
  const int m = t / d.line;
  return {m, static_cast<double>(t - m * d.line) / d.line};
}

struct Blend {
  const Trblendsets& s;
  Dir d1, d2;
  double ew, iw;
  int corner;
  bool extra;  // the 3 by 2 blend also fills X5 between its primary points

  double F(hxint n, hxint u, int tj, int tk) const { return s.F(d1.fine(n, tj), d2.fine(u, tk)); }
  double R(hxint n, hxint u, int oj, int ok) const { return s.R(d1.coarse(n, oj), d2.coarse(u, ok)); }
  double& W1(hxint n, hxint u, int tj, int tk) const { return s.W1(d1.fine(n, tj), d2.inner(u, tk)); }
  double& X5(hxint n, hxint u, int tj, int tk) const { return s.X5(d1.fine(n, tj), d2.inner(u, tk)); }
  double& W2(hxint n, hxint u, int tj, int ok) const { return s.W2(d1.inner(n, tj), d2.coarse(u, ok)); }
  double& X4(hxint n, hxint u, int tj, int ok) const { return s.X4(d1.inner(n, tj), d2.coarse(u, ok)); }
  double& X3(hxint n, hxint u, int tj, int tk) const { return s.X3(d1.fine(n, tj), d2.fine(u, tk)); }

  // The coarse face interpolated at fine offsets (tj, tk).
  double L(hxint n, hxint u, int tj, int tk) const {
    const Lines a = lines(d1, tj), b = lines(d2, tk);
    double v = 0.0;
    for (int p = 0; p < 2; ++p)
      for (int q = 0; q < 2; ++q) {
        const double w = (p ? a.a : 1 - a.a) * (q ? b.a : 1 - b.a);
        if (w != 0.0) v += w * R(n, u, 2 * (a.m + p), 2 * (b.m + q));
      }
    return v;
  }

  bool inside() const {
    const hxint n1 = d1.from(r1), n2 = d1.to(r1), u1 = d2.from(r2), u2 = d2.to(r2);
    if (n2 < n1 || u2 < u1) return true;
    if (n1 < 1 || u1 < 1) return false;
    const hxint f1 = d1.fine(n1, 0), f2 = d1.fine(n2, d1.w), g1 = d2.fine(u1, 0), g2 = d2.fine(u2, d2.w);
    const hxint i1 = d1.inner(n1, 2), i2 = d1.inner(n2, d1.w - 2), k1 = d2.inner(u1, 2), k2 = d2.inner(u2, d2.w - 2);
    const hxint c1 = d1.coarse(n1, 0), c2 = d1.coarse(n2, d1.cw), e1 = d2.coarse(u1, 0), e2 = d2.coarse(u2, d2.cw);
    return covers(s.F, f1, f2, g1, g2) && covers(s.X3, f1, f2, g1, g2) && covers(s.R, c1, c2, e1, e2) &&
           covers(s.W1, f1, f2, k1, k2) && covers(s.X5, f1, f2, k1, k2) && covers(s.W2, i1, i2, e1, e2) &&
           covers(s.X4, i1, i2, e1, e2);
  }

  void cell(hxint n, hxint u) const {
    const int w1 = d1.w, w2 = d2.w;
    // W1 at every fine offset along 1 and the inner ones along 2.
    for (int tk = 2; tk <= w2 - 2; tk += 2)
      for (int tj = 0; tj <= w1; tj += 2) {
        const double l = L(n, u, tj, tk), f = F(n, u, tj, tk);
        double v;
        if (tj == 0 || tj == w1) {
          v = (1 - ew) * l + ew * f;
        } else if (tj % d1.line == 0 || tk % d2.line == 0) {
          v = (1 - iw) * l + iw * f;
        } else {
          // Inside a coarse cell: the fine point less the transfinite
          // interpolation of the cell's edge points, plus their bilinear one.
          const int lj = (tj / d1.line) * d1.line, hj = lj + d1.line;
          const int lk = (tk / d2.line) * d2.line, hk = lk + d2.line;
          const double a = static_cast<double>(tj - lj) / d1.line, b = static_cast<double>(tk - lk) / d2.line;
          const double lf = (1 - a) * (1 - b) * F(n, u, lj, lk) + a * (1 - b) * F(n, u, hj, lk) +
                            (1 - a) * b * F(n, u, lj, hk) + a * b * F(n, u, hj, hk);
          const double tf = (1 - b) * F(n, u, tj, lk) + b * F(n, u, tj, hk) + (1 - a) * F(n, u, lj, tk) +
                            a * F(n, u, hj, tk) - lf;
          v = (1 - iw) * l + iw * (f - tf + lf);
        }
        W1(n, u, tj, tk) = v;
      }
    // W2 at the inner fine offsets along 1 and every coarse offset along 2.
    for (int o = 0; o <= d2.cw; o += 2)
      for (int tj = 2; tj <= w1 - 2; tj += 2) {
        const int tk = (w2 / d2.cw) * o;
        W2(n, u, tj, o) = (1 - ew) * L(n, u, tj, tk) + ew * F(n, u, tj, tk);
      }
    // The points between: odd offsets of the primary rows, then the rows
    // between two primary rows.
    auto between1 = [&](double& (Blend::*a)(hxint, hxint, int, int) const, bool everyoffset) {
      for (int tk = 2; tk <= w2 - 2; tk += 2)
        for (int tj = 1; tj < w1; tj += 2)
          (this->*a)(n, u, tj, tk) = ((this->*a)(n, u, tj - 1, tk) + (this->*a)(n, u, tj + 1, tk)) / 2;
      for (int tk = 3; tk <= w2 - 3; tk += 2)
        for (int tj = 0; tj <= w1; tj += everyoffset ? 1 : 2)
          (this->*a)(n, u, tj, tk) = ((this->*a)(n, u, tj, tk - 1) + (this->*a)(n, u, tj, tk + 1)) / 2;
    };
    between1(&Blend::W1, extra);
    for (int o = 0; o <= d2.cw; o += 2)
      for (int tj = 3; tj <= w1 - 3; tj += 2) W2(n, u, tj, o) = (W2(n, u, tj - 1, o) + W2(n, u, tj + 1, o)) / 2;
    for (int o = 1; o < d2.cw; o += 2)
      for (int tj = 2; tj <= w1 - 2; tj += 2) W2(n, u, tj, o) = (W2(n, u, tj, o - 1) + W2(n, u, tj, o + 1)) / 2;
    // X3 over every fine point: half way to W1, to W2 on the border rows,
    // to the coarse corner at the super-cell's corners.
    for (int tk = 0; tk <= w2; tk += 2)
      for (int tj = 0; tj <= w1; tj += 2) {
        const bool edge1 = tj == 0 || tj == w1, edge2 = tk == 0 || tk == w2;
        double p;
        if (!edge2) {
          p = W1(n, u, tj, tk);
        } else if (!edge1) {
          p = W2(n, u, tj, tk == 0 ? 0 : d2.cw);
        } else {
          if (corner == 0) continue;
          p = R(n, u, tj == 0 ? 0 : d1.cw, tk == 0 ? 0 : d2.cw);
        }
        X3(n, u, tj, tk) = (F(n, u, tj, tk) + p) / 2;
      }
    // X4 half way from W2 to the coarse node at offset tj - 2.
    for (int o = 0; o <= d2.cw; o += 2)
      for (int tj = 2; tj <= w1 - 2; tj += 2) X4(n, u, tj, o) = (W2(n, u, tj, o) + R(n, u, tj - 2, o)) / 2;
    // X5 half way from W1 to the coarse row tk - 2 below it: its coarse
    // node at the super-cell's border, W2 inside.
    for (int tk = 2; tk <= w2 - 2; tk += 2)
      for (int tj = 0; tj <= w1; tj += 2) {
        const double below = tj == 0 || tj == w1 ? R(n, u, tj == 0 ? 0 : d1.cw, tk - 2) : W2(n, u, tj, tk - 2);
        X5(n, u, tj, tk) = (W1(n, u, tj, tk) + below) / 2;
      }
    if (extra) between1(&Blend::X5, true);
  }

  Trblendrange r1, r2;
};

bool run(const Trblendsets& s, int ratio1, int ratio2, Trblendrange r1, Trblendrange r2, double ew, double iw,
         int corner) {
  const Blend b{s, Dir(ratio1), Dir(ratio2), ew, iw, corner, ratio1 == 3 && ratio2 == 2, r1, r2};
  if (!b.inside()) return false;
  for (hxint u = b.d2.from(r2); u <= b.d2.to(r2); ++u)
    for (hxint n = b.d1.from(r1); n <= b.d1.to(r1); ++n) b.cell(n, u);
  return true;
}

}  // namespace

Trblendrange trblendrange(hxint r, hxint lo, hxint hi) {
  if (r == 3) return {((lo - 1) / 2) / 3 + 1, ((hi + 3) / 2) / 3 + 1};
  return {2 * (((lo - 1) / 2) / 4) + 1, 2 * (((hi + 5) / 2) / 4) + 1};
}

bool trblend4a(const Trblendsets& s, Trblendrange r1, Trblendrange r2, double ew, double iw, int corner) {
  return run(s, 3, 3, r1, r2, ew, iw, corner);
}
bool trblend4b(const Trblendsets& s, Trblendrange r1, Trblendrange r2, double ew, double iw, int corner) {
  return run(s, 3, 2, r1, r2, ew, iw, corner);
}
bool trblend4c(const Trblendsets& s, Trblendrange r1, Trblendrange r2, double ew, double iw, int corner) {
  return run(s, 2, 3, r1, r2, ew, iw, corner);
}
bool trblend4d(const Trblendsets& s, Trblendrange r1, Trblendrange r2, double ew, double iw, int corner) {
  return run(s, 2, 2, r1, r2, ew, iw, corner);
}

}  // namespace hx
