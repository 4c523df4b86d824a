// Scroll bars: see wscroll.h.
#include "gui/widgets/wscroll.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/signals.h"
#include "gui/x11/evqueue.h"
#include "gui/windows/events.h"
#include "gui/widgets/witems.h"
#include "gui/widgets/wtrack.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"

namespace hx {

namespace {

struct Gesture {
  hxint mode = 0;  // 0 idle, 1 left button, 2 middle button
  hxint sub = 0;   // -2/2 an arrow, -1/1 paging, 0 dragging
  hxint code = 0;
  hxint ox = 0, oy = 0;  // the origin taken at the press
  hxint px = 0, py = 0;  // the pointer at the press
  double offset = 0.0;   // the thumb's offset at the press
  hxint value = 0;       // the value last reported
  bool centred = false;  // a middle-button drag keeps the thumb's centre under the pointer
};
Gesture g;

hxint w(hxint h, hxint k) { return wword(h, k); }
double offsetof_(hxint h) { return std::bit_cast<double>(static_cast<std::int64_t>(wword(h, wsbword::offset))); }
void setoffset(hxint h, double p) { wsetword(h, wsbword::offset, std::bit_cast<std::int64_t>(p)); }

// Halves away from zero.
hxint roundoff(double v) { return static_cast<hxint>(std::lround(v)); }

// A box two pixels wide: top and left in one slot, bottom and right in the other.
void bevel2(hxint x0, hxint y0, hxint x1, hxint y1, hxint topleft, hxint bottomright) {
  for (hxint k = 0; k < 2; ++k) wring(x0 + k, y0 + k, x1 - k, y1 - k, topleft, bottomright);
}

// The thumb's upper edge at an offset.
hxint thumbtop(hxint h, double offset) { return w(h, 4) + w(h, wsbword::length) - w(h, wsbword::thickness) - roundoff(offset); }

// Events are taken until the release of the button (exposures kept).
void swallow(hxint code) {
  for (;;) {
    if (!xdisplayopen() && xpeekevent() == 0) return;  // nothing more can come
    hxint d = 0, x = 0, y = 0;
    const hxint c = xnextevent(d, x, y);
    if (c == code && d == 0) return;
    if (c == evcode::redraw) exposemark(d);
  }
}

// A step by d: clamped to the range; 0 ends the gesture at the release.
hxint step(hxint h, hxint d) {
  const hxint v = wsbvalue(h), r = w(h, wsbword::range);
  d = std::clamp(v + d, hxint{0}, r) - v;
  if (d != 0) {
    wsbsetvalue(h, v + d);
    g.value = wsbvalue(h);
    return d;
  }
  swallow(g.code);
  g.mode = 0;
  return 0;
}

// The drag follows the pointer until the value changes (its change) or the
// button is released (0, idle).
hxint track(hxint h) {
  const hxint x = w(h, 3) + g.ox, y = w(h, 4) + g.oy, t = w(h, wsbword::thickness), len = w(h, wsbword::length);
  const Wsbgeom geo = wsbgeom(h);
  for (;;) {
    hxint dx = 0, dy = 0;
    const hxint in = wwaitclick(g.code, g.px, g.py, 0, false, true, dx, dy, x + 2, y + 2, x + t - 3, y + len - 3);
    if (in < 0) {
      g.mode = 0;
      return 0;
    }
    const double p = g.centred ? static_cast<double>(y + len - t - (geo.thumb - 1) / 2 - (g.py + dy))
                               : g.offset - static_cast<double>(dy);
    wsbsetpos(h, p);
    const hxint v = wsbvalue(h);
    if (v != g.value) {
      const hxint d = v - g.value;
      g.value = v;
      return d;
    }
  }
}

hxint report(hxint h, hxint d) {
  wsetword(h, wsbword::last, d);
  return d;
}

}  // namespace

Wsbgeom wsbgeom(hxint h) {
  Wsbgeom geo;
  const hxint t = w(h, wsbword::thickness), len = w(h, wsbword::length), r = w(h, wsbword::range);
  // A bar shorter than its two arrows keeps a trough of one pixel, so
  // that no step divides by nothing.
  geo.trough = std::max<hxint>(len - 2 * t - 4, 1);
  geo.thumb = r >= geo.trough ? 6 : geo.trough - r + 6;
  geo.scale = r > geo.trough ? static_cast<double>(r) / static_cast<double>(geo.trough) : 1.0;
  geo.maxoffset = static_cast<double>(std::max<hxint>(0, std::min(r, geo.trough)));
  return geo;
}

void wsbdraw(hxint h) {
  if (wkindof(h) != wkind::scrollbar || wgshown(w(h, 2)) == 0) return;
  const hxint x = w(h, 3), y = w(h, 4), t = w(h, wsbword::thickness), len = w(h, wsbword::length);
  xlinewidth(1);
  wcolour(3);
  xfillpixels(x, y, x + t - 1, y + len - 1);
  bevel2(x, y, x + t - 1, y + len - 1, 1, 0);
  wsbarrow(h, 1, false);
  wsbarrow(h, -1, false);
  wsbthumb(h, offsetof_(h), false);
  winflush(0);
}

void wsbarrow(hxint h, hxint which, bool pressed) {
  if (which != 1 && which != -1) {
    winflush(0);
    return;
  }
  const hxint x = w(h, 3), y = w(h, 4), t = w(h, wsbword::thickness), len = w(h, wsbword::length);
  const hxint c = (2 * x + t + 1) / 2;
  const hxint apex = which == 1 ? y + len - 3 : y + 2;
  const hxint base = which == 1 ? y + len - t + 2 : y + t - 3;
  const hxint l = x + 2, r = x + t - 3;
  const hxint dir = which == 1 ? -1 : 1;  // from the apex towards the base
  xpolystart();
  xlinepixel(c, apex);
  xlinepixel(l, base);
  xlinepixel(r, base);
  wcolour(4);
  xpolyfill();
  // Raised: the lit edges in slot 0, the shaded ones in slot 1.
  const hxint lit = pressed ? 1 : 0, shade = pressed ? 0 : 1;
  for (hxint k = 0; k < 2; ++k) {
    wcolour(lit);
    xpixelline({{c, apex + dir * k}, {l + k, base - dir * k}});
    if (which == -1) xpixelline({{l + k, base - dir * k}, {r - k, base - dir * k}});
    wcolour(shade);
    xpixelline({{c, apex + dir * k}, {r - k, base - dir * k}});
    if (which == 1) xpixelline({{l + k, base - dir * k}, {r - k, base - dir * k}});
  }
  winflush(0);
}

void wsbthumb(hxint h, double offset, bool erase) {
  const hxint x = w(h, 3), t = w(h, wsbword::thickness);
  const hxint top = thumbtop(h, offset), bottom = top - wsbgeom(h).thumb + 1;
  wcolour(erase ? 3 : 4);
  xfillpixels(x + 2, bottom, x + t - 3, top);
  if (erase) bevel2(x + 2, bottom, x + t - 3, top, 3, 3);
  else bevel2(x + 2, bottom, x + t - 3, top, 0, 1);
}

hxint wsbvalue(hxint h) {
  if (w(h, wsbword::range) == 0) return 0;
  return roundoff(offsetof_(h) * wsbgeom(h).scale);
}

double wsbpos(hxint h) { return offsetof_(h); }

namespace {
// The thumb moved to p, redrawn when its pixel place changes.
void movethumb(hxint h, double p) {
  const double old = offsetof_(h);
  const bool show = wgshown(w(h, 2)) != 0 && wgdisabled(w(h, 2)) == 0;
  if (show && roundoff(old) != roundoff(p)) {
    wsbthumb(h, old, true);
    wsbthumb(h, p, false);
    winflush(0);
  }
  setoffset(h, p);
}
}  // namespace

void wsbsetvalue(hxint h, hxint n) {
  const hxint r = w(h, wsbword::range);
  if (r < 1) return;
  n = std::clamp(n, hxint{0}, r);
  movethumb(h, static_cast<double>(n) / wsbgeom(h).scale);
}

void wsbsetpos(hxint h, double p) {
  if (w(h, wsbword::range) == 0) return;
  movethumb(h, std::clamp(p, 0.0, wsbgeom(h).maxoffset));
}

void wsbconfig(hxint h, hxint thickness, hxint length, hxint range, double offset, hxint value, hxint line,
               hxint page) {
  if (wkindof(h) != wkind::scrollbar) return;
  if (thickness > 0) wsetword(h, wsbword::thickness, thickness);
  if (length > 0) wsetword(h, wsbword::length, length);
  if (range >= 0) wsetword(h, wsbword::range, range);
  if (offset >= 0.0) setoffset(h, offset);
  if (line >= 0) wsetword(h, wsbword::line, line);
  if (page >= 0) wsetword(h, wsbword::page, page);
  if (value >= 0) setoffset(h, w(h, wsbword::range) == 0 ? 0.0 : static_cast<double>(value) / wsbgeom(h).scale);
}

hxint wsbevent(hxint h, hxint code, hxint detail, hxint px, hxint py, hxint ox, hxint oy) {
  if (wkindof(h) != wkind::scrollbar) return 0;
  if (g.mode != 0) {
    if (code != 0) return report(h, 0);
    // The next step of the running gesture.
    if (g.sub == 0) return report(h, track(h));
    timerwait(g.sub == 2 || g.sub == -2 ? (g.mode == 1 ? 100000 : 200000) : 200000);
    hxint d = 0, x = 0, y = 0, found = 0;
    wpollevent(g.code, d, x, y, found);
    const bool arrow = g.sub == 2 || g.sub == -2;
    if (found != 0 && d == 0) {
      g.mode = 0;
      if (arrow) wsbarrow(h, g.sub / 2, false);
      return report(h, 0);
    }
    const hxint size = arrow && g.mode == 1 ? w(h, wsbword::line) : w(h, wsbword::page);
    const hxint r = step(h, g.sub < 0 ? size : -size);
    if (r == 0 && arrow) wsbarrow(h, g.sub / 2, false);
    return report(h, r);
  }
  if ((code != evcode::left && code != evcode::middle) || detail != 1) return report(h, 0);
  const hxint x = w(h, 3) + ox, y = w(h, 4) + oy, t = w(h, wsbword::thickness), len = w(h, wsbword::length);
  if (px < x || px > x + t - 1 || py < y || py > y + len - 1) return report(h, 0);
  g = Gesture{};
  g.code = code;
  g.ox = ox;
  g.oy = oy;
  g.px = px;
  g.py = py;
  g.offset = offsetof_(h);
  g.value = wsbvalue(h);
  if (px < x + 2 || px > x + t - 3 || py < y + 2 || py > y + len - 3) {
    swallow(code);
    return report(h, 0);
  }
  g.mode = code == evcode::left ? 1 : 2;
  const hxint linestep = w(h, wsbword::line), pagestep = w(h, wsbword::page);
  const hxint top = thumbtop(h, g.offset), L = wsbgeom(h).thumb;
  hxint d = 0;
  if (py < y + t - 2) {  // the lower arrow
    g.sub = -2;
    d = step(h, code == evcode::left ? linestep : pagestep);
    if (d != 0) wsbarrow(h, -1, true);
  } else if (py > y + len - t + 1) {  // the upper arrow
    g.sub = 2;
    d = step(h, code == evcode::left ? -linestep : -pagestep);
    if (d != 0) wsbarrow(h, 1, true);
  } else if (code == evcode::left && py <= top - L) {
    g.sub = -1;
    d = step(h, pagestep);
  } else if (code == evcode::left && py > top) {
    g.sub = 1;
    d = step(h, -pagestep);
  } else {
    g.sub = 0;
    if (code == evcode::middle) {
      g.centred = true;
      wsbsetpos(h, static_cast<double>(y + len - t - (L - 1) / 2 - py));
      const hxint v = wsbvalue(h);
      if (v != g.value) {
        d = v - g.value;
        g.value = v;
        return report(h, d);
      }
    }
    d = track(h);
  }
  return report(h, d);
}

hxint wsbcontinue(hxint h) { return wsbevent(h, 0, 0, 0, 0, 0, 0); }

bool wsbidle() { return g.mode == 0; }

void wscrollreset() { g = Gesture{}; }

}  // namespace hx
