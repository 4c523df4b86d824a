// The pattern tables of the quadratic face transitions (groups 3 and 4): a
// brick of a cell is given by its key line (top corner 5 and bottom corners
// 1-4, each a point source and lattice offsets), and the other points follow
// by fixed rules: edge and face points on one source at the mean offsets, or
// on the mid source of the highest layer at its corners' offsets. Group 4 is
// group 3 transposed. A set-up writes a pattern, at cell (p, q), into its
// generator's record.
//
// Point sources by code: 2 the coarse side (layer 0), 4 layer 1, 3 layer 2,
// 1 the fine side (layer 3); 6, 7 and 5 the mid sources of layers 1, 2, 3.
// Points: 1-4 bottom corners, 5-8 top (5 above 1), 9-12 bottom edges (1-2,
// 2-3, 3-4, 4-1), 13-16 top edges, 17-20 vertical edges (1-5 ... 4-8), face
// points 21 (1 4 8 5), 22 (2 3 7 6), 23 (1 2 6 5), 24 (3 4 8 7), 25 (1 2 3 4),
// 26 (5 6 7 8); 27 the centre, which no pattern gives.
#pragma once

#include <array>
#include <span>

#include "core/types.h"

namespace hx {

// A point of a pattern: its source's code and its offsets in the source's
// lattice (i = a p + di, j = b q + dj).
struct Trpoint {
  int code = 0, di = 0, dj = 0;
  constexpr bool operator==(const Trpoint&) const = default;
};
// Top corner 5 and bottom corners 1-4.
struct Trkeyline {
  Trpoint top;
  Trpoint bottom[4];
};
// Points 1-26, point k at [k - 1].
using Trpattern = std::array<Trpoint, 26>;

// The eight generators of groups 3 and 4 (ratios along i by j: a 3 by 3,
// b 3 by 2, c 2 by 3, d 2 by 2 in group 3; group 4 transposes 3a, 3c, 3b, 3d).
enum class Trgen : int { g3a, g3b, g3c, g3d, g4a, g4b, g4c, g4d };
inline constexpr Trgen trgens[8] = {Trgen::g3a, Trgen::g3b, Trgen::g3c, Trgen::g3d,
                                    Trgen::g4a, Trgen::g4b, Trgen::g4c, Trgen::g4d};

// The lattice multipliers (a, b) of each source, code c at [c - 1].
struct Trmult {
  int a[7];
  int b[7];
};

// The pattern record of a generator: code, i and j of points 1-27 at [k - 1].
struct Trpatrec {
  hxint code[27] = {};
  hxint i[27] = {};
  hxint j[27] = {};
};

// The layer of a source (0 coarse .. 3 fine; mid sources their layer's) and
// the mid source of a layer's source (0 for the coarse side).
constexpr int trlayer(int code) {
  constexpr int layer[8] = {-1, 3, 0, 2, 1, 3, 1, 2};
  return code >= 1 && code <= 7 ? layer[code] : -1;
}
constexpr int trmidsource(int code) {
  constexpr int mid[8] = {0, 5, 0, 7, 6, 0, 0, 0};
  return code >= 1 && code <= 7 ? mid[code] : 0;
}

// The corners of edge points 9-20 and of face points 21-26 (cyclic order).
inline constexpr int tredgeends[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                                          {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
inline constexpr int trfacecorners[6][4] = {{1, 4, 8, 5}, {2, 3, 7, 6}, {1, 2, 6, 5},
                                            {3, 4, 8, 7}, {1, 2, 3, 4}, {5, 6, 7, 8}};

namespace trpatdetail {
// Stops a constant evaluation (a table that breaks the rules does not compile).
constexpr void require(bool ok) {
  if (!ok) throw "pattern breaks the derivation rules";
}
constexpr int half(int s) {
  require(s % 2 == 0);
  return s / 2;
}
}  // namespace trpatdetail

// The full pattern of a key line.
constexpr Trpattern trderive(const Trkeyline& key) {
  using trpatdetail::require;
  Trpattern p{};
  for (int c = 0; c < 4; ++c) p[static_cast<std::size_t>(c)] = key.bottom[c];
  const int top[4][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  for (int c = 0; c < 4; ++c)
    p[static_cast<std::size_t>(4 + c)] = {key.top.code, key.top.di + top[c][0], key.top.dj + top[c][1]};
  // Corners sit on the layers themselves (codes 1-4).
  for (int c = 0; c < 8; ++c) require(p[static_cast<std::size_t>(c)].code >= 1 && p[static_cast<std::size_t>(c)].code <= 4);
  for (int e = 0; e < 12; ++e) {
    const Trpoint a = p[static_cast<std::size_t>(tredgeends[e][0] - 1)];
    const Trpoint b = p[static_cast<std::size_t>(tredgeends[e][1] - 1)];
    Trpoint& out = p[static_cast<std::size_t>(8 + e)];
    if (a.code == b.code) {
      out = {a.code, trpatdetail::half(a.di + b.di), trpatdetail::half(a.dj + b.dj)};
    } else {
      const Trpoint up = trlayer(a.code) > trlayer(b.code) ? a : b;
      require(trlayer(a.code) != trlayer(b.code) && trmidsource(up.code) != 0);
      out = {trmidsource(up.code), up.di, up.dj};
    }
  }
  for (int f = 0; f < 6; ++f) {
    Trpoint c[4];
    int high = -1;
    for (int n = 0; n < 4; ++n) {
      c[n] = p[static_cast<std::size_t>(trfacecorners[f][n] - 1)];
      if (trlayer(c[n].code) > high) high = trlayer(c[n].code);
    }
    Trpoint& out = p[static_cast<std::size_t>(20 + f)];
    if (c[0].code == c[1].code && c[1].code == c[2].code && c[2].code == c[3].code) {
      const int si = c[0].di + c[1].di + c[2].di + c[3].di, sj = c[0].dj + c[1].dj + c[2].dj + c[3].dj;
      require(si % 4 == 0 && sj % 4 == 0);
      out = {c[0].code, si / 4, sj / 4};
    } else {
      // The two corners on the highest layer, joined by an edge of the face.
      int on[2] = {-1, -1}, m = 0;
      for (int n = 0; n < 4; ++n)
        if (trlayer(c[n].code) == high) {
          require(m < 2);
          on[m++] = n;
        }
      require(m == 2 && (on[1] - on[0] == 1 || (on[0] == 0 && on[1] == 3)));
      const Trpoint a = c[on[0]], b = c[on[1]];
      require(a.code == b.code && trmidsource(a.code) != 0);
      out = {trmidsource(a.code), trpatdetail::half(a.di + b.di), trpatdetail::half(a.dj + b.dj)};
    }
  }
  return p;
}

// A pattern transposed: offsets exchanged, points renumbered by the
// exchange 2-4, 6-8, 9-12, 10-11, 13-16, 14-15, 18-20, 21-23, 22-24.
constexpr Trpattern trtranspose(const Trpattern& p) {
  constexpr int from[26] = {1,  4,  3,  2,  5,  8,  7,  6,  12, 11, 10, 9,  16,
                            15, 14, 13, 17, 20, 19, 18, 23, 24, 21, 22, 25, 26};
  Trpattern t{};
  for (int k = 0; k < 26; ++k) {
    const Trpoint q = p[static_cast<std::size_t>(from[k] - 1)];
    t[static_cast<std::size_t>(k)] = {q.code, q.dj, q.di};
  }
  return t;
}

// The key line of a full pattern (its points 5 and 1-4).
constexpr Trkeyline trkeyof(const Trpattern& p) { return {p[4], {p[0], p[1], p[2], p[3]}}; }

// The patterns of a generator in call order, its multipliers, its group-3
// partner (itself in group 3) and, for group 4, the partner's pattern m of
// each pattern k (1-based).
std::span<const Trpattern> trpatterns(Trgen g);
const Trmult& trmult(Trgen g);
Trgen trpartner(Trgen g);
std::span<const int> trpartnerorder(Trgen g);

// The lowest and highest offsets that the patterns of g give source code
// (1-7) along i and j (min i, max i, min j, max j): a source of P by Q cells
// needs a P + max i by b Q + max j lattice, its cell (1, 1) starting at 1.
std::array<int, 4> trpatrange(Trgen g, int code);

// Set-up k (1-based, in call order) of generator g at cell (p, q): points
// 1-20 of the record, 21-26 too when elkind is 3; point 27 never.
void trpatsetup(Trgen g, int k, Trpatrec& rec, hxint p, hxint q, hxint elkind);

}  // namespace hx
