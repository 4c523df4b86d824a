// The "Edge List" window: the listed edges in a list of two columns
// (surface, edge), "Yes" beside "Accept next edge?" taking the suggested
// edge, "Save" showing the save controls ("Curve # ", "Open Curve",
// "Closed Curve", "Append" to the current curve, "Cancel"), "Quit".
#pragma once

#include "core/types.h"

namespace hx {

// Request 0: the window's slot when it is open, else 0. Any other request
// opens it when it is closed (the panel built on first use) and returns
// minus the new slot, or the slot when it was open already.
hxint edgelistpanel(hxint request);
void edgelistevent(hxint code, hxint value, hxint x, hxint y);
// A picked edge label (mode 1) or the accepted suggestion (mode 0) taken
// into the list and shown: false while the window is not open.
bool edgelistpick(hxint s, hxint q, hxint mode);

// The window's items for the callers that press them.
namespace edgelistitem {
inline constexpr hxint save = 1, quit = 2, yes = 3, curve = 4, open = 5, closed = 6, append = 7, cancel = 8,
                       firstcell = 9, savebox = 10;
}
hxint edgelistwinitem(hxint part);
void edgelistorigin(hxint& x, hxint& y);

// The per-run reset, which registers the window with the tool windows'
// dispatcher.
void edgelistwinreset();

}  // namespace hx
