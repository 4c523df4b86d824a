// The templates of the quadratic face transitions of the third and fourth
// groups: see trfg4dtab.h.
#include "transition/facegen/trfg4dtab.h"

#include <vector>

namespace hx {

namespace {

using S = Tr4side;

// The sides' brick faces as written for orientation code 3; the coarse and
// fine faces as written for the codes other than 3 and 4.
struct Sideface {
  int corner[4], centre;
};
constexpr Sideface sidefaces[6] = {
    {{1, 2, 3, 4}, 27}, {{5, 6, 7, 8}, 28}, {{1, 5, 8, 4}, 23},
    {{2, 6, 7, 3}, 24}, {{1, 2, 6, 5}, 25}, {{4, 3, 7, 8}, 26},
};

// The edge slot between corner slots a and b.
int edgeslot(int a, int b) {
  for (int e = 0; e < 12; ++e)
    if ((tredgeends[e][0] == a && tredgeends[e][1] == b) || (tredgeends[e][0] == b && tredgeends[e][1] == a))
      return 9 + e;
  return 0;
}

// The corner of face 5-6-7-8 joined to corner c of face 1-2-3-4 (or c).
int above(int c) { return c <= 4 ? c + 4 : c; }

}  // namespace

Tr4lattice tr4lattice(Trgen g, int code, int dir) {
  const bool third = g == Trgen::g3a || g == Trgen::g3b || g == Trgen::g3c || g == Trgen::g3d;
  // The third group's surfaces are the fourth's with the directions swapped.
  const int d = third ? 3 - dir : dir;
  const bool lower = code == 4 || code == 6, upper = code == 3 || code == 7;
  if (code == 2 || (lower && d == 2)) return Tr4lattice::coarse;
  if ((lower && d == 1) || (upper && d == 2)) return Tr4lattice::between;
  return Tr4lattice::fine;
}

hxint tr4fineindex(Trgen g, int code, hxint idx, int dir) {
  const Trmult& m = trmult(g);
  const hxint w = dir == 1 ? m.a[0] : m.b[0];
  const hxint cw = w == 8 ? 4 : 2, k = w == 8 ? 5 : 3;
  switch (tr4lattice(g, code, dir)) {
    case Tr4lattice::coarse: return (w / cw) * (idx - 1) + 1;
    case Tr4lattice::between: {
      const hxint c = (idx - 1) / k + 1;
      return w * c - (w - 1) + (idx - k * c + k + 1);
    }
    case Tr4lattice::fine: break;
  }
  return idx;
}

namespace {

// The brick faces that may lie on each side, in Tr4side order.
constexpr int sidecorners[6][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 4, 8, 5},
                                   {2, 3, 7, 6}, {1, 2, 6, 5}, {4, 3, 7, 8}};
// The order the faces of a brick are written in.
constexpr S writeorder[6] = {S::fine, S::coarse, S::first1, S::last1, S::first2, S::last2};

Tr4make makeorder(Trgen g, int e) {
  if (g == Trgen::g4d && (e == 13 || e == 14)) return Tr4make::image;
  if (g == Trgen::g4a && e == 7) return Tr4make::seventhfirst;
  return Tr4make::plain;
}

std::vector<Tr4brick> derive(Trgen g) {
  const Trmult& m = trmult(g);
  const auto n = static_cast<int>(trpatterns(g).size());
  std::vector<Tr4brick> out;
  for (int e = 1; e <= n; ++e) {
    Trpatrec rec;
    trpatsetup(g, e, rec, 1, 1, 1);
    Tr4brick b{makeorder(g, e), 0, {}, false};
    for (const S side : writeorder) {
      bool on = true;
      for (const int c : sidecorners[static_cast<int>(side)]) {
        const hxint code = rec.code[c - 1];
        const hxint u = tr4fineindex(g, static_cast<int>(code), rec.i[c - 1], 1) - 1;
        const hxint v = tr4fineindex(g, static_cast<int>(code), rec.j[c - 1], 2) - 1;
        switch (side) {
          case S::fine: on = on && code == 1; break;
          case S::coarse: on = on && code == 2; break;
          case S::first1: on = on && u == 0; break;
          case S::last1: on = on && u == m.a[0]; break;
          case S::first2: on = on && v == 0; break;
          case S::last2: on = on && v == m.b[0]; break;
        }
      }
      if (!on) continue;
      if (side == S::coarse) b.adjusted = true;
      if (b.nfaces < 3) b.faces[b.nfaces++] = side;
    }
    out.push_back(b);
  }
  return out;
}

}  // namespace

std::span<const Tr4brick> tr4template(Trgen g) {
  static const std::array<std::vector<Tr4brick>, 8> all = [] {
    std::array<std::vector<Tr4brick>, 8> t;
    for (const Trgen g : trgens) t[static_cast<std::size_t>(g)] = derive(g);
    return t;
  }();
  return all[static_cast<std::size_t>(g)];
}

const std::array<int, 20>& tr4nodeorder(Tr4make make) {
  static constexpr std::array<int, 20> plain = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  static constexpr std::array<int, 20> image = {4,  3,  2,  1,  8,  7,  6,  5,  11, 10,
                                                9,  12, 15, 14, 13, 16, 20, 19, 18, 17};
  static constexpr std::array<int, 20> seventh = {7,  1,  2,  3,  4,  5,  6,  8,  9,  10,
                                                  11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  switch (make) {
    case Tr4make::image: return image;
    case Tr4make::seventhfirst: return seventh;
    case Tr4make::plain: break;
  }
  return plain;
}

Tr4order tr4faceorder(Tr4side s, hxint orient) {
  const Sideface& f = sidefaces[static_cast<int>(s)];
  int c[4];
  const int* k = f.corner;
  if (s == S::coarse || s == S::fine) {
    // The reverse cycle from the same corner for codes 3 and 4.
    const bool reverse = orient == 3 || orient == 4;
    for (int m = 0; m < 4; ++m) c[m] = reverse ? k[(4 - m) % 4] : k[m];
  } else {
    // From the code-3 cycle (a first, n its corner on the fine face): codes
    // 2 and 6 the same cycle from n, 1 and 5 the reverse from a, the rest
    // the reverse from n.
    int n = 0;
    for (int m = 0; m < 4; ++m)
      if (k[m] == above(k[0])) n = m;
    const bool reverse = !(orient == 3 || orient == 2 || orient == 6);
    const int start = orient == 3 || orient == 1 || orient == 5 ? 0 : n;
    for (int m = 0; m < 4; ++m) c[m] = k[reverse ? (start - m + 4) % 4 : (start + m) % 4];
  }
  Tr4order o{};
  for (int m = 0; m < 4; ++m) {
    o.corner[m] = c[m];
    o.edge[m] = edgeslot(c[m], c[(m + 1) % 4]);
  }
  o.centre = f.centre;
  return o;
}

}  // namespace hx
