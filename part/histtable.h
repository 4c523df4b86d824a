// The history table of the recorded part commands: one row per recorded
// command with its state, number, command word, description, region or
// progression text (reduced and full) and arguments, rebuilt from the
// recorded-command store by precdescribe. Every text field is blank-padded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/hookcheck.h"
#include "core/types.h"
#include "part/precwords.h"

namespace hx {

inline constexpr hxint histmaxrows = 10000;

struct Histrow {
  char state[15];
  char number[10];
  char word[10];
  char descr[30];
  char regred[300];   // region text in reduced indices
  char regfull[300];  // the same in full indices
  char args[300];
  Plist kind = Plist::blocks;  // the list of the record shown
  hxint box = 0;   // box number: 1 for a command's first row, then 2, 3 ... for its further boxes
  Histrow();
};

struct Histtable {
  std::vector<Histrow> rows;  // row r is rows[r - 1]; rows past nrows do not exist
  hxint nrows = 0;
  bool clearonce = true;  // histclear's one-time reset of the window's sort order
  // The index region whose related commands the history window shows, in
  // the layout of the computational window's index selection; all zero:
  // every command.
  std::int64_t region[1803] = {};
};
namespace part {
inline Histtable histtable;  // the mutable instance: part/ only
}
inline const Histtable& histtable = part::histtable;

// Every command shown again (a new part starts).
void clearhistregion();

// The history window's view of the table: set by the window and by the
// part's set-up (the kind of part listed), read and written by the builds
// of the table.
struct Histwin {
  bool open = false;          // the history window is up
  hxint sortset = 0;          // 1: rows shown sorted by kind
  std::vector<hxint> order;   // row numbers in the order the window shows them
  hxint idxopt = 0;           // 0 shows the reduced region text, 1 the full one
  hxint showopt = 1;          // 0 all commands, 1 related commands only
  bool colshown[6] = {true, true, true, false, true, true};  // the columns the window shows
  bool menuchoice = false;    // a menu choice was just made in the window
  bool showchoice = false;    // that choice was of the show option
  hxint firstrow = 1;         // first row shown
  hxint page = 1;             // view page
  hxint selrow = 1;           // selected row
  hxint selcol = 1;           // selected column
  hxint firstcol = 1;         // first column drawn
  hxint hscroll[6] = {};      // sideways scroll of each column
  hxint partkind = 0;         // part of the listing: 0 block, 1 cylinder, 2 blude (set by the part set-up)
};
namespace part {
extern Histwin histwin;  // the mutable instance: part/ only
}
inline const Histwin& histwin = part::histwin;
// The window's first shown row and page back to 1, its column selection and
// sideways scrolling cleared.
void histwinhome();
// The window's selected and first drawn columns back to 1 and the sideways
// scroll of each column cleared; its selected and first shown rows kept.
void histcolhome();
// The kind of part the listing names: 0 block, 1 cylinder, 2 blude.
void sethistpartkind(hxint kind);
// The history window opened or closed (a new command refreshes it while
// it is open); its selected row and column and its first row shown.
void sethistopen(bool open);
void sethistcursor(hxint selrow, hxint selcol, hxint firstrow);
// The window's first drawn column and the sideways scroll of each column.
void sethistside(hxint firstcol, const hxint (&hscroll)[6]);
// A choice of the window's View menu: the columns shown, the index form,
// the order and the commands shown; menu marks the next build as asked by
// the menu, show that the choice was of the commands shown. Both are
// cleared by sethistchosen(false, false) once the build has taken them.
void sethistview(const bool (&colshown)[6], hxint idxopt, hxint sortset, hxint showopt);
void sethistchosen(bool menu, bool show);

// The services of the history window that the builds call; the window
// (gui/dialogues/histwin) registers them at start-up.
struct Histhooks {
  // The window's first shown row and page back to 1, its column scrolling
  // cleared.
  void (*reset)() = nullptr;
  // 1 saves the index selection into a save area, -1 copies it back.
  void (*selsave)(hxint mode) = nullptr;
  // True when the region of three index lists touches the index region of
  // the computational window's index selection.
  bool (*match)(const hxint* il, hxint ni, const hxint* jl, hxint nj, const hxint* kl,
                hxint nk) = nullptr;
  // The rebuilt table shown in the window; the table listed into the
  // history file.
  void (*show)() = nullptr;
  void (*list)() = nullptr;
};
extern const Histhooks& histhooks;
void sethisthooks(const Histhooks& hooks);
void histhooksmissing(Hooknames& missing);

// Blanks the table; the first call of the run also puts the window's sort
// order back to sorting by command number.
void histclear();
// Rebuilds the table: after a new command was recorded and when asked for,
// with the history-region filter, then shows the window; for the listing
// without a filter, then writes the part's listing into the history file.
enum class Histmode : hxint { recorded = 0, asked = 1, listing = 2 };
void precdescribe(Histmode mode);

// Argument text: each appends its text to line at position pos (1-based)
// and moves pos past it. line is the 1024-character scratch line; what
// would pass its end is dropped.
// Integers right-justified in 10 characters, blanks dropped, then a blank
// (ten asterisks when one does not fit).
void precints(const std::int64_t* values, hxint n, hxint& pos, std::string& line);
// Reals in the 12-character real field, blanks dropped, then a blank.
void precreals(const double* values, hxint n, hxint& pos, std::string& line);
// The stored text of the text store (work array 43) at index, then a blank;
// nothing for a negative index.
void precname(hxint index, hxint& pos, std::string& line);

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void histtablereset();

}  // namespace hx
