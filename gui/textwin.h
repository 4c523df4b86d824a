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
// Not built yet: the review pane with its arrows and scroll bar, text
// selection with the mouse, and the menu area beside the text area.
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

// Types one key: 13 Return, 8 Backspace, 21 (Control-U) erases the typed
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
void settypedrest(std::string rest);
// Types the next line of the received selection text: 1 when a whole line
// was typed (it is the typed range then), 0 when nothing is left or a last
// piece without a line end was typed. Empty lines end the current line and
// start a new one with the stored prompt.
hxint pastelines();

// Paints the whole text area from the ring.
void textwinrepaint();

// The per-run reset.
void textwinreset();

}  // namespace hx
