// The display connection and the window records of the X layer: the one
// display of the run, opened by the interface start-up and closed by the
// end of the run; a table of 33 window records (numbers 1 to 33) and the
// whole-screen record (34), each with its X window, graphics context, font,
// palette, geometry and hints; the current record that every drawing call
// acts on. Also the terminal window that runs a command, and the device
// inquiries.
//
// Screen rectangles count y upwards from the bottom row of the screen;
// records keep the X convention (y downwards). Every call that needs the
// server does nothing (or answers as a failed query does) while no display
// is open or after the connection was lost.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

// Opens the display: the derived name (the stored one, else HXDISPLAY,
// else DISPLAY; ":0" when empty). A failure prints " Hexmaker : Error :
// Cannot connect to X server <name>" and ends the run with code 2.
void xopendisplay();
// Destroys every window and closes the display; nothing when none is open
// and no calls on a lost connection.
void xcloseall();
// The end of the run's name of it.
void xdisplayclose();
// Whether a display is open (and alive).
bool xdisplayopen();
// The name of the display in use ("" without one).
std::string xconnectedname();

// The display and the font to use instead of HXDISPLAY and HXFONT.
void xsetdisplayname(const char* text, hxint len);
void xsetfontname(const char* text, hxint len);
// The stored display name, else the value of HXDISPLAY (may be empty).
std::string xdisplayname();
// The stored font name, else HXFONT, else "9x15bold".
std::string xfontname();
// One more word of the window manager's command property of the first
// window (9 words at most).
void xaddcommandarg(const char* text, hxint len);
// A device inquiry (screen sizes and depth; the constant answers).
hxint xinquire(hxint code);

// Window records. xwinnew takes the first free record, makes it current
// and returns its number (0 when all 33 are taken).
hxint xwinnew(const char* title, hxint len);
void winiconkind(hxint kind);
// The current record's place from a screen rectangle (y upwards).
void xwingeom(hxint x1, hxint x2, hxint y1, hxint y2);
// The current record's screen rectangle as xwingeom takes it (all 0 while
// it has no size): a window placed by a rectangle gives it back.
void xwinframe(hxint& x1, hxint& x2, hxint& y1, hxint& y2);
void xwinsetsize(hxint w, hxint h);
void winminsize(hxint a, hxint b);
void winmaxsize(hxint a, hxint b);
void winaspect(hxint a, hxint b);
// Creates and shows the current record's window unless it is shown.
void xwinmap(hxint n);
void winsetname(const char* text, hxint len);
void winiconname(const char* text, hxint len);
void windestroy(hxint n);
// Makes record n current: 1 to 33; a larger number is reported and
// ignored, 0 and below ignored silently.
void winset(hxint n);
hxint wincurrent();
// The current window's place: x and the distance of its lower edge from
// the bottom of the screen; its inside size; the frame sizes.
void winorigin(hxint& x, hxint& y);
void winsize(hxint& w, hxint& h);
// The size of window n, the current window kept.
void winsizeof(hxint n, hxint& w, hxint& h);
void wintitleborder(hxint& border, hxint& title);
void winscreenpos(hxint& x, hxint& y);
void winrootoffset(hxint& x, hxint& y);
void xraise();
void xbell();
void xflush();
void xbackingdefault(hxint flag);
void xsaveunder(hxint flag);
void xbackingstore(hxint mode);
// The record (0..32) that holds X window id; -1 for none.
hxint xwinfind(unsigned long id);
// The record number (1..33) of an open window with X window id, 0 for none.
hxint xwinlookup(unsigned long id);

// Starts a terminal window that runs the command (its words split at
// blanks), without a shell; a blank command starts a plain terminal. The
// terminal is "xterm" as PATH finds it, on the display in use when its
// name has the form [host]:number[.screen] (else a warning and none); the
// child is reaped at once.
void xshellwindow(const char* text, hxint len);
// Loads the named font into the current record and measures it: 1 on
// success, 0 when the font does not exist.
hxint xloadfont(const std::string& name);

// Whether a display name has the form [host]:number[.screen] (a host of
// letters, digits and ".-_/[]", not starting with "-").
bool xdisplayform(std::string_view name);
// The character width and the height of the interface font (the font of
// xfontname, else "9x15") as the windows will measure it; 0 and 0 without
// a display or a font.
void xfontmetrics(hxint& charw, hxint& fonth);

// The empty calls of the layer.
void gfxnoop(hxint& a);
void gfxnoop2(hxint& a, hxint& b);
void gfxnoop3();
void gfxnoop4(hxint& a);
void gfxnoop5();

// The per-run reset of the state of this file (registered at start-up by
// gui/hooks).
void xdisplayreset();

}  // namespace hx
