// What the pieces of the uniform relaxation share: the region boxes of a
// record, the node numbering over the part's index space and the work area
// that the structures of one record are laid out in, one block after the
// other, and the linear index of a node.
//
// The passes take both from work array 7: the numbering (one word per node
// of the part) behind the first 5 N words that hold the merged node table,
// the work area behind the numbering, as long as unifmsize asked for. A
// block that does not fit leaves the area marked full, and the record is
// passed over with a warning; nothing is written past the area.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/types.h"

namespace hx {

// A region: i1, j1, k1, i2, j2, k2.
using Regbox = std::array<hxint, 6>;

// The node numbers of the uniform relaxation over the part's index space:
// entry p - 1 for position p (i fastest), 0 for a node without a number.
struct Unumbers {
  std::int64_t* w = nullptr;
  hxint ni = 0, nj = 0, nk = 0;
  hxint pos(hxint i, hxint j, hxint k) const { return i + ni * ((j - 1) + nj * (k - 1)); }
  hxint at(hxint i, hxint j, hxint k) const { return w[pos(i, j, k) - 1]; }
  void set(hxint i, hxint j, hxint k, hxint v) const { w[pos(i, j, k) - 1] = v; }
  hxint size() const { return ni * nj * nk; }
};

// The linear index L = (i - 1) + ni ((j - 1) + nj (k - 1)) of a node, and back.
inline hxint linidx(hxint ni, hxint nj, hxint i, hxint j, hxint k) {
  return (i - 1) + ni * ((j - 1) + nj * (k - 1));
}
inline void linijk(hxint ni, hxint nj, hxint L, hxint& i, hxint& j, hxint& k) {
  k = L / (ni * nj) + 1;
  j = (L % (ni * nj)) / ni + 1;
  i = L - ni * ((j - 1) + nj * (k - 1)) + 1;
}

// The work area of one record: blocks taken one after another.
class Uarea {
 public:
  Uarea() = default;
  Uarea(std::int64_t* base, hxint len) : base_(base), len_(len) {}
  // The next n words, zeroed; an empty span (and full() true) when they do
  // not fit.
  std::span<std::int64_t> take(hxint n) {
    if (full_ || n < 0 || n > len_ - used_) {
      full_ = true;
      return {};
    }
    std::span<std::int64_t> s(base_ + used_, static_cast<std::size_t>(n));
    for (std::int64_t& v : s) v = 0;
    used_ += n;
    return s;
  }
  bool full() const { return full_; }
  hxint used() const { return used_; }

 private:
  std::int64_t* base_ = nullptr;
  hxint len_ = 0;
  hxint used_ = 0;
  bool full_ = false;
};

// Words of a set of one bit per number 1..n (bit u - 1 for number u).
inline hxint usetwords(hxint n) { return n >= 1 ? (n - 1) / 64 + 1 : 1; }

}  // namespace hx
