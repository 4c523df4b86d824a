// The node layers of a face transition for the AUTODYN output (code 2): the
// zone between a fine face and a coarse one laid as a structured block of
// four node layers over the fine rectangle, one node for every fine position
// of every layer, a placeholder where a layer has no point: the fine face
// (layer 1), two intermediate layers of the generator's blend sets A and B
// with copies of coarse points (2 and 3), the coarse face's copies (4).
//
// Fine positions of a direction of ratio 3: for each coarse cell l from lo
// to hi - 1 the boundary position 3l-2 (on coarse node l) and the inner ones
// 3l-1, 3l (t = 1, 2), then 3 hi - 2. Of ratio 2, by pairs of cells P from
// (lo-1)/2 + 1 to (hi-1)/2: 4P-3 (on node 2P-1) and 4P-2, 4P-1, 4P (t = 1-3),
// then 4 ((hi-1)/2) + 1. An inner position's blend index is 2(l-1)+t or
// 3(P-1)+t, its copy index (a coarse node) l-1+t or 2P-2+t. Direction 2 is
// the outer order: the node of ranks (u, v) gets N0 + v R + u + 1.
//
// The variants a, b, c, d of the generators (ratios 3 by 3, 3 by 2, 2 by 3,
// 2 by 2) take these loops with their ratios: trfinelaya-d and
// trcoarselaya-d (layers 1 and 4), trfg1alay2-trfg1dlay3 (the first group's
// layers 2 and 3), trfg2alay2-trfg2dlay3 (the second group's, its face
// directions exchanged).
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace hx {

// A point set: n by m points, (p, q) at p - 1 + n (q - 1); per point its
// index coordinates i, j, k and x, y, z, its node number (0 or less: none
// yet) and whether a generator created that node.
struct Trptset {
  hxint n = 0, m = 0;
  std::vector<double> val[6];
  std::vector<std::int64_t> node, created;
  // Sized rows by cols, every word 0.
  void resize(hxint rows, hxint cols);
  hxint size() const { return n * m; }
  bool holds(hxint p, hxint q) const { return p >= 1 && q >= 1 && p <= n && q <= m; }
  std::size_t at(hxint p, hxint q) const { return static_cast<std::size_t>(p - 1 + n * (q - 1)); }
};

// The region bounds i1, i2, j1, j2, k1, k2 and the coarse bounds lo1, hi1,
// lo2, hi2 (odd in a direction of ratio 2, so that it spans whole pairs).
struct Trlaybox {
  hxint reg[6] = {};
  hxint lo1 = 1, hi1 = 1, lo2 = 1, hi2 = 1;
  int ratio1 = 3, ratio2 = 3;
};

// The layers. Each writes one node for every fine position, a real node
// with its point's coordinates (columns exchanged as the coordinate order
// says) and the code table's entry of its classes (c1 + 3 c2 + 9 c3 - 12
// from 0; the classes of trposclass, transition/cells, against the
// region's bounds), a placeholder elsewhere, and stores the numbers its rules name.
// False, with an internal error and no node made, when a bound of a ratio-2
// direction is even, a ratio is not 2 or 3, or a point the rules read or
// write lies outside its set.
// The order of the four layers of a fine face F and coarse face K: 1 fine
// to coarse when K's first point lies on the side of F's normal at its
// first point (its first two steps crossed) times the orientation sign
// sign, -1 coarse to fine; 0 with a warning naming transition trnum when
// the normal is undefined (F flat there, or not a number).
[[nodiscard]] int trlayorder(const Trptset& F, const Trptset& K, double sign, hxint trnum);

[[nodiscard]] bool trfinelay(const Trlaybox& b, Trptset& F, const hxint code[27]);
[[nodiscard]] bool trcoarselay(const Trlaybox& b, Trptset& K, const hxint code[27]);
[[nodiscard]] bool trfg1lay2(const Trlaybox& b, Trptset& A, const Trptset& B, const Trptset& K, const hxint code[27]);
[[nodiscard]] bool trfg1lay3(const Trlaybox& b, Trptset& B, const Trptset& K, const hxint code[27]);
[[nodiscard]] bool trfg2lay2(const Trlaybox& b, Trptset& A, const Trptset& B, const Trptset& K, const hxint code[27]);
[[nodiscard]] bool trfg2lay3(const Trlaybox& b, Trptset& B, const Trptset& K, const hxint code[27]);

}  // namespace hx
