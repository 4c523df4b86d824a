// The box templates of four-corner factors whose opposite sides are not
// both equal: gendualbox4n (six core cells: side 1 shorter than side 3 by
// as much as side 2 is shorter than side 4), gendualbox4o (nine: sides 1
// and 3 equal, chords turning back on the longer of sides 2 and 4) and
// gendualbox4m (twelve: side 1 shorter than side 3, sides 2 and 4 differing
// by more, chords turning back on the longer of them). The box is read
// from its start K as in dualbox.h; sides a, b, c, d add up to n.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"
#include "quadmesh/dual/dualrec.h"

namespace hx {

// The templates' layouts: form A of the turning boxes for b < d, form B
// for b > d; the six-cell box has form A only.
enum class Dualboxform { box4nA, box4oA, box4oB, box4mA, box4mB };

// Where a layout lies on a box: the chosen positions of its local records
// and the insertions ({after local record, nstart, nend}) it hands to
// qmdualbuild, only those whose condition holds.
struct Dualboxplan {
  std::vector<hxint> pos;
  std::vector<hxint> after;
  std::vector<std::array<hxint, 2>> counts;
};
Dualboxplan dualboxplan(Dualboxform form, hxint n, hxint K, hxint a, hxint b, hxint c, hxint d);

// Each sets count to its core cells (6, 9, 12) plus qmdualbuild's.
void gendualbox4n(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint K, hxint a, hxint b, hxint c,
                  hxint d, hxint& parity, hxint nocellflag);
void gendualbox4o(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint K, hxint a, hxint b, hxint c,
                  hxint d, hxint& parity, hxint nocellflag);
void gendualbox4m(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint K, hxint a, hxint b, hxint c,
                  hxint d, hxint& parity, hxint nocellflag);

}  // namespace hx
