// The spot-weld node list's marks in the physical window: a small filled
// square on each listed node, an outline square more on the node of the
// current row, drawn in XOR so that drawing them again erases them.
#pragma once

#include "core/types.h"

namespace hx {

// Mode 0 draws the marks of the listed nodes (and remembers them), -1
// erases the marks drawn last, 1 erases them and draws the list's anew.
// Nothing while the list's window is closed or the physical window is not
// there.
void swlistmarks(hxint mode);
// The count of marks now drawn.
hxint swmarkcount();

// The per-run reset.
void swmarksreset();

}  // namespace hx
