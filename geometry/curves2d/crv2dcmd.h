// The 2D curve commands: the entry through which the command loops offer a
// word, the keyword table, the guards shared by the keywords, "ld" and
// "apld", and the checks of a curve number given to a command.
#pragma once

#include "core/types.h"

namespace hx {

// found 1 when the word in matcmdword is a 2D curve command (carried out,
// or abandoned with its message), 0 when it is not one; a declined word
// changes nothing.
void crv2dcmd(hxint& found);

// Whether 2D curve n exists for a command that reads it (at least 2 points);
// otherwise the message and the input-error report.
[[nodiscard]] bool crv2dexists(hxint n);

}  // namespace hx
