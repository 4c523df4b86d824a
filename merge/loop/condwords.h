// The condition words of the merge phase that the phase itself reads
// before it hands over: the nodal and face condition words go to their
// commands; "mt" gives an element set a material (the material tables grow
// to a new number, the display lists are gathered again), "si" asks
// " Nodal or Segment selection type:" and "dsload" " type of selection:"
// before they hand over; the other face words take the face set's name at
// once or after the selection type "fset".
#pragma once

#include "core/textfmt.h"

namespace hx {

// The nodal and face condition words, "mt", "si", "dsload".
void condword(Wordview word);

}  // namespace hx
