// The "Spotweld Node List" window: the nodes of one spot weld at a time in
// a list with the weld's and its definition's numbers in its header
// fields; "Save" writes the weld as an "spw" command, "Save & Next" saves
// and steps to the next weld, "Next" and "Previous" step without saving.
#pragma once

#include "core/types.h"

namespace hx {

// Request 0: the window's slot when it is open, else 0. Any other request
// opens it when it is closed (the panel built on first use) and returns
// minus the new slot, or the slot when it was open already.
hxint swlistpanel(hxint request);
void swlistevent(hxint code, hxint value, hxint x, hxint y);
// Action 0 shows weld W of the header field, 1 saves and steps to the
// next weld, 2 steps to the next, 3 to the previous (weld 1 stays), 4
// asks for the save, 5 (Return in a header field) shows the weld typed.
void swlistgotoact(hxint action);
// A node picked in a pick field listed (the duplicate check on: a listed
// node rings the bell) and the list shown anew; false when the window is
// not open.
bool swlistpick(hxint node);

// The window's items for the callers that press them.
namespace swlistitem {
inline constexpr hxint savenext = 1, next = 2, previous = 3, save = 4, quit = 5, weld = 6, definition = 7,
                       firstcell = 8;
}
hxint swlistwinitem(hxint part);
void swlistorigin(hxint& x, hxint& y);

// The per-run reset, which registers the window with the tool windows'
// dispatcher and the list widget.
void swlistwinreset();

}  // namespace hx
