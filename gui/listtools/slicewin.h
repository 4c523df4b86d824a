// The "Slice Window": the slicing-plane tool's dialogue in window slot 20.
// The plane is given by a point and its normal, by two points (the second
// giving the direction) or by three points; "Slice" slices the picture
// with it, "Show" shows it as a surface, "Restore" ends the slicing,
// "Delete" blanks the point group that holds the input focus.
#pragma once

#include "core/types.h"

namespace hx {

// The tool's events: while it is closed any event but the close request
// opens it; then the close request and "Quit" close it (the shown plane
// cleared), an expose draws it again, the rest goes to its panel.
void slicetool(hxint code, hxint value, hxint x, hxint y);
// The panel laid out for the current option and its window opened in slot
// 20 when it is not open: the window number, 0 when it cannot open.
hxint slicepanel();
// The input focus on P1's x field of the option.
void slicefocus(hxint option);
// "Delete": the group of the focused field blanked.
void slicedelete();
// A picked model point offered to the focused group's fields, each as a
// 9-character real: option 1 fills the point or the normal and keeps the
// focus; options 2 and 3 fill a point and move the focus to the next
// point's x field (the third to the first). Nothing while the tool is
// closed or the focus is in no group of the option.
void slicepickfill(double x, double y, double z);
// Whether the tool is open; its option (1 to 3).
bool sliceopen();
hxint sliceoption();

// The window's items for the callers that press them: the buttons, the
// three options, and field c (0 x, 1 y, 2 z) of group g of the option
// shown: group 0 the normal, 1 to 3 the points P1 to P3.
namespace sliceitem {
inline constexpr hxint slice = 1, restore = 2, quit = 3, show = 4, remove = 5, option1 = 6, option2 = 7,
                       option3 = 8, panel = 9;
}
hxint slicewinitem(hxint part);
hxint slicefield(hxint group, hxint c);
void sliceorigin(hxint& x, hxint& y);

// The per-run reset, which registers the tool with the tool windows'
// dispatcher.
void slicewinreset();

}  // namespace hx
