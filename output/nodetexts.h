// Whether the keyword deck's node lines need more than seven significant
// digits: the short texts would move some node by more than a thousandth of
// an element edge at it.
#pragma once

#include <bit>
#include <cstdint>
#include <span>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// order[m] (m = 1 .. count - 1) is the node index whose coordinates the
// node line of merged number m takes, negative for a node that is not
// written; coordinates within zt of 0 are written as 0. True when the text
// of some written node lies farther from it than 1e-3 of the shortest edge
// of an 8-node brick, a 20-node brick (its corners) or a 4-node shell at
// it. Degenerate edges are left out: ends of one merged number, ends closer
// than 1e-11 of their largest coordinate (which no text of a double
// resolves), and sides shorter than 1e-6 of their element's longest edge.
bool longnodetexts(const Mergedmesh& mesh, std::span<const hxint> order, double zt);

// What was made of the coordinates met lately on each axis, made again
// only for a value not among them: the nodes of a block row share their
// coordinates on two of the three axes, and the rows of a block mostly
// share the values on the third. A value is looked for in the slot of the
// axis's last value, then in one slot chosen by its bits (slots a power of
// two; 1 keeps the last value only); make(x, kept) makes it for coordinate
// x.
template <class Kept, int slots = 256>
class Axismemo {
  static_assert(slots >= 1 && (slots & (slots - 1)) == 0, "a power of two");

 public:
  template <class Make>
  const Kept& at(int a, double x, Make&& make) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    // The slot of the axis's last value first: along a row of nodes two of
    // the three coordinates stay.
    Slot& l = slot_[a][last_[a]];
    if (bits == l.bits && l.set) return l.kept;
    const unsigned k = slots == 1 ? 0 : (bits * 0x9e3779b97f4a7c15ull) >> (64 - std::countr_zero(unsigned(slots)));
    Slot& s = slot_[a][k];
    last_[a] = k;
    if (bits != s.bits || !s.set) {
      make(x, s.kept);
      s.bits = bits;
      s.set = true;
    }
    return s.kept;
  }

 private:
  struct Slot {
    Kept kept{};
    std::uint64_t bits = 0;
    bool set = false;
  };
  Slot slot_[3][slots];
  unsigned last_[3] = {0, 0, 0};  // by axis, the slot of the value met last
};

}  // namespace hx
