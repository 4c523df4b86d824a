// The picture windows of the interface, first form: see picwins.h.
#include "gui/pictures/picwins.h"

#include <algorithm>
#include <cmath>

#include "core/runmode.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/psfile.h"
#include "graphics/devices/winsvc.h"
#include "graphics/display/redraw.h"
#include "graphics/shaded/psimage.h"
#include "graphics/view/viewedit.h"
#include "graphics/view/viewstate.h"
#include "gui/pictures/compwin.h"
#include "gui/pictures/labelstore.h"
#include "gui/pictures/picmode.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picviews.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "gui/x11/ximage.h"

namespace hx {

namespace {

// The text transform of the last textmetrics.
struct Texttf {
  double cw = 0.0, ch = 0.0;
  double xs = 1.0, x0 = 0.0, ys = 1.0, y0[2] = {0.0, 0.0};
  double descent = 0.0;
  hxint kind = 0;   // 0 the window as a whole, -1 computational, 1 physical
  bool off = false;  // texts switched off
};
Texttf tf;

hxint curslot() { return std::max<hxint>(winslotof(wincurrent()), 0); }

// The physical window's drawing area inside its frame, its nominal size the
// window's own (the computational window's is inside its frame and scales,
// gui/pictures/compwin).
void physarea(hxint w, hxint h) { physwinsetup(0, w - 1, 0, h - 1, 0); }

// The picture windows of the configuration file: each one's view set up
// from its frame, settings digits and rotation lines, in order. Window 1
// without a line of its own is set up by the layout: the physical frame,
// the picture kind of the picture mode word, the grid over the shaded
// picture, the caption and the triad on; so the file written before the
// first picture holds it too.
void picwinsfromfile() {
  const Winlayout& l = winlayoutnow();
  if (!l.pics[1].given) {
    hxint digits[11] = {};
    digits[1] = picmodedigit();
    digits[6] = digits[8] = digits[9] = 1;
    picwinpreset(1, l.frames[wframe::physical], digits);
    picwinrec(1).layout = true;
  }
  for (hxint i = 1; i <= picwinmax; ++i) {
    const Picwinconf& p = l.pics[i];
    if (!p.given) continue;
    picwinpreset(i, p.frame, p.digits);
    for (const auto& [axis, angle] : p.rotations) picrotate(i, axis, angle);
  }
}

}  // namespace

void guiwindows() {
  if (!xdisplayopen()) return;
  picwinsfromfile();
  textmetrics(0);
}

bool guiphyswin() {
  if (!xdisplayopen()) return false;
  const Frame& p = winlayoutnow().frames[wframe::physical];
  if (physwinsetup(p.x1, p.x2, p.y1, p.y2, 1) == 0) return false;
  hxint w = 0, h = 0;
  winsize(w, h);
  physarea(w, h);
  return true;
}

bool guicompwin() {
  if (!xdisplayopen()) return false;
  const Frame& c = winlayoutnow().frames[wframe::computational];
  if (winopen(c.x1, c.x2, c.y1, c.y2, "Computational", compwinslot) == 0) return false;
  winiconname("IJK", 3);
  // A new computational window shows the hover marks again.
  if (comphoveroff()) comphoverflip();
  compwinframe();
  compwinredraw(1, 0);
  return true;
}

bool picdisplayopen() { return xdisplayopen(); }
void picpen(hxint n) { xpencolour(n); }
void piclinewidth(hxint w) { xlinewidth(w); }
hxint picgetlinewidth() { return xgetlinewidth() == 0 ? 1 : xgetlinewidth(); }
void picclear() {
  xclearwin();
  // A new picture: the texts kept for the old one go (a redraw that the
  // kept texts stand for draws with the texts off).
  if (curslot() == 9 && wintextson()) labelclr();
}

void picpolyfill(const double* x, const double* y, hxint n) {
  xpolystart();
  for (hxint i = 0; i < n; ++i) xlinepoint(x[i], y[i]);
  xpolyfill();
}

void picpolyline(const double* x, const double* y, hxint n) {
  if (n == 2) {
    xsegment(x[0], y[0], x[1], y[1]);
    return;
  }
  xlinestart();
  for (hxint i = 0; i < n; ++i) xlinepoint(x[i], y[i]);
  xlinedraw();
}

void picsegments(const double* xy, hxint n) { xsegments(xy, n); }

namespace {
Picwinopener openers[winslots + 1] = {};
}

void setpicwinopener(hxint slot, Picwinopener f) {
  if (slot >= 1 && slot <= winslots) openers[slot] = f;
}

hxint picwinready(hxint slot) {
  if (slot >= 1 && slot <= winslots && winsel(slot) == 0 && xdisplayopen() && openers[slot] != nullptr)
    openers[slot]();
  const hxint n = slot >= 1 && slot <= winslots ? winsel(slot) : 0;
  if (n == 0 || !xdisplayopen()) return 0;
  winset(n);
  setwinraised(slot);
  textmetrics(slot == 8 || slot == 9 ? slot : 0);
  hxint w = 0, h = 0;
  winsize(w, h);
  return w > 0 && h > 0 ? 1 : 0;
}

void picflush(hxint mode) {
  if (mode != 0) xflush();
  else xsegflush();
}

hxint picimgmode() {
  hxint m = -1;
  imgmode(m);
  return m;
}
void picimgsize(hxint& w, hxint& h) {
  w = h = -1;
  imgsize(w, h);
}
void picwinsize(hxint& w, hxint& h) { winsize(w, h); }
hxint piccharwidth(std::string_view text) { return xcharwidth(text); }

void picrasterext(double e[4]) { rasterext(e); }
void piccolorinfo(Colorinfo& c) {
  int levels[3] = {0, 0, 0}, shift[3] = {0, 0, 0};
  unsigned long mult[3] = {0, 0, 0};
  std::vector<std::uint32_t> cube, tables[3];
  c = Colorinfo{};
  c.ncolors = xcolorinfo(levels, mult, shift, cube, tables);
  for (int k = 0; k < 3; ++k) {
    c.levels[k] = levels[k];
    c.mult[k] = static_cast<hxint>(mult[k]);
    c.shift[k] = shift[k];
    c.chantab[k].assign(tables[k].begin(), tables[k].end());
  }
  c.cube.assign(cube.begin(), cube.end());
}

void wintextmetrics(hxint kind) {
  if (!xdisplayopen()) return;
  const double fh = static_cast<double>(xfontheight());
  const double fw = static_cast<double>(xcharwidth(" "));
  const double fd = static_cast<double>(xfontdescent());
  if (kind == 0) {
    hxint w = 0, h = 0;
    winsize(w, h);
    if (w < 1 || h < 1) return;
    tf.kind = 0;
    tf.xs = static_cast<double>(w);
    tf.x0 = 0.0;
    tf.ys = static_cast<double>(h);
    tf.y0[0] = 0.25 * fh;
    tf.y0[1] = 0.25 * fh - fd;
    tf.cw = fw / tf.xs;
    tf.ch = fh / tf.ys;
    return;
  }
  if (kind != 8 && kind != 9) return;
  const Picarea& a = kind == 8 ? winareas.comp : winareas.phys;
  const double aw = a.right - a.left, ah = a.top - a.bottom;
  if (aw <= 0.0 || ah <= 0.0) return;
  tf.kind = kind == 8 ? -1 : 1;
  tf.xs = aw;
  tf.x0 = a.left;
  tf.ys = ah;
  tf.y0[0] = a.bottom + 0.25 * fh;
  tf.y0[1] = tf.y0[0] - fd;
  tf.cw = fw / aw;
  tf.ch = fh / ah;
  tf.descent = fd / ah;
}

bool wintextswitch(hxint v) {
  if (v == 1) tf.off = true;
  else if (v == -1) tf.off = false;
  return tf.off;
}

void wintext(double x, double y, std::string_view text, hxint anchor) {
  if (text.empty() || tf.off) return;
  // A shaded picture being written as a raster image takes its texts.
  if (psimageopen()) {
    psimagetext(text, x, anchor == 0 ? y + tf.descent : y);
    return;
  }
  const int m = anchor == 1 ? 1 : 0;
  if (xdisplayopen() && curslot() != 0) {
    const double px = tf.xs * x + tf.x0, py = tf.ys * y + tf.y0[m];
    xtextpos(px, py);
    xstring(text);
    // The texts of the physical window are kept for its redraws.
    if (tf.kind == 0 || tf.kind == 1) labelrec(px, py, text);
  }
  if (psisopen() && (tf.kind > 0 || !xdisplayopen()) && (anchor == 0 || anchor == 1))
    pstext(text, x, anchor == 1 ? y - tf.descent : y);
}

void wincharsize(double& w, double& h) {
  if (xdisplayopen() && tf.cw > 0.0) {
    w = tf.cw;
    h = tf.ch;
    return;
  }
  w = psfile.charw;
  h = psfile.charh;
}

bool wintextson() { return xdisplayopen() && !tf.off; }

void picredraw(hxint n) {
  const hxint slot = winslotof(n);
  if (slot != 8 && slot != 9) return;
  if (slot == compwinslot) {
    compwinframe();
    compwinredraw(2, 0);
  }
  if (runmode.cmdphase == 2) redrawpart(slot == 9 ? "p" : "c");
  else if (runmode.cmdphase == 3 && slot == 9) redrawmerge();
}

void picresized(hxint n, hxint w, hxint h) {
  const hxint slot = winslotof(n);
  if ((slot != 8 && slot != 9) || w < 1 || h < 1) return;
  if (slot == compwinslot) {
    const Compgeom& g = compwingeom();
    if (g.w != static_cast<double>(w) || g.h != static_cast<double>(h)) picredraw(n);
    return;
  }
  const Physgeom& g = physgeomnow();
  if (g.w == static_cast<double>(w) && g.h == static_cast<double>(h)) return;
  physarea(w, h);
  picredraw(n);
}

void guipicreset() {
  tf = Texttf{};
}

}  // namespace hx
