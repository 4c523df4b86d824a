// The data cards of the six thermal material models of the keyword deck.
#pragma once

#include "core/types.h"

namespace hx {

// The cards of thermal model t (1..6) of material l, from its 55-word
// thermal record, after the keyword line; nothing for any other t.
void kwthermdata(hxint l, hxint t);

}  // namespace hx
