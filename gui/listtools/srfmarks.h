// The save-surfaces list's marks in the physical window: the listed
// surfaces highlighted and the current row's surface outlined, drawn in
// XOR so that drawing them again erases them.
#pragma once

#include "core/types.h"

namespace hx {

// Mode 0 draws the marks of the listed surfaces (and remembers them), -1
// erases the marks drawn last, 1 erases them and draws the list's anew.
// Nothing while the list's window is closed or the physical window is not
// there.
void srflistshow(hxint mode);
// Mode 1 highlights every listed surface (once, at its first row); mode 2
// outlines the current row's surface. Drawn in the mode and colour the
// caller set.
void srflistdraw(hxint mode);
// The surfaces now highlighted, and the one outlined (0 none).
hxint srfmarkcount();
hxint srfmarkcurrent();

// The per-run reset.
void srfmarksreset();

}  // namespace hx
