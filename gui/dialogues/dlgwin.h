// The Dialogue window of slot 4: its page of text rows, or of a
// description's entries (gui/dialogues/dlgbuild, checked at EXEC by
// gui/dialogues/dlgcheck), above a band of three buttons, QUIT, EXEC and
// EXEC/QUIT, the page scrolled by rows and pages, the text selected by the
// pointer, and the driver that turns the window's events into the results
// the main loop acts on.
#pragma once

#include <functional>
#include <string>

#include "core/signals.h"
#include "core/types.h"
#include "gui/dialogues/smallbox.h"

namespace hx {

// The layout of a window of a size, in pixels with y upwards from the
// bottom row 0: the button band along the bottom, the page of rows above.
struct Dlglayout {
  hxint width = 0, height = 0, rowh = 1, charw = 1, descent = 0;
  hxint bandtop = 0;  // the band's top row
  hxint rows = 1;     // rows of the page
  hxint centre[4] = {};  // the buttons' centres (1 QUIT, 2 EXEC, 3 EXEC/QUIT)
  hxint half[4] = {};    // their half widths
};
Dlglayout dlglayout(hxint width, hxint height, hxint rowh, hxint charw, hxint descent);

// The band of a window pixel: 3 the page, 4 the button band, 0 outside.
namespace dlgband {
inline constexpr hxint outside = 0, page = 3, buttons = 4;
}
hxint dlghit(const Dlglayout& g, hxint x, hxint y);
// The button under a pixel of the band: 1 QUIT, 2 EXEC, 3 EXEC/QUIT, 0
// none.
namespace dlgbutton {
inline constexpr hxint none = 0, quit = 1, exec = 2, execquit = 3;
}
hxint dlgbuttonat(const Dlglayout& g, hxint x, hxint y);
// The line (from 1) and column (from 1) of the dialogue's text under a
// pixel of the page when its first row shows line top + 1; line 0 when the
// pixel lies below the last line.
void dlgposat(const Dlglayout& g, hxint top, hxint x, hxint y, hxint& line, hxint& col);

// The rows scrolled off above the page.
hxint dlgtop();
// Scrolls the page by n rows (positive: back towards the first line, never
// before it; negative: on only while rows follow below the page) or by n
// pages of the page's rows less one; the page is drawn again.
void dlgscroll(hxint n);
void dlgpage(hxint n);
// Brings the input line into the page (after typing).
void dlgshowinput();
// Draws the window (nothing while it is not open).
void dlgdraw();

// The selection anchored at a pixel of the page, and extended to another
// (the text from the anchor to the character under the pointer, either
// way round).
void dlganchor(hxint x, hxint y);
void dlgextend(hxint x, hxint y);

// The command the dialogue assembles: the header's name in lower case,
// then each line typed into the dialogue and the input line's text, their
// blanks at either end dropped, empty ones left out, one blank between.
std::string dlgcommand();
// The command EXEC assembled last.
const std::string& dlgexeccmd();
// Types the command EXEC assembled into the command text window after
// what is typed there, then Return: it becomes the typed range.
void dlgcmdecho();

// The driver (window pixels, y upwards): result 1 EXEC (the command in
// dlgexeccmd), 2 EXEC and close, 3 close, 0 nothing. A redraw draws the
// window; button 1 on a button of the band chooses it, in the page it
// drags a selection, offered to other programs on the release; button 2
// in the page pastes the selection, button 3 held in it drags the text up
// and down; keys: Control-A types the region or
// progression selected in the computational window (in the form the
// command wants), Control-E EXEC, Control-Z EXEC and close, Control-Q
// close, Control-S a stow (the label box), Control-B and Control-F a row
// on and back, every other key to the input line; QUIT with the second
// button asks first (the quit box, the pointer on its "YES"). While a box
// is shown it takes the presses and keys: "YES" closes the window, "NO"
// takes the box away, Return in the label box stows the dialogue (result
// 4, the window closes; a stow that fails says why and the dialogue stays);
// a redraw takes the box away; the pointer's motions highlight the button and press the
// header arrow under it, its leaving (a change to 0) restores them.
// EXEC while the command reader waits
// for an operand rings the bell and gives nothing.
void dlgevent(hxint kind, hxint value, hxint x, hxint y, hxint& result);

// The button the pointer highlights (dlgbutton::) and the header arrow it
// shows pressed ('u', 'd', ' ' for none), as the pointer's motions over
// the window and its leaving set them.
hxint dlghilite();
char dlgarrow();
// The box over the page (its state and what was typed) and where it lies.
const Smallbox& dlgbox();
Boxgeom dlgboxat(const Dlglayout& g);
// A held press repeated: step at once, then after each wait of that many
// microseconds again while held() says the press goes on (at most
// dlgrepeatmax steps); the steps taken.
inline constexpr hxint dlgrepeatwait = 100000;
inline constexpr hxint dlgrepeatmax = 100000;
template <class Step, class Held>
hxint dlgrepeat(Step step, Held held, hxint wait) {
  step();
  hxint n = 1;
  while (n < dlgrepeatmax) {
    timerwait(wait);
    if (!held()) break;
    step();
    ++n;
  }
  return n;
}
// A press of button 1 held: step at once, output flushed, then again after
// each pause of wait microseconds while the server holds the button down.
void dlgheld(const std::function<void()>& step, hxint wait);
// The characters a row of the page of entries holds in a window of width
// pixels.
hxint dlgcolsfor(hxint width);
// The per-run reset (registered at start-up by gui/hooks).
void dlgwinreset();

}  // namespace hx
