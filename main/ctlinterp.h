// The control-phase interpreter: the commands that exist only at the
// " control>" prompt, tested in a fixed order.
#pragma once

#include "core/types.h"

namespace hx {

// Offers the 8-character word to the control-phase commands; status 1 when
// one took it (also when the command then failed with a message), 0 when
// none did.
void ctlinterp(const char* word, hxint& status);

}  // namespace hx
