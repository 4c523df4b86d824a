// Widget event dispatch: the dialogue windows hand every event of their
// window, with the window's position on the screen as origin, to wevent
// with the first box of their panel; wevent finds the item concerned, runs
// its handler (press tracking of buttons and check boxes here, the text
// field engine, the scroll bar) and reports an owner, an item and flag
// bits; for a panel with a cell table it leaves a table event in the
// table's event words. The keyboard focus moves among the text fields of a
// link group on Tab and Return, and among the cells of a table on Up and
// Down.
#pragma once

#include "core/types.h"

namespace hx {

// The flag bits of wevent.
namespace weflag {
inline constexpr hxint click = 1, toggleon = 2, toggleoff = 4, entered = 8, focus = 16, unfocus = 32, paste = 64,
                       selected = 128, cbon = 256, cboff = 512, table = 1024, scrolled = 2048;
}

void wevent(hxint panel, hxint code, hxint detail, hxint px, hxint py, hxint ox, hxint oy, hxint& owner, hxint& item,
            hxint& flags);
// The first item of the box under the point; -1 in the box on no item; 0
// when the box is hidden or the point outside it.
hxint whit(hxint box, hxint x, hxint y);
// The first text field with a selection in this box and the boxes after it.
hxint wmarked(hxint box, hxint& found);
// The next field of the same link group that may take the focus; 0 none.
hxint wnextfield(hxint panel, hxint box, hxint field);
// A press on a push button followed until the release: 0 nothing, 1 a
// click, 2 a toggle on, 3 a toggle off.
void wbtntrack(hxint code, hxint px, hxint py, hxint button, hxint& result, hxint ox, hxint oy);
// A press on a check box followed until the release: 0 nothing, 1 on, -1 off.
void wcbtrack(hxint code, hxint px, hxint py, hxint checkbox, hxint& result, hxint ox, hxint oy);

}  // namespace hx
