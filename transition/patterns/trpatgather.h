// The point gathering of the quadratic face transitions: the points that a
// pattern record names copied from the generator's seven point sources into
// the brick's point arrays, and face points that do not exist yet blended
// from the brick's edge points and corners.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "transition/patterns/trpattern.h"

namespace hx {

// The six values of a point, in this order.
enum class Trval : int { x, y, z, i, j, k };

// One point source: n by m lattice positions, (i, j) at i + n (j - 1) from 1;
// per position its node word (a node number above 0), the creation flag
// and the six values.
struct Trsource {
  hxint n = 0, m = 0;
  std::vector<std::int64_t> node, made;
  std::vector<double> val[6];
  // Sized n by m, nodes 0 and values 0.
  void resize(hxint rows, hxint cols);
  bool holds(hxint i, hxint j) const { return i >= 1 && j >= 1 && i <= n && j <= m; }
  std::size_t at(hxint i, hxint j) const { return static_cast<std::size_t>(i - 1 + n * (j - 1)); }
};
// The seven sources of a generator, code c at [c - 1].
struct Trsources {
  Trsource s[7];
  Trsource& of(hxint code) { return s[code - 1]; }
};

// The brick's points: 29 slots, point k in slot k (k <= 20) or k + 2 (k >=
// 21), slot s at [s - 1]; slots 21 and 22 of the node words are the
// generator's own and never written here.
struct Trcellpts {
  std::int64_t node[29] = {};
  double val[6][29] = {};
};

// Sizes the sources of generator g for P by Q cells so that every position
// its patterns name in any cell lies inside them (codes 1 and 5, 3 and 7,
// 4 and 6 alike).
void trsizesources(Trsources& src, Trgen g, hxint P, hxint Q);
// The extents of source code (1-7) that trsizesources gives.
void trsourceshape(Trgen g, int code, hxint P, hxint Q, hxint& rows, hxint& cols);
// True when every point of record entries first..last lies inside its source.
[[nodiscard]] bool trrecinside(const Trsources& src, const Trpatrec& rec, hxint first, hxint last);

// Points first..last of the record (nothing when first > last): node word
// and values copied from their source into their slots.
void trpointidx(const Trsources& src, hxint first, hxint last, const Trpatrec& rec, Trcellpts& out);
// Face points 21-26: copied from the coarse or fine side whatever their node
// word, from a mid or inner source where a node exists there, otherwise
// blended from slots 1-20 (half the face's edge points less a quarter of
// its corners) into the slot and back into the source's values. The node
// words are not written.
void trgetpoint6(Trsources& src, const Trpatrec& rec, Trcellpts& out);

}  // namespace hx
