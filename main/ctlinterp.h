// The control-phase interpreter: the commands that exist only at the
// " control>" prompt, tested in a fixed order.
#pragma once

#include "core/status.h"
#include "core/textfmt.h"

namespace hx {

// Offers the word to the control-phase commands: ok when one took it (also
// when the command then failed with a message), notmine when none did.
Status ctlinterp(Wordview word);

}  // namespace hx
