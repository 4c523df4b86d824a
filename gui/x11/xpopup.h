// Pop-up menu windows: a menu of the menu store shown as a stack of panes
// on the root window, the first under the pointer while a button is held, a
// submenu's pane when the pointer reaches the arrow of its entry; the
// release chooses the highlighted entry. The panes are override-redirect
// windows of their own; the screen under them is kept by the server or
// saved and put back. While a pop-up runs it reads the X connection itself:
// pointer events drive it, requests of other clients are answered and the
// window changes kept as the event layer does, key events are dropped.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"
#include "gui/x11/menustore.h"

namespace hx {

// The layout of a pane, in root pixels with y upwards: its rectangle, the
// top of its item area, the character width c, font height f, and the
// widths g (a check-box column) and h (a submenu column).
struct Popuplayout {
  hxint x0 = 0, x1 = 0, y0 = 0, y1 = 0, top = 0;
  hxint c = 0, f = 0, g = 0, h = 0;
  bool title = false;
  hxint n = 0;  // items
};
// The pane of a menu's entries (the title first when its item number is 0)
// at the pointer (a, b), moved into the screen.
Popuplayout popuplayout(const std::vector<Menuentry>& entries, hxint a, hxint b, hxint c, hxint f, hxint sw,
                        hxint sh);
// The selection under the pointer (root pixels, y up) for a pane whose
// window spans xw .. xw + w - 1 and yb .. yt: 0 none, s entry s, -s the
// arrow zone of submenu entry s; false when the pointer is beside the pane.
bool popuppick(const Popuplayout& l, const std::vector<Menuentry>& entries, hxint xw, hxint w, hxint yb, hxint yt,
               hxint x, hxint y, hxint& sel);
// The value the selection chooses: its position for a plain or underlined
// entry, its value for value entries and the kinds 5 and 6, else 0.
hxint popupvalue(const Popuplayout& l, const std::vector<Menuentry>& entries, hxint sel);

// Shows menu slot under the pointer and returns the value chosen, 0 for none.
hxint popupmenu(hxint slot);

// The per-run reset (registered at start-up by gui/hooks).
void popupreset();

}  // namespace hx
