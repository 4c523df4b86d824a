// The transition node file of the part being built (unit 89), as the
// end-of-part steps re-read it: per transition node six leading integers,
// the node number, x, y, z and the fractional index position. The driver
// rewinds it and counts its records when a part starts; a step that reads
// it rewinds it first (a failed rewind reported, the reading going on) and
// reads the count it is given (a failed read ends the run).
#pragma once

#include "core/types.h"

namespace hx {

struct Trnode {
  hxint words[6];
  hxint node;
  double x, y, z, fi, fj, fk;
};
static_assert(sizeof(Trnode) == 13 * 8);

// Calls f for each of the n records of the file, in order; false once a
// read failed (the failure reported, the run ending).
bool trnodesread(hxint n, void (*f)(const Trnode&, void*), void* ctx);

template <class F>
void trnodes(hxint n, F f) {
  trnodesread(
      n, [](const Trnode& t, void* c) { (*static_cast<F*>(c))(t); }, &f);
}

// The node lies in the box (full indices): within 0.01 of its bounds in
// every direction, the fractional index compared with each bound.
bool trnodein(const Trnode& t, const hxint box[6]);

}  // namespace hx
