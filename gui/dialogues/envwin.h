// The Environment window (slot 5): one panel of buttons, captions and text
// fields with a tab area of four pages (Move Pts., Display List, Labels,
// Pick). Every item has a fixed code from 1 to 106, the same number as the
// action pickaction carries out; the chosen members of its groups are the
// ones panelopt gives. It is built once, when its size is first asked, and
// kept when the window closes.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

inline constexpr hxint envwinslot = 5;
inline constexpr hxint envcodemax = 106;

// Opens the window with its lower left corner at (x, y) on the screen (y
// from the bottom) and gives its upper right one in x2, y2; nothing in the
// control phase. With the window open the items usable in the phase are
// set.
void envwinopen(hxint x, hxint& x2, hxint y, hxint& y2);
// Builds the panel (first call), sets its first choices and draws it
// (second call), or draws it again; gives its size in pixels.
void envpanel(hxint& width, hxint& height);
hxint envpanelw();
hxint envpanelh();
// One event of slot 5 at window position (x, y): true when taken.
bool envevent(hxint code, hxint key, hxint x, hxint y);
// The items usable in phase (3 part, 4 merge, 6 triangle part).
void panelenable(hxint phase);
// The picture buttons made to agree with the picture mode word, and the
// view buttons and "Fast Gr." with the window flags and the fast setting.
void panelpicsync();
void panelviewsync();
// "Resume" usable while the resume flag (panelbtnlocked) is set.
void panelresumesync();
// The state word of item n (bits 1 on, 2 insensitive, 4 hidden; 0 for no
// item).
hxint panelbtnstate(hxint n);
// The widget item of code n (0 none) and the code of an item (0 none).
hxint envitem(hxint n);
hxint envcodeof(hxint item);
// The status line put into the status lines of the Pick and Move Pts.
// pages (while the window is open).
void envstatusshow(const std::string& line);
// The window's last known origin on the screen.
void envorigin(hxint& x, hxint& y);
// The text of a pick (field a pickfield:: of gui/tools/picking) put into
// its field of the Pick page, while the window is up.
void envpickshow(hxint field, std::string_view text);

// The per-run reset: the window is forgotten; the panel's items live in
// the widget table, which its own reset empties.
void envwinreset();

}  // namespace hx
