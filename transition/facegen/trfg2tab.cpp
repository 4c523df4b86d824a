// The templates of the second-group linear face transitions: see trfg2tab.h.
#include "transition/facegen/trfg2tab.h"

namespace hx {

namespace {

// A corner as its layer and fine steps (u, v) from the cell's first
// corner, turned into its set's offsets from the cell's base for fine steps
// of f1 by f2 to a coarse element: K at (u / f1, v / f2), B at (u - 1,
// v / f2), A at (u, v - 1), F at (u, v).
enum class L : int { co, m1, m2, fi };
struct Uv {
  L l;
  int u, v;
};

constexpr Trcorner corner(Uv p, int f1, int f2) {
  switch (p.l) {
    case L::co: return {Trset::K, p.u / f1, p.v / f2};
    case L::m1: return {Trset::B, p.u - 1, p.v / f2};
    case L::m2: return {Trset::A, p.u, p.v - 1};
    case L::fi: break;
  }
  return {Trset::F, p.u, p.v};
}

// Whether a corner lies where its layer has points.
constexpr bool placed(Uv p, int f1, int f2, int n1, int n2) {
  if (p.u < 0 || p.u > n1 || p.v < 0 || p.v > n2) return false;
  switch (p.l) {
    case L::co: return p.u % f1 == 0 && p.v % f2 == 0;
    case L::m1: return p.u > 0 && p.u < n1 && p.v % f2 == 0;
    case L::m2: return p.v > 0 && p.v < n2;
    case L::fi: return true;
  }
  return false;
}

// A brick: its corners, the faces it may write, whether its direction-2
// sides carry the adjusted box off the coarse face too, and the order its
// corners take their new nodes in (0-based slots).
struct Row {
  Uv c[8];
  std::array<Trfacetype, 3> faces;
  int nfaces;
  bool fit;
  std::array<int, 8> make;
};

constexpr std::array<int, 8> slotorder = {0, 1, 2, 3, 4, 5, 6, 7};

constexpr Uv co(int u, int v) { return {L::co, u, v}; }
constexpr Uv m1(int u, int v) { return {L::m1, u, v}; }
constexpr Uv m2(int u, int v) { return {L::m2, u, v}; }
constexpr Uv fi(int u, int v) { return {L::fi, u, v}; }

using T = Trfacetype;
constexpr T fine = T::fine, coarse = T::coarse, lo1 = T::firstcol, hi1 = T::lastcol, lo2 = T::firstrow,
            hi2 = T::lastrow;

// The fine element (u .. u+1, v .. v+1) on top of the lower corners p.
constexpr Row under(Uv p1, Uv p2, Uv p3, Uv p4, int u, int v, std::array<Trfacetype, 3> f, int n) {
  return {{p1, p2, p3, p4, fi(u, v), fi(u + 1, v), fi(u + 1, v + 1), fi(u, v + 1)}, f, n, false, slotorder};
}
constexpr Row stack(Uv p1, Uv p2, Uv p3, Uv p4, Uv q1, Uv q2, Uv q3, Uv q4, std::array<Trfacetype, 3> f, int n) {
  return {{p1, p2, p3, p4, q1, q2, q3, q4}, f, n, false, slotorder};
}
// A brick whose direction-2 side takes the adjusted box though it stands
// off the coarse face, its new nodes made from its last coarse-side corner
// back to its first, then likewise on the fine side.
constexpr Row backward(Row r) {
  r.fit = true;
  r.make = {3, 2, 1, 0, 7, 6, 5, 4};
  return r;
}

constexpr Row rows2a[13] = {
    under(co(0, 0), m1(1, 0), m2(1, 1), m2(0, 1), 0, 0, {fine, lo1, lo2}, 3),
    under(m1(2, 0), co(3, 0), m2(3, 1), m2(2, 1), 2, 0, {fine, hi1, lo2}, 3),
    under(m2(2, 2), m2(3, 2), co(3, 3), m1(2, 3), 2, 2, {fine, hi1, hi2}, 3),
    under(m2(0, 2), m2(1, 2), m1(1, 3), co(0, 3), 0, 2, {fine, lo1, hi2}, 3),
    stack(co(0, 0), m1(1, 0), m1(1, 3), co(0, 3), m2(0, 1), m2(1, 1), m2(1, 2), m2(0, 2), {lo1}, 1),
    stack(m1(2, 0), co(3, 0), co(3, 3), m1(2, 3), m2(2, 1), m2(3, 1), m2(3, 2), m2(2, 2), {hi1}, 1),
    under(m1(1, 0), m1(2, 0), m2(2, 1), m2(1, 1), 1, 0, {fine, lo2}, 2),
    under(m2(2, 1), m2(3, 1), m2(3, 2), m2(2, 2), 2, 1, {fine, hi1}, 2),
    under(m2(1, 2), m2(2, 2), m1(2, 3), m1(1, 3), 1, 2, {fine, hi2}, 2),
    under(m2(0, 1), m2(1, 1), m2(1, 2), m2(0, 2), 0, 1, {fine, lo1}, 2),
    stack(co(0, 0), co(3, 0), co(3, 3), co(0, 3), m1(1, 0), m1(2, 0), m1(2, 3), m1(1, 3), {coarse, lo2, hi2}, 3),
    under(m2(1, 1), m2(2, 1), m2(2, 2), m2(1, 2), 1, 1, {fine}, 1),
    stack(m1(1, 0), m1(2, 0), m1(2, 3), m1(1, 3), m2(1, 1), m2(2, 1), m2(2, 2), m2(1, 2), {}, 0),
};

constexpr Row rows2b[20] = {
    under(co(0, 0), m1(1, 0), m2(1, 1), m2(0, 1), 0, 0, {fine, lo1, lo2}, 3),
    under(m1(2, 0), co(3, 0), m2(3, 1), m2(2, 1), 2, 0, {fine, hi1, lo2}, 3),
    under(m2(2, 3), m2(3, 3), co(3, 4), m1(2, 4), 2, 3, {fine, hi1, hi2}, 3),
    under(m2(0, 3), m2(1, 3), m1(1, 4), co(0, 4), 0, 3, {fine, lo1, hi2}, 3),
    stack(co(0, 0), m1(1, 0), m1(1, 2), co(0, 2), m2(0, 1), m2(1, 1), m2(1, 2), m2(0, 2), {lo1}, 1),
    stack(co(0, 2), m1(1, 2), m1(1, 4), co(0, 4), m2(0, 2), m2(1, 2), m2(1, 3), m2(0, 3), {lo1}, 1),
    stack(m1(2, 0), co(3, 0), co(3, 2), m1(2, 2), m2(2, 1), m2(3, 1), m2(3, 2), m2(2, 2), {hi1}, 1),
    stack(m1(2, 2), co(3, 2), co(3, 4), m1(2, 4), m2(2, 2), m2(3, 2), m2(3, 3), m2(2, 3), {hi1}, 1),
    under(m1(1, 0), m1(2, 0), m2(2, 1), m2(1, 1), 1, 0, {fine, lo2}, 2),
    under(m2(2, 1), m2(3, 1), m2(3, 2), m2(2, 2), 2, 1, {fine, hi1}, 2),
    under(m2(2, 2), m2(3, 2), m2(3, 3), m2(2, 3), 2, 2, {fine, hi1}, 2),
    under(m2(1, 3), m2(2, 3), m1(2, 4), m1(1, 4), 1, 3, {fine, hi2}, 2),
    under(m2(0, 1), m2(1, 1), m2(1, 2), m2(0, 2), 0, 1, {fine, lo1}, 2),
    under(m2(0, 2), m2(1, 2), m2(1, 3), m2(0, 3), 0, 2, {fine, lo1}, 2),
    stack(co(0, 0), co(3, 0), co(3, 2), co(0, 2), m1(1, 0), m1(2, 0), m1(2, 2), m1(1, 2), {coarse, lo2}, 2),
    stack(co(0, 2), co(3, 2), co(3, 4), co(0, 4), m1(1, 2), m1(2, 2), m1(2, 4), m1(1, 4), {coarse, hi2}, 2),
    under(m2(1, 1), m2(2, 1), m2(2, 2), m2(1, 2), 1, 1, {fine}, 1),
    under(m2(1, 2), m2(2, 2), m2(2, 3), m2(1, 3), 1, 2, {fine}, 1),
    stack(m1(1, 0), m1(2, 0), m1(2, 2), m1(1, 2), m2(1, 1), m2(2, 1), m2(2, 2), m2(1, 2), {}, 0),
    stack(m1(1, 2), m1(2, 2), m1(2, 4), m1(1, 4), m2(1, 2), m2(2, 2), m2(2, 3), m2(1, 3), {}, 0),
};

constexpr Row rows2c[18] = {
    under(co(0, 0), m1(1, 0), m2(1, 1), m2(0, 1), 0, 0, {fine, lo1, lo2}, 3),
    under(m1(3, 0), co(4, 0), m2(4, 1), m2(3, 1), 3, 0, {fine, hi1, lo2}, 3),
    under(m2(3, 2), m2(4, 2), co(4, 3), m1(3, 3), 3, 2, {fine, hi1, hi2}, 3),
    under(m2(0, 2), m2(1, 2), m1(1, 3), co(0, 3), 0, 2, {fine, lo1, hi2}, 3),
    stack(co(0, 0), m1(1, 0), m1(1, 3), co(0, 3), m2(0, 1), m2(1, 1), m2(1, 2), m2(0, 2), {lo1}, 1),
    stack(m1(3, 0), co(4, 0), co(4, 3), m1(3, 3), m2(3, 1), m2(4, 1), m2(4, 2), m2(3, 2), {hi1}, 1),
    under(m1(1, 0), m1(2, 0), m2(2, 1), m2(1, 1), 1, 0, {fine, lo2}, 2),
    under(m1(2, 0), m1(3, 0), m2(3, 1), m2(2, 1), 2, 0, {fine, lo2}, 2),
    under(m2(3, 1), m2(4, 1), m2(4, 2), m2(3, 2), 3, 1, {fine, hi1}, 2),
    under(m2(1, 2), m2(2, 2), m1(2, 3), m1(1, 3), 1, 2, {fine, hi2}, 2),
    under(m2(2, 2), m2(3, 2), m1(3, 3), m1(2, 3), 2, 2, {fine, hi2}, 2),
    under(m2(0, 1), m2(1, 1), m2(1, 2), m2(0, 2), 0, 1, {fine, lo1}, 2),
    stack(co(0, 0), co(2, 0), co(2, 3), co(0, 3), m1(1, 0), m1(2, 0), m1(2, 3), m1(1, 3), {coarse, lo2, hi2}, 3),
    stack(co(2, 0), co(4, 0), co(4, 3), co(2, 3), m1(2, 0), m1(3, 0), m1(3, 3), m1(2, 3), {coarse, lo2, hi2}, 3),
    under(m2(1, 1), m2(2, 1), m2(2, 2), m2(1, 2), 1, 1, {fine}, 1),
    under(m2(2, 1), m2(3, 1), m2(3, 2), m2(2, 2), 2, 1, {fine}, 1),
    stack(m1(1, 0), m1(2, 0), m1(2, 3), m1(1, 3), m2(1, 1), m2(2, 1), m2(2, 2), m2(1, 2), {}, 0),
    stack(m1(2, 0), m1(3, 0), m1(3, 3), m1(2, 3), m2(2, 1), m2(3, 1), m2(3, 2), m2(2, 2), {}, 0),
};

// The mirror image of a brick across the middle of a cell n fine steps
// wide along direction d (1 or 2): its corners mirrored and renumbered so
// that the brick keeps its hand, its low and high sides of that direction
// exchanged, its new nodes made in slot order.
constexpr Row mirror(Row r, int d, int n) {
  constexpr int swap1[8] = {1, 0, 3, 2, 5, 4, 7, 6}, swap2[8] = {3, 2, 1, 0, 7, 6, 5, 4};
  Row out = r;
  for (int k = 0; k < 8; ++k) {
    Uv c = r.c[d == 1 ? swap1[k] : swap2[k]];
    if (d == 1) c.u = n - c.u;
    else c.v = n - c.v;
    out.c[k] = c;
  }
  const T lo = d == 1 ? lo1 : lo2, hi = d == 1 ? hi1 : hi2;
  for (int g = 0; g < r.nfaces; ++g) {
    T& f = out.faces[static_cast<std::size_t>(g)];
    f = f == lo ? hi : f == hi ? lo : f;
  }
  out.fit = false;
  out.make = slotorder;
  return out;
}

// A cell of 2 by 2 coarse elements: F 5 by 5, A 5 by 3, B 3 by 3, K 3 by 3
// points; 16 bricks on the fine elements, 4 under the coarse ones, 8
// between A and B or K. The rest mirror the bricks typed out here.
constexpr Row c2d1 = under(co(0, 0), m1(1, 0), m2(1, 1), m2(0, 1), 0, 0, {fine, lo1, lo2}, 3);
constexpr Row c2d5 = stack(co(0, 0), m1(1, 0), m1(1, 2), co(0, 2), m2(0, 1), m2(1, 1), m2(1, 2), m2(0, 2), {lo1}, 1);
constexpr Row c2d9 = under(m1(1, 0), m1(2, 0), m2(2, 1), m2(1, 1), 1, 0, {fine, lo2}, 2);
constexpr Row c2d15 = under(m2(0, 1), m2(1, 1), m2(1, 2), m2(0, 2), 0, 1, {fine, lo1}, 2);
constexpr Row c2d17 =
    stack(co(0, 0), co(2, 0), co(2, 2), co(0, 2), m1(1, 0), m1(2, 0), m1(2, 2), m1(1, 2), {coarse, lo2}, 2);
constexpr Row c2d21 = under(m2(1, 1), m2(2, 1), m2(2, 2), m2(1, 2), 1, 1, {fine}, 1);
constexpr Row c2d25 = stack(m1(1, 0), m1(2, 0), m1(2, 2), m1(1, 2), m2(1, 1), m2(2, 1), m2(2, 2), m2(1, 2), {}, 0);
constexpr Row m1of(Row r) { return mirror(r, 1, 4); }
constexpr Row m2of(Row r) { return mirror(r, 2, 4); }

constexpr Row rows2d[28] = {
    c2d1,
    m1of(c2d1),
    m2of(m1of(c2d1)),
    m2of(c2d1),
    c2d5,
    m2of(c2d5),
    m1of(c2d5),
    m1of(m2of(c2d5)),
    c2d9,
    m1of(c2d9),
    m1of(c2d15),
    m1of(m2of(c2d15)),
    backward(m2of(c2d9)),
    backward(m2of(m1of(c2d9))),
    c2d15,
    m2of(c2d15),
    c2d17,
    m2of(c2d17),
    m1of(c2d17),
    m2of(m1of(c2d17)),
    c2d21,
    m2of(c2d21),
    m1of(c2d21),
    m2of(m1of(c2d21)),
    c2d25,
    m2of(c2d25),
    m1of(c2d25),
    m2of(m1of(c2d25)),
};

// The bricks of a table for fine steps f1 by f2 to a coarse element and a
// cell n1 by n2 fine steps; a corner off its layer stops the build.
template <std::size_t N>
constexpr std::array<Trtemplate, N> build(const Row (&rows)[N], int f1, int f2, int n1, int n2) {
  std::array<Trtemplate, N> out{};
  for (std::size_t b = 0; b < N; ++b) {
    const Row& r = rows[b];
    bool oncoarse = true;
    for (int n = 0; n < 8; ++n) {
      if (!placed(r.c[n], f1, f2, n1, n2)) throw "a template corner off its layer";
      out[b].c[n] = corner(r.c[n], f1, f2);
      if (n < 4 && r.c[n].l != L::co) oncoarse = false;
    }
    out[b].faces = r.faces;
    out[b].nfaces = r.nfaces;
    out[b].adjusted = oncoarse || r.fit;
  }
  return out;
}

// A table's creation orders, each a permutation of the eight slots.
template <std::size_t N>
constexpr std::array<std::array<int, 8>, N> orders(const Row (&rows)[N]) {
  std::array<std::array<int, 8>, N> out{};
  for (std::size_t b = 0; b < N; ++b) {
    int seen = 0;
    for (const int n : rows[b].make) {
      if (n < 0 || n > 7 || (seen & (1 << n)) != 0) throw "a creation order that is no order of the slots";
      seen |= 1 << n;
    }
    out[b] = rows[b].make;
  }
  return out;
}

constexpr auto t2a = build(rows2a, 3, 3, 3, 3);
constexpr auto t2b = build(rows2b, 3, 2, 3, 4);
constexpr auto t2c = build(rows2c, 2, 3, 4, 3);
constexpr auto t2d = build(rows2d, 2, 2, 4, 4);
constexpr auto o2a = orders(rows2a);
constexpr auto o2b = orders(rows2b);
constexpr auto o2c = orders(rows2c);
constexpr auto o2d = orders(rows2d);

}  // namespace

Trfg2shape trfg2shape(Trfg2kind k) {
  switch (k) {
    case Trfg2kind::a: return {3, 3};
    case Trfg2kind::b: return {3, 2};
    case Trfg2kind::c: return {2, 3};
    case Trfg2kind::d: return {2, 2};
  }
  return {3, 3};
}

std::span<const Trtemplate> trtemplates2(Trfg2kind k) {
  switch (k) {
    case Trfg2kind::a: return t2a;
    case Trfg2kind::b: return t2b;
    case Trfg2kind::c: return t2c;
    case Trfg2kind::d: return t2d;
  }
  return {};
}

std::span<const std::array<int, 8>> trmakeorder2(Trfg2kind k) {
  switch (k) {
    case Trfg2kind::a: return o2a;
    case Trfg2kind::b: return o2b;
    case Trfg2kind::c: return o2c;
    case Trfg2kind::d: return o2d;
  }
  return {};
}

std::array<hxint, 2> trcellbase2(Trfg2kind k, Trset s, hxint J, hxint I) {
  // A cell spans n fine steps and e coarse elements along a direction.
  const Trfg2shape r = trfg2shape(k);
  const hxint n1 = r.r1 == 3 ? 3 : 4, n2 = r.r2 == 3 ? 3 : 4, e1 = r.r1 == 3 ? 1 : 2, e2 = r.r2 == 3 ? 1 : 2;
  switch (s) {
    case Trset::F: return {n1 * (J - 1) + 1, n2 * (I - 1) + 1};
    case Trset::K: return {e1 * (J - 1) + 1, e2 * (I - 1) + 1};
    case Trset::A: return {n1 * (J - 1) + 1, (n2 - 1) * (I - 1) + 1};
    case Trset::B: return {(n1 - 1) * (J - 1) + 1, e2 * (I - 1) + 1};
  }
  return {0, 0};
}

}  // namespace hx
