// The physical window and the picture windows' control: see physwin.h.
#include "gui/pictures/physwin.h"

#include <algorithm>

#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "gui/dialogues/menudata.h"
#include "gui/pictures/picmode.h"
#include "gui/pictures/picviews.h"
#include "gui/tools/picking.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/winslots.h"
#include "gui/x11/menustore.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {

// Keeps the physical window's geometry, the picture window records and the two menu numbers in one
// shared state. Set-up and resizing both compute a geometry and hand it to setphysgeom, which
// passes the drawing area on to the viewport and picking code. Menu choices act at once or leave a
// request in the current window's record, which winbyframe or winlinkpend completes later.
struct Physstate {
  Physgeom g;
  Picwinrec recs[picwinmax];
  hxint submenu = 0;  // the window sub-menu
  hxint popup = 0;    // "Window Control" over it
};
Physstate ps;

// The sub-menu's entries by item number.
constexpr hxint itemframe = 2, itemfree = 3, itemlink = 4;

}  // namespace

Physgeom physgeom(double w, double h, double wn, double hn, double b) {
  Physgeom g;
  // Too small a size gives the default geometry, sizes 0 and ratios 1, which also keeps the
  // divisions below from dividing by zero.
  if (w < 1.0 || h < 1.0 || wn < 1.0 || hn < 1.0) return g;
  g.w = w;
  g.h = h;
  g.wn = wn;
  g.hn = hn;
  g.rx = wn / w;
  g.ry = hn / h;
  g.bx = b * g.rx;
  g.llx = 1.5 * g.rx;
  g.lly = 1.5 * g.rx;
  g.urx = wn - 1.0 - 1.5 * g.rx;
  g.ury = hn - 1.0 - 1.5 * g.ry;
  // Half the scaled frame width plus one actual pixel. With w = 500, wn = 1000 and b = 3, rx is 2,
  // bx 6 and in 5; llx is 3 and urx 996, so the area runs from left = 8 to right = 991.
  const double in = g.bx / 2.0 + g.rx;
  g.left = g.llx + in;
  g.right = g.urx - in;
  g.bottom = g.lly + in;
  g.top = g.ury - in;
  return g;
}

hxint physwinsetup(hxint left, hxint right, hxint bottom, hxint top, hxint create) {
  if (create == 1 && winopen(left, right, bottom, top, "Physical", 9) == 0) return 0;
  const hxint n = winsel(9);
  if (n == 0) return 0;
  winset(n);
  hxint w = 0, h = 0;
  winsize(w, h);
  const double wn = static_cast<double>(right - left + 1), hn = static_cast<double>(top - bottom + 1);
  setphysgeom(physgeom(static_cast<double>(w), static_cast<double>(h), wn, hn, physmargin));
  if (create == 1) {
    // Window 1's saved view becomes the live one; the extra picture
    // windows of the file are made by the main loop next.
    hxint status = 0;
    // Must follow setphysgeom: while no picture window is current, this call copies physgeomnow()
    // into the record it makes current.
    winviewload(1, status);
    picklabelnew();
    setpicwinsnew(true);
  }
  xflush();
  return n;
}

const Physgeom& physgeomnow() { return ps.g; }

void setphysgeom(const Physgeom& g) {
  ps.g = g;
  // Viewport 1 and the slot 9 area must always match ps.g, so change the geometry through this
  // function.
  vpdefine(g.left, g.right, g.bottom, g.top, 1, 9);
  setpicarea(9, {g.left, g.right, g.bottom, g.top});
}

void physresized(hxint w, hxint h) {
  // Has to come before setphysgeom, which overwrites the area that is to be kept as the previous
  // one.
  physareaturn();
  const Physgeom& g = ps.g;
  if (g.wn < 1.0 || g.hn < 1.0 || w < 1 || h < 1) return;
  setphysgeom(physgeom(static_cast<double>(w), static_cast<double>(h), g.wn, g.hn, physmargin));
}

void picviewportfor(const Physgeom& g, hxint phase, double& x0, double& y0, double& w, double& h) {
  const auto area = [&] {
    x0 = g.left;
    y0 = g.bottom;
    w = g.right - g.left;
    h = g.top - g.bottom;
  };
  const auto whole = [&] {
    x0 = 0.0;
    y0 = 0.0;
    w = g.wn;
    h = g.hn;
  };
  switch (phase) {
    case 3:
    case 5: area(); return;
    case 4:
    case 6: {
      if (fastgraphics() != 0) {
        whole();
        return;
      }
      // Without a choice the outputs are not written, so callers must give them values first.
      const hxint p = panelopt(picchoice::wire);
      if (p == picchoice::wire || p == picchoice::hide) area();
      else if (p == picchoice::fill) whole();
      return;  // no Picture choice: unchanged
    }
    default: x0 = y0 = w = h = 0.0; return;
  }
}

void picviewport(double& x0, double& y0, double& w, double& h) { picviewportfor(ps.g, guiphasecode(), x0, y0, w, h); }

// Clamping hides a bad number: 0 gives window 1's record and 12 gives window 8's. Callers that
// must reject such numbers test the range themselves.
Picwinrec& picwinrec(hxint i) { return ps.recs[std::clamp<hxint>(i, 1, picwinmax) - 1]; }

hxint menupicwin() { return std::max<hxint>(curpicwin(), 1); }

hxint winmenubuild() {
  if (ps.submenu == 0) {
    ps.submenu = menunew();
    if (ps.submenu == 0) return 0;
    menuadd(ps.submenu, "Clone Window%x81|Create by Frame%x82|Free Child%x83|Link Child%x84", 0);
  }
  // In menuset 1 greys an entry and 0 makes it active. "Clone Window" is left alone and stays
  // available either way.
  const bool child = picwinrec(menupicwin()).parent != 0;
  menuset(ps.submenu, itemframe, child ? 1 : 0);
  menuset(ps.submenu, itemfree, child ? 0 : 1);
  menuset(ps.submenu, itemlink, child ? 1 : 0);
  return ps.submenu;
}

void winmenuact(hxint value) {
  Picwinrec& r = picwinrec(menupicwin());
  switch (value) {
    case 81: {
      // A square frame dragged from the physical window's width gives the
      // clone its place; "rx 0" draws the picture, made or not.
      const hxint n = winsel(9);
      if (n != 0) {
        winset(n);
        hxint w = 0, h = 0;
        winsize(w, h);
        hxint x = 0, y = 0, size = w;
        hxint status = 0;
        if (framepick(x, y, size, 50)) (void)picwinclone(x, y, size, size, 0, status);
      }
      cmdappend("rx 0", true, true, false);
      return;
    }
    // One field holds both kinds of request, so this replaces a pending link, and entry 84
    // replaces an armed frame.
    case 82: r.framereq = 1; return;
    case 83: r.parent = 0; return;
    case 84: r.framereq = 2; return;
    default: return;
  }
}

void winpopup() {
  const hxint sub = winmenubuild();
  if (sub == 0) return;
  if (ps.popup == 0) {
    ps.popup = menunew();
    if (ps.popup == 0) return;
    menuadd(ps.popup, "Window Control%m", sub);
  }
  winmenuact(menupopup(ps.popup));
}

void winbyframe() {
  // Read before cloning, because picwinclone makes the new window current.
  const hxint cur = menupicwin();
  Picwinrec& r = picwinrec(cur);
  if (r.framereq != 1) return;
  // Disarmed before anything can fail, so an abandoned drag does not start again with the next
  // view drag.
  r.framereq = 0;
  const hxint n = winsel(9);
  if (n == 0) return;
  winset(n);
  hxint w = 0, h = 0;
  winsize(w, h);
  hxint x = 0, y = 0, size = w;
  if (!framepick(x, y, size, 50)) return;
  hxint status = 0;
  hxint made = picwinclone(x, y, size, size, 1, status);
  if (status == 3) made = picwinclone(x, y, size, size, 0, status);
  // The clone returns an X window, not a record number; a failed one is 0, for which picwinof
  // gives 0. The parent is set after the unlinked retry too.
  if (const hxint i = picwinof(made); i != 0) picwinrec(i).parent = cur;
}

void winlinkpend() {
  const hxint cur = menupicwin();
  for (hxint j = 1; j <= picwinmax; ++j) {
    Picwinrec& r = picwinrec(j);
    if (r.framereq != 2) continue;
    if (j != cur) r.parent = cur;
    r.framereq = 0;
  }
}

// Clearing the menu numbers makes the next winmenubuild create its menu anew.
void physwinreset() { ps = Physstate{}; }

}  // namespace hx
