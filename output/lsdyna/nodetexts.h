// Whether the keyword deck's node lines need more than seven significant
// digits: the short texts would move some node by more than a thousandth of
// an element edge at it.
#pragma once

#include <bit>
#include <cstdint>
#include <span>

#include "core/mergedmesh.h"
#include "core/types.h"
#include "output/cardtext.h"

namespace hx {

// order[m] (m = 1 .. count - 1) is the node index whose coordinates the
// node line of merged number m takes, negative for a node that is not
// written; coordinates within zt of 0 are written as 0; shorterror(x) is
// how far the short text of coordinate x lies from it (putrealerror for the
// keyword deck's). True when the text of some written node lies farther
// from it than 1e-3 of the shortest edge of an 8-node brick, a 20-node brick
// (its corners) or a 4-node shell at it. Left out are the edges between
// ends of one merged number and sides shorter than 1e-6 of their element's
// longest edge (collapsed: no analysis takes such an element); an edge
// shorter than any short text resolves takes the long texts too, and the
// deck names its figures for the check after the writer, which says where
// even those do not keep it.
bool longnodetexts(const Mergedmesh& mesh, std::span<const hxint> order, double zt,
                   double (*shorterror)(double) = putrealerror);

// What was made of the coordinates met lately on each axis, made again
// only for a value not among them. The nodes of a block row share their
// coordinates on two of the three axes, and the rows of a block take the
// values of the row before on the third, in the same order. So each axis
// keeps its values in the order first met, in a ring of entries (a power
// of two; 1 keeps the last value only): a value is looked for in the entry
// after that of the axis's last value (the next of a repeated row: callers
// that see a value stay keep what they were given), then in the last
// value's, then through a table by its bits, which names the entry that
// took it last; a value found nowhere takes the next entry of the ring, the
// oldest. make(x, kept) makes what is kept for coordinate x.
template <class Kept, int entries = 1024>
class Axismemo {
  static_assert(entries >= 1 && (entries & (entries - 1)) == 0, "a power of two");

 public:
  template <class Make>
  const Kept& at(int a, double x, Make&& make) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    Axis& s = axis_[a];
    const unsigned next = (s.at + 1) & (entries - 1);
    if (next < s.used && s.entry[next].bits == bits) {
      s.at = next;
      return s.entry[next].kept;
    }
    if (s.at < s.used && s.entry[s.at].bits == bits) return s.entry[s.at].kept;
    return find(s, bits, x, make);
  }

 private:
  static constexpr int buckets = 4 * entries;
  static constexpr int bucketbits = std::countr_zero(unsigned(buckets));
  struct Entry {
    std::uint64_t bits;
    Kept kept;
  };
  struct Axis {
    Entry entry[entries];
    std::uint16_t bucket[buckets] = {};  // by the bits' hash, the entry that took them last
    unsigned at = 0;    // the entry of the value met last
    unsigned used = 0;  // the entries made so far, up to all of them
    unsigned fill = 0;  // the entry the next new value takes
  };
  static_assert(entries <= 65536, "entries named in 16 bits");

  template <class Make>
  const Kept& find(Axis& s, std::uint64_t bits, double x, Make&& make) {
    const auto h = static_cast<unsigned>((bits * 0x9e3779b97f4a7c15ull) >> (64 - bucketbits));
    const unsigned e = s.bucket[h];
    if (e < s.used && s.entry[e].bits == bits) {
      s.at = e;
      return s.entry[e].kept;
    }
    const unsigned f = s.fill;
    Entry& n = s.entry[f];
    make(x, n.kept);
    n.bits = bits;
    s.bucket[h] = static_cast<std::uint16_t>(f);
    s.at = f;
    s.fill = (f + 1) & (entries - 1);
    if (s.used < static_cast<unsigned>(entries)) ++s.used;
    return n.kept;
  }

  Axis axis_[3];
};

}  // namespace hx
