// The condition words of the merge phase that the phase itself reads
// before it hands over: the nodal condition words go to the nodal
// condition command; "mt" gives an element set a material (the material
// tables grow to a new number, the display lists are gathered again), "si"
// asks " Nodal or Segment selection type:" and "dsload" " type of
// selection:". The face conditions they hand a face set over to are not
// built yet and say so.
#pragma once

#include "core/textfmt.h"

namespace hx {

// The nodal condition words, "mt", "si", "dsload".
void condword(Wordview word);

}  // namespace hx
