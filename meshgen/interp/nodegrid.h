// The full-index node arrays of a part as the placing and relaxation passes
// see them: three coordinate arrays and the node words over ni x nj x nk
// positions, i fastest, node (i, j, k) at position i + ni (j - 1) + ni nj
// (k - 1) counted from 1. The views point into the work space (or any
// storage): make a grid again after anything that may grow an array.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// The node word of a position that a transition took out; never numbered.
inline constexpr hxint unsetnode = 1'000'000'000'000'000;
// A node word that is a node: positive and not the unset word (transition
// node numbers are tested the same way).
inline bool isnode(hxint w) { return w > 0 && w != unsetnode; }

struct Nodegrid {
  Realout c[3];          // x, y, z (or the part's own coordinate triple)
  std::int64_t* words;  // node words, words[p - 1] for position p
  hxint ni, nj, nk;

  hxint at(hxint i, hxint j, hxint k) const { return i + ni * ((j - 1) + nj * (k - 1)); }
  hxint code(hxint p) const { return words[p - 1]; }
  void setcode(hxint p, hxint v) const { words[p - 1] = v; }
  double get(int d, hxint p) const { return c[d](p); }
  void set(int d, hxint p, double v) const { c[d].set(p, v); }
};

// The grid of the current part from work arrays 1 to 4.
Nodegrid partgrid(hxint ni, hxint nj, hxint nk);

}  // namespace hx
