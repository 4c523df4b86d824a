// The Help window (slot 3, title and icon name "Help"): the help entry of a
// command or menu item from the phase's menu data file, a title row with
// the topic's key and a page of lines up to 50 characters wide. An entry
// longer than the page gets two arrows in the title row: button 1 on one
// pages, button 2 steps a line; the arrow under the pointer is
// highlighted. Lines up to the one where the sought key was found are
// shown inverted; a line's first word is drawn in the keyword colour
// unless the line begins with a blank.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr hxint helpwinslot = 3;

// The state of the window, kept for its redraws.
struct Helpstate {
  hxint topic = 0;          // 1 the last chosen item or command, 2 a searched key
  std::string menukey;      // the key of topic 1 (15 characters at most)
  std::string searchkey;    // the key of topic 2
  std::vector<std::string> lines;
  hxint found = 0;          // lines up to this one shown inverted
  hxint first = 0;          // the first line shown (0 none yet)
  hxint rows = 0;           // the rows of a page
  bool scrollable = false;
  char arrow = ' ';         // the highlighted arrow: ' ', 'u' or 'd'
  // The text box in window pixels (y upwards) and the window's size.
  hxint left = 0, right = 0, top = 0, bottom = 0, width = 0, height = 0;
  hxint charw = 0, rowh = 0, descent = 0, framew = 2;
};
const Helpstate& helpstate();

// The rows of a page for a text box height: the rows of the box less its
// two frame lines and the title row, at least 1.
hxint helprows(hxint boxheight, hxint framew, hxint rowh);
// The first line shown for a request t: t clamped to 1 .. lines - rows/2 +
// 1, so that the last page still shows half a page, and to the last line;
// t = 0 gives line 1.
hxint helpfirst(hxint t, hxint lines, hxint rows);

// The key of topic 1 (a menu item or command) or 2 (a searched key).
void sethelpkey(hxint topic, std::string_view key);
// Opens the window in slot 3 on a frame (y upwards on the screen) when
// create is 1 and it is not open, and takes its size.
void helpwinopen(hxint x1, hxint x2, hxint y1, hxint y2, hxint create);
// Shows topic 1 or 2, or the current one again for 0; empty is 1 when the
// entry has no lines.
void helpshow(hxint topic, hxint& empty);
// The events of the window: requests 1 and 2 show that topic, 3 the
// current one again; otherwise the event: button 1 and 2 presses on the
// arrows page and step, motions highlight the arrow under the pointer, a
// redraw (state below 1) draws the page again from line 1 and a move or
// resize (state 1 or more) takes the new size and shows the topic again.
void helpevent(hxint code, hxint state, hxint x, hxint y, hxint request);
// Draws the page from line t (see helpfirst); nothing when it is the page
// shown, unless t or the first line is 0.
void helppage(hxint t);
// One line up (n = 1) or down (n = -1); pages up (n > 0) or down (n < 0)
// less one line. Nothing unless the entry is scrollable.
void helpline(hxint n);
void helpscroll(hxint n);
// The arrow highlight off (the window was closed).
void helpwinclosed();

// The per-run reset.
void helpwinreset();

}  // namespace hx
