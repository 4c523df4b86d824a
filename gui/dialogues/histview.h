// The "History Table" window of slot 14: its header bar ("Close" and the
// menus), the column headings and the rows of the history table, the
// selected cell and row marked, the two scroll bars and the action bar
// ("Next", "Previous", "Act/Deactivate", "Do/Undo_Highlight", "Dialog"),
// laid out by gui/dialogues/histgeom; the rows scrolled by rows and pages,
// its column chosen, and the actions on a cell: on the state of an active
// or deactivated command "decmd" or "actcmd" with its number and then
// "history" as built command text, on the region or progression its
// marking in the computational window, on any other column of a command's
// first row the Dialogue window opened on the command's rebuilt text. The
// View menu chooses the view settings and describes the table again; the
// List menu opens the history windows of surfaces, curves, edges and
// block boundaries (gui/dialogues/subhistwin); "Draw"
// draws as the Environment window's, "Help" shows the history help.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

inline constexpr hxint histwinslot = 14;

// The columns of a row and their first characters: 1 state, 2 number, 3
// command word, 4 description, 5 region or progression, 6 arguments.
inline constexpr hxint histcols = 6;
hxint histcolstart(hxint col);
// The column of a character position (from 0) of a row's text.
hxint histcolat(hxint pos);
// The text of table row r as the window shows it (the region in reduced
// indices, or full ones when the view option asks).
std::string histrowtext(hxint r);

// The table row shown at list position i (from 1): in the order of
// command hierarchy when the view sorts so.
hxint histlistrow(hxint i);

// A table of n rows at its capacity of histmaxrows: the bell, and the
// warning that further commands are not shown (true).
bool histlimit(hxint n);

// The selected row and column.
hxint histselrow();
hxint histselcol();
// Moves the selected row by step (mode 1: to row step), the selected
// column by step, the page by n pages of the rows shown; the rows shown
// follow the selected row.
void histrow(hxint step, hxint mode);
void histcol(hxint step);
void histpage(hxint n);
// The action on the selected cell (which: 1 the state, 5 the region, 6 the
// arguments, -1 the selected column).
void histact(hxint which);

// The handler of the window's events (window pixels, y upwards): a redraw
// draws it; a press on a button of the bars runs it, on a scroll bar's
// arrow or trough scrolls a row, a page, a character or a column, on its
// thumb drags the table with it; button 1
// selects the row and column under the pointer, button 2 selects them and
// acts on the cell; a motion lights the button under the pointer.
void histevent(hxint kind, hxint value, hxint x, hxint y);
// The window was closed by the window manager: its open flag cleared, its
// view back to the first row.
void histclosed();

}  // namespace hx
