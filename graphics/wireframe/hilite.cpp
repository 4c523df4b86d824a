// The highlight classes of the index selection and the highlight driver:
// see hilite.h.
#include "graphics/wireframe/hilite.h"

#include <algorithm>

#include "core/uihooks.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/display/redraw.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/hiddenline/hilitehl.h"
#include "graphics/view/partwalk.h"
#include "graphics/wireframe/hilitewire.h"
#include "graphics/wireframe/partwire.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/dispmaps.h"
#include "part/idxsel.h"
#include "part/partidx.h"

namespace hx {

namespace {

// Keeps the highlight of both pictures in step with the index selection by means of two buffers.
// regionhilite is the way in: it finds the class arrays, sets the line width and passes on to
// redrawn, changed or hover. The first two take a snapshot with selsnap, turn it into classes with
// selclass, have the drawers paint what differs from the shown buffer, and then swap. That order
// matters, since the classes are read from the snapshot and the drawers need both buffers in their
// old roles. hover neither takes a snapshot nor swaps.
Hilitestate& hs() { return graphics::hilitestate; }

// The bound of 301 matches Hilitestate, where marks run to index 301 and intervals to 300, so
// loops up to this count stay inside its arrays.
hxint count(int d) { return std::clamp<hxint>(idxtab.nred[d], 0, 301); }

hxint reducednodes() {
  return std::max<hxint>(idxtab.nred[0], 1) * std::max<hxint>(idxtab.nred[1], 1) *
         std::max<hxint>(idxtab.nred[2], 1);
}

// The other two directions of d, in rising order.
void others(int d, int& e, int& f) {
  e = d == 0 ? 1 : 0;
  f = d == 2 ? 1 : 2;
}

hxint posof(const hxint r[3]) { return hilitepos(r[0], r[1], r[2]); }

void flush(hxint mode) {
  if (uihooks.winflush != nullptr) uihooks.winflush(mode);
}

// The picture maps of the open part (nullptr when work array 90 does not
// hold them).
struct Maps {
  // The two maps read in opposite senses: a clear bit means a drawn face, a set bit a drawn edge.
  // Without a map nothing counts as drawn. wf and we are the words from one direction's map to the
  // next.
  const std::int64_t* face = nullptr;
  const std::int64_t* edge = nullptr;
  hxint wf = 1, we = 1;
  bool facedrawn(int d, const hxint r[3]) const {
    return face != nullptr && bfget1(face + d * wf, facebit(d, r[0], r[1], r[2])) == 0;
  }
  bool edgedrawn(int d, const hxint r[3]) const {
    return edge != nullptr && bfget1(edge + d * we, edgebit(d, r[0], r[1], r[2])) != 0;
  }
};

Maps maps() {
  Maps m;
  m.face = regfacemaps();
  m.edge = regdrawnmaps();
  m.wf = bfmaptab.regface;
  m.we = bfmaptab.regedge;
  return m;
}

// Each side of the face normal to d with low corner r: edges along e at t
// and t + 1 of f, along f at s and s + 1 of e.
template <class F>
void facesides(int d, const hxint r[3], F&& side) {
  // side gets a pointer to the one array a, which changes between calls, so a callback must use
  // the corner at once. For d = 0 and r = (2, 3, 4) the second corner is (2, 3, 5) and the last
  // (2, 4, 4).
  int e = 0, f = 0;
  others(d, e, f);
  hxint a[3] = {r[0], r[1], r[2]};
  side(e, a);
  a[f] += 1;
  side(e, a);
  a[f] = r[f];
  side(f, a);
  a[e] += 1;
  side(f, a);
}

// Resets the snapshot and flags only; redrawn zeroes the face and edge classes itself. Old point
// marks stay in the work array, so haspoints has to be tested before they are read.
void clearbuffer(hxint b) {
  Hilitestate& h = hs();
  for (int d = 0; d < 3; ++d) {
    std::fill(std::begin(h.marks[d][b - 1]), std::end(h.marks[d][b - 1]), 0);
    std::fill(std::begin(h.ivals[d][b - 1]), std::end(h.ivals[d][b - 1]), 0);
    h.anymark[d][b - 1] = 0;
    h.anyival[d][b - 1] = 0;
  }
  h.haspoints[b - 1] = 0;
}

void swap() {
  Hilitestate& h = hs();
  h.cur = 3 - h.cur;
  h.shown = 3 - h.shown;
}

// What a window's drawers need; false when it is not open or its data are
// missing.
struct Window {
  bool open = false;
  hxint kind = 0;  // 2 the wire frame, 4 the hidden-line picture
};

bool physready(Hilitemesh& m) {
  if (!partwiregather(m.p, false)) return false;
  m.step = idxtab.nodestep;
  m.plate = redrawstate.plate == 1;
  return true;
}

Window physwindow() {
  Window w;
  w.kind = redrawstate.partpicstate;
  w.open = redrawstate.meshflag == 1 && vpselect(1) != 0;
  return w;
}
Window compwindowstate() {
  Window w;
  w.kind = redrawstate.compkind;
  w.open = vpselect(2) != 0;
  return w;
}

// The window's own drawing for a changed selection (codes 0 and -4).
// The hidden-line pictures: their stored pieces, with the point markers of
// the work buffer after the region.
void regionhl(bool physical, const Hiliteclasses& c) {
  // Reads the work buffer's points, so it must run before swap. Without stored pieces nothing is
  // drawn, yet the buffers still change roles.
  Hlpieces pc;
  if (!hlpiecesof(physical, pc)) return;
  if (physical) regiondp(pc);
  else regiondc(pc);
  if (hs().haspoints[hs().cur - 1] == 1) {
    pencolor(2);
    pointsd(pc, c, hs().cur);
  }
}
void unpointshl(bool physical, const Hiliteclasses& c) {
  Hlpieces pc;
  if (hs().haspoints[hs().shown - 1] == 1 && hlpiecesof(physical, pc)) unpointsd(pc, c);
}
void hoverhl(bool physical, int d, hxint plane, hxint mode) {
  Hlpieces pc;
  if (!hlpiecesof(physical, pc)) return;
  if (physical) hoverdp(d, plane, mode, pc);
  else hoverdc(d, plane, mode, pc);
}

void regionphys(const Hiliteclasses& c) {
  Hilitemesh m;
  if (physwindow().kind == 2 && physready(m)) regionwp(m, c);
  else if (physwindow().kind == 4) regionhl(true, c);
}
void regioncomp(const Hiliteclasses& c) {
  Partwire l;
  if (compwindowstate().kind == 2 && partwiregather(l, true)) regionwc(l, c);
  else if (compwindowstate().kind == 4) regionhl(false, c);
}

// A freshly drawn picture carries no highlight, so the shown buffer is emptied first and every
// selected item then differs from it. If the window is not open there is no swap: the new snapshot
// stays in the work buffer and the shown one stays empty.
void redrawn(hxint code, const Hiliteclasses& c) {
  Hilitestate& h = hs();
  clearbuffer(h.shown);
  for (int d = 0; d < 3; ++d)
    for (hxint p = 0; p < c.n; ++p) c.face(h.shown, d, p) = c.edge(h.shown, d, p) = 0;
  selsnap(h.cur);
  selclass(h.cur, c);
  const Window w = code == -3 ? compwindowstate() : physwindow();
  if (!w.open) return;
  if (w.kind == 2) {
    if (code == -3) {
      Partwire l;
      if (partwiregather(l, true)) regionwc(l, c);
    } else {
      Hilitemesh m;
      if (physready(m)) regionwp(m, c);
    }
    swap();
  } else if (w.kind == 4) {
    regionhl(code != -3, c);
    swap();
  }
  flush(1);
}

// Point ticks come off first, while the shown buffer still tells where they are; the region
// drawers compare faces and edges but not points. Code -4 leaves comp false, which skips the
// computational window throughout.
void changed(hxint code, const Hiliteclasses& c) {
  Hilitestate& h = hs();
  const bool phys = physwindow().open;
  const bool comp = code == 0 && compwindowstate().open;
  if (phys) {
    Hilitemesh m;
    if (h.haspoints[h.shown - 1] == 1 && physwindow().kind == 2 && physready(m)) unpointswp(m, c);
    else if (physwindow().kind == 4) unpointshl(true, c);
    flush(1);
  }
  if (comp) {
    Partwire l;
    if (h.haspoints[h.shown - 1] == 1 && compwindowstate().kind == 2 && partwiregather(l, true))
      unpointswc(l, c);
    else if (compwindowstate().kind == 4)
      unpointshl(false, c);
    flush(1);
  }
  selsnap(h.cur);
  selclass(h.cur, c);
  if (phys && physwindow().open) {
    regionphys(c);
    flush(1);
  }
  if (comp && compwindowstate().open) {
    regioncomp(c);
    flush(1);
  }
  // One swap serves both windows; swapping between them would make the second compare the buffers
  // the wrong way round.
  swap();
}

void hover(const hxint a[3], const Hiliteclasses& c) {
  Hilitestate& h = hs();
  auto firstof = [](const hxint v[3]) {
    for (int d = 0; d < 3; ++d)
      if (v[d] > 0) return d;
    return -1;
  };
  // Erase what is on the screen.
  Window w = physwindow();
  if (w.open) {
    const int d = firstof(h.hoverphys);
    if (d >= 0) {
      Hilitemesh m;
      if (w.kind == 2 && physready(m)) hoverwp(d, h.hoverphys[d], 0, m, c);
      else if (w.kind == 4) hoverhl(true, d, h.hoverphys[d], 0);
      h.hoverphys[d] = 0;
    }
    flush(1);
  }
  w = compwindowstate();
  if (w.open) {
    const int d = firstof(h.hovercomp);
    if (d >= 0) {
      Partwire l;
      if (w.kind == 2 && partwiregather(l, true)) hoverwc(d, h.hovercomp[d], 0, l, c);
      else if (w.kind == 4) hoverhl(false, d, h.hovercomp[d], 0);
      if (w.kind == 2 || w.kind == 4) h.hovercomp[d] = 0;
    }
    flush(1);
  }
  // Draw the new plane.
  const int d = a[0] >= 1 ? 0 : a[1] > 0 ? 1 : a[2] > 0 ? 2 : -1;
  w = physwindow();
  if (w.open) {
    // With no positive argument d is -1 and nothing is drawn, which is how (-1, -1, -1) only
    // removes the highlight. Arguments (0, 5, 7) choose plane 5 of direction 1, and a plane beyond
    // the reduced count is ignored.
    if (d >= 0 && a[d] <= count(d)) {
      Hilitemesh m;
      if (w.kind == 2 && physready(m)) {
        // The ticks come off before the plane is drawn; hoverwp draws them again last, so they end
        // up over the hover colour.
        if (h.haspoints[h.shown - 1] == 1) unpointswp(m, c);
        hoverwp(d, a[d], 1, m, c);
      } else if (w.kind == 4) {
        unpointshl(true, c);
        hoverhl(true, d, a[d], 1);
      }
      if (w.kind == 2 || w.kind == 4) h.hoverphys[d] = a[d];
    }
    flush(1);
  }
  w = compwindowstate();
  if (w.open) {
    if (d >= 0 && a[d] <= count(d)) {
      Partwire l;
      if (w.kind == 2 && partwiregather(l, true)) {
        if (h.haspoints[h.shown - 1] == 1) unpointswc(l, c);
        hoverwc(d, a[d], 1, l, c);
      } else if (w.kind == 4) {
        unpointshl(false, c);
        hoverhl(false, d, a[d], 1);
      }
      if (w.kind == 2 || w.kind == 4) h.hovercomp[d] = a[d];
    }
    flush(1);
  }
}

}  // namespace

hxint hilitepos(hxint i, hxint j, hxint k) {
  // Counts from 0 with i running fastest: for ni = 4 and nj = 3, node (2, 3, 2) lies at 1 + 4 (2 +
  // 3) = 21. An empty direction counts as one index, as in reducednodes.
  const hxint ni = std::max<hxint>(idxtab.nred[0], 1), nj = std::max<hxint>(idxtab.nred[1], 1);
  return (i - 1) + ni * ((j - 1) + nj * (k - 1));
}

bool hiliteclasses(Hiliteclasses& c) {
  c.n = reducednodes();
  // Each node takes 3 face and 3 edge classes per buffer, 12 words for two, and 2 point marks; 12
  // nodes therefore need 168 words.
  if (walen(wa::drawhilite) < 14 * c.n) return false;
  c.w = wordptr(wabase(wa::drawhilite));
  return true;
}

void selsnap(hxint b) {
  Hilitestate& h = hs();
  const int x = static_cast<int>(b - 1);
  for (int d = 0; d < 3; ++d) {
    const hxint n = count(d);
    hxint* iv = h.ivals[d][x];
    hxint* mk = h.marks[d][x];
    h.anyival[d][x] = 0;
    h.anymark[d][x] = 0;
    for (hxint s = 1; s <= n - 1; ++s) {
      iv[s] = compidxsel[idxselspan(d, static_cast<int>(s))];
      if (iv[s] != 0) h.anyival[d][x] = 1;
    }
    for (hxint m = 1; m <= n; ++m) {
      const hxint v = compidxsel[idxselnode(d, static_cast<int>(m))];
      if (v != 0) {
        h.anymark[d][x] = 1;
        if (v == 1) {
          // Mark m borders interval m - 1 below and interval m above. Only a mark of 1 absorbs
          // them, though any nonzero mark sets anymark.
          if (m > 1 && iv[m - 1] != 0) iv[m - 1] = -1;
          if (m < n && iv[m] != 0) iv[m] = -1;
        }
      }
      mk[m] = v;
    }
    // A run of selected intervals next to an absorbed one is absorbed too.
    for (hxint s = 2; s <= n - 1; ++s)
      if (iv[s - 1] == -1 && iv[s] == 1) iv[s] = -1;
    // The sweep above carries -1 upward, this one downward, each stopping at an unselected
    // interval. With n = 6, intervals 1, 2, 3 and 5 selected and index 4 marked, interval 3 is
    // absorbed by the mark, 2 and 1 follow here, and 5 stays 1 because 4 is 0.
    if (n > 2)
      for (hxint s = n - 2; s >= 1; --s)
        if (iv[s + 1] == -1 && iv[s] == 1) iv[s] = -1;
  }
  bool any = false;
  for (int d = 0; d < 3; ++d) any = any || h.anymark[d][x] != 0 || h.anyival[d][x] != 0;
  // An empty selection has to leave here, or the fill below would select the whole part.
  if (!any) return;
  // An empty direction stands for its whole range.
  for (int d = 0; d < 3; ++d) {
    if (h.anymark[d][x] != 0 || h.anyival[d][x] != 0) continue;
    const hxint n = count(d);
    // With fewer than two indices there is no interval to select, so index 1 is marked instead.
    if (n < 2) {
      h.marks[d][x][1] = 1;
      h.anymark[d][x] = 1;
    } else {
      for (hxint s = 1; s <= n - 1; ++s) h.ivals[d][x][s] = 1;
      h.anyival[d][x] = 1;
    }
  }
}

void selclass(hxint b, const Hiliteclasses& c) {
  Hilitestate& h = hs();
  const int x = static_cast<int>(b - 1);
  for (hxint p = 0; p < c.n; ++p) {
    c.point(b, p) = 0;
    for (int d = 0; d < 3; ++d) c.face(b, d, p) = c.edge(b, d, p) = 0;
  }
  h.haspoints[x] = 0;
  const Maps mp = maps();
  const hxint n[3] = {count(0), count(1), count(2)};
  // An edge shared by several faces keeps the highest class, whatever the loop order: between a 5
  // and a 7 it ends as 7.
  auto raise = [&](int d, const hxint r[3], hxint cls) {
    std::int64_t& e = c.edge(b, d, posof(r));
    e = std::max<std::int64_t>(e, cls);
  };
  // Faces.
  for (int d = 0; d < 3; ++d) {
    int e = 0, f = 0;
    others(d, e, f);
    const hxint* iv = h.ivals[d][x];
    for (hxint p = 1; p <= n[d]; ++p) {
      // Absorbed intervals (-1) do not count here, so they give no volume planes. With n[d] = 5
      // and intervals 2 and 3 at 1, planes 2, 3 and 4 get mode 1.
      const bool below = p > 1 && iv[p - 1] == 1, above = p < n[d] && iv[p] == 1;
      const int mode = h.marks[d][x][p] == 1 ? 2 : below || above ? 1 : 0;
      if (mode == 0) continue;
      for (hxint s = 1; s <= n[e] - 1; ++s) {
        const hxint vs = h.ivals[e][x][s];
        // A marked plane also extends over absorbed intervals of the other directions; a volume's
        // planes take only intervals of value 1.
        if (!(vs == 1 || (vs == -1 && mode == 2))) continue;
        for (hxint t = 1; t <= n[f] - 1; ++t) {
          const hxint vt = h.ivals[f][x][t];
          hxint r[3];
          r[d] = p;
          r[e] = s;
          r[f] = t;
          hxint cls = 0;
          if (vt == 1) {
            if (mode == 2) {
              cls = 7;
            } else {
              // The cell below plane p has its low corner at p - 1, the one above at p. One
              // present selected neighbour is enough for class 5.
              hxint lo[3] = {r[0], r[1], r[2]};
              lo[d] = p - 1;
              const bool lower = below && bfgetcell(lo[0], lo[1], lo[2]);
              const bool upper = above && bfgetcell(r[0], r[1], r[2]);
              cls = lower || upper ? 5 : 6;
            }
          } else if (vt == -1 && mode == 2) {
            cls = 7;
          }
          if (cls == 0) continue;
          hxint v = 0;
          // A face gets a class only if it exists and is drawn. Otherwise its sides can still be
          // raised, each on its own existence and drawn bit.
          if (bfgetface(d + 1, r[0], r[1], r[2], v) && mp.facedrawn(d, r)) {
            c.face(b, d, posof(r)) = cls;
            facesides(d, r, [&](int g, const hxint* a) { raise(g, a, cls); });
          } else {
            facesides(d, r, [&](int g, const hxint* a) {
              hxint u = 0;
              if (bfgetedge(g + 1, a[0], a[1], a[2], u) && mp.edgedrawn(g, a)) raise(g, a, cls);
            });
          }
        }
      }
    }
  }
  // Lines and points.
  auto am = [&](int d) { return h.anymark[d][x] != 0; };
  auto ai = [&](int d) { return h.anyival[d][x] != 0; };
  for (int d = 0; d < 3; ++d) {
    int e = 0, f = 0;
    others(d, e, f);
    // A line needs marks alone in two directions and intervals alone in the third. No face has a
    // class then, as that takes intervals in two directions, so 4 can be assigned without raise.
    if (!(am(e) && am(f) && !ai(e) && !ai(f) && ai(d) && !am(d))) continue;
    for (hxint a = 1; a <= n[e]; ++a)
      for (hxint g = 1; g <= n[f]; ++g) {
        if (h.marks[e][x][a] != 1 || h.marks[f][x][g] != 1) continue;
        for (hxint t = 1; t <= n[d] - 1; ++t) {
          if (h.ivals[d][x][t] != 1) continue;
          hxint r[3];
          r[d] = t;
          r[e] = a;
          r[f] = g;
          c.edge(b, d, posof(r)) = 4;
        }
      }
  }
  // The lower bound of 1 in these loops lets a direction without reduced indices take part through
  // the mark selsnap set at index 1.
  if (am(0) && am(1) && am(2) && !ai(0) && !ai(1) && !ai(2)) {
    for (hxint k = 1; k <= std::max<hxint>(n[2], 1); ++k)
      for (hxint j = 1; j <= std::max<hxint>(n[1], 1); ++j)
        for (hxint i = 1; i <= std::max<hxint>(n[0], 1); ++i)
          if (h.marks[0][x][i] == 1 && h.marks[1][x][j] == 1 && h.marks[2][x][k] == 1) {
            c.point(b, hilitepos(i, j, k)) = 1;
            h.haspoints[x] = 1;
          }
  }
}

void regionhilite(hxint i, hxint j, hxint k) {
  const bool equal = i == j && j == k;
  // Equal positive arguments such as (3, 3, 3) are ignored, while (3, 0, 0) reaches hover.
  if (equal && i != 0 && i != -1 && i != -2 && i != -3 && i != -4) return;
  Hiliteclasses c;
  if (!hiliteclasses(c)) return;
  const hxint saved = xlinewidthnow();
  xsetlinewidth(redrawwidth(picout.linethick));
  flush(0);
  if (equal && (i == -2 || i == -3)) {
    redrawn(i, c);
  } else if (equal && (i == 0 || i == -4)) {
    changed(i, c);
  } else {
    const hxint a[3] = {i, j, k};
    hover(a, c);
  }
  xsetlinewidth(saved);
}

// Forgets the recorded planes without drawing; the two buffers keep their contents.
void hilitepartstart() {
  for (int d = 0; d < 3; ++d) hs().hoverphys[d] = hs().hovercomp[d] = 0;
}
void hilitereset() { graphics::hilitestate = Hilitestate{}; }

}  // namespace hx
