// The point blends of the first pattern's quadratic face transitions: see
// trblend3.h.
#include "transition/facegen/trblend3.h"

namespace hx {

namespace {

// One face direction of ratio 3 (a block is one coarse element, positions
// 0 .. 6 in half fine steps) or 2 (a pair, positions 0 .. 8). Its coarse
// corners lie every `step` positions; the mid-edge points between the coarse
// face and the second stage (MR along 2, MS along 1) are counted by their
// ordinal 0 .. nvm - 1 in the block: the corner-stage ones at even ordinals,
// the ones between at odd.
struct Dir {
  int r, n, step, nvm;
  explicit Dir(int ratio) : r(ratio), n(ratio == 2 ? 8 : 6), step(ratio == 2 ? 4 : 6), nvm(ratio == 2 ? 5 : 3) {}
  bool coarse(int a) const { return a % step == 0; }
  bool stage(int a) const { return a >= 2 && a <= n - 2 && a % 2 == 0; }
  bool end(int a) const { return a == 0 || a == n; }
  // Array indices of position a (ordinal o) in block k.
  hxint fineidx(hxint k, int a) const { return r == 2 ? 8 * k - 7 + a : 6 * k - 5 + a; }
  hxint coarseidx(hxint k, int a) const { return r == 2 ? 4 * k - 3 + a / 2 : 2 * k - 1 + a / 3; }
  hxint stageidx(hxint k, int a) const { return r == 2 ? 5 * k - 6 + a : 3 * k - 4 + a; }
  hxint vmidx(hxint k, int o) const { return r == 2 ? 5 * k - 4 + o : 3 * k - 2 + o; }
  // The blocks of a window of cells s .. e - 1.
  hxint first(hxint s) const { return r == 2 ? (s - 1) / 2 + 1 : s; }
  hxint last(hxint e) const { return r == 2 ? (e - 1) / 2 : e - 1; }
  // The coarse corners a0 <= a <= a0 + step around a, and a's weight.
  void around(int a, int& a0, double& w) const {
    a0 = a / step * step;
    if (a0 == n) a0 -= step;
    w = static_cast<double>(a - a0) / step;
  }
  // The corner-stage pair of coarse corner c: its stage position, and the
  // ordinal of the mid-edge point between them.
  int stageof(int c) const { return c == 0 ? 2 : c == n ? n - 2 : c; }
  int ordof(int c) const { return c * (nvm - 1) / n; }
};

struct Blend {
  const Trblend3sets& s;
  Dir d1, d2;
  double g, h;
  int corner;
  hxint k1 = 0, k2 = 0;

  double F(int a, int b) const { return s.F(d1.fineidx(k1, a), d2.fineidx(k2, b)); }
  double CF(int a, int b) const { return s.CF(d1.coarseidx(k1, a), d2.coarseidx(k2, b)); }
  double& R(int a, int b) const { return s.R(d1.coarseidx(k1, a), d2.stageidx(k2, b)); }
  double& S(int a, int b) const { return s.S(d1.stageidx(k1, a), d2.fineidx(k2, b)); }
  double& MF(int a, int b) const { return s.MF(d1.fineidx(k1, a), d2.fineidx(k2, b)); }
  double& MR(int a, int o) const { return s.MR(d1.coarseidx(k1, a), d2.vmidx(k2, o)); }
  double& MS(int o, int b) const { return s.MS(d1.vmidx(k1, o), d2.fineidx(k2, b)); }

  // The bilinear interpolation at (a, b) of the block's coarse corners of
  // set `at` (CF or F).
  template <class Get>
  double corners(int a, int b, Get at) const {
    int a0, b0;
    double wa, wb;
    d1.around(a, a0, wa);
    d2.around(b, b0, wb);
    double v = 0.0;
    for (int p = 0; p < 2; ++p)
      for (int q = 0; q < 2; ++q) {
        const double w = (p ? wa : 1 - wa) * (q ? wb : 1 - wb);
        if (w != 0.0) v += w * at(a0 + p * d1.step, b0 + q * d2.step);
      }
    return v;
  }
  double Bc(int a, int b) const {
    return corners(a, b, [this](int x, int y) { return CF(x, y); });
  }
  double Bf(int a, int b) const {
    return corners(a, b, [this](int x, int y) { return F(x, y); });
  }

  bool inside(hxint f1, hxint l1, hxint f2, hxint l2) const {
    auto covers = [](const Trgrid& m, hxint a1, hxint a2, hxint b1, hxint b2) {
      return m.holds(a1, b1) && m.holds(a2, b2);
    };
    const hxint i1 = d1.fineidx(f1, 0), i2 = d1.fineidx(l1, d1.n), j1 = d2.fineidx(f2, 0), j2 = d2.fineidx(l2, d2.n);
    const hxint c1 = d1.coarseidx(f1, 0), c2 = d1.coarseidx(l1, d1.n);
    const hxint e1 = d2.coarseidx(f2, 0), e2 = d2.coarseidx(l2, d2.n);
    const hxint t1 = d1.stageidx(f1, 2), t2 = d1.stageidx(l1, d1.n - 2);
    const hxint u1 = d2.stageidx(f2, 2), u2 = d2.stageidx(l2, d2.n - 2);
    const hxint v1 = d1.vmidx(f1, 0), v2 = d1.vmidx(l1, d1.nvm - 1);
    const hxint w1 = d2.vmidx(f2, 0), w2 = d2.vmidx(l2, d2.nvm - 1);
    return covers(s.F, i1, i2, j1, j2) && covers(s.MF, i1, i2, j1, j2) && covers(s.CF, c1, c2, e1, e2) &&
           covers(s.R, c1, c2, u1, u2) && covers(s.S, t1, t2, j1, j2) && covers(s.MR, c1, c2, w1, w2) &&
           covers(s.MS, v1, v2, j1, j2);
  }

  void block() const {
    const int n1 = d1.n, n2 = d2.n;
    // The primary points: the first stage on the coarse lines of direction
    // 2 and on the block's end lines, the second stage between.
    for (int a = 0; a <= n1; a += d1.step)
      for (int b = 2; b <= n2 - 2; b += 2) R(a, b) = (1 - g) * Bc(a, b) + g * F(a, b);
    for (int a = 2; a <= n1 - 2; a += 2)
      for (const int b : {0, n2}) S(a, b) = (1 - g) * Bc(a, b) + g * F(a, b);
    for (int a = 2; a <= n1 - 2; a += 2)
      for (int b = 2; b <= n2 - 2; b += 2) {
        if (d1.coarse(a) || d2.coarse(b)) {
          S(a, b) = (1 - h) * Bc(a, b) + h * F(a, b);
          continue;
        }
        // Inside a coarse cell: the fine point's deviation from the
        // transfinite interpolation of the cell's fine boundary rides on
        // the bilinear blend of the coarse and the fine corners.
        int a0, b0;
        double wa, wb;
        d1.around(a, a0, wa);
        d2.around(b, b0, wb);
        const double la = (1 - wa) * F(a0, b) + wa * F(a0 + d1.step, b);
        const double lb = (1 - wb) * F(a, b0) + wb * F(a, b0 + d2.step);
        S(a, b) = (1 - h) * Bc(a, b) + h * (F(a, b) - la - lb + 2 * Bf(a, b));
      }
    // The midpoints of the stages.
    for (int a = 0; a <= n1; a += d1.step)
      for (int b = 3; b <= n2 - 3; b += 2) R(a, b) = (R(a, b - 1) + R(a, b + 1)) / 2;
    for (int a = d1.step / 2; a < n1; a += d1.step)
      for (int b = 2; b <= n2 - 2; b += 2) R(a, b) = (R(a - d1.step / 2, b) + R(a + d1.step / 2, b)) / 2;
    for (int a = 3; a <= n1 - 3; a += 2)
      for (int b = 0; b <= n2; b += 2) S(a, b) = (S(a - 1, b) + S(a + 1, b)) / 2;
    for (int a = 2; a <= n1 - 2; a += 2)
      for (int b = 1; b < n2; b += 2) S(a, b) = (S(a, b - 1) + S(a, b + 1)) / 2;
    // The mid-edge points between the layers.
    for (int a = 0; a <= n1; a += d1.step)
      for (int c = 0; c <= n2; c += d2.step) MR(a, d2.ordof(c)) = (CF(a, c) + R(a, d2.stageof(c))) / 2;
    for (int c = 0; c <= n1; c += d1.step)
      for (int b = 0; b <= n2; b += 2) {
        const double below = d2.end(b) ? CF(c, b) : R(c, b);
        MS(d1.ordof(c), b) = (S(d1.stageof(c), b) + below) / 2;
      }
    for (int a = 0; a <= n1; a += 2)
      for (int b = 0; b <= n2; b += 2) {
        double below;
        if (d1.stage(a)) {
          below = S(a, b);
        } else if (d2.stage(b)) {
          below = R(a, b);
        } else {
          if (corner == 0) continue;
          below = CF(a, b);
        }
        MF(a, b) = (F(a, b) + below) / 2;
      }
    if (d1.r == d2.r) return;
    // The mixed ratios also fill the mid-edge sets between their points.
    for (int a = 1; a < n1; a += 2)
      for (int b = 0; b <= n2; b += 2) MF(a, b) = (MF(a - 1, b) + MF(a + 1, b)) / 2;
    for (int a = 0; a <= n1; a += 2)
      for (int b = 1; b < n2; b += 2) MF(a, b) = (MF(a, b - 1) + MF(a, b + 1)) / 2;
    for (int a = d1.step / 2; a < n1; a += d1.step)
      for (int o = 0; o < d2.nvm; o += 2) MR(a, o) = (MR(a - d1.step / 2, o) + MR(a + d1.step / 2, o)) / 2;
    for (int a = 0; a <= n1; a += d1.step)
      for (int o = 1; o < d2.nvm; o += 2) MR(a, o) = (MR(a, o - 1) + MR(a, o + 1)) / 2;
    for (int u = 1; u < d1.nvm; u += 2)
      for (int b = 0; b <= n2; b += 2) MS(u, b) = (MS(u - 1, b) + MS(u + 1, b)) / 2;
    for (int c = 0; c <= n1; c += d1.step) {
      const int u = d1.ordof(c);
      for (int b = 1; b < n2; b += 2) {
        if (b - 1 == 0 || b + 1 == n2) {
          const int e = b - 1 == 0 ? 0 : n2;
          MS(u, b) = (MR(c, d2.ordof(e)) + S(d1.stageof(c), b)) / 2;
        } else {
          MS(u, b) = (MS(u, b - 1) + MS(u, b + 1)) / 2;
        }
      }
    }
  }
};

bool run(const Trblend3sets& s, int ratio1, int ratio2, hxint s1, hxint e1, hxint s2, hxint e2, double g,
         double h, int corner) {
  Blend b{s, Dir(ratio1), Dir(ratio2), g, h, corner};
  const hxint f1 = b.d1.first(s1), l1 = b.d1.last(e1), f2 = b.d2.first(s2), l2 = b.d2.last(e2);
  if (l1 < f1 || l2 < f2) return true;
  if (f1 < 1 || f2 < 1 || !b.inside(f1, l1, f2, l2)) return false;
  for (b.k2 = f2; b.k2 <= l2; ++b.k2)
    for (b.k1 = f1; b.k1 <= l1; ++b.k1) b.block();
  return true;
}

}  // namespace

bool trblend3a(const Trblend3sets& s, hxint s1, hxint e1, hxint s2, hxint e2, double g, double h, int corner) {
  return run(s, 3, 3, s1, e1, s2, e2, g, h, corner);
}
bool trblend3b(const Trblend3sets& s, hxint s1, hxint e1, hxint s2, hxint e2, double g, double h, int corner) {
  return run(s, 3, 2, s1, e1, s2, e2, g, h, corner);
}
bool trblend3c(const Trblend3sets& s, hxint s1, hxint e1, hxint s2, hxint e2, double g, double h, int corner) {
  return run(s, 2, 3, s1, e1, s2, e2, g, h, corner);
}
bool trblend3d(const Trblend3sets& s, hxint s1, hxint e1, hxint s2, hxint e2, double g, double h, int corner) {
  return run(s, 2, 2, s1, e1, s2, e2, g, h, corner);
}

}  // namespace hx
