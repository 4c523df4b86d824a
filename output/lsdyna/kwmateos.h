// The equation-of-state step of the keyword deck's material section: the
// check of a material's model against its equation of state, the "*EOS_"
// keyword line and the cards of the types whose writers exist.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// The name after "*EOS_" of type t (1..13), empty for any other.
std::string_view eosname(hxint t);

// The EOS step of material l of model m: its warnings and cards; the EOS id
// that its "*PART" card names (l once the cards of its type were written,
// else 0). curves: the deck's curve counter, which the curve tables of the
// tensor pore collapse type advance.
hxint kweosstep(hxint l, hxint m, hxint& curves);

}  // namespace hx
