// The history windows of surfaces, curves, edges and block boundaries
// (slots 16 to 19 for kinds 1 to 4, "Surface History", "Curve History",
// "Edge History", "BB History"): for the commands of the "History Table"
// rows, in the order the table shows them, the geometry each command
// names and the command's number; "Sort" orders the list by its leading
// numbers, "Close" closes it, the scroll bar's arrows, track and thumb
// scroll it, the button under the pointer lit.
#pragma once

#include "core/types.h"

namespace hx {

inline constexpr hxint subhistslot0 = 15;  // slot of kind k: subhistslot0 + k

// The kind of the window of slot s (0 none).
hxint subhistkind(hxint s);
// mode 1 opens the window of the kind (an open one is made again at its
// new size, its right and top edges kept), the list unsorted from its
// first entry; mode 2 takes the entries again and redraws an open window.
void subhistopen(hxint mode, hxint kind);
// Every open window's entries taken again (the table was built again).
void subhistrefresh();
// An event of the window (window pixels, y upwards): a redraw draws it, a
// press of button 1 on a button or the scroll bar acts, a motion lights
// the button under the pointer.
void subhistevent(hxint code, hxint value, hxint x, hxint y, hxint kind);
// The list scrolled by step rows times times (1 up, -1 down), or a page.
void subhistscroll(hxint step, hxint times, hxint kind);
void subhistpage(hxint step, hxint kind);
// The window was closed by the window manager.
void subhistclosed(hxint kind);
// The per-run reset: every list empty, no window open, the places forgotten.
void subhistreset();

}  // namespace hx
