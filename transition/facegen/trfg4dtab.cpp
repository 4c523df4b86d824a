// The template of the quadratic 2 by 2 face transition: see trfg4dtab.h.
#include "transition/facegen/trfg4dtab.h"

#include "transition/patterns/trpattern.h"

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

const std::array<Tr4brick, 28> tr4bricks = {{
    {false, 3, {S::fine, S::first1, S::first2}, false},  // 1
    {false, 3, {S::fine, S::last1, S::first2}, false},
    {false, 3, {S::fine, S::last1, S::last2}, false},
    {false, 3, {S::fine, S::first1, S::last2}, false},
    {false, 1, {S::first1}, false},  // 5
    {false, 1, {S::first1}, false},
    {false, 1, {S::last1}, false},
    {false, 1, {S::last1}, false},
    {false, 2, {S::fine, S::first2}, false},
    {false, 2, {S::fine, S::first2}, false},  // 10
    {false, 2, {S::fine, S::last1}, false},
    {false, 2, {S::fine, S::last1}, false},
    {true, 2, {S::fine, S::last2}, false},
    {true, 2, {S::fine, S::last2}, false},
    {false, 2, {S::fine, S::first1}, false},  // 15
    {false, 2, {S::fine, S::first1}, false},
    {false, 2, {S::coarse, S::first2}, true},
    {false, 2, {S::coarse, S::last2}, true},
    {false, 2, {S::coarse, S::first2}, true},
    {false, 2, {S::coarse, S::last2}, true},  // 20
    {false, 1, {S::fine}, false},
    {false, 1, {S::fine}, false},
    {false, 1, {S::fine}, false},
    {false, 1, {S::fine}, false},
    {false, 0, {}, false},  // 25
    {false, 0, {}, false},
    {false, 0, {}, false},
    {false, 0, {}, false},
}};

const std::array<int, 20>& tr4nodeorder(bool mirrored) {
  static constexpr std::array<int, 20> plain = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  static constexpr std::array<int, 20> image = {4,  3,  2,  1,  8,  7,  6,  5,  11, 10,
                                                9,  12, 15, 14, 13, 16, 20, 19, 18, 17};
  return mirrored ? image : plain;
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
