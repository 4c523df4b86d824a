// The face transitions 2 by 3 and 2 by 2 of one window: see trfg1cd.h.
#include "transition/facegen/trfg1cd.h"

#include "transition/facegen/trblend.h"
#include "transition/facegen/trfg1run.h"

namespace hx {

namespace {

// A template corner at its place in the unit: its set, fine row offset t
// (0 .. 4) and fine column offset u (0 .. U, U = 3 for 2 by 3 and 4 for 2
// by 2). F lies at every place, K at even t on the unit's coarse columns,
// A at t = 1 .. 3, B at even t and 0 < u < U.
struct Place {
  Trset set;
  int t, u;
};
// A brick of the unit: its corners, the faces it writes in order and
// whether its row sides carry the face word fitted to its corners.
struct Unitbrick {
  Place c[8];
  Trfacetype f[3];
  int nf;
  bool fitted;
};

constexpr Place F(int t, int u) { return {Trset::F, t, u}; }
constexpr Place G(int t, int u) { return {Trset::K, t, u}; }
constexpr Place A(int t, int u) { return {Trset::A, t, u}; }
constexpr Place B(int t, int u) { return {Trset::B, t, u}; }

// The sides of the window: its first and last unit along direction 1 (the
// body's column sides) and along direction 2 (its row sides).
constexpr Trfacetype fine = Trfacetype::fine, coarse = Trfacetype::coarse;
constexpr Trfacetype row1 = Trfacetype::firstcol, rown = Trfacetype::lastcol;
constexpr Trfacetype col1 = Trfacetype::firstrow, coln = Trfacetype::lastrow;

constexpr Unitbrick brick(const Place (&c)[8], std::initializer_list<Trfacetype> f, bool fitted = false) {
  Unitbrick b{};
  for (int n = 0; n < 8; ++n) b.c[n] = c[n];
  for (const Trfacetype x : f) b.f[b.nf++] = x;
  b.fitted = fitted;
  return b;
}

constexpr Trfacetype swapped(Trfacetype f, Trfacetype x, Trfacetype y) { return f == x ? y : (f == y ? x : f); }

// The mirror image about the unit's middle fine row: the corners of each
// edge along direction 1 change places, so that the brick keeps its corner
// order, and its first row side becomes its last.
constexpr Unitbrick R(const Unitbrick& b) {
  constexpr int from[8] = {1, 0, 3, 2, 5, 4, 7, 6};
  Unitbrick m = b;
  for (int n = 0; n < 8; ++n) m.c[n] = {b.c[from[n]].set, 4 - b.c[from[n]].t, b.c[from[n]].u};
  for (int k = 0; k < b.nf; ++k) m.f[k] = swapped(b.f[k], row1, rown);
  return m;
}

// The mirror image about the unit's middle fine column (U wide).
constexpr Unitbrick C(const Unitbrick& b, int U) {
  constexpr int from[8] = {3, 2, 1, 0, 7, 6, 5, 4};
  Unitbrick m = b;
  for (int n = 0; n < 8; ++n) m.c[n] = {b.c[from[n]].set, b.c[from[n]].t, U - b.c[from[n]].u};
  for (int k = 0; k < b.nf; ++k) m.f[k] = swapped(b.f[k], col1, coln);
  return m;
}

// Whether a place lies on a point of its set in a unit U wide whose coarse
// columns are uc fine columns apart.
constexpr bool onset(const Place& p, int U, int uc) {
  if (p.t < 0 || p.t > 4 || p.u < 0 || p.u > U) return false;
  switch (p.set) {
    case Trset::F: return true;
    case Trset::K: return p.t % 2 == 0 && p.u % uc == 0;
    case Trset::A: return p.t >= 1 && p.t <= 3;
    case Trset::B: return p.t % 2 == 0 && p.u > 0 && p.u < U;
  }
  return false;
}

// The template brick at its set offsets from the unit's bases.
constexpr Trtemplate placed(const Unitbrick& b, int uc) {
  Trtemplate t{};
  for (int n = 0; n < 8; ++n) {
    const Place& p = b.c[n];
    switch (p.set) {
      case Trset::F: t.c[n] = {p.set, p.t, p.u}; break;
      case Trset::K: t.c[n] = {p.set, p.t / 2, p.u / uc}; break;
      case Trset::A: t.c[n] = {p.set, p.t - 1, p.u}; break;
      case Trset::B: t.c[n] = {p.set, p.t / 2, p.u - 1}; break;
    }
  }
  for (int k = 0; k < b.nf; ++k) t.faces[static_cast<std::size_t>(k)] = b.f[k];
  t.nfaces = b.nf;
  t.adjusted = b.fitted;
  return t;
}

template <std::size_t N>
constexpr bool allonset(const std::array<Unitbrick, N>& u, int U, int uc) {
  for (const Unitbrick& b : u)
    for (const Place& p : b.c)
      if (!onset(p, U, uc)) return false;
  return true;
}

template <std::size_t N>
constexpr std::array<Trtemplate, N> placedall(const std::array<Unitbrick, N>& u, int uc) {
  std::array<Trtemplate, N> t{};
  for (std::size_t n = 0; n < N; ++n) t[n] = placed(u[n], uc);
  return t;
}

// 2 by 3: the bricks the others mirror, then the unit in build order.
constexpr Unitbrick c1 = brick({G(0, 0), A(1, 0), A(1, 1), B(0, 1), F(0, 0), F(1, 0), F(1, 1), F(0, 1)}, {fine, row1, col1});
constexpr Unitbrick c5 = brick({G(0, 0), G(2, 0), B(2, 1), B(0, 1), A(1, 0), A(2, 0), A(2, 1), A(1, 1)}, {col1});
constexpr Unitbrick c9 = brick({B(0, 1), A(1, 1), A(1, 2), B(0, 2), F(0, 1), F(1, 1), F(1, 2), F(0, 2)}, {fine, row1});
constexpr Unitbrick c10 = brick({A(1, 0), A(2, 0), A(2, 1), A(1, 1), F(1, 0), F(2, 0), F(2, 1), F(1, 1)}, {fine, col1});
constexpr Unitbrick c15 = brick({G(0, 0), G(2, 0), G(2, 3), G(0, 3), B(0, 1), B(2, 1), B(2, 2), B(0, 2)}, {coarse, row1}, true);
constexpr Unitbrick c17 = brick({A(1, 1), A(2, 1), A(2, 2), A(1, 2), F(1, 1), F(2, 1), F(2, 2), F(1, 2)}, {fine});
constexpr Unitbrick c19 = brick({B(0, 1), B(2, 1), B(2, 2), B(0, 2), A(1, 1), A(2, 1), A(2, 2), A(1, 2)}, {});

// Bricks 1-4 and 9-14 on the fine face, 5-8 and 19-20 between A and B,
// 15-16 on the coarse face, 17-18 on the fine face inside the unit.
constexpr std::array<Unitbrick, 20> unit1c = {
    c1,  R(c1),  R(C(c1, 3)),  C(c1, 3),                      // 1-4
    c5,  R(c5),  C(c5, 3),     R(C(c5, 3)),                   // 5-8
    c9,  c10,    R(c10),       R(c9), C(c10, 3), R(C(c10, 3)),  // 9-14
    c15, R(c15), c17,          R(c17), c19, R(c19)};          // 15-20
static_assert(allonset(unit1c, 3, 3), "a 2 by 3 template corner off its set");
constexpr std::array<Trtemplate, 20> t1c = placedall(unit1c, 3);

// 2 by 2: the bricks near the unit's first corner lie as those of the 2
// by 3 unit do; only the coarse one spans fewer fine columns.
constexpr Unitbrick d1 = c1;
constexpr Unitbrick d5 = c5;
constexpr Unitbrick d9 = c9;
constexpr Unitbrick d11 = c10;
constexpr Unitbrick d17 = brick({G(0, 0), G(2, 0), G(2, 2), G(0, 2), B(0, 1), B(2, 1), B(2, 2), B(0, 2)}, {coarse, row1}, true);
constexpr Unitbrick d21 = c17;
constexpr Unitbrick d25 = c19;

// Bricks 1-4, 9-16 and 21-24 on the fine face, 5-8 and 25-28 between A
// and B, 17-20 on the coarse face.
constexpr std::array<Unitbrick, 28> unit1d = {
    d1,  R(d1),    R(C(d1, 4)),  C(d1, 4),                                                   // 1-4
    d5,  R(d5),    C(d5, 4),     R(C(d5, 4)),                                                // 5-8
    d9,  C(d9, 4), d11,          R(d11),      R(d9), R(C(d9, 4)), C(d11, 4), R(C(d11, 4)),  // 9-16
    d17, C(d17, 4), R(d17),      R(C(d17, 4)),                                               // 17-20
    d21, R(d21),   C(d21, 4),    R(C(d21, 4)),                                               // 21-24
    d25, R(d25),   C(d25, 4),    R(C(d25, 4))};                                              // 25-28
static_assert(allonset(unit1d, 4, 2), "a 2 by 2 template corner off its set");
constexpr std::array<Trtemplate, 28> t1d = placedall(unit1d, 2);

Trfg1variant variant1c(const Trfgsets& s, const Trfg1args& a) {
  const hxint nk1 = s.K.n, nk2 = s.K.m;
  const hxint lo1 = 2 * ((a.fi1 - 1) / 4) + 1, hi1 = 2 * ((a.fi2 + 2) / 4) + 1;
  const hxint lo2 = (a.fj1 - 1) / 3 + 1, hi2 = (a.fj2 + 1) / 3 + 1;
  return {trratio1c, 3 * (nk1 - 1) / 2, s.F.m, nk1, 2 * (nk2 - 1), lo1, hi1, lo2, hi2, (lo1 - 1) / 2 + 1,
          (hi1 - 1) / 2 + 1, lo2, hi2, 4, 3, t1c, trcellbase1c, trblend1c};
}

Trfg1variant variant1d(const Trfgsets& s, const Trfg1args& a) {
  const hxint nk1 = s.K.n, nk2 = s.K.m;
  const hxint lo1 = 2 * ((a.fi1 - 1) / 4) + 1, hi1 = 2 * ((a.fi2 + 2) / 4) + 1;
  const hxint lo2 = 2 * ((a.fj1 - 1) / 4) + 1, hi2 = 2 * ((a.fj2 + 2) / 4) + 1;
  return {trratio1d, 3 * (nk1 - 1) / 2, s.F.m, nk1, 3 * (nk2 - 1) / 2, lo1, hi1, lo2, hi2, (lo1 - 1) / 2 + 1,
          (hi1 - 1) / 2 + 1, (lo2 - 1) / 2 + 1, (hi2 - 1) / 2 + 1, 4, 4, t1d, trcellbase1d, trblend1d};
}

}  // namespace

std::span<const Trtemplate> trtemplates1c() { return t1c; }
std::span<const Trtemplate> trtemplates1d() { return t1d; }

std::array<hxint, 2> trcellbase1c(Trset s, hxint J, hxint I) {
  switch (s) {
    case Trset::F: return {4 * J - 3, 3 * I - 2};
    case Trset::K: return {2 * J - 1, I};
    case Trset::A: return {3 * J - 2, 3 * I - 2};
    case Trset::B: return {2 * J - 1, 2 * I - 1};
  }
  return {0, 0};
}

std::array<hxint, 2> trcellbase1d(Trset s, hxint J, hxint I) {
  switch (s) {
    case Trset::F: return {4 * J - 3, 4 * I - 3};
    case Trset::K: return {2 * J - 1, 2 * I - 1};
    case Trset::A: return {3 * J - 2, 4 * I - 3};
    case Trset::B: return {2 * J - 1, 3 * I - 2};
  }
  return {0, 0};
}

Trstatus trfg1c(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc) {
  return trfg1run(s, a, svc, variant1c(s, a));
}

Trstatus trfg1d(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc) {
  return trfg1run(s, a, svc, variant1d(s, a));
}

}  // namespace hx
