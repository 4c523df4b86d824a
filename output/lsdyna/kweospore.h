// The tensor pore collapse equation of state of the keyword deck: its two
// pressure curves as "*DEFINE_CURVE" tables, then its "*EOS_" keyword line
// and card.
#pragma once

#include "core/types.h"

namespace hx {

// The tables, keyword line and card of material l. A curve typed as points
// gets the next number of the deck's curve counter (curves, advanced); a
// curve given as a load curve of the model is named by that number; a curve
// without points is warned of and named 0.
void kwporecollapse(hxint l, hxint& curves);

}  // namespace hx
