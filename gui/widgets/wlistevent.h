// Cell table events and pasting: the actions that the widget dispatcher
// leaves in a table's event words (Clear, Delete, Insert, Insert Mode,
// Append, Prepend, Return in the number fields or in a cell, the focus
// entering a cell, scrolling by keys or by the scroll bar, pasted text)
// carried out over the owning tool's supplier; and the pasted text read as
// lines and items: blank runs as one blank, control characters as blanks,
// an item with ';' the last.
#pragma once

#include "core/types.h"
#include "gui/widgets/wlist.h"

namespace hx {

void wlistevent(hxint cell, Wlistsupplier s);
// The next line of the received text that holds more than blanks, into buf
// (room characters): its length, 0 when none is left.
hxint wpasteline(char* buf, hxint room);
// mode 0 starts reading the received text (0 when it holds no line); then
// each call gives the next item into buf: its length, 0 when none is left.
hxint wpasteitem(char* buf, hxint mode, hxint room);

// The per-run reset (registered at start-up by gui/hooks).
void wlisteventreset();

}  // namespace hx
