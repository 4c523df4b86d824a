// The "2D Curves" window: see crv2dwin.h.
#include "gui/listtools/crv2dwin.h"

#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "gui/pictures/picwins.h"
#include "gui/tools/toolwinev.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"

namespace hx {

namespace {

constexpr double linewidth = 3.0;  // the interface's line width in pixels

Crv2dwin cw;
Crv2dgraph graph = nullptr;  // registered once at start-up, kept across runs

// Opened on demand with the configured rectangle of slot 11, then the
// window's character metrics.
void opener() {
  const Frame& f = winlayoutnow().frames[wframe::curves2d];
  crv2dwinopen(f.x1, f.x2, f.y1, f.y2, 1);
  textmetrics(0);
}

}  // namespace

const Crv2dwin& crv2dwinnow() { return cw; }

void crv2dwinopen(hxint x1, hxint x2, hxint y1, hxint y2, hxint create) {
  cw.W = static_cast<double>(x2 - x1 + 1);
  cw.H = static_cast<double>(y2 - y1 + 1);
  if (create == 1) {
    if (winopen(x1, x2, y1, y2, "2D Curves", curves2dslot) == 0) return;
    winiconname("2D Curve", 8);
  }
  if (!xdisplayopen() || winsel(-curves2dslot) == 0) return;
  winsize(cw.width, cw.height);
  winorigin(cw.ox, cw.oy);
  if (cw.width < 1 || cw.height < 1) return;
  cw.sx = cw.W / static_cast<double>(cw.width);
  cw.sy = cw.H / static_cast<double>(cw.height);
  cw.lwx = linewidth * cw.sx;
  cw.lwy = linewidth * cw.sy;
  cw.cw = static_cast<double>(xcharwidth(" ")) * cw.sx;
  cw.ch = static_cast<double>(xfontheight()) * cw.sy;
  // The viewport in the window's pixels: the picture range W x H scaled
  // to the window as it is now.
  const double half = (cw.lwy + cw.lwx) / 2.0;
  vpdefine((cw.lwx + cw.sx) / cw.sx, (cw.W - 1.0 - cw.lwx - cw.sx) / cw.sx, (half + cw.sx) / cw.sy,
           (cw.H - 1.0 - half - cw.sx) / cw.sy, 4, curves2dslot);
}

void crv2dwinredraw(hxint code) {
  if (code != evcode::redraw || winsel(curves2dslot) == 0) return;
  const hxint x1 = cw.ox, y1 = cw.oy;
  crv2dwinopen(x1, x1 + static_cast<hxint>(cw.W) - 1, y1, y1 + static_cast<hxint>(cw.H) - 1, 0);
  if (graph != nullptr) graph();
}

void setcrv2dgraph(Crv2dgraph f) { graph = f; }

Crv2dgraph crv2dgraph() { return graph; }

void crv2dwinreset() {
  cw = Crv2dwin{};
  settooltarget(tooltype::curves2d,
                {[](hxint code, hxint, hxint, hxint) {
                   if (code == evcode::closed) {
                     if (const hxint w = winsel(curves2dslot); w != 0) winclose(w);
                     cw = Crv2dwin{};
                     return;
                   }
                   crv2dwinredraw(code);
                 },
                 [] { return winsel(curves2dslot); }});
  setpicwinopener(curves2dslot, opener);
}

}  // namespace hx
