// The Dialogue window of slot 4 and its text: a command's dialogue is
// found by the header line of its description in the phase's dialogue data
// file and shown as lines of text, the name and the entities of the header
// first, followed by one input line that takes typed keys; the window
// itself, its buttons and its driver are gui/dialogues/dlgwin, the entries
// of a description gui/dialogues/dlgbuild and their checks
// gui/dialogues/dlgcheck.
//
// The text is kept as the Dialogue window keeps it: lines of a store of
// 125,000 characters (a line's place taken mod 125,000), a line that no
// longer fits the store in records of 50 characters on a scratch file
// (unit 46: the next record's number, 0 for the last, the characters used,
// the characters), the line being typed in an edit buffer, and the
// selection as a start and an end line and column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr hxint dlgslot = 4;
inline constexpr hxint dlgstorecap = 125000;
inline constexpr hxint dlgunit = 46;
inline constexpr hxint dlgrecchars = 50;
// Characters of the edit buffer; a key past them rings the bell.
inline constexpr hxint dlgeditcap = 8192;

// A line of the dialogue: its length and its place (a store position, or
// -(first overflow record + 1)).
struct Dlgline {
  hxint len = 0;
  hxint place = 0;
};

// One overflow record as it lies on the scratch file.
struct Dlgrec {
  hxint next = 0;
  hxint used = 0;
  char text[dlgrecchars] = {};
};

struct Dlgsel {
  hxint l1 = 0, c1 = 0, l2 = 0, c2 = 0;  // lines and columns from 1, c2 the last column
};

// What the text transfer reads of the dialogue.
struct Dlgview {
  const std::vector<Dlgline>& lines;
  hxint editline;          // the line being edited (0 for none)
  std::string_view edit;   // the edit buffer
  hxint editfrom;          // the line's first column in the buffer
  Dlgsel sel;
};

// The dialogue data file of a command by its first four letters and the
// phase: "ansys.data", "lsdyna.data" ("LSDY", "LSNK"), "marc.data", else
// "box.data", followed by the phase's digit (2 "1", 3 and 5 "2", 4 "3", 6
// "4"; none in any other phase).
std::string dlgdatafile(std::string_view name, hxint phase);
// The header line of the command's description in a dialogue data file's
// text: the line that begins with the name and a blank, before the first
// blank line, in records of 52 characters; "" when there is none.
std::string dlgheader(std::string_view filetext, std::string_view name);

// Empties the dialogue and starts its text; adds a line (false when neither
// the store nor the scratch file can take it); a line's text (false on a
// read error of the scratch file).
void dlgclear();
bool dlgaddline(std::string_view text);
bool dlglinetext(hxint n, std::string& text);
// The input line: opened at the end of the text (the line being edited),
// or closed; typing is taken while it is open and the window not busy.
void dlgfield(bool open);
void dlgbusy(bool busy);
bool dlgaccepts();
// The Dialogue window's key handler: a printable character goes at the end
// of the input line, Backspace and Delete take the last one away, Return
// (13) ends the line (it joins the text) and opens the next; other keys are
// ignored.
void dlgkey(hxint k);
// 1 with (0, 0) drops the selection.
void dlgselect(hxint x, hxint y, hxint mode);
void dlgsetsel(const Dlgsel& s);
Dlgview dlgview();
const std::string& dlgeditbuf();

// Characters of the Dialogue window's title: the item's name and
// " Dialogue" ("EDIT Dialogue" for a command's text).
inline constexpr std::size_t dlgtitlemax = 25;

// Opens the dialogue of the command name in the phase: its description's
// header found in the dialogue data file of the data-file directory, the
// Dialogue window made on the frame (y upwards) when it is not open, the
// text shown; notfound 1 when the command has no description (nothing
// opened then). redrawafter is left as it is.
void dlgopencmd(std::string_view name, hxint phase, hxint x1, hxint x2, hxint y1, hxint y2, hxint& redrawafter,
                hxint& notfound);
// The same on the saved Dialogue frame of the layout, its origin moved by
// half the interface's border width.
void dlgopensaved(std::string_view name, hxint phase, hxint& redrawafter, hxint& notfound);
// Opens the Dialogue window on a command text (a history line, a selected
// text) on the saved frame: its description's entries filled from the text,
// or, for a description that does not read, the text after the name typed
// into the input line. Nothing runs before EXEC. status: 0 open, -1 no
// description, 101 no first word, 102 a text that does not fit its
// description, 1 a dialogue refused (its message given); callers ring the
// bell for any other than 0.
void cmddialog(std::string_view text, hxint& status);
// The window was closed: the dialogue-open and dialogue-input flags cleared.
void dlgclosed();
bool dlgisopen();
// The dialogue-input flag: keys go to the Dialogue window.
bool dlginput();
void setdlginput(bool on);

// The per-run reset (registered at start-up by gui/hooks).
void dlgstorereset();

}  // namespace hx
