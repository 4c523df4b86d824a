// The command text window: the command text area of the menu window (slot
// 1), a terminal-like transcript of prompts, typed characters and the
// program's messages, all in the ring of the message printer (input/
// message.h), shown newest last with a block cursor after the last
// character. Typing goes at the end of the current line after its prompt;
// Return makes the typed text the typed range, which the interface main
// loop hands to the command reader line by line (typedline), in pieces of
// at most a command line cut at the last blank. Pasted text is typed line
// by line as if it came from the keyboard.
//
// A logical line takes one or more rows: its first row starts two
// character widths from the text edge (the cell before is its margin
// cell), its continuation rows one width; a row holds W / c - 1 characters
// of the width W left after that offset, c the character width.
//
// Output brings the review layout: a review pane over all rows but the
// last shows older rows (the offset counts rows back from the newest, a
// wrapped line counting as several), the last row keeps the current line;
// the strip at the right holds two arrows (back, forward) and a scroll bar
// whose thumb covers 50 rows per bar length. In the normal layout the
// strip holds one button that opens the review pane.
//
// Button 1 dragged over the text selects it (shown inverted); on release
// the selected text is offered as the primary selection: the lines joined
// by line ends, without their prompts. The menu area (gui/dialogues/
// menuarea) takes the bottom of the window; the text area lies above it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// The geometry of the text area in window pixels (y upwards).
struct Textgeom {
  hxint left = 0, bottom = 0, width = 0, height = 0;  // the text area
  hxint charw = 0, lineh = 0, descent = 0, border = 0;
  hxint rows = 0;  // visible rows
  hxint top = 0;   // the top pixel row of the first text row
  hxint base = 0;  // the lowest pixel row of the text part, above the menu area
};

// One visible row: characters [from, from + count) of logical line line
// (0-based over the run; the open line is textring.linecount).
struct Textrow {
  hxint line = 0, from = 0, count = 0;
  bool first = true;  // the line's first row
};

// The capacity of a first row and of a continuation row for a text width.
hxint textrowcap(const Textgeom& g, bool first);
// Rows a line of n characters takes (an empty line takes one).
hxint textrowsof(hxint n, hxint cap1, hxint cap2);
// The rows shown, top to bottom: the newest lines that fit, the open line
// last; lines older than the open line less 498 are never shown.
std::vector<Textrow> textvisible(const Textgeom& g);

// The first state: the stored prompt "HEXMAKER>", no typed text, the cursor
// block ready; the main loop's first call shows the first prompt.
void textwinstart();
// Opens the window of slot 1 (the menu window of slot 2, titled "Control
// Phase", icon name "Hexmaker") on the command frame of the layout.
void textwinopen();
// Reads the window's size again and repaints the area.
void textwinexpose();
// Sets the geometry directly (for a window whose font the caller measured).
void textwinsetgeom(const Textgeom& g);
const Textgeom& textwingeom();

// Starts the current line with a prompt: a prompt of length 0 or all
// blanks gives the stored prompt, any other becomes the stored prompt (80
// characters at most). A current line that holds text is ended first.
void textwinprompt(std::string_view prompt);
// The same for the interface's own prompts (textwinprompt is kept for the
// prompts of the command reader).
void textwinsetln(std::string_view prompt);
// Writes a prompt (blank: the stored one) over the current line, dropping
// what was typed on it, and keeps a given prompt as the stored prompt.
void textwinreprompt(std::string_view prompt);
// Erases the last n characters of the current line (n = 0: all typed after
// its prompt), dropping a shown selection first; never into the prompt: at
// the prompt it rings the bell. The count erased.
hxint textwinerase(hxint n);
// The progress count of a long step (nothing with the interface off): 0
// writes ".....", -1 and -2 end the line with a blank, any other n shows n
// right-aligned over the last five characters.
void showprogress(hxint n);
const std::string& textwinstored();
// Makes a prompt the stored prompt without writing it (blank: kept).
void textwinsetstored(std::string_view prompt);
// Writes text at the end of the current line: before 0 continues it, any
// other value too (the cursor block is redrawn anyway); after 1 ends the
// line afterwards. With the interface off, or while the window is not
// open, the text gathers in a line buffer (before 0 appends to it, any
// other value starts it again) that after 1 prints as one line on the
// terminal.
void textwinputv(std::string_view text, hxint before, hxint after);
// Ends the current line.
void textwinnl();
// The cursor block's colour: 1 busy, 2 ready, 4 hidden (the Dialogue window
// has the keyboard).
void textwinstatus(hxint colour);

// Types one key: 13 Return (with nothing typed in the review layout it
// brings the normal layout back: -1), 8 Backspace, 21 (Control-U) erases the typed
// text of the line, 27 (Escape) is typed and then Return, 22 (Control-V)
// does nothing, any other value is typed. 1 when a typed line is complete
// (it is the typed range then), 0 otherwise. Backspace or Control-U with
// nothing typed rings the bell.
hxint textwinkey(hxint k);
// The next line of the typed range into line (linelen characters, blank
// after n); n = 0 when nothing is left.
void typedline(char* line, hxint& n);
// Empties the typed range; what is left of it; its rest replaced.
void typedclear();
std::string typedrest();
// The characters typed on the current line after its prompt (not yet
// entered).
std::string textwintyping();
void settypedrest(std::string rest);
// Types the next line of the received selection text: 1 when a whole line
// was typed (it is the typed range then), 0 when nothing is left or a last
// piece without a line end was typed. Empty lines end the current line and
// start a new one with the stored prompt.
hxint pastelines();

// The rows of the review pane at an offset, top to bottom: the rows of the
// closed lines ending offset rows before the newest, never older than the
// open line less 498; oldest is set when they reach that line (the pane
// shows "-----" above them then).
std::vector<Textrow> textreview(const Textgeom& g, hxint offset, bool& oldest);

// The hit regions of the area at a window pixel (y upwards): 15 the text
// rows and 6 the review button (normal layout); 13 the pane, 3 the input
// row, 14 the scroll bar, 16 the back and 17 the forward arrow (review
// layout); 0 outside.
namespace twregion {
inline constexpr hxint outside = 0, input = 3, button = 6, pane = 13, bar = 14, rows = 15, back = 16,
                       forward = 17;
}
hxint textwinregion(hxint x, hxint y);

// New output: the review layout at offset 0 (-2 when it was entered).
hxint textwinoutput();
// Scrolls the review pane by n rows or n pages (n >= 1 back; in the normal
// layout the review layout is entered at offset 0); the offset never goes
// below 0.
void textwinlines(hxint n);
void textwinpages(hxint n);
// A button press at a window pixel: 1 on the review button opens the
// review layout (-2), 1 on an arrow pages back or forward (again every
// 0.2 s while the button is held), 2 on an arrow scrolls one row, 3 in the
// review layout brings the normal layout back (-1); 2 on the input row or
// the current line pastes (1 then: the caller asks for the selection), 2
// on an older line of the rows or the review pane gives 2 (the caller acts
// on the clicked line, textwinlineat).
hxint textwinbutton(hxint button, hxint x, hxint y);
// The transcript line that holds ring position p (with its prompt), the
// clicked character's place in it (from 0) and the line's number.
std::string textwinlineat(hxint p, hxint& col, hxint& line);
// The ring position of the character under a window pixel (the nearest row
// shown, never past its line's last character); -1 with nothing shown.
hxint textwinposat(hxint x, hxint y);
// The text of the selection from ring position a to b (both included):
// from a (never inside its line's prompt) to the end of its line, then each
// further line after a line end without its prompt, the last up to b.
std::string seltextof(hxint a, hxint b);
// Drops the shown selection (the selection was lost, or typing began).
void textwinunsel();
// The offset of a thumb dragged to pixel row y of a bar from bar0 to bar1
// in its block of 50 rows.
hxint thumboffset(hxint block, hxint y, hxint bar0, hxint bar1);
// The thumb drag, while button 1 is held over the scroll bar: up past the
// bar's top scrolls 50 rows further back (the pointer moved down by the
// bar's length), down past its bottom 50 rows forward.
void textwinthumb();
// The layout (1 review, 0 normal) and the review offset.
hxint textwinlayout();
hxint textwinoffset();

// Paints the whole text area from the ring.
void textwinrepaint();
// Draws the prompt of line n (numbered as the rows number them) again at
// the start of row row (0 the top row) in the colour of redrawn text, at
// most a first row's characters; with bit 0 of flag the ready cursor block
// after it. Nothing for a row outside the area or a line no longer (or not
// yet) in the transcript.
void textwinline(hxint row, hxint flag, hxint n);

// The per-run reset.
void textwinreset();

}  // namespace hx
