// The "Surface List" window: the listed surfaces in a list of one column,
// "Yes" beside "List all surfaces displayed?" listing every shown surface,
// "Save" showing the save controls ("Save As Surf.# ", "Accept",
// "Cancel"), "Quit".
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// Request 0: the window's slot when it is open, else 0. Any other request
// opens it when it is closed (the panel built on first use) and returns
// minus the new slot, or the slot when it was open already.
hxint srflistpanel(hxint request);
void srflistevent(hxint code, hxint value, hxint x, hxint y);
// A picked surface listed (a composite by its members) and shown: false
// while the window is not open or its save controls are shown.
bool srflistpick(hxint s);
// A text shown in the surface or edge pick field: with the point list's
// "Surfaces to intersect" fields shown, the surface it names goes there;
// else, while this window is open, the selected surfaces are listed.
void srfpicktext(std::string_view text);

// The window's items for the callers that press them.
namespace srflistitem {
inline constexpr hxint save = 1, quit = 2, yes = 3, number = 4, accept = 5, cancel = 6, firstcell = 7, savebox = 8;
}
hxint srflistwinitem(hxint part);
void srflistorigin(hxint& x, hxint& y);

// The per-run reset, which registers the window with the tool windows'
// dispatcher and its save with the tools' requests.
void srflistwinreset();

}  // namespace hx
