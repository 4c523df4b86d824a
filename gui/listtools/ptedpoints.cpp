// The point-set editor's points in the physical window: see ptedpoints.h.
#include "gui/listtools/ptedpoints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/signals.h"
#include "gui/dialogues/menudata.h"
#include "gui/listtools/ptedwin.h"
#include "gui/listtools/ptlistwin.h"
#include "gui/listtools/ptset.h"
#include "gui/listtools/toolframe.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/lasso.h"
#include "gui/tools/meshdrag.h"
#include "gui/tools/ptedundo.h"
#include "gui/tools/ptstore.h"
#include "gui/tools/setlasso.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwins.h"
#include "gui/tools/transforms.h"
#include "gui/windows/dragloop.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"

namespace hx {

namespace {

// Edits, draws and picks points through one numbering that spans the committed point set and the
// pending store; the accessors split a number at ptedcount() and send it to the right side.
// Markers are XOR drawn, so each change has to take away the marker as it was drawn, alter the
// data, then draw the new one. The focus point is held in this variable and has its own marker
// kind, so ptedselect swaps markers when it moves. Edits leave a record through ptedundo, and
// ptedpointsreset registers the functions that act on it.
hxint current = 0;  // the focus point, 0 none

// The pending points' set of a map (the working copy is their mark set).
int pendset(hxint map) {
  if (map == ptedmap::surface) return ptset::active;
  if (map == ptedmap::working) return ptset::mark;
  // Relies on the boundary maps and the boundary sets both being consecutive: map boundary1 + 2
  // becomes set bnd1 + 2. Any map other than the surface and the working copy ends up here.
  return ptset::bnd1 + static_cast<int>(map - ptedmap::boundary1);
}

// The condition for drawing only. Selection and membership changes still take effect when it is
// false, so callers test it after or apart from the data change.
bool physical() { return ptedpanel() != 0 && winsel(9) != 0 && xdisplayopen(); }

// XOR drawing in the physical window for the scope of a guard.
struct Xorpicture {
  Xorpicture() { tooloverlay(1, 0); }
  ~Xorpicture() {
    tooloverlay(0, 0);
    xflush();
  }
  // A copy's destructor would switch the overlay off while the first guard is still drawing.
  Xorpicture(const Xorpicture&) = delete;
  Xorpicture& operator=(const Xorpicture&) = delete;
};

void marker(hxint n, hxint kind) {
  Vec3 p;
  if (ptedxyz(n, p)) ptedmarker(p, kind);
}

// The message of a failed pick or move on a line of its own, the bell.
void complain(const std::string& text) {
  textwinnl();
  textwinputv(text, 0, 1);
  textwinsetln("");
  xbell();
}

}  // namespace

hxint ptedtotal() { return ptedcount() + ptstore().fresh().size(); }

bool ptedxyz(hxint n, Vec3& p) {
  const hxint c = ptedcount();
  if (n < 1 || n > ptedtotal()) return false;
  if (n <= c) {
    ptedpoint(n, p.x, p.y, p.z);
  } else {
    const Ptpoints& f = ptstore().fresh();
    // The arrays count from 0 while point numbers count from 1: with 10 committed points, n = 12
    // is pending point 2 at index 1.
    const auto u = static_cast<std::size_t>(n - c - 1);
    p = {f.x[u], f.y[u], f.z[u]};
  }
  return true;
}

bool ptedin(hxint n, hxint map) {
  const hxint c = ptedcount();
  if (n < 1 || n > ptedtotal()) return false;
  // The store's bit lookup takes the pending number counted from 1, so n - c here has no further 1
  // subtracted, unlike the array index in ptedxyz.
  return n <= c ? ptedbit(map, n) : ptstore().fresh().bit(pendset(map), n - c);
}

hxint ptedobjmap(hxint k) { return k >= 1 && k <= 4 ? ptedmap::boundary1 + k - 1 : ptedmap::surface; }

bool ptedmovexyz(hxint n, Vec3 p) {
  const hxint c = ptedcount();
  if (n < 1 || n > ptedtotal()) return false;
  if (n <= c) ptedsetpoint(n, p.x, p.y, p.z);
  else (void)ptstore().setxyz(n - c, p.x, p.y, p.z);  // the store counts its own points from 1
  return true;
}

// px and py are written only when the point is not clipped; on false they keep the caller's
// values.
bool ptedpixel(Vec3 p, hxint& px, hxint& py) {
  double x = p.x, y = p.y, z = p.z, u = 0, v = 0, d = 0;
  hxint clipped = 0;
  worldtoscreen(x, y, z, 0, u, v, d, clipped);
  if (clipped != 0) return false;
  fractionpixel(u, v, px, py);
  return true;
}

void ptedmarker(Vec3 p, hxint kind) {
  hxint px = 0, py = 0;
  if (!ptedpixel(p, px, py)) return;
  xorcolor(kind, 4);
  nodemarker(px, py);
}

// The current point reports 6 whether or not it is a member, so a caller that needs its ordinary
// kind must clear the current point first. For boundary 2, a surface point on it gives 7, a
// surface point off it 1, and a point outside the surface is not shown.
bool ptedshown(hxint n, hxint k, bool filter, hxint& kind) {
  const bool member = ptedin(n, ptedobjmap(k));
  if (k != 0 && !ptedin(n, ptedmap::surface)) return false;
  if (filter && !member) return false;
  kind = n == current ? 6 : member ? 7 : 1;
  return true;
}

void ptedraw(hxint mode, hxint first, hxint last) {
  if (!physical() || ptedtotal() == 0) return;
  const hxint total = ptedtotal();
  first = std::max<hxint>(first, 1);
  last = last < 1 ? total : std::min(last, total);
  if (last < first) return;
  const hxint m = mode < 0 ? -mode : mode;
  // Mode -4 gives m = 4, k = 2 and sign -1, which erases boundary 2's markers. Modes 0, 1 and -1
  // use the object being edited.
  const hxint k = m >= 2 && m <= 6 ? m - 2 : ptedobject();
  const bool filter = ptedfilter() && k == 0;
  const hxint sign = mode < 0 ? -1 : 1;
  const auto draw = [&] {
    for (hxint n = first; n <= last; ++n) {
      hxint kind = 0;
      if (ptedshown(n, k, filter, kind)) marker(n, sign * kind);
    }
  };
  if (mode == 0) {
    winset(winsel(9));
    draw();
    xflush();
    return;
  }
  // One guard spans the whole range, so the overlay is switched and the display flushed once
  // rather than for every point.
  const Xorpicture x;
  draw();
}

void ptedcommit() {
  Ptstore& s = ptstore();
  // A copy, taken because the store is emptied below.
  const Ptpoints f = s.fresh();
  if (f.size() == 0) return;
  // Read before the resize, so pending point j goes to c + j. That is the number it already had,
  // and the current point therefore still names the same point.
  const hxint c = ptedcount();
  (void)ptedresize(f.size());
  for (hxint j = 1; j <= f.size(); ++j) {
    const auto u = static_cast<std::size_t>(j - 1);
    ptedsetpoint(c + j, f.x[u], f.y[u], f.z[u]);
    for (hxint map = 0; map <= 5; ++map) ptedsetbit(map, c + j, f.bit(pendset(map), j));
  }
  (void)s.drop(f.size());
  hxint kind = undokind::none, n = 0;
  double x = 0, y = 0, z = 0;
  ptedundo(kind, n, x, y, z);
}

void ptedaddpoint(double x, double y, double z, hxint k) {
  if (ptedpanel() == 0) return;
  Ptstore& s = ptstore();
  // A hold of 1 is set by ptedpick while it passes a picked point on, which keeps that point from
  // being added here a second time.
  if (s.addhold(-1) == 1) return;
  // Committing has to come before the addition is recorded, since ptedcommit clears the undo
  // record.
  if (s.fresh().size() >= ptnewmax) ptedcommit();
  if (!s.add(x, y, z, k, ptedobject())) return;
  hxint kind = undokind::added, n = ptedtotal();
  double ux = x, uy = y, uz = z;
  ptedundo(kind, n, ux, uy, uz);
  ptedmark(ptedtotal());
}

void ptedworkcopy() {
  const hxint map = ptedobjmap(ptedobject());
  // Covers the committed points only; the store's mark call below does the pending ones.
  for (hxint i = 1; i <= ptedcount(); ++i) ptedsetbit(ptedmap::working, i, ptedbit(map, i));
  ptstore().mark(ptedobject());
  hxint kind = undokind::none, n = 0;
  double x = 0, y = 0, z = 0;
  ptedundo(kind, n, x, y, z);
}

// The two memberships trade places, so a second call restores the first state. Bits are exchanged
// even when nothing can be drawn.
void ptedswapsel() {
  const hxint k = ptedobject(), map = ptedobjmap(k);
  const bool filter = ptedfilter() && k == 0, draw = physical();
  std::vector<Ptchange> changes = ptstore().redraw(k);
  // The store reports its own numbers from 1; adding the committed count turns them into point
  // numbers.
  for (Ptchange& c : changes) c.point += ptedcount();
  for (hxint i = 1; i <= ptedcount(); ++i) {
    const bool now = ptedbit(map, i), was = ptedbit(ptedmap::working, i);
    if (now == was) continue;
    ptedsetbit(map, i, was);
    ptedsetbit(ptedmap::working, i, now);
    // For a boundary, a changed point outside the surface has no marker on screen, so it is
    // exchanged but not redrawn.
    if (k == 0 || ptedbit(ptedmap::surface, i)) changes.push_back({i, was});
  }
  if (!draw) return;
  const Xorpicture x;
  for (const Ptchange& c : changes) {
    if (c.point == current) continue;  // its marker is the current one's
    // With the filter a non-member has no marker at all, so one draw or one erase is enough.
    // Without it the marker changes kind: the old one is erased, then the new one drawn.
    if (filter) {
      marker(c.point, c.member ? 7 : -7);
    } else {
      marker(c.point, c.member ? -1 : -7);
      marker(c.point, c.member ? 7 : 1);
    }
  }
}

void ptedfilterdraw(hxint flag) {
  // A boundary's view already leaves out points outside the surface, so the filter changes nothing
  // there.
  if (!physical() || ptedobject() != 0) return;
  const Xorpicture x;
  for (hxint n = 1; n <= ptedtotal(); ++n)
    if (!ptedin(n, ptedmap::surface) && n != current) marker(n, flag == -1 ? -1 : 1);
}

hxint ptedcurrent(hxint n) {
  if (ptedpanel() == 0) return -1;
  if (n == -1) return current;
  const hxint old = current;
  // Any negative n leaves the current point alone. While the editor is closed the result is -1,
  // which ptedselect takes as its sign to stop.
  if (n >= 0) current = n;
  return old;
}

void ptedselect(hxint n) {
  const hxint old = ptedcurrent(-1);
  if (old == -1 || old == n) return;
  if (!physical()) {
    (void)ptedcurrent(n);
    return;
  }
  const hxint k = ptedobject();
  const bool filter = ptedfilter() && k == 0;
  hxint kind = 0;
  (void)ptedcurrent(0);
  const Xorpicture x;
  // The current point has just been set to 0, so ptedshown returns the ordinary kind, 7 or 1,
  // instead of 6. The old point goes from 6 back to that kind, and the new one the other way.
  if (old > 0 && ptedshown(old, k, filter, kind)) {
    marker(old, -6);
    marker(old, kind);
  }
  if (n > 0 && ptedshown(n, k, filter, kind)) {
    marker(n, -kind);
    marker(n, 6);
  }
  (void)ptedcurrent(n);
}

void ptedmark(hxint n) {
  if (n == 0 || !physical()) return;
  const hxint a = n < 0 ? -n : n, k = ptedobject();
  hxint kind = 0;
  if (!ptedshown(a, k, ptedfilter() && k == 0, kind)) return;
  const Xorpicture x;
  marker(a, n < 0 ? -kind : kind);
}

// On entry d2 is the limit to beat, and it shrinks with each closer point; p is untouched when the
// result is 0.
hxint ptednearest(const Ray& r, double& d2, Vec3& p) {
  if (ptedpanel() == 0) return 0;
  const hxint k = ptedobject();
  // Every point for the surface without the filter, else the members shown.
  const bool all = k == 0 && !ptedfilter();
  hxint best = 0;
  for (hxint n = 1; n <= ptedtotal(); ++n) {
    hxint kind = 0;
    if (!all && !ptedshown(n, k, true, kind)) continue;
    Vec3 q;
    (void)ptedxyz(n, q);
    const double d = raydist2(r, q.x, q.y, q.z, 0);
    if (d <= d2) {
      d2 = d;
      best = n;
      p = q;
    }
  }
  return best;
}

hxint ptedpick(hxint x, hxint y) {
  if (!physical()) return 0;
  Ray r;
  if (!toolpointerray(x, y, r)) return 0;
  double d2 = 1e38;
  Vec3 p;
  const hxint n = ptednearest(r, d2, p);
  // A listed point of the point-list tool nearer than it wins.
  if (ptlistpanel() != 0 && pickptlist(x, y) != 0) return n;
  if (n == 0) {
    if (!(d2 < 1e38)) {
      ptedselect(0);
      complain(" No List Pts. Initialized");
    }
    return 0;
  }
  ptedselect(n);
  (void)pickcoordshow(p.x, p.y, p.z, 1, 0);
  // Offered to the point list, not added to the editor's own points again.
  Ptstore& s = ptstore();
  // The earlier hold is put back afterwards rather than 0, so a hold set before this call survives
  // it.
  const hxint hold = s.addhold(1);
  addpickpoint(p.x, p.y, p.z, 0);
  (void)s.addhold(hold);
  return n;
}

void ptedmovept(hxint, hxint) {
  if (ptedpanel() == 0) return;
  const hxint n = ptedcurrent(-1);
  Vec3 old;
  if (n < 1 || !ptedxyz(n, old)) {
    // A number that no longer names a point is forgotten, so later calls start without a current
    // point.
    if (n >= 1) (void)ptedcurrent(0);
    complain(" Error : Focus point not initialized");
    return;
  }
  hxint kind = 0;
  const hxint k = ptedobject();
  if (!ptedshown(n, k, ptedfilter() && k == 0, kind)) {
    complain(" Error : Focus point not visible");
    return;
  }
  if (!physical()) return;
  const double stored[3] = {old.x, old.y, old.z};
  double out[3] = {old.x, old.y, old.z};
  // "Front View" slides the point over the raster of the phase's picture.
  const Depthraster raster = pickraster();
  if (!dragnode(stored, false, out, nullptr, &raster)) return;
  const Vec3 now{out[0], out[1], out[2]};
  // A drag that ends where it began leaves the undo record as it was.
  if (now.x == old.x && now.y == old.y && now.z == old.z) return;
  hxint uk = undokind::moved, un = n;
  double ux = old.x, uy = old.y, uz = old.z;
  ptedundo(uk, un, ux, uy, uz);
  // The marker is erased before the coordinates change, because ptedmark computes the pixel from
  // the stored place.
  ptedmark(-n);
  (void)ptedmovexyz(n, now);
  ptedmark(n);
  hxint one = 1;
  double mx = now.x, my = now.y, mz = now.z;
  markpoint(one, mx, my, mz);
}

namespace {

// The closed outline applied to the points: a point whose pixel lies in
// the filled raster changes by the panel's mode; the count changed.
hxint lassoapply(const Lassoraster& r) {
  const hxint k = ptedobject(), map = ptedobjmap(k), mode = ptededitmode();
  const bool filter = ptedfilter() && k == 0;
  // The membership is saved before the first change so that ptedswapsel can restore it. The record
  // of kind selection follows because ptedworkcopy clears the record.
  ptedworkcopy();
  hxint kind = undokind::selection, n = 0;
  double x = 0, y = 0, z = 0;
  ptedundo(kind, n, x, y, z);
  const hxint c = ptedcount();
  hxint changed = 0;
  const Xorpicture xp;
  for (hxint i = 1; i <= ptedtotal(); ++i) {
    if (k != 0 && !ptedin(i, ptedmap::surface)) continue;
    Vec3 p;
    (void)ptedxyz(i, p);
    hxint col = 0, row = 0;
    if (!ptedpixel(p, col, row)) continue;
    // The bounds are tested before the raster is read, since a point may project outside the
    // window.
    if (col < 0 || row < 0 || col >= r.width || row >= r.height || !r.get(row, col)) continue;
    const bool was = ptedin(i, map);
    const Lassomark m = lassomark(mode, filter, was);
    if (m.member != was) {
      if (i <= c) ptedsetbit(map, i, m.member);
      else (void)ptstore().setmember(i - c, k, m.member);
    }
    if (i != current)
      for (hxint draw : m.draws)
        if (draw != 0) marker(i, draw);
    changed += m.counted ? 1 : 0;
  }
  return changed;
}

}  // namespace

void ptedlasso(hxint x, hxint y) {
  const hxint win = winsel(9);
  if (ptedpanel() == 0 || win == 0 || !xdisplayopen()) return;
  winset(win);
  hxint w = 0, h = 0;
  winsize(w, h);
  if (w < 1 || h < 1) return;
  Lasso l;
  l.width = w;
  l.height = h;
  hxint px = x, py = y;
  winlocal(win, px, py);
  (void)lassoevent(l, 1, true, static_cast<double>(px), static_cast<double>(py));
  const auto segment = [&] {
    // Reads the last two vertices, so the outline must hold at least two; with fewer, the unsigned
    // index would wrap.
    const std::size_t a = l.x.size() - 2;
    const Xorpicture xp;
    xorcolor(1, 4);
    xpixelline({{static_cast<hxint>(l.x[a]), static_cast<hxint>(l.y[a])},
                {static_cast<hxint>(l.x[a + 1]), static_cast<hxint>(l.y[a + 1])}});
  };
  bool closed = false;
  while (xdisplayopen()) {
    hxint d = 0, ex = 0, ey = 0;
    const hxint code = xnextevent(d, ex, ey);
    if (!xdisplayopen()) return;
    if (anybutton(code) && d == 1) {
      closed = true;
      break;
    }
    if (code == evcode::motionx || code == evcode::motiony) {
      winlocal(win, ex, ey);
      if (lassoevent(l, 32, false, static_cast<double>(ex), static_cast<double>(ey))) segment();
    } else if ((code == evcode::closed || code == evcode::unmap) && d == win) {
      return;  // the window and its drawing are gone
    } else if (code == evcode::key && d == 27) {
      break;
    } else if (code == evcode::redraw) {
      winexposemark(d);
    } else {
      unhandledev(code, d, ex, ey);
    }
  }
  // The physical window may have been replaced during the event loop; the outline belongs to the
  // old one, so nothing is drawn or applied.
  if (winsel(9) != win) return;
  winset(win);
  const hxint cur = ptedcurrent(-1);
  // Gives the current point its ordinary marker, so lassoapply can change it like any other. It is
  // selected again at the end, over its new membership.
  ptedselect(0);
  const auto outline = [&] {
    const Xorpicture xp;
    xorcolor(1, 4);
    for (std::size_t a = 1; a < l.x.size(); ++a)
      xpixelline({{static_cast<hxint>(l.x[a - 1]), static_cast<hxint>(l.y[a - 1])},
                  {static_cast<hxint>(l.x[a]), static_cast<hxint>(l.y[a])}});
  };
  if (!closed) {
    outline();  // the lines drawn so far taken away
    ptedselect(cur);
    return;
  }
  (void)lassoevent(l, 1, false, 0.0, 0.0);
  // Draws the closing line too, so that the outline call at the end meets every line exactly once
  // and removes it.
  segment();
  if (l.x.size() >= 3) {
    Lassoraster r;
    rasterpolygon(r, w, h, l.x.data(), l.y.data(), static_cast<hxint>(l.x.size()));
    {
      // This inner scope ends the guard, which flushes the flash to the display before lassoapply
      // opens a guard of its own.
      const Xorpicture xp;
      xorcolor(1, 4);
      rasterflash(r, 0, 0);
    }
    (void)lassoapply(r);
    timerwait(800000);
    const Xorpicture xp;
    xorcolor(1, 4);
    // The same raster XORed a second time cancels the first flash; markers changed in between keep
    // their new state.
    rasterflash(r, 0, 0);
  }
  outline();
  ptedselect(cur);
}

void ptedpointsreset() {
  current = 0;
  // The registered functions take whole-range point numbers, apart from penddrop, which passes its
  // argument straight to the store.
  Ptedcalls c;
  c.swapsel = ptedswapsel;
  c.markpt = ptedmark;
  c.penddrop = [](hxint k) { (void)ptstore().drop(k); };
  c.getpoint = [](hxint n, double p[3]) {
    Vec3 v;
    if (!ptedxyz(n, v)) return false;
    p[0] = v.x, p[1] = v.y, p[2] = v.z;
    return true;
  };
  c.setpoint = [](hxint n, const double p[3]) { (void)ptedmovexyz(n, {p[0], p[1], p[2]}); };
  c.addpoint = ptedaddpoint;
  c.object = ptedobject;
  c.lastpoint = ptedtotal;
  setptedcalls(c);
}

}  // namespace hx
