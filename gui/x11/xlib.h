// The X layer's own records over Xlib, shared by its files (the display,
// the drawing primitives, the colours, the events and selections, the
// raster images): the 33 window records and the whole-screen record, and
// the display state of the run. Included only by the files of the X layer,
// after every other header: Xlib's macros (Status, Bool, None ...) would
// clash with the program's names.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>

#undef Status

#include <cstdint>
#include <string>
#include <vector>

#include "gui/x11/evqueue.h"

namespace hx {

inline constexpr int xrecords = 33;        // window numbers 1 to 33
inline constexpr int xscreenrec = 34;      // the whole-screen record's number
inline constexpr int xcolournames = 71;    // the palette
inline constexpr int xnotgiven = 0x8000;   // a position, size or hint not given

// One window record (numbers 1..33, the whole-screen record 34).
struct Xwinrec {
  Display* dpy = nullptr;
  Window root = 0;
  int screen = 0;
  Window win = 0;  // 0 while none exists
  int scrw = 0, scrh = 0;
  int depth = 0;
  Visual* visual = nullptr;
  int rgb = 0;
  Colormap cmap = 0;
  unsigned long black = 0, white = 0;
  unsigned long palette[xcolournames] = {};
  GC gc = nullptr;
  unsigned long fg = 0;
  XFontStruct* font = nullptr;
  int charw = 0, fonth = 0, descent = 0;
  bool descentset = false;
  float textoff = 0.0f;
  std::string title;
  std::string iconname;
  bool iconnamed = false;  // an icon name was set on its own
  Pixmap icon = 0;
  int x = xnotgiven, y = xnotgiven, w = xnotgiven, h = xnotgiven;
  int minw = xnotgiven, minh = xnotgiven, maxw = xnotgiven, maxh = xnotgiven;
  int aspx = xnotgiven, aspy = xnotgiven;
  std::int64_t interest = 0;
  int use = 0;     // 0 free, 1 open, 2 open and exposed, awaiting its redraw
  int state = 0;   // -1 taken without an X window, 0 created, 1 shown
  int kind = 1;    // icon kind
};

// The display state of the run.
struct Xshared {
  Display* dpy = nullptr;
  int screen = 0;
  int scrw = 0, scrh = 0, rootdepth = 0;
  bool open = false;
  bool dead = false;  // the connection was lost: no more calls on it
  bool verbose = false;
  bool rgbmode = true;
  Visual* visual = nullptr;
  int depth = 0;
  Colormap cmap = 0;
  unsigned long pixels[xcolournames] = {};
  unsigned long black = 0, white = 0;
  int cur = 0;          // the current record's number, 0 for none
  int pointerwin = 1;   // the record under the pointer
  int cutwin = 1, pastewin = 1;
  float xdraw = 0.0f, ydraw = 0.0f;
  std::string fontname;  // the font in use once the display is open
  std::string openedname;  // the name of the display that was opened
  int iconkind = 1;
  int backingdefault = 0, saveunder = 0, backingnext = -1;
  std::vector<std::string> command;  // the window manager's command words
  std::vector<std::pair<Display*, Cursor>> cursors;
  std::vector<std::pair<Display*, Pixmap>> pixmaps;
  int popupsaveunder = 1, popupredraw = 0;
  Window lastsurface = 0;  // the whole-screen record's drawing surface
  bool errorflag = false;
  int errorcode = 0;
};

namespace gui {
inline Xshared xs;                      // the mutable instance: gui/ only
inline Xwinrec xrec[xrecords + 1];      // records 1..33 at 0..32, the whole screen at 33
}  // namespace gui

// Record n (1..34); nullptr outside.
inline Xwinrec* xrecof(int n) { return n >= 1 && n <= xscreenrec ? &gui::xrec[n - 1] : nullptr; }
// The current record; nullptr when none.
inline Xwinrec* xcur() { return xrecof(gui::xs.cur); }
// A live display to call on.
inline bool xlive() { return gui::xs.open && !gui::xs.dead && gui::xs.dpy != nullptr; }

// --- Calls between the files of the X layer ---

// Colours (gui/x11/xcolour): the set-up of RGB mode (visual, depth, colormap
// and the 71 pixels; answers from the existing strategy on a second call)
// and the fill of a pixel table (mode 1 allocation in the colormap, black
// for a failed colour; mode 2 a copy of the shared table; depth below 2
// black, and white for "White").
void xcoloursetup(Display* dpy, int screen, Visual*& visual, int& depth, Colormap& cmap,
                  unsigned long pixels[xcolournames], bool verbose);
void xpalettefill(Display* dpy, Colormap cmap, unsigned long pixels[xcolournames], int depth, int mode);

// Drawing (gui/x11/xdraw): a graphics context with foreground, background,
// solid fill and pie-slice arcs; the font of xfontname (else "9x15") into a
// bare graphics context.
GC xcreategc(Display* dpy, Drawable d, unsigned long fg, unsigned long bg);
void xloadfontgc(Display* dpy, GC gc, XFontStruct*& font, int& charw, int& height, float& textoff);

// Events (gui/x11/xevents): the X event and do-not-propagate masks of an
// interest mask; the two error handlers; the window-manager protocols of a
// new window (1 unless an error was flagged); the wait for a new window's
// first exposure; one X event turned into queue entries.
long xeventmask(std::int64_t interest, long& dontpropagate);
void xinstallhandlers();
int xwmprotocols(Display* dpy, Window w);
void xwaitmapped(Xwinrec& r);
void xtranslate(XEvent& e);
// The wait for the server (the connection and the signals' wake-up), and a
// cursor freed with the display.
void xwaitserver();
void xkeepcursor(Cursor c);
// The queue of the layer; the redraw entries of the exposed windows.
Evqueue& xqueue();
void xredrawqueue();

// Selections (gui/x11/xselect): the atoms and the text; the events of the
// selections; a window that stops owning its selections.
void xselinit(Display* dpy);
int xselclear(const XSelectionClearEvent& e, int& code);
void xselanswer(const XSelectionRequestEvent& e);
int xselreceive(const XSelectionEvent& e, int& code);
void xseldropowner(int n);
// Window record n is gone: the event queue no longer takes it for the
// window under the pointer (whose interest decides what is accepted).
void xqueuedropwin(int n);

// Raster images (gui/x11/ximage): the screen rectangle (x1..x2, y1..y2, screen
// pixels with y upwards) of a window saved as an image, none when empty or
// off the screen of a server without backing store; put back at the same
// place and released (0 without an image).
XImage* imgsave(Display* dpy, int screen, Window win, int x1, int x2, int y1, int y2);
hxint imgrestore(Display* dpy, int screen, Window win, GC gc, XImage* image, int x1, int x2, int y1, int y2);

}  // namespace hx
