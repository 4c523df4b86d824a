// The display connection and the window records: see xdisplay.h.
#include "gui/x11/xdisplay.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/ossvc.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "gui/x11/xselect.h"
#include "gui/x11/xlib.h"

extern char** environ;

namespace hx {

namespace {

std::string displayname;  // set by the program ("-display")
std::string fontname;     // set by the program ("-font")
bool fellback = false;    // the chosen font was missing: "9x15" from now on

std::string envtext(const char* var) {
  const char* v = std::getenv(var);
  return v != nullptr ? std::string(v) : std::string();
}

// Writes straight to descriptor 2 without buffering, so the text is out before a following endrun.
// The result is dropped: a short or failed write goes unreported.
void errline(const std::string& s) { (void)!::write(2, s.data(), s.size()); }

[[noreturn]] void fatal(const std::string& s) {
  errline(s);
  endrun(2);
  std::abort();  // endrun does not return
}

// The values are zeroed before wingeomenv is called, so callers start from no frame at all.
void frames(hxint& h, hxint& v, hxint& t, hxint& b) {
  h = v = t = b = 0;
  wingeomenv(h, v, t, b, 0);
}

// The icon bitmaps, one by kind: a frame with a pattern of its own inside
// (kind 8 the index lattice, 9 the physical box, the others a stroke each).
std::vector<unsigned char> iconbits(int kind) {
  // 64 rows of 8 bytes in the layout XCreateBitmapFromData expects, lowest bit leftmost. Pixel
  // (10, 2) is byte 2*8 + 10/8 = 17, bit 10 % 8 = 2, mask 0x04.
  std::vector<unsigned char> b(64 * 8, 0);
  auto set = [&](int x, int y) {
    if (x >= 0 && x < 64 && y >= 0 && y < 64) b[static_cast<std::size_t>(y * 8 + x / 8)] |= static_cast<unsigned char>(1u << (x % 8));
  };
  for (int i = 0; i < 64; ++i) {
    set(i, 0), set(i, 63), set(0, i), set(63, i);
  }
  const int pick = kind == 8 ? 0 : kind == 9 ? 1 : (kind == 1 || kind == 2) ? 2 : kind == 3 ? 3
                 : (kind >= 5 && kind <= 7) ? 4 : kind == 10 ? 5 : kind == 11 ? 6 : kind == 4 ? 7
                 : kind == 12 ? 8 : 2;
  for (int i = 8; i < 56; ++i) {
    switch (pick) {
      case 0:
        // Holds for i = 8, 20, 32 and 44, which gives four lines in each direction, 12 pixels
        // apart.
        if (i % 12 == 8)
          for (int k = 8; k < 56; ++k) set(i, k), set(k, i);
        break;
      case 1: set(i, 16), set(i, 48), set(16, i), set(48, i), set(i, i); break;
      case 2: set(i, i); break;
      case 3: set(i, 63 - i); break;
      case 4: set(i, 32); break;
      case 5: set(32, i); break;
      case 6: set(i, 32), set(32, i); break;
      case 7: set(i, i), set(i, 63 - i); break;
      default: set(i, 16), set(i, 48); break;
    }
  }
  return b;
}

void sendhints(Xwinrec& r) {
  XSizeHints* h = XAllocSizeHints();
  if (h == nullptr) fatal("Hexmaker : Error : XAllocSizeHints failed\n");
  h->flags = PSize;
  // A position counts only when both coordinates are given. USPosition presents it to the window
  // manager as the user's choice; without the flag the manager may place the window itself.
  if (r.x != xnotgiven && r.y != xnotgiven) h->flags |= USPosition;
  h->x = r.x == xnotgiven ? 0 : r.x;
  h->y = r.y == xnotgiven ? 0 : r.y;
  h->width = r.w;
  h->height = r.h;
  if (r.minw != xnotgiven && r.minh != xnotgiven) {
    h->flags |= PMinSize;
    h->min_width = r.minw;
    h->min_height = r.minh;
  }
  if (r.maxw != xnotgiven && r.maxh != xnotgiven) {
    h->flags |= PMaxSize;
    h->max_width = r.maxw;
    h->max_height = r.maxh;
  }
  // Like the minimum and maximum sizes, the ratio goes out only when both halves are given.
  // Setting the lowest and the highest ratio to the same pair fixes the shape at aspx:aspy.
  if (r.aspx != xnotgiven && r.aspy != xnotgiven) {
    h->flags |= PAspect;
    h->min_aspect.x = h->max_aspect.x = r.aspx;
    h->min_aspect.y = h->max_aspect.y = r.aspy;
  }
  XSetWMNormalHints(r.dpy, r.win, h);
  XFree(h);
}

// Sets one text as the window name, the icon name or both. The iconfail text is used only when
// window is false. The property's value is allocated by Xlib, hence the XFree at the end.
void setwmname(Xwinrec& r, const std::string& text, bool window, bool icon, const char* iconfail) {
  XTextProperty p;
  char* list[1] = {const_cast<char*>(text.c_str())};
  if (XStringListToTextProperty(list, 1, &p) == 0) {
    fatal(window ? " Hexmaker : Error : structure allocation for \t\twindowName failed.\n"
                 : std::string(iconfail));
  }
  if (window) XSetWMName(r.dpy, r.win, &p);
  if (icon) XSetWMIconName(r.dpy, r.win, &p);
  XFree(p.value);
}

// Step 1 of windestroy: the record's X resources go; names kept or not.
void cleanrecord(Xwinrec& r, bool names) {
  xsegflush();
  // Server resources are released only over a live connection. The fields below are cleared in
  // either case, so a record left from a lost connection becomes free without an X call.
  if (r.dpy != nullptr && xlive()) {
    if (r.win != 0) {
      XUndefineCursor(r.dpy, r.win);
      XDestroyWindow(r.dpy, r.win);
    }
    if (r.font != nullptr) XFreeFont(r.dpy, r.font);
    if (r.gc != nullptr) XFreeGC(r.dpy, r.gc);
    if (r.icon != 0) XFreePixmap(r.dpy, r.icon);
  }
  // Zeroed handles keep a second call from freeing anything twice. dpy, screen and cmap stay in
  // the record because xwinnew carries them over to its next use.
  r.win = 0;
  r.font = nullptr;
  r.gc = nullptr;
  r.icon = 0;
  if (names) {
    r.title.clear();
    r.iconname.clear();
    r.iconnamed = false;
  }
  r.use = 0;
  r.state = 0;
}

// The lowest record number in use, or 0 when none is. The whole-screen record lies beyond xrecords
// and is never found.
int firstinuse() {
  for (int n = 1; n <= xrecords; ++n)
    if (gui::xrec[n - 1].use != 0) return n;
  return 0;
}

}  // namespace

// --- Display ---

void xopendisplay() {
  Xshared& s = gui::xs;
  // Opening again while a display is open changes nothing, so the settings read from the
  // environment below hold until the display is closed.
  if (s.open) return;
  s.verbose = std::getenv("HX_VERBOSE_ERROR") != nullptr;
  s.rgbmode = std::getenv("NO_RGB_MODE") == nullptr;
  const std::string name = xdisplayname();
  // Records are emptied before connecting, so no window, font or context of an earlier connection
  // can be mistaken for one of the new.
  for (Xwinrec& r : gui::xrec) r = Xwinrec{};
  // Given a null pointer, XDisplayName answers with DISPLAY, or with an empty text when that is
  // unset; the empty text then becomes ":0".
  const char* derived = XDisplayName(name.empty() ? nullptr : name.c_str());
  const std::string use = derived == nullptr || *derived == '\0' ? std::string(":0") : std::string(derived);
  Display* dpy = XOpenDisplay(use.c_str());
  if (dpy == nullptr) fatal(" Hexmaker : Error : Cannot connect to X server " + use + "\n");
  s.dpy = dpy;
  s.dead = false;
  s.openedname = DisplayString(dpy);
  xinstallhandlers();
  s.screen = DefaultScreen(dpy);
  s.scrw = DisplayWidth(dpy, s.screen);
  s.scrh = DisplayHeight(dpy, s.screen);
  s.rootdepth = DefaultDepth(dpy, s.screen);
  xselinit(dpy);
  if (const auto v = envreal(std::getenv("HXXDRAW"))) s.xdraw = static_cast<float>(*v);
  if (const auto v = envreal(std::getenv("HXYDRAW"))) s.ydraw = static_cast<float>(*v);
  Screen* scr = ScreenOfDisplay(dpy, s.screen);
  const bool saveunders = DoesSaveUnders(scr) != 0;
  if (const char* su = std::getenv("HXSAVEUNDER")) s.popupsaveunder = std::strcmp(su, "TRUE") == 0 ? 0 : 1;
  else s.popupsaveunder = saveunders ? 1 : 0;
  if (!saveunders && s.popupsaveunder == 1) s.popupredraw = 1;
  s.fontname = xfontname();
  if (s.rgbmode) {
    Visual* vis = nullptr;
    int depth = 0;
    Colormap cm = 0;
    xcoloursetup(dpy, s.screen, vis, depth, cm, s.pixels, s.verbose);
    s.visual = vis;
    s.depth = depth;
    s.cmap = cm;
    // The visual chosen here may differ from the default one, and BlackPixel and WhitePixel are
    // meant for the default colormap. Black and white are therefore taken from the palette,
    // entries 1 and 63.
    s.black = s.pixels[1];
    s.white = s.pixels[63];
    if (s.rootdepth < s.depth) s.popupredraw = 1;
  } else {
    s.visual = DefaultVisual(dpy, s.screen);
    s.depth = s.rootdepth;
    s.cmap = DefaultColormap(dpy, s.screen);
    s.white = WhitePixel(dpy, s.screen);
    s.black = BlackPixel(dpy, s.screen);
    xpalettefill(dpy, s.cmap, s.pixels, s.depth, 1);
  }
  // Record 1 gets the display, screen and colormap before it has a window. xcloseall later reads
  // the colormap to free from this record.
  Xwinrec& r1 = gui::xrec[0];
  r1.dpy = dpy;
  r1.screen = s.screen;
  r1.cmap = s.cmap;
  // Set last, when the shared state is complete. An xcloseall that runs before this point returns
  // at once.
  s.open = true;
}

bool xdisplayopen() { return xlive(); }

std::string xconnectedname() { return gui::xs.open ? gui::xs.openedname : std::string(); }

void xcloseall() {
  Xshared& s = gui::xs;
  if (!s.open) return;
  xsegflush();
  s.open = false;
  // After a lost connection the Display pointer is just dropped: no Xlib call is made on it, not
  // even XCloseDisplay.
  if (s.dead || s.dpy == nullptr) {
    s.dpy = nullptr;
    return;
  }
  Display* dpy = s.dpy;
  s.open = true;  // the cleaning below still calls the server
  // The colormap is freed only in RGB mode and only if it is not the screen's default, which
  // belongs to the server. The test relies on record 1 keeping its cmap through cleanrecord and
  // xwinnew.
  if (s.rgbmode && gui::xrec[0].cmap != 0 && gui::xrec[0].cmap != DefaultColormap(dpy, s.screen))
    XFreeColormap(dpy, gui::xrec[0].cmap);
  // Every window still open goes, also when the first one made was
  // destroyed before (the control phase closes the picture windows).
  for (int n = xrecords; n >= 1; --n) {
    Xwinrec& r = gui::xrec[n - 1];
    if (r.use != 0 && r.win != 0) cleanrecord(r, false);
  }
  // The loop above stops at xrecords and so misses the whole-screen record. xwinmap refuses to
  // make a window for it, which leaves its font and context to free here.
  Xwinrec& whole = gui::xrec[xscreenrec - 1];
  if (whole.font != nullptr) XFreeFont(dpy, whole.font);
  if (whole.gc != nullptr) XFreeGC(dpy, whole.gc);
  whole.font = nullptr;
  whole.gc = nullptr;
  // The cursors and pixmaps are stored with the display they were made on; those of this display
  // must be freed before XCloseDisplay ends the connection.
  for (auto& [d, c] : s.cursors)
    if (d == dpy) XFreeCursor(dpy, c);
  for (auto& [d, p] : s.pixmaps)
    if (d == dpy) XFreePixmap(dpy, p);
  s.cursors.clear();
  s.pixmaps.clear();
  for (Xwinrec& r : gui::xrec) r.use = 0;
  XCloseDisplay(dpy);
  s.open = false;
  s.dpy = nullptr;
}

void xdisplayclose() { xcloseall(); }

// A length of zero or less stores an empty name, which makes xdisplayname turn to HXDISPLAY again.
// It takes effect at the next xopendisplay.
void xsetdisplayname(const char* text, hxint len) {
  displayname.assign(text, static_cast<std::size_t>(len > 0 ? len : 0));
}

void xsetfontname(const char* text, hxint len) {
  fontname.assign(text, static_cast<std::size_t>(len > 0 ? len : 0));
}

std::string xdisplayname() { return !displayname.empty() ? displayname : envtext("HXDISPLAY"); }

std::string xfontname() {
  // Once xwinmap has found the chosen font missing, this answer overrides both the stored name and
  // HXFONT until xdisplayreset, so later windows do not try the missing font again.
  if (fellback) return "9x15";
  if (!fontname.empty()) return fontname;
  const std::string env = envtext("HXFONT");
  return !env.empty() ? env : std::string("9x15bold");
}

void xaddcommandarg(const char* text, hxint len) {
  // Words beyond the ninth are dropped silently. xwinmap hands the list to XSetCommand when it
  // creates the window of record 1.
  if (gui::xs.command.size() >= 9) return;
  gui::xs.command.emplace_back(text, static_cast<std::size_t>(len > 0 ? len : 0));
}

hxint xinquire(hxint code) {
  const Xshared& s = gui::xs;
  // Without a live display the size and depth inquiries answer 0, while the constant answers stay
  // the same. Unknown codes also give 0.
  const bool live = xlive();
  switch (code) {
    case 1: return live ? DisplayHeightMM(s.dpy, s.screen) : 0;
    case 2: return live ? DisplayWidthMM(s.dpy, s.screen) : 0;
    case 3: return live ? s.scrw : 0;
    case 4: return live ? s.scrh : 0;
    case 17: return live ? s.rootdepth : 0;
    case 19: case 20: case 21: case 44: return 1;
    case 47: return xpointbufsize;
    case 60: return 58;
    case 67: return 100;
    case 71: return 69;
    default: return 0;
  }
}

// --- Window records ---

hxint xwinnew(const char* title, hxint len) {
  for (int n = 1; n <= xrecords; ++n) {
    Xwinrec& r = gui::xrec[n - 1];
    if (r.use != 0) continue;
    // These three values are saved across the reset of the record; losing the colormap of record 1
    // would leave xcloseall nothing to free.
    Display* dpy = r.dpy;
    const int screen = r.screen;
    const Colormap cm = r.cmap;
    r = Xwinrec{};
    r.dpy = dpy;
    r.screen = screen;
    r.cmap = cm;
    r.title.assign(title, static_cast<std::size_t>(len > 0 ? len : 0));
    r.use = 1;
    // State -1 means that no window has been made yet. xwinmap sets it to 0 when it creates one
    // and returns early when it finds 1.
    r.state = -1;
    r.interest = 16 | 0x80000 | 0x200000;
    r.kind = gui::xs.iconkind;
    // Called while the previous record is still current, as winset does too, before the current
    // number changes.
    xsegflush();
    gui::xs.cur = n;
    return n;
  }
  return 0;
}

// Out-of-range kinds are pulled to the nearest end: 0 becomes 1 and 15 becomes 12. The kind is
// copied by xwinnew, so records that already exist keep theirs.
void winiconkind(hxint kind) { gui::xs.iconkind = static_cast<int>(std::clamp<hxint>(kind, 1, 12)); }

void xwingeom(hxint x1, hxint x2, hxint y1, hxint y2) {
  Xwinrec* r = xcur();
  if (r == nullptr) return;
  hxint hoff, voff, title, border;
  frames(hoff, voff, title, border);
  r->dpy = gui::xs.dpy;
  r->scrh = gui::xs.scrh;
  r->x = static_cast<int>(x1 - hoff);
  // The upper edge y2 turns into a distance from the top. With a screen height of 1000, no frame
  // and the rectangle 100..299 by 200..499, the record gets x 100, y 1000-1-499 = 500, w 200 and h
  // 300.
  r->y = static_cast<int>((r->scrh - 1 - y2) - voff);
  r->w = static_cast<int>(x2 - x1 + 1);
  r->h = static_cast<int>(y2 - y1 + 1);
}

void xwinframe(hxint& x1, hxint& x2, hxint& y1, hxint& y2) {
  x1 = x2 = y1 = y2 = 0;
  const Xwinrec* r = xcur();
  if (r == nullptr || r->w <= 0 || r->h <= 0) return;
  hxint hoff, voff, title, border;
  frames(hoff, voff, title, border);
  // The exact inverse of xwingeom. Its example gives back y2 = 1000-1-500 = 499 and y1 = 499-300+1
  // = 200, provided the frame sizes are unchanged.
  x1 = r->x + hoff;
  x2 = x1 + r->w - 1;
  y2 = r->scrh - 1 - r->y - voff;
  y1 = y2 - r->h + 1;
}

// Changes the record alone; no request goes to the server, so a window already made is not resized
// by this call.
void xwinsetsize(hxint w, hxint h) {
  Xwinrec* r = xcur();
  if (r == nullptr) return;
  r->w = static_cast<int>(w);
  r->h = static_cast<int>(h);
}

namespace {
// a and b must refer to fields of the current record, since the hints are sent for that record.
// Before the window exists the values are only stored, and xwinmap sends them when it creates the
// window.
void hintpair(int& a, int& b, hxint va, hxint vb) {
  Xwinrec* r = xcur();
  if (r == nullptr) return;
  a = static_cast<int>(va);
  b = static_cast<int>(vb);
  if (xlive() && r->win != 0 && (r->state == 0 || r->state == 1)) sendhints(*r);
}
}  // namespace

void winminsize(hxint a, hxint b) {
  if (Xwinrec* r = xcur()) hintpair(r->minw, r->minh, a, b);
}
void winmaxsize(hxint a, hxint b) {
  if (Xwinrec* r = xcur()) hintpair(r->maxw, r->maxh, a, b);
}
void winaspect(hxint a, hxint b) {
  if (Xwinrec* r = xcur()) hintpair(r->aspx, r->aspy, a, b);
}

void xwinmap(hxint) {
  Xwinrec* rp = xcur();
  // The whole-screen record is excluded here: it stands for the screen and never gets a window of
  // its own.
  if (rp == nullptr || !xlive() || gui::xs.cur == xscreenrec) return;
  Xwinrec& r = *rp;
  if (r.state == 1) return;
  Xshared& s = gui::xs;
  Display* dpy = s.dpy;
  // Creation happens once per record. A window that exists but is not shown skips this block and
  // is just mapped again.
  if (r.win == 0) {
    r.state = 0;
    r.dpy = dpy;
    r.screen = s.screen;
    r.root = RootWindow(dpy, s.screen);
    r.scrw = s.scrw;
    r.scrh = s.scrh;
    r.depth = s.depth;
    r.cmap = s.cmap;
    r.visual = s.visual;
    r.rgb = s.rgbmode ? 1 : 0;
    r.black = s.black;
    r.white = s.white;
    if (r.w == xnotgiven || r.w < 1) r.w = 100;
    if (r.h == xnotgiven || r.h < 1) r.h = 100;
    XSetWindowAttributes a;
    std::memset(&a, 0, sizeof a);
    a.background_pixel = r.black;
    a.border_pixel = r.white;
    // A mode set by xbackingstore serves one new window and is then reset to -1; the windows after
    // it follow the default again.
    const int bs = s.backingnext >= 0 ? s.backingnext : s.backingdefault;
    s.backingnext = -1;
    a.backing_store = bs == 2 ? Always : bs == 1 ? WhenMapped : NotUseful;
    a.save_under = s.saveunder != 0 ? True : False;
    a.colormap = r.cmap;
    long dnp = 0;
    a.event_mask = xeventmask(r.interest, dnp);
    a.do_not_propagate_mask = dnp;
    // The border pixel and the colormap must be given explicitly. When the visual or depth differs
    // from the root's, the inherited defaults do not fit and XCreateWindow fails with BadMatch.
    const unsigned long mask = CWBackPixel | CWBorderPixel | CWBackingStore | CWSaveUnder |
                               CWColormap | CWEventMask | CWDontPropagate;
    const int px = r.x == xnotgiven || r.y == xnotgiven ? 0 : r.x;
    const int py = r.x == xnotgiven || r.y == xnotgiven ? 0 : r.y;
    r.win = XCreateWindow(dpy, r.root, px, py, static_cast<unsigned>(r.w), static_cast<unsigned>(r.h), 0,
                          r.depth, InputOutput, r.visual, mask, &a);
    if (r.win == 0) fatal("Hexmaker : Error : Cannot Open Window\n");
    const std::vector<unsigned char> bits = iconbits(r.kind);
    r.icon = XCreateBitmapFromData(dpy, r.win, reinterpret_cast<const char*>(bits.data()), 64, 64);
    // A missing icon is no reason to stop: the message is printed and the icon hint is left out
    // below.
    if (r.icon == 0) errline(" Hexmaker : Error : X Server cannot allocate pixmap data\n");
    // Hints, names, class and protocols are set before XMapWindow, because window managers read
    // them when the window is mapped.
    sendhints(r);
    setwmname(r, r.title, true, true, "");
    XWMHints* wm = XAllocWMHints();
    if (wm == nullptr) fatal("Hexmaker : Error : XAllocWMHints failed\n");
    wm->flags = InputHint | StateHint;
    wm->input = True;
    wm->initial_state = NormalState;
    if (r.icon != 0) {
      wm->flags |= IconPixmapHint;
      wm->icon_pixmap = r.icon;
    }
    XSetWMHints(dpy, r.win, wm);
    XFree(wm);
    XClassHint* ch = XAllocClassHint();
    if (ch == nullptr) fatal("Hexmaker : Error : XAllocClassHint failed\n");
    // XClassHint wants writable text, so local copies are used. XSetClassHint sends their contents
    // to the server, and XFree releases only the structure, not the strings.
    std::string resname = "Hexmaker";
    std::string resclass = r.title;
    ch->res_name = resname.data();
    ch->res_class = resclass.data();
    XSetClassHint(dpy, r.win, ch);
    XFree(ch);
    if (&r == &gui::xrec[0] && !s.command.empty()) {
      std::vector<char*> argv;
      for (std::string& w : s.command) argv.push_back(w.data());
      XSetCommand(dpy, r.win, argv.data(), static_cast<int>(argv.size()));
    }
    r.gc = xcreategc(dpy, r.win, r.white, r.black);
    if (r.gc == nullptr) fatal("Hexmaker : Error : Cannot Create Graphic Context\n");
    r.fg = r.white;
    std::memcpy(r.palette, s.pixels, sizeof r.palette);
    // The context must exist by now, because xloadfont sets the font in it. xloadfont works on the
    // current record, which is r.
    if (xloadfont(xfontname()) == 0) {
      errline(" Hexmaker : Warning : The font '" + xfontname() +
              "' is not availabe          on this machine\n");
      // Set after the warning, since xfontname in that message must still give the missing name.
      // If "9x15" cannot be loaded either, the run ends.
      fellback = true;
      s.fontname = "9x15";
      if (xloadfont("9x15") == 0) fatal(" Hexmaker : Error : desired font unavailable\n");
    }
    (void)xwmprotocols(dpy, r.win);
  }
  XMapWindow(dpy, r.win);
  xsegflush();
  // The map request must leave Xlib's output buffer before the wait for the window to appear.
  XFlush(dpy);
  xwaitmapped(r);
}

void winsetname(const char* text, hxint len) {
  Xwinrec* r = xcur();
  if (r == nullptr) return;
  r->title.assign(text, static_cast<std::size_t>(len > 0 ? len : 0));
  if (!xlive() || r->win == 0) return;
  // The icon name follows the title until winiconname has set one of its own; from then on a new
  // title leaves the icon alone.
  setwmname(*r, r->title, true, !r->iconnamed, " Hexmaker : Error : structure allocation for \t\ticonName failed.\n");
}

void winiconname(const char* text, hxint len) {
  Xwinrec* r = xcur();
  if (r == nullptr) return;
  r->iconname.assign(text, static_cast<std::size_t>(len > 0 ? len : 0));
  r->iconnamed = true;
  if (!xlive() || r->win == 0) return;
  setwmname(*r, r->iconname, false, true, " Hexmaker : Error : structure allocation for \t\ticonName fialed.\n");
}

void windestroy(hxint n) {
  Xwinrec* r = n >= 1 && n <= xrecords ? xrecof(static_cast<int>(n)) : nullptr;
  if (r == nullptr || r->use == 0) return;
  Display* dpy = r->dpy;
  cleanrecord(*r, true);
  if (xlive() && dpy != nullptr) XFlush(dpy);
  Xshared& s = gui::xs;
  // With windows 1, 3 and 4 open and 3 current, destroying 3 makes 1 current. When none is left
  // the current number becomes 0.
  if (s.cur == n) s.cur = firstinuse();
  if (s.pointerwin == n) {
    const int f = firstinuse();
    s.pointerwin = f != 0 ? f : 1;
  }
  // The number n can be handed out again by xwinnew, so the event queue and the selections must
  // let go of it, or a new window would inherit what belonged to the old one.
  xqueuedropwin(static_cast<int>(n));
  xseldropowner(static_cast<int>(n));
  if (s.cutwin == n) s.cutwin = 1;
  if (s.pastewin == n) s.pastewin = 1;
  bool shared = false;
  for (int k = 1; k <= xrecords; ++k)
    if (gui::xrec[k - 1].use != 0 && gui::xrec[k - 1].dpy == dpy) shared = true;
  // This was the last window on its display. XSync with True waits for the server and discards the
  // events Xlib still holds, then evflush is called.
  if (!shared) {
    xsegflush();
    if (xlive() && dpy != nullptr) XSync(dpy, True);
    evflush();
  }
}

void winset(hxint n) {
  if (n <= 0) return;
  if (n > xrecords) {
    errline("Hexmaker : Warning : window id out of range (winset)\n");
    return;
  }
  // The flush has to come before the number changes, while the record it was drawn for is still
  // current. A record that is not in use can be selected too.
  if (n != gui::xs.cur) xsegflush();
  gui::xs.cur = static_cast<int>(n);
}

hxint wincurrent() { return gui::xs.cur; }

void winorigin(hxint& x, hxint& y) {
  x = y = 0;
  const Xwinrec* r = xcur();
  if (r == nullptr) return;
  x = r->x;
  // The rows below the window: screen height 1000, y 500 and h 300 give 200.
  y = r->scrh - r->y - r->h;
}

void winsize(hxint& w, hxint& h) {
  w = h = 0;
  const Xwinrec* r = xcur();
  if (r == nullptr) return;
  w = r->w;
  h = r->h;
}

void winsizeof(hxint n, hxint& w, hxint& h) {
  const hxint keep = wincurrent();
  winset(n);
  winsize(w, h);
  winset(keep);
}

void wintitleborder(hxint& border, hxint& title) {
  hxint h, v;
  frames(h, v, title, border);
}

namespace {
// The walk up from the current window: the first and the last parent that
// covers the whole screen (a virtual root); false when none.
bool virtualroots(Window& first, Window& last) {
  first = last = 0;
  const Xwinrec* r = xcur();
  if (!xlive() || r == nullptr || r->win == 0) return false;
  Display* dpy = gui::xs.dpy;
  Window w = r->win;
  for (int guard = 0; guard < 64; ++guard) {
    Window root = 0, parent = 0, *kids = nullptr;
    unsigned n = 0;
    if (XQueryTree(dpy, w, &root, &parent, &kids, &n) == 0) break;
    if (kids != nullptr) XFree(kids);
    if (parent == 0 || parent == root) break;
    XWindowAttributes a;
    if (XGetWindowAttributes(dpy, parent, &a) == 0) break;
    // A parent larger than the screen counts as well. On a screen of 1920 by 1080, one at (-10,
    // -10) sized 1940 by 1100 reaches 1930 and 1090 and covers it.
    if (a.x <= 0 && a.y <= 0 && a.x + a.width >= gui::xs.scrw && a.y + a.height >= gui::xs.scrh) {
      if (first == 0) first = parent;
      last = parent;
    }
    w = parent;
  }
  return first != 0;
}
}  // namespace

void winscreenpos(hxint& x, hxint& y) {
  x = y = 0;
  Window first, last;
  if (!virtualroots(first, last)) return;
  Display* dpy = gui::xs.dpy;
  int tx = 0, ty = 0;
  Window child = 0;
  // The root's origin is expressed in the coordinates of the innermost virtual root. If that
  // window sits at (-1920, 0), the answer is (1920, 0). Without a virtual root both stay 0.
  if (XTranslateCoordinates(dpy, RootWindow(dpy, gui::xs.screen), first, 0, 0, &tx, &ty, &child) != 0) {
    x = tx;
    y = ty;
  }
}

void winrootoffset(hxint& x, hxint& y) {
  x = y = 0;
  Window first, last;
  if (!virtualroots(first, last)) return;
  int tx = 0, ty = 0;
  Window child = 0;
  // The offset between the outermost and the innermost virtual root; with a single one they are
  // the same window and the result is 0, 0.
  if (XTranslateCoordinates(gui::xs.dpy, last, first, 0, 0, &tx, &ty, &child) != 0) {
    x = tx;
    y = ty;
  }
}

void xraise() {
  Xwinrec* r = xcur();
  if (!xlive() || r == nullptr || r->win == 0) return;
  XRaiseWindow(gui::xs.dpy, r->win);
  xpendingevents();
  // Queues an event for the current window by hand, with a code whose bit is part of the interest
  // xwinnew gives each record.
  xqueueevent(0x200000, gui::xs.cur, 0, 0);
  xsegflush();
  XFlush(gui::xs.dpy);
}

void xbell() {
  if (xlive()) XBell(gui::xs.dpy, 0);
}

void xflush() {
  xsegflush();
  if (xlive()) XFlush(gui::xs.dpy);
}

void xbackingdefault(hxint flag) { gui::xs.backingdefault = flag != 0 ? 1 : 0; }
void xsaveunder(hxint flag) { gui::xs.saveunder = flag != 0 ? 1 : 0; }

void xbackingstore(hxint mode) {
  if (mode < 0 || mode > 2) return;
  // Stored for the next window to be created, even when the mode is also applied to the current
  // one below. Modes outside 0 to 2 change nothing.
  gui::xs.backingnext = static_cast<int>(mode);
  Xwinrec* r = xcur();
  if (!xlive() || r == nullptr || r->state != 1 || r->win == 0) return;
  XSetWindowAttributes a;
  std::memset(&a, 0, sizeof a);
  a.backing_store = mode == 2 ? Always : mode == 1 ? WhenMapped : NotUseful;
  a.backing_planes = AllPlanes;
  XChangeWindowAttributes(gui::xs.dpy, r->win, CWBackingStore | CWBackingPlanes, &a);
}

hxint xwinfind(unsigned long id) {
  // Records without a window hold 0, so an id of 0 would otherwise match the first of them.
  if (id == 0) return -1;
  for (int n = 1; n <= xrecords; ++n)
    if (gui::xrec[n - 1].use != 0 && gui::xrec[n - 1].win == id) return n - 1;
  return -1;
}

// xwinfind counts from 0 and this from 1, so its -1 for no window turns into 0.
hxint xwinlookup(unsigned long id) { return xwinfind(id) + 1; }

// --- Other routines ---

void xshellwindow(const char* text, hxint len) {
  std::vector<std::string> args = {"xterm", "-title", "Hexmaker_Shell", "-sb", "-sl", "500",
                                   "-font", "9x15bold", "-display"};
  std::string name = xconnectedname();
  if (name.empty()) name = xdisplayname();
  if (name.empty()) name = ":0";
  if (!xdisplayform(name)) {
    errline(" Hexmaker : Warning : no terminal for the display name " + name + "\n");
    return;
  }
  args.push_back(name);
  std::vector<std::string> words;
  std::string w;
  // Runs one step past the text with a made-up blank, which closes the last word. Runs of blanks
  // give no empty words, a zero byte ends the text early, and quotes have no special meaning: "a
  // b" in quotes is still two words.
  for (hxint i = 0; i <= len; ++i) {
    const char c = i < len ? text[i] : ' ';
    if (c == ' ' || c == '\0') {
      if (!w.empty()) words.push_back(w);
      w.clear();
      if (c == '\0') break;
    } else {
      w += c;
    }
  }
  if (!words.empty()) {
    // "-e" and the command come last because xterm takes everything after it as the command and
    // its arguments.
    args.emplace_back("-e");
    args.insert(args.end(), words.begin(), words.end());
  }
  std::vector<char*> argv;
  // argv points into the strings of args, so args must not change from here on. The closing null
  // pointer is what the spawn call needs to find the end.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The terminal runs beside the program and outlives it: an intermediate
  // child starts it and ends at once, so that the terminal is never the
  // program's child and its end raises nothing here. The connection to the
  // display is not handed on.
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  if (xlive()) posix_spawn_file_actions_addclose(&fa, ConnectionNumber(gui::xs.dpy));
  posix_spawnattr_t at;
  posix_spawnattr_init(&at);
  sigset_t none;
  sigemptyset(&none);
  // SIGCHLD is blocked below and a signal mask is inherited through fork and exec; the terminal is
  // therefore started with an empty mask.
  posix_spawnattr_setsigmask(&at, &none);
  posix_spawnattr_setflags(&at, POSIX_SPAWN_SETSIGMASK);
  // While blocked, the SIGCHLD of the intermediate child stays pending instead of reaching a
  // handler of the program.
  sigset_t chld, old;
  sigemptyset(&chld);
  sigaddset(&chld, SIGCHLD);
  ::sigprocmask(SIG_BLOCK, &chld, &old);
  const pid_t mid = ::fork();
  if (mid == 0) {
    pid_t pid = 0;
    // The child leaves through _exit, which skips the program's exit handlers and does not write
    // its buffered output a second time.
    const int st = posix_spawnp(&pid, "xterm", &fa, &at, argv.data(), environ);
    ::_exit(st == 0 ? 0 : 127);
  }
  if (mid > 0) {
    // A signal may interrupt the wait, so it is repeated on EINTR; otherwise the child could
    // remain as a zombie.
    while (::waitpid(mid, nullptr, 0) < 0 && errno == EINTR) {
    }
    // With a zero timeout the pending SIGCHLD is taken off without waiting, before the old mask is
    // restored.
    const timespec zero{0, 0};
    (void)::sigtimedwait(&chld, nullptr, &zero);
  }
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
  posix_spawn_file_actions_destroy(&fa);
  posix_spawnattr_destroy(&at);
}

hxint xloadfont(const std::string& name) {
  Xwinrec* r = xcur();
  if (!xlive() || r == nullptr) return 0;
  // The new font is fetched before the old one is released, so a name that does not exist leaves
  // the record with its font and measures intact.
  XFontStruct* f = XLoadQueryFont(gui::xs.dpy, name.c_str());
  if (f == nullptr) return 0;
  xsegflush();
  if (r->font != nullptr) XFreeFont(gui::xs.dpy, r->font);
  r->font = f;
  if (r->gc != nullptr) XSetFont(gui::xs.dpy, r->gc, f->fid);
  r->charw = XTextWidth(f, "AAAAAAAAAA", 10) / 10;
  r->fonth = f->ascent + f->descent;
  r->descentset = false;
  r->descent = 0;
  // The descent less a quarter of the height: ascent 12 and descent 3 give a height of 15 and an
  // offset of 3 - 3.75 = -0.75.
  r->textoff = static_cast<float>(f->descent) - 0.25f * static_cast<float>(r->fonth);
  return 1;
}

bool xdisplayform(std::string_view name) {
  // The last colon separates host and number, so "[::1]:0.0" splits into "[::1]" and "0.0". In
  // ":0" the host is empty and the loop does not run.
  const std::size_t colon = name.rfind(':');
  if (colon == std::string_view::npos) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    const char c = name[i];
    // An address in brackets may hold colons.
    const bool bracketed = name[0] == '[' && name[colon - 1] == ']';
    const bool ok = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == '_' ||
                    c == '/' || c == '[' || c == ']' || (bracketed && c == ':');
    if (!ok || (i == 0 && c == '-')) return false;
  }
  std::size_t p = colon + 1;
  // Reads one number at p and moves p past it; it accepts 1 to 5 digits, so ":123456" fails.
  // Display and screen number both use it.
  auto digits = [&] {
    const std::size_t a = p;
    while (p < name.size() && name[p] >= '0' && name[p] <= '9') ++p;
    return p > a && p - a <= 5;
  };
  if (!digits()) return false;
  if (p < name.size() && name[p] == '.') {
    ++p;
    if (!digits()) return false;
  }
  // Anything left over refuses the name, as in ":0x"; ":0." already failed above for want of a
  // screen number.
  return p == name.size();
}

void xfontmetrics(hxint& charw, hxint& fonth) {
  charw = fonth = 0;
  if (!xlive()) return;
  // Measures as xloadfont does but on a font loaded for the purpose and freed again. No record is
  // touched, and falling back to "9x15" here is neither reported nor remembered.
  XFontStruct* f = XLoadQueryFont(gui::xs.dpy, xfontname().c_str());
  if (f == nullptr) f = XLoadQueryFont(gui::xs.dpy, "9x15");
  if (f == nullptr) return;
  charw = XTextWidth(f, "AAAAAAAAAA", 10) / 10;
  fonth = f->ascent + f->descent;
  XFreeFont(gui::xs.dpy, f);
}

void gfxnoop(hxint&) {}
void gfxnoop2(hxint&, hxint&) {}
void gfxnoop3() {}
void gfxnoop4(hxint&) {}
void gfxnoop5() {}

void xdisplayreset() {
  // Closing comes first because it needs the Display pointer and the handles in the records, which
  // the next lines wipe out.
  if (gui::xs.open) xcloseall();
  gui::xs = Xshared{};
  for (Xwinrec& r : gui::xrec) r = Xwinrec{};
  displayname.clear();
  fontname.clear();
  fellback = false;
}

}  // namespace hx
