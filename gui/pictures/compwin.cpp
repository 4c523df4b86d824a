// The computational window's frame and index scales: see compwin.h.
#include "gui/pictures/compwin.h"

#include <algorithm>
#include <cmath>

#include "graphics/devices/picout.h"
#include "graphics/devices/psfile.h"
#include "graphics/devices/winsvc.h"
#include "graphics/display/grafpar.h"
#include "graphics/wireframe/hilite.h"
#include "gui/pictures/picmode.h"
#include "gui/tools/compsel.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "part/partidx.h"

namespace hx {

namespace {

// The colours: the X layer's colour number and the pen that stands for it
// while a PostScript picture is open (0: the colour is kept).
struct Ccol {
  hxint x, pen;
};
namespace ccol {
// hover and border share colour number 7, but hover has no pen, so paint keeps sending its mark to
// xcolour while a PostScript picture is open.
constexpr Ccol back{4, 8}, normal{2, 3}, selected{1, 5}, hover{7, 0}, border{7, 1};
}

void paint(Ccol c) {
  if (psisopen() && c.pen != 0) pencolor(c.pen);
  else xcolour(c.x);
}

// What has to last from one call to the next. g.w stays 0 until compwinframe has measured a
// window, and compwinredraw and comphover return early on that.
struct Compwin {
  Compgeom g;
  hxint hover[3] = {0, 0, 0};  // the marked tick of each scale (0 none)
  bool nohover = false;        // Control-P: the picture's hover highlight off
  hxint lit[3] = {0, 0, 0};    // the index line highlighted in the picture
};
Compwin cw;

// The k scale takes part only in panel mode 3; compband, compwinredraw and the drawing loops all
// leave direction 2 out otherwise.
bool kscale() {
  hxint m = -1;
  panelmode(m);
  return m == 3;
}

// The reduced positions of the open part, and the selection sized to them
// when they changed.
void counts(hxint n[3]) {
  // The clamp turns a count of 0 into one position (one tick, no span) and keeps later indices
  // within the selection's limit.
  for (int d = 0; d < 3; ++d) n[d] = std::clamp<hxint>(idxtab.nred[d], 1, compselmax);
  if (n[0] != compsel.n[0] || n[1] != compsel.n[1] || n[2] != compsel.n[2]) compselreset(n[0], n[1], n[2]);
}

bool ready() { return winsel(-compwinslot) != 0; }

void tick(int d, hxint p, hxint n, Ccol colour) {
  double x = 0.0, y = 0.0;
  comptick(cw.g, d, p, n, x, y);
  paint(colour);
  // Taken as tenths of a degree, these angles give half discs that point into the window: up at
  // the bottom, left at the right side, down at the top.
  static constexpr hxint from[3] = {0, 900, 1800};
  xfillarc(x, y, 4.0, from[d], from[d] + 1800);
}

// Joins ticks p and p + 1, so p has to stay below n.
void span(int d, hxint p, hxint n, Ccol colour) {
  double xa = 0.0, ya = 0.0, xb = 0.0, yb = 0.0;
  comptick(cw.g, d, p, n, xa, ya);
  comptick(cw.g, d, p + 1, n, xb, yb);
  paint(colour);
  xlinewidth(static_cast<hxint>(cw.g.b));
  xsegment(xa, ya, xb, yb);
  // The width is put back to 1 because the lines drawn afterwards count on it.
  xlinewidth(1);
}

Ccol linecolour(int d, hxint p) { return compsel.line[d][p] != 0 ? ccol::selected : ccol::normal; }
Ccol spancolour(int d, hxint p) { return compsel.span[d][p] != 0 ? ccol::selected : ccol::normal; }

// Spans come first so that the ticks lie on top of their ends.
void scale(int d, const hxint n[3], bool erase) {
  for (hxint p = 1; p < n[d]; ++p) span(d, p, n[d], erase ? ccol::back : spancolour(d, p));
  for (hxint p = 1; p <= n[d]; ++p) tick(d, p, n[d], erase ? ccol::back : linecolour(d, p));
}

void marker(int d, hxint p, const hxint n[3]) {
  if (cw.hover[d] == p) return;
  // The old mark is painted over in its selection colour. The upper limit matters because the part
  // may have fewer positions now than when the mark was set.
  if (cw.hover[d] >= 1 && cw.hover[d] <= n[d]) tick(d, cw.hover[d], n[d], linecolour(d, cw.hover[d]));
  cw.hover[d] = p;
  if (p >= 1) tick(d, p, n[d], ccol::hover);
}

void unmark(const hxint n[3]) {
  for (int d = 0; d < 3; ++d) marker(d, 0, n);
}

// The picture's hover highlight on index line p of direction d, or taken
// away (d < 0) when one is shown; nothing while Control-P holds it off.
void light(int d, hxint p) {
  if (cw.nohover) return;
  if (d >= 0 && p >= 1) {
    // Only the hovered direction gets an index: d = 1, p = 5 passes (0, 5, 0).
    hxint a[3] = {0, 0, 0};
    a[d] = p;
    regionhilite(a[0], a[1], a[2]);
    for (int e = 0; e < 3; ++e) cw.lit[e] = a[e];
    return;
  }
  if (cw.lit[0] == 0 && cw.lit[1] == 0 && cw.lit[2] == 0) return;
  regionhilite(-1, -1, -1);
  for (hxint& l : cw.lit) l = 0;
}

}  // namespace

const Compgeom& compwingeom() { return cw.g; }

// Only the band width v follows f; the frame width b keeps its default of 3. For 500 x 400 and f =
// 1, x0 = y0 = 1.5, x1 = 497.5 and y1 = 397.5, and the index area runs from 4 to 465 across and
// from 34 to 365 up. The top band is set aside even when no k scale is shown.
Compgeom compgeom(double w, double h, double f) {
  Compgeom g;
  g.w = w;
  g.h = h;
  g.x0 = g.b / 2;
  g.y0 = g.b / 2;
  g.x1 = w - 1 - g.b / 2;
  g.y1 = h - 1 - g.b / 2;
  g.v = 30.0 * f;
  g.left = g.x0 + g.b / 2 + 1;
  g.right = g.x1 - g.b / 2 - 1 - g.v;
  g.bottom = g.y0 + g.b / 2 + 1 + g.v;
  g.top = g.y1 - g.b / 2 - 1 - g.v;
  return g;
}

void comptick(const Compgeom& g, int d, hxint p, hxint n, double& x, double& y) {
  // Dividing by n + 1 keeps the first and last ticks off the corners. In a window 500 wide with n
  // = 4, tick 1 of the i scale lies at 1.5 + 3 + 0.2 * 490 = 102.5.
  const double t = static_cast<double>(p) / static_cast<double>(n + 1);
  if (d == 1) {
    x = g.x1 - g.b / 2;
    y = g.y0 + g.b + t * (g.y1 - g.y0 - 2 * g.b);
    return;
  }
  x = g.x0 + g.b + t * (g.x1 - g.x0 - 2 * g.b);
  y = d == 0 ? g.y0 + g.b / 2 : g.y1 - g.b / 2;
}

hxint scalepos(const Compgeom& g, int d, double x, double y, hxint n) {
  const double span = d == 1 ? g.y1 - g.y0 - 2 * g.b : g.x1 - g.x0 - 2 * g.b;
  const double at = d == 1 ? y - g.y0 - g.b : x - g.x0 - g.b;
  // The inverse of comptick: with the same window and n = 4, x = 200 gives 195.5 * 5 / 490 =
  // 1.995, rounded to 2. A window too small for a scale gives 1, and points past either end are
  // held at 1 or n.
  const double q = span > 0.0 ? at * static_cast<double>(n + 1) / span : 1.0;
  return std::clamp<hxint>(static_cast<hxint>(std::lround(q)), 1, std::max<hxint>(n, 1));
}

int compband(const Compgeom& g, double x, double y, const hxint n[3], hxint& p) {
  const bool bottom = y < g.y0 + g.v, right = x > g.x1 - g.v, top = kscale() && y > g.y1 - g.v;
  int d = -1;
  // A corner shared by two bands is cut along its diagonal, the one compwinframe draws. In a 500 x
  // 400 window with 30-pixel bands, (480, 10) is 17.5 from the right and 8.5 from the bottom, so
  // it belongs to the i scale. Outside every band p is left as it was.
  if (bottom && right) d = g.x1 - x > y - g.y0 ? 0 : 1;
  else if (top && right) d = g.x1 - x <= g.y1 - y ? 1 : 2;
  else if (bottom) d = 0;
  else if (right) d = 1;
  else if (top) d = 2;
  if (d >= 0) p = scalepos(g, d, x, y, n[d]);
  return d;
}

void compwinframe() {
  if (!ready()) return;
  hxint w = 0, h = 0;
  winsize(w, h);
  if (w < 1 || h < 1) return;
  // Later redraws and pointer calls work from this stored geometry, so this function has to run
  // again after the window changes size.
  cw.g = compgeom(static_cast<double>(w), static_cast<double>(h), grafpar.ibscale);
  const Compgeom& g = cw.g;
  // The index picture's area and the frame that its labels use.
  vpdefine(g.left, g.right, g.bottom, g.top, 2, compwinslot);
  setpicarea(compwinslot, {g.left, g.right, g.bottom, g.top});
  Compframe f;
  f.left = g.x0;
  f.right = g.x1;
  f.bottom = g.y0;
  f.top = g.y1;
  f.border = g.b;
  f.bar = g.b;
  f.unit = 1.0;
  f.x0 = g.x0 + g.b / 2 + 5;
  f.y0 = g.y0 + g.b / 2 + 5;
  // The lower limit of 1 keeps the label frame's extent positive in a very small window.
  f.xs = std::max(1.0, g.x1 - g.b / 2 - 5 - f.x0);
  f.ys = std::max(1.0, g.y1 - g.b / 2 - 5 - f.y0);
  f.zone = 30.0;
  setcompframe(f);
  // The frame around the index picture's area, which its picture fills.
  paint(ccol::back);
  xfillrect(0.0, 0.0, g.w - 1, g.bottom);
  xfillrect(0.0, g.top, g.w - 1, g.h - 1);
  xfillrect(0.0, g.bottom, g.left, g.top);
  xfillrect(g.right, g.bottom, g.w - 1, g.top);
  paint(ccol::border);
  xlinewidth(1);
  xsegment(g.x0, g.y0 + g.v, g.x1 - g.v, g.y0 + g.v);
  xsegment(g.x1 - g.v, g.y0 + g.v, g.x1, g.y0);
  xsegment(g.x1 - g.v, g.y0 + g.v, g.x1 - g.v, g.y1 - g.v);
  xsegment(g.x1 - g.v, g.y1 - g.v, g.x1, g.y1);
  xsegment(g.x0, g.y1 - g.v, g.x1 - g.v, g.y1 - g.v);
  xflush();
}

void compwinredraw(hxint mode, hxint) {
  if (!ready() || cw.g.w <= 0.0) return;
  hxint n[3];
  counts(n);
  const int dirs = kscale() ? 3 : 2;
  if (mode == 0) {
    const Compgeom& g = cw.g;
    paint(ccol::back);
    // The rectangles stop one pixel short of the border lines, so those survive. Spans reach into
    // that margin, which is why the scales are also painted over in the background colour.
    xfillrect(g.x0 + 1, g.y0 + 1, g.x1 - g.v - 1, g.y0 + g.v - 1);
    xfillrect(g.x1 - g.v + 1, g.y0 + g.v + 1, g.x1 - 1, g.y1 - g.v - 1);
    if (dirs == 3) xfillrect(g.x0 + 1, g.y1 - g.v + 1, g.x1 - g.v - 1, g.y1 - 1);
    for (int d = 0; d < dirs; ++d) scale(d, n, true);
    xflush();
    return;
  }
  if (mode == 1) {
    compselreset(n[0], n[1], n[2]);
    // The marks can be forgotten without repainting, since every scale is drawn anew just below.
    for (hxint& h : cw.hover) h = 0;
    for (hxint& l : cw.lit) l = 0;
  }
  for (int d = 0; d < dirs; ++d) scale(d, n, false);
  if (mode == 3) {
    const Compgeom& g = cw.g;
    paint(ccol::border);
    xlinestart();
    xlinepoint(g.left, g.bottom);
    xlinepoint(g.right, g.bottom);
    xlinepoint(g.right, g.top);
    xlinepoint(g.left, g.top);
    xlinepoint(g.left, g.bottom);
    xlinedraw();
  }
  xflush();
}

void comphover(hxint mode, hxint x, hxint y, hxint& boxstart) {
  // Set before the early returns, so the caller gets a defined value even without a window.
  boxstart = 0;
  if (!ready() || cw.g.w <= 0.0) return;
  hxint n[3];
  counts(n);
  hxint p = 0;
  const int d = compband(cw.g, static_cast<double>(x), static_cast<double>(y), n, p);
  if (mode == 2) {
    unmark(n);
    for (hxint& l : cw.lit) l = 0;  // the caller draws the picture again
    xflush();
    return;
  }
  if (mode == 1 || mode == 3) {
    if (d < 0) {
      unmark(n);
      light(-1, 0);
    } else {
      // Clearing the other scales first leaves at most one tick marked when the pointer crosses
      // from one band to another.
      for (int e = 0; e < 3; ++e)
        if (e != d) marker(e, 0, n);
      // Has to be read before marker overwrites the stored tick. Motion within the same tick then
      // leaves the picture's highlight alone.
      const bool moved = cw.hover[d] != p;
      marker(d, p, n);
      if (moved) light(d, p);
    }
    xflush();
    return;
  }
  if (d < 0) {
    boxstart = 1;
    return;
  }
  // A press on a scale: follow the pointer along it until button 1 is
  // released; each move flips the spans passed.
  hxint last = p;
  bool moved = false;
  // The drag reads the event queue itself, so it also has to stop when the display closes, as no
  // release would arrive then.
  while (xdisplayopen()) {
    hxint value = 0, ex = 0, ey = 0;
    const hxint code = xnextevent(value, ex, ey);
    if (code == evcode::left && value == 0) break;
    if (code == evcode::motionx || code == evcode::motiony) {
      winlocal(winsel(compwinslot), ex, ey);
      // Only the coordinate along the scale counts, so the pointer may leave the band during the
      // drag.
      const hxint q = scalepos(cw.g, d, static_cast<double>(ex), static_cast<double>(ey), n[d]);
      if (q == last) continue;
      // Going from tick 2 to tick 5 flips spans 2, 3 and 4; moving back to 4 flips span 4 again
      // and so undoes it.
      for (hxint s = std::min(q, last); s < std::max(q, last); ++s) {
        compselspan(d, s);
        span(d, s, n[d], spancolour(d, s));
      }
      last = q;
      moved = true;
      marker(d, q, n);
      light(d, q);
      xflush();
      continue;
    }
    if (code == evcode::redraw) {
      // The redraw is only noted here, for the window named by the event's value, and the drag
      // goes on.
      hxint w = value;
      winexposemark(w);
      continue;
    }
    unhandledev(code, value, ex, ey);
  }
  if (!moved) {
    compselline(d, p);
    // Dropping the mark lets the tick show its new selection colour at once, and the next motion
    // onto it marks it again.
    cw.hover[d] = 0;
    tick(d, p, n[d], linecolour(d, p));
  }
  xflush();
}

void comphoverflip() { cw.nohover = !cw.nohover; }
bool comphoveroff() { return cw.nohover; }

void complit(hxint& i, hxint& j, hxint& k) {
  i = cw.lit[0];
  j = cw.lit[1];
  k = cw.lit[2];
}

// The width returns to 0, so redraws and pointer calls do nothing until compwinframe runs again.
void compwinreset() { cw = Compwin{}; }

}  // namespace hx
