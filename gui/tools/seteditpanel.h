// The set editor's window "Set Editing": the kind of object, the count of
// nodes an object needs inside the lasso, the mode, and the fields and
// buttons that open a named set, save the set under a name, clear it and
// close the window. Its events come through the tool-window dispatcher.
#pragma once

#include "core/types.h"

namespace hx {

// Request 0: the editor's window number when its window is open, else 0.
// Any other request builds the panel on first use and opens the window
// when it is closed (the bell and 0 when no window can be had).
hxint seteditpanel(hxint request);
// An event of the editor's window: a move, a redraw, the close, or a
// widget event (a kind, count or mode button, Return in "Open Set " or
// " Save As ", "Open", "Save", "Clear", "Quit").
void seteditevent(hxint code, hxint value, hxint x, hxint y);
// The window closed as "Quit" closes it.
void seteditclose();
// The window pixel (y upwards) of the middle of the panel's item: 1 "Quit",
// 2 "Open", 3 "Save", 4 "Clear", 5 the " Save As " field, 6 the "Open Set "
// field; 10 + k kind button k, 20 + b count button b (29 "Mid"), 30 + m
// mode button m. False when the window is closed or there is no such item.
bool seteditpoint(hxint item, hxint& x, hxint& y);

// A new picture of the physical window begins: while the editor's window
// is open the idle dispatcher marks the members again once it is drawn
// (toolreq::setedit). Returns the editor's window number.
hxint seteditoverlay();

// The per-run reset: the panel forgotten, the tool's events and its idle
// action registered.
void seteditpanelreset();

}  // namespace hx
