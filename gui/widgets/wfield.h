// Text field editing: the engine under every one-line entry of the
// dialogue windows and tool panels (item kind 3 of the widget table): the
// drawing of a field (label, sunken box, the visible part of its text, the
// selection, a block cursor), its edits (insert, delete, replace) with the
// visible part following the cursor, keys and mouse events (typing, cursor
// keys, clearing, placing the cursor, drag selection with scrolling, the
// selection offered and pasted text asked for), and the numeric filter of
// the list tools. The characters live in the widget pool: the label, then
// room for the text, then one blank. Positions in the text count from 1.
// Edits redraw only the columns they change.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// The words of a text field (handle + k).
namespace wfword {
inline constexpr hxint buffer = 1, state = 2, x = 3, y = 4, columns = 5, cw = 6, ch = 7, baseline = 8, length = 9,
                       first = 10, active = 11, cursor = 12, maxlen = 13, labellen = 14, labelslot = 15,
                       selstart = 16, selend = 17, link = 18, table = 19;
}

// The result flags of wfieldevent.
namespace wfflag {
inline constexpr hxint activated = 1, paste = 2, selected = 4, enter = 8, left = 16;
}

// The field's text.
std::string_view wfieldchars(hxint item);

void wfielddraw(hxint item, hxint shadow);
void wfieldredraw(hxint item);
void wfieldspan(hxint item, hxint from, hxint count, hxint blanks);
// flag bit 0 clear draws the cursor, set restores its cell.
void wcursor(hxint item, hxint flag);
void wcursormove(hxint item, hxint step, hxint target);
void wfieldset(hxint item, std::string_view text, hxint redraw);
void wfieldinsert(hxint item, std::string_view text);
void wfieldbackspace(hxint item, hxint n);
void wfielddelete(hxint item, hxint n);
void wselclear(hxint item);
void wfieldlabel(hxint item, std::string_view label, hxint bgslot, hxint redraw);
hxint wfieldcolumn(hxint item, hxint px);
hxint wfieldhit(hxint item, hxint px, hxint py);
// One event for the field (pointer in screen pixels less the offsets are
// the window's); flags gets the wfflag results.
void wfieldevent(hxint code, hxint detail, hxint px, hxint py, hxint item, hxint& flags, hxint xoff, hxint yoff);
void wfocus(hxint field, bool flag);
// Accepts (true) or refuses one character typed at a text position.
bool wnumfilter(hxint item, char c, hxint pos);

}  // namespace hx
