// Interface start-up: the X options of the command line, the directory of
// the data files of the menus and dialogues, and the default window sizes.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/types.h"

namespace hx {

struct Guistate {
  char datadir[linelen + 1];      // the data-file directory, ending in "/" once found
  hxint datadirlen = 0;   // only its first datadirlen characters count
  hxint borderwidth = 0;  // of the windows: 3 once the interface starts
  hxint redrawdelay = 1;  // at least 1 ("HXDELAY")
  hxint gfxsize = 0;      // default size of the graphics windows in pixels
  Guistate() {
    for (char& c : datadir) c = ' ';
  }
};
inline Guistate guistate;

// The starting cell metrics of the windows that lay text out in a table of
// character cells (the history window's command list, the dialogue window).
struct Textcells {
  double margin[2] = {0.0, 0.0};  // both the interface's border width
  double cellw = 0.0, cellh = 0.0;  // a character's width, the font height
  double scale[2] = {1.0, 1.0};
  hxint icellw = 0, icellh = 0;  // the same cell as integers
  char open = '[', close = ']';  // around a dialogue field's value
};
inline Textcells textcells;

// Starts the interface; nothing when runmode.guiflag is 0.
void guistart();
// The window layout from the screen, the decorations and the interface font,
// then the user's configuration file (".hxwindowsizes"): the frames the
// windows open on. The display is open.
void guilayout();
// The text-table windows' cells from the border width and the window font
// (whatever the font layer gives, 0 without a display); called at start-up
// and when the history window opens. The metrics stay until the next call.
void textwininit();
// Reads "-font", "-display" and "-backing" from the command line.
void xoptions();
// The picture windows' backing store (kept with the window slots): mode 0,
// 1 or 2 stores -1, 1 or 2; mode -1 returns the stored value in
// mode; other values change nothing.
void backingstore(hxint& mode);
// The position of the text's last character that is not a blank, less one
// when that character is a NUL; 1 for an all-blank text.
hxint lentrim0(const char* text, hxint n);
// True when the six data files exist in the first len characters of dir
// (n characters); the buffer after len is blanked and each file's name is
// written there in turn.
bool hasdatafiles(char* dir, hxint len, hxint n);
// Fills dir (n = linelen + 1 characters) and len with the first directory that holds
// the data files; when none does, prints where it looked and ends the
// program with status 1, without the end of the run. After the fixed
// install directories come the places of the build (builtdatadirs): the
// data/ beside the program's bin/ (the prefix it is installed in), the
// configured install prefix's data/ and then the source tree's data/, so
// that an installation, a build or a clone finds its files with no
// variable set.
void finddatadir(char* dir, hxint& len, hxint n);
void finddatadir(char* dir, hxint& len, hxint n, std::span<const std::string> built);
// The same search alone: false when no place holds the data files (quiet:
// without the warning of an "HXHOME" that holds none).
bool seekdatadir(char* dir, hxint& len, hxint n, std::span<const std::string> built, bool quiet);
std::vector<std::string> builtdatadirs();
// The default size of the graphics windows and the two widget text-size
// settings for a screen of w by h pixels.
void gfxwinsize(hxint w, hxint h, hxint& size, hxint& wsize1, hxint& wsize2);
// The redraw delay from the value of "HXDELAY" (its decimal digits in
// order, others skipped), raised to at least 1; unset keeps old, raised to 1.
hxint hxdelayvalue(const char* value, hxint old);

// The per-run reset of the state of this file (registered at start-up by
// main/hooks).
void guistartreset();

}  // namespace hx
