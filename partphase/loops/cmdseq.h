// Switching recorded part commands off and on by their command numbers
// ("undo", "decmd", "actcmd"): a deactivated command keeps its records,
// whose numbers are negated, so that no walk applies them until the
// command is activated again. The index blocks and the regions of the
// measures and region displays are never switched.
#pragma once

#include "core/types.h"

namespace hx {

// Deactivates command n; with n 0 the newest command that still has an
// active record. Nothing happens for n below 0 or above the command counter.
// The number of records switched.
hxint cmddeactivate(hxint n);
// Activates every record of command n again; nothing for n outside 1 to the
// counter. The number of records switched.
hxint cmdactivate(hxint n);

}  // namespace hx
