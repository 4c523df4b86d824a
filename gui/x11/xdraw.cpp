// The drawing primitives of the X display: see xdraw.h.
#include "gui/x11/xdraw.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xlib.h"

namespace hx {

namespace {

// The one point buffer behind polylines, polygons and the rubber box. Drawing leaves npts as it
// is; the two start functions, the carry-on in push and xdrawreset set it back.
XPoint pts[xpointbufsize];
int npts = 0;
bool polygon = false;
hxint linewidth = 0;  // the width last set, 0 for the thin line
// The baseline position of the next string in X's window pixels, y downwards, with the drawing
// offsets already worked in.
int textx = 0, texty = 0;

// The segments of xsegment waiting to reach the server together, with the
// display, window and graphics context they were drawn for.
constexpr int segbufsize = 16384;
XSegment segbuf[segbufsize];
int nseg = 0;
Display* segdpy = nullptr;
Window segwin = 0;
GC seggc = nullptr;

// Cuts towards zero, so both 0.9 and -0.9 give 0.
int trunci(double v) { return static_cast<int>(v); }

// r is set even when the answer is false and may then be null, so a caller has to leave before
// using it.
bool ready(Xwinrec*& r) {
  r = xcur();
  return xlive() && r != nullptr && r->gc != nullptr && r->win != 0;
}

// X points hold 16-bit coordinates. A plain cast would wrap 40000 to -25536 and send the line to
// the opposite side; clamped, it stays at 32767.
short clamp16(long v) { return static_cast<short>(std::clamp<long>(v, -32768, 32767)); }

// The window's device frame: where a point of the pictures' pixels goes.
Devframe frameof(const Xwinrec& r) {
  // ydraw goes in negated because pictures shift by x + xdraw but by y - ydraw; h - 1 is the X row
  // of the window's lowest pixels.
  return {static_cast<double>(gui::xs.xdraw), -static_cast<double>(gui::xs.ydraw), static_cast<double>(r.h - 1)};
}

// The X position of a point in the pictures' pixels.
void picxy(const Xwinrec& r, double x, double y, int& X, int& Y) {
  const Devframe f = frameof(r);
  X = devx(f, x);
  Y = devy(f, y);
}

// The segments of xsegments and xdevsegments go to the current window of
// the same display with the same graphics context as those buffered.
void segtarget(const Xwinrec& r) {
  // The flush has to come before the target changes, because xsegflush draws with the stored
  // display, window and graphics context.
  if (nseg > 0 && (segdpy != gui::xs.dpy || segwin != r.win || seggc != r.gc)) xsegflush();
  segdpy = gui::xs.dpy;
  segwin = r.win;
  seggc = r.gc;
}

void push(int X, int Y) {
  if (npts >= xpointbufsize) {
    if (polygon) return;  // a polygon keeps its first points
    // A full polyline is drawn and goes on from its last point.
    const XPoint last = pts[npts - 1];
    // With 300 points, the 257th makes the first 256 go out, the 256th moves to pts[0] so that no
    // gap opens, and 45 points are left for the caller's own xlinedraw.
    xlinedraw();
    pts[0] = last;
    npts = 1;
  }
  pts[npts].x = clamp16(X);
  pts[npts].y = clamp16(Y);
  ++npts;
}

void setlines(hxint w, int style) {
  // The waiting segments share this graphics context and would otherwise come out in the new width
  // or dash style.
  xsegflush();
  Xwinrec* r;
  // Recorded even without a window to draw in. A negative width is kept here but reaches the
  // server as 0.
  linewidth = w == 1 ? 0 : w;
  if (!ready(r)) return;
  XSetLineAttributes(gui::xs.dpy, r->gc, static_cast<unsigned>(std::max<hxint>(linewidth, 0)), style, CapButt,
                     JoinMiter);
}

}  // namespace

void xlinestart() {
  npts = 0;
  polygon = false;
}

// The flag stays on until the next xlinestart or xdrawreset.
void xpolystart() {
  npts = 0;
  polygon = true;
}

void xlinepoint(double x, double y) {
  Xwinrec* r = xcur();
  if (r == nullptr) return;
  int X, Y;
  picxy(*r, x, y, X, Y);
  push(X, Y);
}

// Leaves out the drawing offsets and only turns y round: with h = 400, y = 0 lands on X row 399.
void xlinepixel(hxint x, hxint y) {
  Xwinrec* r = xcur();
  if (r == nullptr) return;
  push(static_cast<int>(x), static_cast<int>(r->h - 1 - y));
}

// The points stay in the buffer, so a second call draws the same polyline again.
void xlinedraw() {
  xsegflush();
  Xwinrec* r;
  if (!ready(r) || npts < 1) return;
  // A single point has no segment to draw as a polyline, so it goes out as a point.
  if (npts == 1) XDrawPoint(gui::xs.dpy, r->win, r->gc, pts[0].x, pts[0].y);
  else XDrawLines(gui::xs.dpy, r->win, r->gc, pts, npts, CoordModeOrigin);
}

// Goes through the shared point buffer, so a polyline begun and not yet drawn is lost. The
// parameter hides the buffer's name here, but xlinepixel still stores into the buffer.
void xpixelline(std::initializer_list<std::pair<hxint, hxint>> pts) {
  xlinestart();
  for (const auto& [x, y] : pts) xlinepixel(x, y);
  xlinedraw();
}

void xpolyfill() {
  xsegflush();
  Xwinrec* r;
  if (!ready(r) || npts < 1) return;
  // Complex lets the outline be concave or cross itself; the server closes it from the last point
  // to the first.
  XFillPolygon(gui::xs.dpy, r->win, r->gc, pts, npts, Complex, CoordModeOrigin);
}

void xsegments(const double* xy, hxint n) {
  Xwinrec* r;
  if (n < 1 || !ready(r)) return;
  segtarget(*r);
  // The offsets are applied as the segments are stored, so a later change of xdraw or ydraw does
  // not move those already waiting.
  const Devframe f = frameof(*r);
  for (hxint k = 0; k < n; ++k, xy += 4) {
    XSegment& s = segbuf[nseg++];
    s.x1 = devx(f, xy[0]);
    s.y1 = devy(f, xy[1]);
    s.x2 = devx(f, xy[2]);
    s.y2 = devy(f, xy[3]);
    // Sending as soon as the buffer is full keeps nseg below segbufsize at the top of the loop, so
    // the next store stays in range. The target set above still holds for the remaining segments.
    if (nseg == segbufsize) xsegflush();
  }
}

// f is left untouched when the answer is false.
bool xdevframe(Devframe& f) {
  Xwinrec* r;
  if (!ready(r)) return false;
  f = frameof(*r);
  return true;
}

void xdevsegments(const Devseg* d, hxint n) {
  Xwinrec* r;
  if (n < 1 || !ready(r)) return;
  segtarget(*r);
  for (hxint k = 0; k < n; ++k) {
    XSegment& s = segbuf[nseg++];
    s.x1 = d[k].x1;
    s.y1 = d[k].y1;
    s.x2 = d[k].x2;
    s.y2 = d[k].y2;
    if (nseg == segbufsize) xsegflush();
  }
}

void xsegment(double x1, double y1, double x2, double y2) {
  const double xy[4] = {x1, y1, x2, y2};
  xsegments(xy, 1);
}

void xsegflush() {
  if (nseg == 0) return;
  const int n = nseg;
  // Emptied before the connection is looked at, so that the early return below drops the segments
  // too.
  nseg = 0;
  // A connection lost or closed meanwhile takes the segments with it.
  if (!xlive() || segdpy != gui::xs.dpy) return;
  // Draws to the stored target and not to the current record, which may have changed since the
  // segments were stored.
  XDrawSegments(segdpy, segwin, seggc, segbuf, n);
}

void xlinewidth(hxint w) { setlines(w, LineSolid); }
void xdashwidth(hxint w) { setlines(w, LineOnOffDash); }
hxint xgetlinewidth() { return linewidth; }

void xdrawfunc(hxint op) {
  xsegflush();
  Xwinrec* r;
  // The range is that of X's sixteen raster functions, GXclear (0) to GXset (15).
  if (op < 0 || op > 15 || !ready(r)) return;
  XSetFunction(gui::xs.dpy, r->gc, static_cast<int>(op));
  XFlush(gui::xs.dpy);
}

void xclearwin() {
  xsegflush();
  Xwinrec* r;
  if (!ready(r)) return;
  // XClearWindow paints with the window's background and ignores the graphics context, so the
  // foreground is lent as background for the one call.
  XSetWindowBackground(gui::xs.dpy, r->win, r->fg);
  XClearWindow(gui::xs.dpy, r->win);
  XSetWindowBackground(gui::xs.dpy, r->win, r->black);
}

void xfillrect(double x1, double y1, double x2, double y2) {
  xsegflush();
  Xwinrec* r;
  if (!ready(r)) return;
  // The step through float rounds tiny double errors away before the cut: 2.99999999 becomes 3 and
  // not 2.
  const float fx1 = static_cast<float>(x1), fx2 = static_cast<float>(x2);
  const float fy1 = static_cast<float>(y1), fy2 = static_cast<float>(y2);
  const double xmin = std::min(fx1, fx2), xmax = std::max(fx1, fx2);
  const double ymin = std::min(fy1, fy2), ymax = std::max(fy1, fy2);
  const int X = trunci(static_cast<double>(gui::xs.xdraw) + xmin);
  const int Y = r->h - 1 - trunci(ymax - static_cast<double>(gui::xs.ydraw));
  // Both edges count: with h = 400, no offsets and y from 10 to 20, Y is 379 and the height 11,
  // which covers the rows 379 to 389.
  const int w = trunci(xmax) - trunci(xmin) + 1, h = trunci(ymax) - trunci(ymin) + 1;
  XFillRectangle(gui::xs.dpy, r->win, r->gc, X, Y, static_cast<unsigned>(w), static_cast<unsigned>(h));
}

void xfillpixels(hxint x0, hxint y0, hxint x1, hxint y1) {
  xsegflush();
  Xwinrec* r;
  if (!ready(r)) return;
  // The corners may come in any order; equal ones give a single pixel.
  const hxint xa = std::min(x0, x1), xb = std::max(x0, x1), ya = std::min(y0, y1), yb = std::max(y0, y1);
  XFillRectangle(gui::xs.dpy, r->win, r->gc, static_cast<int>(xa), static_cast<int>(r->h - 1 - yb),
                 static_cast<unsigned>(xb - xa + 1), static_cast<unsigned>(yb - ya + 1));
}

void xfillarc(double cx, double cy, double rad, hxint start, hxint end) {
  xsegflush();
  Xwinrec* r;
  if (!ready(r)) return;
  const float top = static_cast<float>(cy + rad - gui::xs.ydraw);
  const float bottom = static_cast<float>(cy - rad - gui::xs.ydraw);
  // Width and height both come from the cut top and bottom, which keeps the box square and the pie
  // round.
  const int side = trunci(top) - trunci(bottom);
  const int X = trunci(static_cast<double>(gui::xs.xdraw) + (cx - rad));
  const int Y = r->h - 1 - trunci(top);
  // X counts angles in 64ths of a degree and takes an extent, not an end: start 450 and end 900
  // give a0 = 2880 and a1 = 5760 - 2880 = 2880.
  const int a0 = static_cast<int>(start * 64 / 10);
  const int a1 = static_cast<int>(end * 64 / 10) - a0;
  // A negative side would turn into a huge unsigned size, hence the floor of 0.
  XFillArc(gui::xs.dpy, r->win, r->gc, X, Y, static_cast<unsigned>(std::max(side, 0)),
           static_cast<unsigned>(std::max(side, 0)), a0, a1);
}

// Works in whole window pixels without the drawing offsets, unlike xfillarc; X wants the upper
// left corner of the circle's box, hence cy + rad before y is turned round.
void xdrawarc(hxint cx, hxint cy, hxint rad, hxint start, hxint end) {
  xsegflush();
  Xwinrec* r;
  if (!ready(r)) return;
  const int a0 = static_cast<int>(start * 64 / 10);
  const int a1 = static_cast<int>(end * 64 / 10) - a0;
  XDrawArc(gui::xs.dpy, r->win, r->gc, static_cast<int>(cx - rad), static_cast<int>(r->h - 1 - (cy + rad)),
           static_cast<unsigned>(2 * rad), static_cast<unsigned>(2 * rad), a0, a1);
}

// Points of one colour are gathered into requests of at most 1000, so runs of equal pixels are
// cheap and a colour that changes at every point costs a request each.
void xpoints(const hxint* x, const hxint* y, const unsigned long* p, hxint n) {
  xsegflush();
  Xwinrec* r;
  if (!ready(r)) return;
  Display* dpy = gui::xs.dpy;
  std::vector<XPoint> batch;
  batch.reserve(1000);
  auto flush = [&](unsigned long px) {
    if (batch.empty()) return;
    XSetForeground(dpy, r->gc, px);
    if (batch.size() == 1) XDrawPoint(dpy, r->win, r->gc, batch[0].x, batch[0].y);
    else XDrawPoints(dpy, r->win, r->gc, batch.data(), static_cast<int>(batch.size()), CoordModeOrigin);
    batch.clear();
  };
  auto at = [&](hxint i) {
    XPoint q;
    q.x = clamp16(static_cast<long>(x[i]));
    q.y = clamp16(static_cast<long>(r->h - 1 - y[i]));
    return q;
  };
  if (n < 0) {
    for (hxint i = 0; i < -n; ++i) {
      batch.push_back(at(i));
      if (batch.size() == 1000) flush(p[0]);
    }
    flush(p[0]);
  } else {
    for (hxint i = 0; i < n; ++i) {
      // A non-empty batch means i >= 1, so p[i - 1] exists. For the pixels 7 7 9 the third point
      // sends the first two in 7, and the flush after the loop sends the last in 9.
      if (!batch.empty() && (p[i] != p[i - 1] || batch.size() == 1000)) flush(p[i - 1]);
      batch.push_back(at(i));
    }
    if (n > 0) flush(p[n - 1]);
  }
  // The graphics context is shared with the other primitives, which expect the record's foreground
  // in it.
  XSetForeground(dpy, r->gc, r->fg);
}

void xpointscur(const hxint* x, const hxint* y, hxint n) {
  const Xwinrec* r = xcur();
  if (r == nullptr) return;
  const unsigned long p = r->fg;
  // The negated count makes xpoints read p[0] alone, so the address of one local is enough.
  xpoints(x, y, &p, -n);
}

void xtextpos(double x, double y) {
  const Xwinrec* r = xcur();
  if (r == nullptr) return;
  textx = trunci(static_cast<double>(gui::xs.xdraw) + x) - 1;
  // textoff is negative, which puts the baseline below the given y: with h = 400, no offset, y =
  // 100 and textoff = -4.5, texty is 399 - 95 = 304.
  texty = r->h - 1 - trunci((y - static_cast<double>(gui::xs.ydraw)) + static_cast<double>(r->textoff));
}

void xtextpos2(double x, double y) { xtextpos(x, y); }

void xtextpixel(hxint x, hxint y) {
  const Xwinrec* r = xcur();
  if (r == nullptr) return;
  textx = static_cast<int>(x) - 1 + trunci(static_cast<double>(gui::xs.xdraw));
  texty = r->h - 1 - static_cast<int>(y) + trunci(static_cast<double>(gui::xs.ydraw) + static_cast<double>(r->textoff));
}

void xstring(std::string_view text) {
  xsegflush();
  Xwinrec* r;
  if (!ready(r) || text.empty()) return;
  XDrawString(gui::xs.dpy, r->win, r->gc, textx, texty, text.data(), static_cast<int>(text.size()));
  // Moves on by one character cell per byte, so that the next string follows this one; that
  // matches the drawn width for a fixed-width font.
  textx += r->charw * static_cast<int>(text.size());
}

hxint xfontheight() {
  const Xwinrec* r = xcur();
  return r != nullptr ? r->fonth : 0;
}

hxint xfontdescent() {
  Xwinrec* r = xcur();
  if (r == nullptr) return 0;
  // Taken from the font at the first request and kept in the record from then on.
  if (!r->descentset && r->font != nullptr) {
    r->descent = r->font->descent;
    r->descentset = true;
  }
  return r->descent;
}

hxint xcharwidth(std::string_view text) {
  Xwinrec* r = xcur();
  if (r == nullptr) return 0;
  if (r->charw == 0 && r->font != nullptr && !text.empty())
    r->charw = XTextWidth(r->font, text.data(), static_cast<int>(text.size()));
  return r->charw;
}

hxint xtextwidth(std::string_view text) {
  const Xwinrec* r = xcur();
  if (r == nullptr || r->font == nullptr) return 0;
  return XTextWidth(r->font, text.data(), static_cast<int>(text.size()));
}

GC xcreategc(Display* dpy, Drawable d, unsigned long fg, unsigned long bg) {
  XGCValues v;
  std::memset(&v, 0, sizeof v);
  v.foreground = fg;
  v.background = bg;
  v.fill_style = FillSolid;
  // Makes xfillarc fill out to the centre and not just to the chord.
  v.arc_mode = ArcPieSlice;
  return XCreateGC(dpy, d, GCForeground | GCBackground | GCFillStyle | GCArcMode, &v);
}

void xloadfontgc(Display* dpy, GC gc, XFontStruct*& font, int& charw, int& height, float& textoff) {
  font = XLoadQueryFont(dpy, xfontname().c_str());
  // The second name is the fallback when the configured font is not on the server.
  if (font == nullptr) font = XLoadQueryFont(dpy, "9x15");
  if (font == nullptr) {
    const std::string m = "Hexmaker : Error : Cannot Load Font\n";
    (void)!::write(2, m.data(), m.size());
    endrun(2);
    return;
  }
  XSetFont(dpy, gc, font->fid);
  charw = XTextWidth(font, "M", 1);
  height = font->ascent + font->descent;
  // For an ascent of 12 and a descent of 3 the height is 15 and the offset -0.25 * 18 = -4.5.
  textoff = -0.25f * static_cast<float>(height + font->descent);
}

void xsubwindowmode(hxint flag) {
  xsegflush();
  Xwinrec* r;
  if (!ready(r)) return;
  // IncludeInferiors draws across child windows as well; ClipByChildren leaves them uncovered.
  XSetSubwindowMode(gui::xs.dpy, r->gc, flag != 0 ? IncludeInferiors : ClipByChildren);
}

void xxormode(hxint flag) {
  xsegflush();
  Xwinrec* r;
  if (!ready(r)) return;
  if (flag != 0) {
    XSetFunction(gui::xs.dpy, r->gc, GXxor);
    // Exclusive-or with pixel 0 changes nothing, so white is taken where black is pixel 0. Drawing
    // the same figure twice brings the old pixels back.
    r->fg = r->black != 0 ? r->black : r->white;
    XSetForeground(gui::xs.dpy, r->gc, r->fg);
  } else {
    XSetFunction(gui::xs.dpy, r->gc, GXcopy);
  }
  XFlush(gui::xs.dpy);
}

void xrubberbox(hxint x1, hxint y1, hxint x2, hxint y2, hxint xoff, hxint yoff) {
  Xwinrec* r = xcur();
  if (r == nullptr) return;
  // The box is given in screen coordinates, so y is turned round with the screen's height and not
  // the window's; xoff and yoff then shift it into the window.
  const hxint H = xlive() ? DisplayHeight(gui::xs.dpy, r->screen) : r->scrh;
  const hxint xs[5] = {x1, x2, x2, x1, x1}, ys[5] = {y1, y1, y2, y2, y1};
  xlinestart();
  // Five points, the last equal to the first, close the box. They go straight to push because
  // xlinepixel would turn y round again with h.
  for (int k = 0; k < 5; ++k) push(static_cast<int>(xs[k] + xoff), static_cast<int>(H + yoff - ys[k] - 1));
  xlinedraw();
}

hxint xrootwin() {
  xsegflush();
  const Xwinrec* from = xcur();
  if (!xlive() || from == nullptr) return 0;
  Display* dpy = gui::xs.dpy;
  const int screen = from->screen;
  Window root = RootWindow(dpy, screen);
  Window surface = root;
  XWindowAttributes sa;
  std::memset(&sa, 0, sizeof sa);
  bool found = false;
  Window w = from->win;
  // Climbs from the current window towards the root and stops at the first ancestor that covers
  // the whole screen; without one the root itself is the surface. The guard bounds the climb.
  for (int guard = 0; w != 0 && guard < 64; ++guard) {
    Window rt = 0, parent = 0, *kids = nullptr;
    unsigned n = 0;
    // Nothing has been written yet, so a failure leaves the records and the current one as they
    // were.
    if (XQueryTree(dpy, w, &rt, &parent, &kids, &n) == 0) return 0;
    if (kids != nullptr) XFree(kids);
    if (parent == 0 || parent == rt) break;
    XWindowAttributes a;
    if (XGetWindowAttributes(dpy, parent, &a) != 0 && a.x <= 0 && a.y <= 0 &&
        a.x + a.width >= gui::xs.scrw && a.y + a.height >= gui::xs.scrh) {
      surface = parent;
      sa = a;
      found = true;
      break;
    }
    w = parent;
  }
  Xwinrec& s = gui::xrec[xscreenrec - 1];
  s.dpy = dpy;
  s.screen = screen;
  s.root = root;
  s.win = surface;
  s.scrw = gui::xs.scrw;
  s.scrh = gui::xs.scrh;
  if (found) {
    s.cmap = sa.colormap;
    s.visual = sa.visual;
    s.depth = sa.depth;
    s.x = sa.x;
    s.y = sa.y;
    s.w = sa.width;
    s.h = sa.height;
  } else {
    s.cmap = DefaultColormap(dpy, screen);
    s.visual = DefaultVisual(dpy, screen);
    s.depth = DefaultDepth(dpy, screen);
    s.x = s.y = 0;
    s.w = gui::xs.scrw;
    s.h = gui::xs.scrh;
  }
  s.rgb = 0;
  s.black = BlackPixel(dpy, screen);
  s.white = WhitePixel(dpy, screen);
  s.fg = s.black;
  s.title.clear();
  s.iconname.clear();
  s.icon = 0;
  s.minw = s.maxw = s.w;
  s.minh = s.maxh = s.h;
  s.aspx = s.w;
  s.aspy = s.h;
  s.interest = 0;
  // The graphics context and font are kept from call to call and rebuilt only for another surface.
  if (surface != gui::xs.lastsurface || s.gc == nullptr) {
    if (s.gc != nullptr) XFreeGC(dpy, s.gc);
    if (s.font != nullptr) XFreeFont(dpy, s.font);
    s.font = nullptr;
    s.gc = xcreategc(dpy, surface, s.white, s.black);
    int cw = 0, h = 0;
    float off = 0.0f;
    xloadfontgc(dpy, s.gc, s.font, cw, h, off);
    s.charw = cw;
    s.fonth = h;
    s.textoff = off;
    gui::xs.lastsurface = surface;
    XFlush(dpy);
  }
  s.use = 1;
  s.state = 1;
  gui::xs.cur = xscreenrec;
  return 1;
}

hxint xgrabpointer(hxint shape) {
  xsegflush();
  Xwinrec* r = xcur();
  if (!xlive() || r == nullptr || r->win == 0) return GrabNotViewable;
  Display* dpy = gui::xs.dpy;
  // 0 stands for no cursor of its own: the grab then shows the one the pointer's window has.
  Cursor c = 0;
  if (shape != 0) {
    c = XCreateFontCursor(dpy, static_cast<unsigned>(shape));
    if (c != 0 && gui::xs.cursors.size() < 10) gui::xs.cursors.emplace_back(dpy, c);
  }
  return XGrabPointer(dpy, r->win, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                      GrabModeAsync, GrabModeAsync, 0, c, CurrentTime);
}

void xungrabpointer() {
  if (!xlive()) return;
  XUngrabPointer(gui::xs.dpy, CurrentTime);
  // Without the flush the release could sit in Xlib's output buffer while the pointer stays
  // grabbed.
  XFlush(gui::xs.dpy);
}

// Waiting segments are dropped, not drawn. The stored target may stay, since it is not used while
// nseg is 0.
void xdrawreset() {
  nseg = 0;
  npts = 0;
  polygon = false;
  linewidth = 0;
  textx = texty = 0;
}

}  // namespace hx
