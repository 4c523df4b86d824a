// The view drags of the picture windows: see viewdrag.h.
#include "gui/tools/viewdrag.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "core/textfmt.h"
#include "graphics/view/projpart.h"
#include "graphics/view/viewedit.h"
#include "graphics/view/viewstate.h"
#include "gui/dialogues/menudata.h"
#include "gui/pictures/compwin.h"
#include "gui/tools/fastdraw.h"
#include "gui/windows/builttext.h"
#include "gui/windows/dragloop.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "merge/pictures/viewwords.h"

namespace hx {

namespace {

// The views as a drag saves them: of the physical view its orientation,
// centre, zoom, angle, axis scales, view scale and pan (not the fixed-view
// flag); the computational view whole, its depth normalisation kept live.
struct Savedview {
  double rot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double centre[3] = {0.0, 0.0, 0.0};
  double zoom = 1.0, angle = 0.3;
  double ascale[3] = {1.0, 1.0, 1.0};
  double scale = 0.0;
  double pan[2] = {0.0, 0.0};
};
// One saved view per target, shared by all drags: a new save overwrites the last one, and a
// restore may be repeated from the same save.
Savedview savedphys;
Compview savedcomp;

// The physical view's derived terms recomputed (a projection of no points).
void physrefresh() {
  const hxint none = 0;
  hxint count = 0;
  double d = 0.0;
  projsel(0, &d, &d, &d, &d, &d, &d, viewstate.axscale, &none, viewstate.zoom, count);
}

hxint slotof(hxint t) { return t == pictarget::phys ? 9 : compwinslot; }

// The "Both" choice of the window control.
bool both() { return panelopt(4) == 6; }

enum class Dragkind { rotate, move, zoom };

// One drag: the clicked target, the targets it changes, the clicked
// target's area and gain, the press and the last step.
struct Drag {
  Dragkind kind = Dragkind::rotate;
  hxint clicked = 1;
  std::vector<hxint> targets;
  Fastarea area;
  // Indexed by target number less 1, so the physical window's area is element 0 and the
  // computational one's element 1.
  Fastarea areas[2];
  double gain = 180.0, base = 10.0;
  // The press position and the last accepted one; small movements that step ignores leave xp and
  // yp alone.
  hxint x0 = 0, y0 = 0, xp = 0, yp = 0;
  hxint yr = 0;  // the release's y
  // stepped: the view has been changed at least once. pending: a rotation has been applied but not
  // yet sketched. broken: a target's window could not be selected, which ends all further changes.
  bool stepped = false, pending = false, broken = false;

  // The window of target u made the drawing target; a "Both" drag whose
  // window went stops changing anything.
  bool select(hxint u) {
    if (broken) return false;
    if (winsel(-slotof(u)) == 0) broken = true;
    return !broken;
  }
  void sketch() {
    for (const hxint u : targets)
      if (select(u)) fastredraw(u, areas[u - 1]);
    pending = false;
  }
  // Saves the targets' views just before the first change, so a press without movement saves
  // nothing. For a rotation with depthpend set, the zero pan comes before the save, so that the
  // saved view includes its effect.
  void first() {
    if (stepped) return;
    for (const hxint u : targets) {
      if (!select(u)) return;
      if (kind == Dragkind::rotate && u == pictarget::phys && viewstate.depthpend == 1) dragpan(0.0, 0.0, u);
      dragviewsave(u);
    }
  }
  // One accepted position; last: the release.
  void step(hxint x, hxint y, bool last) {
    // Recorded before any early return, because rundrag takes the queued zoom factor from the
    // release even when this step is ignored.
    if (last) yr = y;
    if (broken) return;
    const bool far = std::abs(x - xp) > 1 || std::abs(y - yp) > 1;
    switch (kind) {
      case Dragkind::rotate: {
        // No movement since the last step: a good moment to draw a sketch that was put off.
        if (x == xp && y == yp) {
          if (pending) sketch();
          return;
        }
        // A release within one pixel of the last position does not turn the view further.
        if (last && !far) return;
        first();
        // Rotation adds up from step to step, so the angle comes from the last position, not the
        // press. With gain 180, fx 1 and w 800, 80 pixels across turn the view 18 degrees.
        const double ax = static_cast<double>(x - xp) * gain * area.fx / area.w;
        const double ay = static_cast<double>(y - yp) * gain * area.fy / -area.h;
        for (const hxint u : targets) {
          if (!select(u)) return;
          // Y before X on every target: rotations do not commute, so another order would give a
          // different view.
          dragrotate('Y', ax, u);
          dragrotate('X', ay, u);
        }
        xp = x;
        yp = y;
        stepped = true;
        pending = true;
        // The sketch waits while xpeekevent returns non-zero, so that drawing does not hold up the
        // drag; the release draws at once.
        if (last || xpeekevent() == 0) sketch();
        return;
      }
      case Dragkind::move: {
        if (!far) return;
        first();
        // Measured from the press, because each step first restores the saved view and then
        // applies the whole movement; adding this to an already moved view would count it twice.
        const double dx = static_cast<double>(x - x0) * area.fx / area.w;
        const double dy = static_cast<double>(y - y0) * area.fy / area.h;
        xp = x;
        yp = y;
        for (const hxint u : targets) {
          if (!select(u)) return;
          dragviewrestore(u);
          dragpan(dx, dy, u);
        }
        stepped = true;
        sketch();
        return;
      }
      case Dragkind::zoom: {
        if (std::abs(y - yp) <= 1) return;
        first();
        // Half the area's height gives a factor of base: with base 10, fy 1 and h 400, a y change
        // of 200 gives 10, 100 gives about 3.16 and -200 gives 0.1.
        const double f = std::pow(base, 2.0 * static_cast<double>(y - y0) * area.fy / area.h);
        yp = y;
        for (const hxint u : targets) {
          if (!select(u)) return;
          dragviewrestore(u);
          dragzoom(f, u);
        }
        stepped = true;
        sketch();
        return;
      }
    }
  }
};

// The drag from the press to the release and its command text.
void rundrag(Dragkind kind, hxint t, hxint x, hxint y, hxint code, double base, bool pair) {
  Drag d;
  d.kind = kind;
  d.clicked = t;
  d.base = base;
  d.targets = pair ? std::vector<hxint>{pictarget::phys, pictarget::comp} : std::vector<hxint>{t};
  // Every target must have a selectable window and a usable area before the drag starts; otherwise
  // nothing is changed or queued.
  for (const hxint u : d.targets) {
    if (winsel(-slotof(u)) == 0 || !fastarea(u, d.areas[u - 1])) return;
  }
  // The loop above leaves the last target selected, so the clicked window is selected again for
  // the drag.
  if (winsel(-slotof(t)) == 0) return;
  d.area = d.areas[t - 1];
  if (kind == Dragkind::rotate) {
    const double s = t == pictarget::phys ? viewstate.zoom : compview.zoom;
    // Code 21 keeps the full 180 degrees at any zoom; otherwise the gain falls as the clicked
    // target is enlarged.
    d.gain = code == 21 ? 180.0 : draggain(s);
  }
  xlinewidth(1);
  d.x0 = d.xp = x;
  d.y0 = d.yp = d.yr = y;
  const bool open = dragloop([code](hxint c) { return c == code; },
                             [&d](hxint px, hxint py, bool last) { d.step(px, py, last); });
  if (!open || d.broken) return;
  const hxint which = pair ? 3 : t;
  // Redraw flags for the computational and the physical window: target 1 gives 0 and 1, target 2
  // gives 1 and 0, both give 1 and 1.
  const hxint cd = which == 1 ? 0 : 1, pd = which == 2 ? 0 : 1;
  switch (kind) {
    case Dragkind::rotate:
      // The turned view is kept, so only the window prefix is queued before the redraw. A pointer
      // back at its press position queues the redraw alone.
      if (d.xp != d.x0 || d.yp != d.y0) {
        if (!cmdappend(viewprefix(which), true, true, false)) return;
        cmdredraw(cd, pd);
      } else if (d.stepped) {
        cmdredraw(cd, pd);
      }
      break;
    case Dragkind::move:
      if (!d.stepped) return;
      if (!cmdappend(movedragline(which, static_cast<double>(d.xp - d.x0) * d.area.fx / d.area.w,
                                  static_cast<double>(d.yp - d.y0) * d.area.fy / d.area.h),
                     true, true, false))
        return;
      cmdredraw(cd, pd);
      break;
    case Dragkind::zoom:
      // A drag that ends within one pixel of the press queues no zoom, only a redraw to replace
      // the sketches.
      if (std::abs(d.yp - d.y0) < 2) {
        if (d.stepped) cmdredraw(cd, pd);
      } else {
        const double f = std::pow(base, 2.0 * static_cast<double>(d.yr - d.y0) * d.area.fy / d.area.h);
        if (!cmdappend(zoomdragline(which, f), true, true, false)) return;
        cmdredraw(cd, pd);
      }
      break;
  }
  if (!d.stepped) return;
  for (const hxint u : d.targets) {
    // Without this the queued move or zoom would be applied on top of the previewed one.
    if (kind != Dragkind::rotate) dragviewrestore(u);
    if (u == pictarget::comp && winsel(-compwinslot) != 0) {
      compwinframe();
      compwinredraw(2, 0);
    }
  }
}

}  // namespace

void dragviewsave(hxint t) {
  if (t == pictarget::comp) {
    savedcomp = compview;
    return;
  }
  if (t != pictarget::phys) return;
  Savedview& s = savedphys;
  const Viewstate& v = viewstate;
  for (int k = 0; k < 9; ++k) s.rot[k] = v.rot[k];
  for (int k = 0; k < 3; ++k) {
    s.centre[k] = v.centre[k];
    s.ascale[k] = v.axscale[k];
  }
  s.zoom = v.zoom;
  s.angle = v.angle;
  s.scale = v.scale;
  s.pan[0] = v.pan[0];
  s.pan[1] = v.pan[1];
}

void dragviewrestore(hxint t) {
  if (t == pictarget::comp) {
    setcompview(savedcomp);
    return;
  }
  if (t != pictarget::phys) return;
  const Savedview& s = savedphys;
  setviewrot(s.rot);
  for (int k = 0; k < 3; ++k) {
    setviewcentre(k, s.centre[k]);
    setaxscalevalue(k, s.ascale[k]);
  }
  setviewzoom(s.zoom);
  setperspangle(s.angle);
  setviewscale(s.scale);
  setviewpan(s.pan[0], s.pan[1]);
  // Comes last, so that the derived terms are worked out from all the restored values.
  physrefresh();
}

void dragrotate(char axis, double degrees, hxint t) {
  // The cast matters: toupper is undefined for a negative char.
  const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(axis)));
  const hxint n = a == 'X' ? 1 : a == 'Y' ? 2 : a == 'Z' ? 3 : 0;
  if (t == pictarget::phys) {
    if (n != 0) viewrotate(n, degrees);
    physrefresh();
  } else if (t == pictarget::comp) {
    if (n != 0) compviewrotate(n, degrees);
    compviewrefresh();
  }
}

void dragpan(double dx, double dy, hxint t) {
  // The translations of the view commands make the same move, so that the
  // queued "r" and "u" repeat the preview.
  if (t == pictarget::phys) {
    viewtranslate(Viewdir::right, dx);
    viewtranslate(Viewdir::up, dy);
    // Only a view without the fixed pan is recentred, and only in phase 4.
    if (viewstate.panflag != 1 && guiphasecode() == 4) viewrecentre();
    physrefresh();
  } else if (t == pictarget::comp) {
    compviewtranslate(Viewdir::right, dx);
    compviewtranslate(Viewdir::up, dy);
    compviewrefresh();
  }
}

void dragzoom(double f, hxint t) {
  if (t == pictarget::phys) viewzoomby(f);
  else if (t == pictarget::comp) compviewzoomby(f);
}

// The branches meet: at s 1 the arctangent form gives 720 (pi/4) / pi = 180, and for very large s
// atan(1/s) is practically 1/s. At s 2 the gain is about 106 degrees.
double draggain(double s) {
  if (s < 1.0) return 180.0;
  if (s > 100000.0) return 720.0 / (std::numbers::pi * s);
  return 720.0 * std::atan(1.0 / s) / std::numbers::pi;
}

std::string viewnum13(double v) { return fmtg(v, 13, 6); }

std::string viewprefix(hxint t) {
  // Each flag is cleared only for the other window's own target, so 3 sets both: target 1 gives
  // "01", target 2 "10" and 3 "11" after the code.
  return {'\1', t == pictarget::phys ? '0' : '1', t == pictarget::comp ? '0' : '1'};
}

std::string movedragline(hxint t, double dx, double dy) {
  return viewprefix(t) + "r " + viewnum13(dx) + " u " + viewnum13(dy) + " rx 0 ;";
}

std::string zoomdragline(hxint t, double f) { return viewprefix(t) + "zf " + viewnum13(f) + " ;"; }

void rotdrag(hxint t, hxint x, hxint y, hxint code) {
  if (both()) rotdragboth(t, x, y, code);
  else rundrag(Dragkind::rotate, t, x, y, code, 10.0, false);
}
void rotdragboth(hxint t, hxint x, hxint y, hxint code) { rundrag(Dragkind::rotate, t, x, y, code, 10.0, true); }

void movedrag(hxint t, hxint x, hxint y, hxint code) {
  if (both()) movedragboth(t, x, y, code);
  else rundrag(Dragkind::move, t, x, y, code, 10.0, false);
}
void movedragboth(hxint t, hxint x, hxint y, hxint code) { rundrag(Dragkind::move, t, x, y, code, 10.0, true); }

void zoomdrag(hxint t, hxint y, hxint code, double base) {
  // Zooming depends on y alone, so the press's x is passed as 0.
  if (both()) zoomdragboth(t, y, code, base);
  else rundrag(Dragkind::zoom, t, 0, y, code, base, false);
}
void zoomdragboth(hxint t, hxint y, hxint code, double base) { rundrag(Dragkind::zoom, t, 0, y, code, base, true); }

void viewdragreset() {
  savedphys = Savedview{};
  savedcomp = Compview{};
}

}  // namespace hx
