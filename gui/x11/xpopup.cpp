// Pop-up menu windows: see xpopup.h.
#include "gui/x11/xpopup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/endrun.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "gui/x11/ximage.h"
#include "gui/x11/xlib.h"

namespace hx {

namespace {

// Palette indices of the pop-up colour codes 1 .. 9.
constexpr int codes[9] = {49, 21, 2, 1, 26, 64, 63, 15, 20};

struct Popcolours {
  unsigned long pix[9] = {};
  Visual* visual = nullptr;
  int depth = 0;
  Colormap cmap = 0;
};

struct Pane {
  std::vector<Menuentry> e;  // the title (when there is one) first, then the items
  Popuplayout l;             // root coordinates until mapped
  hxint W = 0, H = 0;
  hxint rootx = 0, roottop = 0;  // the window's place: root x and top row (y up)
  hxint top = 0;                 // the item area's top, pane-local
  XImage* saved = nullptr;
  Window win = 0;
  GC gc = nullptr;
  XFontStruct* font = nullptr;
  hxint descent = 0;
  hxint sel = 0, lit = 0;
};

struct Popstate {
  Cursor arrow = 0;
  Display* cursordpy = nullptr;
};
Popstate ps;

void errline(const char* s) { (void)!std::fputs(s, stderr); }

[[noreturn]] void fatal(const char* s) {
  errline(s);
  endrun(2);
  std::abort();
}

// The entries of the items (1..n) and the title (index 0 when there is one).
const Menuentry& item(const Pane& p, hxint i) { return p.e[static_cast<std::size_t>(i - (p.l.title ? 0 : 1))]; }

// Pane-local drawing, y upwards.
struct Painter {
  Display* dpy;
  const Pane& p;
  const Popcolours& col;
  void fg(int code) const { XSetForeground(dpy, p.gc, col.pix[std::clamp(code, 1, 9) - 1]); }
  int Y(hxint y) const { return static_cast<int>(p.H - 1 - y); }
  void fill(hxint x0, hxint y0, hxint x1, hxint y1) const {
    if (x1 < x0 || y1 < y0) return;
    XFillRectangle(dpy, p.win, p.gc, static_cast<int>(x0), Y(y1), static_cast<unsigned>(x1 - x0 + 1),
                   static_cast<unsigned>(y1 - y0 + 1));
  }
  void line(hxint x0, hxint y0, hxint x1, hxint y1) const {
    XDrawLine(dpy, p.win, p.gc, static_cast<int>(x0), Y(y0), static_cast<int>(x1), Y(y1));
  }
  void text(hxint x, hxint y, const std::string& s) const {
    if (!s.empty()) XDrawString(dpy, p.win, p.gc, static_cast<int>(x), Y(y), s.data(), static_cast<int>(s.size()));
  }
  // A raised box: filled in code 5, bottom and right edges in 4 with 8 inside,
  // left and top in 7 twice.
  void raised(hxint x0, hxint y0, hxint x1, hxint y1) const {
    fg(5);
    fill(x0, y0, x1, y1);
    fg(4);
    line(x0, y0, x1, y0);
    line(x1, y0, x1, y1);
    fg(8);
    line(x0 + 1, y0 + 1, x1 - 1, y0 + 1);
    line(x1 - 1, y0 + 1, x1 - 1, y1 - 1);
    fg(7);
    line(x0, y0, x0, y1);
    line(x0, y1, x1, y1);
    line(x0 + 1, y0 + 1, x0 + 1, y1 - 1);
    line(x0 + 1, y1 - 1, x1 - 1, y1 - 1);
  }
};

Popcolours colours;

hxint itemy(const Pane& p, hxint i) { return p.top + 2 - i * (p.l.f + 9); }

void drawentry(const Painter& d, const Pane& p, hxint i) {
  const Menuentry& en = item(p, i);
  const hxint c = p.l.c, x = c + p.l.g + 2, y = itemy(p, i);
  d.fg(static_cast<int>(en.colour));
  d.text(x, y + p.descent, en.text);
  if (en.kind == menukind::underlined)
    d.line(x, y + p.descent - 1, x + c * static_cast<hxint>(en.text.size()) + 1, y + p.descent - 1);
}

void drawpane(Display* dpy, Pane& p) {
  const Painter d{dpy, p, colours};
  const hxint c = p.l.c, f = p.l.f, g = p.l.g, h = p.l.h, x1 = p.W - 1;
  XSetLineAttributes(dpy, p.gc, 0, LineSolid, CapButt, JoinMiter);
  if (p.l.title) {
    d.fg(4);
    d.fill(0, p.top, x1, p.top + 6);
    d.raised(0, p.top + 4, x1, p.H - 1);
    d.raised(0, 0, x1, p.top);
    d.fg(static_cast<int>(p.e[0].colour));
    d.text(c + g + 2, p.H - 1 - f - 7 + p.descent, p.e[0].text);
  } else {
    d.raised(0, 0, x1, p.H - 1);
  }
  for (hxint i = 1; i <= p.l.n; ++i) {
    const Menuentry& en = item(p, i);
    const hxint y = itemy(p, i);
    drawentry(d, p, i);
    if (en.kind == menukind::submenu) {
      const hxint bx = x1 + c / 2 - (c + h) + 1, ax = x1 - 3;
      XPoint t[3] = {{static_cast<short>(ax), static_cast<short>(d.Y(y + (f - 3) / 2))},
                     {static_cast<short>(bx), static_cast<short>(d.Y(y - 1))},
                     {static_cast<short>(bx), static_cast<short>(d.Y(y + f - 2))}};
      d.fg(8);
      XFillPolygon(dpy, p.win, p.gc, t, 3, Convex, CoordModeOrigin);
      d.fg(4);
      XPoint o[4] = {t[0], t[1], t[2], t[0]};
      XDrawLines(dpy, p.win, p.gc, o, 4, CoordModeOrigin);
    }
    if (en.mark == 2 || en.mark == 4) {
      const hxint l = 4, r = c + g - c / 2 - 2, b = y + 1, tp = y + f - 2;
      d.fg(7);
      d.fill(l, b, r, tp);
      d.fg(8);
      d.line(l, b, l, tp);
      d.line(l, tp, r, tp);
      d.fg(4);
      d.line(l, b, r, b);
      d.line(r, b, r, tp);
      if (en.mark == 4) {
        d.fg(4);
        XPoint k[3] = {{static_cast<short>(l + 2), static_cast<short>(d.Y((b + tp) / 2))},
                       {static_cast<short>((l + r) / 2), static_cast<short>(d.Y(b + 2))},
                       {static_cast<short>(r - 1), static_cast<short>(d.Y(tp + 3))}};
        XDrawLines(dpy, p.win, p.gc, k, 3, CoordModeOrigin);
      }
    }
  }
  XFlush(dpy);
}

void highlight(Display* dpy, Pane& p) {
  const hxint s = std::abs(p.sel);
  if (s == p.lit) return;
  const Painter d{dpy, p, colours};
  const hxint c = p.l.c, f = p.l.f, x1 = p.W - 1;
  const hxint bx0 = c + p.l.g + 2 - c / 2, bx1 = x1 + c / 2 - 2 - (c + p.l.h);
  auto band = [&](hxint i, bool on) {
    const hxint ytop = p.top - 5 - (i - 1) * (f + 9), ybot = ytop - f - 5;
    d.fg(on ? 7 : 5);
    d.fill(bx0, ybot, bx1, ytop);
    if (on) {
      d.fg(8);
      XDrawRectangle(dpy, p.win, p.gc, static_cast<int>(bx0), d.Y(ytop), static_cast<unsigned>(bx1 - bx0),
                     static_cast<unsigned>(ytop - ybot));
    }
    drawentry(d, p, i);
  };
  if (p.lit >= 1 && p.lit <= p.l.n) band(p.lit, false);
  if (s >= 1 && s <= p.l.n) band(s, true);
  p.lit = s;
  XFlush(dpy);
}

// The pane's window, its graphics context and font; failures end the run.
void mapwindow(Display* dpy, int screen, Window root, Pane& p) {
  XSetWindowAttributes a;
  std::memset(&a, 0, sizeof a);
  a.background_pixel = colours.pix[4];
  a.border_pixel = colours.pix[3];
  a.backing_store = NotUseful;
  a.save_under = gui::xs.popupsaveunder == 1 ? True : False;
  a.event_mask = ButtonPressMask | ButtonReleaseMask | EnterWindowMask | LeaveWindowMask | PointerMotionMask |
                 ExposureMask | StructureNotifyMask;
  a.do_not_propagate_mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
  a.override_redirect = True;
  a.colormap = colours.cmap;
  const int scrh = HeightOfScreen(ScreenOfDisplay(dpy, screen));
  p.win = XCreateWindow(dpy, root, static_cast<int>(p.rootx), static_cast<int>(scrh - p.roottop - 1),
                        static_cast<unsigned>(p.W), static_cast<unsigned>(p.H), 0, colours.depth, InputOutput,
                        colours.visual,
                        CWBackPixel | CWBorderPixel | CWBackingStore | CWSaveUnder | CWEventMask | CWDontPropagate |
                            CWOverrideRedirect | CWColormap,
                        &a);
  if (p.win == 0) fatal("Hexmaker : Error : Cannot Open Window\n");
  XSizeHints* sh = XAllocSizeHints();
  if (sh == nullptr) fatal("Hexmaker : Error : XAllocSizeHints failed\n");
  sh->flags = USPosition | PSize;
  sh->x = static_cast<int>(p.rootx);
  sh->y = static_cast<int>(scrh - p.roottop - 1);
  sh->width = static_cast<int>(p.W);
  sh->height = static_cast<int>(p.H);
  char name[] = "Popup";
  XTextProperty tp;
  char* list[1] = {name};
  if (XStringListToTextProperty(list, 1, &tp) == 0)
    fatal(" Hexmaker : Error : structure allocation for \t\twindowName failed.\n");
  XTextProperty ip;
  if (XStringListToTextProperty(list, 1, &ip) == 0)
    fatal(" Hexmaker : Error : structure allocation for \t\ticonName failed.\n");
  XWMHints* wm = XAllocWMHints();
  if (wm == nullptr) fatal("Hexmaker : Error : XAllocWMHints failed\n");
  wm->flags = InputHint | StateHint;
  wm->input = True;
  wm->initial_state = NormalState;
  XClassHint* ch = XAllocClassHint();
  if (ch == nullptr) fatal("Hexmaker : Error : XAllocClassHint failed\n");
  char resname[] = "Hexmaker";
  char resclass[] = "Popup";
  ch->res_name = resname;
  ch->res_class = resclass;
  XSetWMProperties(dpy, p.win, &tp, &ip, nullptr, 0, sh, wm, ch);
  XFree(tp.value);
  XFree(ip.value);
  XFree(sh);
  XFree(wm);
  XFree(ch);
  XGCValues v;
  v.foreground = BlackPixel(dpy, screen);
  v.background = WhitePixel(dpy, screen);
  v.fill_style = FillSolid;
  v.graphics_exposures = True;
  p.gc = XCreateGC(dpy, p.win, GCForeground | GCBackground | GCFillStyle | GCGraphicsExposures, &v);
  if (p.gc == nullptr) fatal("Hexmaker : Error : Cannot create Graphics Context for popup\n");
  int cw = 0, fh = 0;
  float off = 0.0f;
  xloadfontgc(dpy, p.gc, p.font, cw, fh, off);
  p.descent = p.font != nullptr ? p.font->descent : 0;
  XMapRaised(dpy, p.win);
  // The first exposure: the pane can be drawn.
  XEvent e;
  XWindowEvent(dpy, p.win, ExposureMask, &e);
  XInstallColormap(dpy, colours.cmap);
}

bool mappane(Display* dpy, int screen, Window root, Pane& p) {
  if (gui::xs.popupsaveunder != 1) {
    p.saved = imgsave(dpy, screen, root, p.l.x0, p.l.x1, p.l.y0, p.l.y1);
    if (p.saved == nullptr) return false;
  }
  p.rootx = p.l.x0;
  p.roottop = p.l.y1;
  p.top = p.l.top - p.l.y0;
  mapwindow(dpy, screen, root, p);
  return true;
}

void unmappane(Display* dpy, int screen, Window root, GC rootgc, Pane& p) {
  if (p.win != 0) XDestroyWindow(dpy, p.win);
  if (p.gc != nullptr) XFreeGC(dpy, p.gc);
  if (p.font != nullptr) XFreeFont(dpy, p.font);
  p.win = 0;
  p.gc = nullptr;
  p.font = nullptr;
  XSync(dpy, False);
  if (p.saved != nullptr) (void)imgrestore(dpy, screen, root, rootgc, p.saved, p.l.x0, p.l.x1, p.l.y0, p.l.y1);
  p.saved = nullptr;
}

// The next pointer event of the pop-up: 1, 2, 4 a release of that button,
// 6 a motion; requests and window changes go to the event layer, keys are
// dropped, exposures kept in redraw mode.
hxint popupnext(Display* dpy, bool& held, hxint& x, hxint& y) {
  const int scrh = HeightOfScreen(DefaultScreenOfDisplay(dpy));
  for (;;) {
    xwaitserver();
    if (!xlive()) return 0;
    if (XPending(dpy) == 0) continue;
    XEvent e;
    XNextEvent(dpy, &e);
    switch (e.type) {
      case ButtonPress:
        held = true;
        break;
      case ButtonRelease: {
        held = false;
        x = e.xbutton.x_root;
        y = scrh - 1 - e.xbutton.y_root;
        const unsigned b = e.xbutton.button;
        if (b == 1) return 1;
        if (b == 2) return 2;
        if (b == 3) return 4;
        break;
      }
      case MotionNotify:
        x = e.xmotion.x_root;
        y = scrh - 1 - e.xmotion.y_root;
        return 6;
      case Expose:
        if (gui::xs.popupredraw != 0) xtranslate(e);
        break;
      case KeyPress:
      case KeyRelease:
      case EnterNotify:
      case LeaveNotify:
        break;
      default:
        xtranslate(e);
        break;
    }
  }
}

bool hit(Pane& p, hxint x, hxint y) {
  return popuppick(p.l, p.e, p.rootx, p.W, p.roottop - p.H + 1, p.roottop, x, y, p.sel);
}

}  // namespace

Popuplayout popuplayout(const std::vector<Menuentry>& entries, hxint a, hxint b, hxint c, hxint f, hxint sw,
                        hxint sh) {
  Popuplayout l;
  l.c = c;
  l.f = f;
  l.title = !entries.empty() && entries[0].item == 0;
  l.n = static_cast<hxint>(entries.size()) - (l.title ? 1 : 0);
  hxint L = 0;
  for (const Menuentry& e : entries) {
    L = std::max<hxint>(L, static_cast<hxint>(e.text.size()));
    if (e.mark == 2 || e.mark == 4) l.g = c;
    if (e.kind == menukind::submenu) l.h = c;
  }
  const hxint H = l.n * (f + 9) + 7 + (l.title ? f + 20 : 0), W = c * (L + 2) + l.g + l.h + 4;
  l.x0 = a - c;
  l.x1 = l.x0 + W - 1;
  l.y1 = b + f;
  l.y0 = l.y1 - H + 1;
  // Into the screen, one direction at a time: the low edge first.
  auto into = [](hxint& lo, hxint& hi, hxint size) {
    if (lo < 0) {
      hi -= lo;
      lo = 0;
    }
    if (hi > size - 1) {
      lo -= hi - (size - 1);
      hi = size - 1;
    }
  };
  into(l.x0, l.x1, sw);
  into(l.y0, l.y1, sh);
  l.top = l.title ? l.y1 - f - 20 : l.y1;
  return l;
}

bool popuppick(const Popuplayout& l, const std::vector<Menuentry>& entries, hxint xw, hxint w, hxint yb, hxint yt,
               hxint x, hxint y, hxint& sel) {
  sel = 0;
  if (y <= yb || y >= yt) return true;
  if (x <= xw || x >= xw + w + 1) return false;
  const hxint T = l.top - l.y0;  // the item area's top above the pane's bottom
  if (y <= yb + 5 || y >= yb + T - 5) return true;
  const hxint s = (T - 4 - (y - yb)) / (l.f + 9) + 1;
  if (s < 1 || s > l.n) return true;
  const Menuentry& e = entries[static_cast<std::size_t>(s - (l.title ? 0 : 1))];
  if (x < xw + 2 || e.mark == 1) return true;
  if (x > xw + w + 1 - (l.c + l.h) - 2) {
    sel = e.kind == menukind::submenu ? -s : 0;
    return true;
  }
  sel = s;
  return true;
}

hxint popupvalue(const Popuplayout& l, const std::vector<Menuentry>& entries, hxint sel) {
  const hxint s = std::abs(sel);
  if (s < 1 || s > l.n) return 0;
  const Menuentry& e = entries[static_cast<std::size_t>(s - (l.title ? 0 : 1))];
  switch (e.kind) {
    case menukind::plain:
    case menukind::underlined:
      return s;
    case menukind::value:
    case menukind::kindf:
    case menukind::kindF:
      return e.value;
    default:
      return 0;
  }
}

hxint popupmenu(hxint slot) {
  const Xwinrec* cur = xcur();
  if (!xlive() || cur == nullptr) return 0;
  const int before = gui::xs.cur;
  colours.visual = cur->visual;
  colours.depth = cur->depth;
  colours.cmap = cur->cmap;
  for (int k = 0; k < 9; ++k) colours.pix[k] = cur->palette[codes[k]];
  const hxint c = cur->charw, f = cur->fonth;
  if (xrootwin() == 0) {
    errline("Hexmaker : Popup failed\n");
    return 0;
  }
  xsubwindowmode(1);
  const Xwinrec* rootrec = xcur();
  Display* dpy = gui::xs.dpy;
  const int screen = gui::xs.screen;
  const Window root = RootWindow(dpy, screen);
  GC rootgc = rootrec->gc;
  const hxint sw = gui::xs.scrw, sh = gui::xs.scrh;
  hxint b1 = 0, b2 = 0, b3 = 0;
  xrootbuttons(b1, b2, b3);
  const bool anyheld = b1 != 0 || b2 != 0 || b3 != 0;
  const hxint button = b1 != 0 ? 1 : b2 != 0 ? 2 : 4;
  xbuttonreset();
  hxint px = 0, py = 0;
  auto restore = [&]() {
    xsubwindowmode(0);
    winset(before);
  };
  if (xrootpointer(px, py) == 0) {
    restore();
    return 0;
  }
  std::vector<std::unique_ptr<Pane>> panes;
  auto openpane = [&](hxint s, hxint x, hxint y) {
    auto p = std::make_unique<Pane>();
    p->e = menuentries(s);
    if (p->e.empty()) return false;
    p->l = popuplayout(p->e, x, y, c, f, sw, sh);
    p->W = p->l.x1 - p->l.x0 + 1;
    p->H = p->l.y1 - p->l.y0 + 1;
    if (!mappane(dpy, screen, root, *p)) return false;
    drawpane(dpy, *p);
    panes.push_back(std::move(p));
    return true;
  };
  hxint result = 0;
  if (openpane(slot, px, py)) {
    if (ps.arrow == 0 || ps.cursordpy != dpy) {
      ps.arrow = XCreateFontCursor(dpy, 2);
      ps.cursordpy = dpy;
      xkeepcursor(ps.arrow);
    }
    // A pop-up opened with no button held, or whose grab failed, ends on
    // any release.
    const int grab = XGrabPointer(dpy, root, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                                  GrabModeAsync, GrabModeAsync, None, ps.arrow, CurrentTime);
    const bool anyrelease = !anyheld || grab != GrabSuccess;
    bool held = anyheld, failed = false;
    for (;;) {
      hxint x = 0, y = 0;
      const hxint code = popupnext(dpy, held, x, y);
      if (code == 0) {
        failed = true;
        break;
      }
      if (code != 6) {
        if ((code == button || anyrelease) && !held) break;
        continue;
      }
      Pane* top = panes.back().get();
      bool in = hit(*top, x, y);
      highlight(dpy, *top);
      bool closed = false;
      while (!in && panes.size() > 1) {
        unmappane(dpy, screen, root, rootgc, *panes.back());
        panes.pop_back();
        top = panes.back().get();
        in = hit(*top, x, y);
        highlight(dpy, *top);
        closed = true;
      }
      if (closed)
        for (auto& p : panes) {
          p->lit = 0;
          drawpane(dpy, *p);
          highlight(dpy, *p);
        }
      if (!in) highlight(dpy, *top);
      if (top->sel < 0) {
        const Menuentry& e = item(*top, -top->sel);
        if (e.kind == menukind::submenu && e.value >= 1) {
          if (!openpane(e.value, x, y)) {
            failed = true;
            break;
          }
          Pane* sub = panes.back().get();
          (void)hit(*sub, x, y);
          highlight(dpy, *sub);
        }
      }
    }
    XUngrabPointer(dpy, CurrentTime);
    if (!failed && !panes.empty()) result = popupvalue(panes.back()->l, panes.back()->e, panes.back()->sel);
  }
  while (!panes.empty()) {
    unmappane(dpy, screen, root, rootgc, *panes.back());
    panes.pop_back();
  }
  // What came while the pop-up ran: pointer and key events dropped, the
  // requests of other clients answered and window changes kept; exposures
  // drawn again in redraw mode, else the saved screen stands for them.
  XSync(dpy, False);
  if (gui::xs.popupredraw != 0) {
    xdrainexpose();
  } else {
    while (xlive() && XPending(dpy) > 0) {
      XEvent e;
      XNextEvent(dpy, &e);
      if (e.type == Expose || e.type == KeyPress || e.type == KeyRelease || e.type == ButtonPress ||
          e.type == ButtonRelease || e.type == MotionNotify || e.type == EnterNotify || e.type == LeaveNotify)
        continue;
      xtranslate(e);
    }
  }
  restore();
  return result;
}

void popupreset() { ps = Popstate{}; }

}  // namespace hx
