// Widget drawing and state changes: the items of the widget table drawn
// into the current window (whole panels, boxes, single items, bevelled
// frames, check boxes, separators, push buttons), their texts and numbers
// replaced, and their on, hidden and disabled states changed with the
// redrawing that goes with them. The caller makes the dialogue window
// current first. Every operation on an item takes the box that holds it
// (or the item itself for a box): a hidden box draws nothing.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

void wdrawall(hxint box);
void wdraw(hxint box);
void wdrawitem(hxint box, hxint item);
void werase(hxint box, hxint item);
// A bevelled rectangle from its lower left to its upper right corner,
// filled first in the current colour when asked.
void wbox(hxint x0, hxint y0, hxint x1, hxint y1, bool sunken, bool fill, bool alternate);
// The colour slot that a box gives the texts of its fields and check boxes.
hxint wboxtextslot(hxint box);
void wcbdraw(hxint checkbox, hxint boxslot);
void wcbmark(hxint checkbox);
void wputtext(hxint box, hxint item, std::string_view text);
// Modes of wputnum: an integer, a real (15 significant digits), an
// integer whose -1 stands for "no value" and shows as a blank.
namespace wnum {
inline constexpr hxint integer = 0, real = 1, unsetblank = 2;
}
void wputnum(hxint box, hxint item, hxint ivalue, double rvalue, hxint mode);
// A supplier writes an item's text into its area (n characters of room, len
// the length, which it may change) for code 1 a text field, 2 a push
// button, 3 a static text or check box; true when it wrote one.
using Wtextsupplier = bool (*)(void* context, char* area, hxint& len, hxint code);
void wfilltext(hxint box, hxint item, Wtextsupplier supplier, void* context, hxint mode);
void wsetscroll(hxint bar, hxint value, hxint range);
void wputlabel(hxint box, hxint field, std::string_view text);
void wseton(hxint box, hxint item, bool flag);
void wshow(hxint box, hxint item, bool flag, bool redraw);
void wdisable(hxint box, hxint item, bool flag);

// The push button of the windows: the face of m characters with its lower
// left corner at (x, y), the label centred, drawn by its state word (on,
// disabled, hidden, the toggle look); nothing when hidden.
void wgdrawbtn(hxint x, hxint y, std::string_view label, hxint m, std::int64_t state);

}  // namespace hx
