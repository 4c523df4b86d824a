// Moving mesh points by dragging: see meshdrag.h.
#include "gui/tools/meshdrag.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/textfmt.h"
#include "graphics/display/grafpar.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/projpart.h"
#include "graphics/view/scenebox.h"
#include "graphics/wireframe/wireframe.h"
#include "gui/dialogues/menudata.h"
#include "gui/pictures/picmode.h"
#include "gui/pictures/compwin.h"
#include "gui/tools/compsel.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/idxtext.h"
#include "gui/tools/picking.h"
#include "gui/tools/regionrot.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/transforms.h"
#include "gui/windows/builttext.h"
#include "gui/windows/dragloop.h"
#include "gui/windows/events.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/delflags.h"
#include "part/partopts.h"
#include "part/transnode.h"

namespace hx {

namespace {

// A report of the drag: a line of its own in the command text window, and
// the bell.
void report(std::string_view text) {
  putmsgtext(text);
  xbell();
}

struct Polar {
  double r = 0.0, t = 0.0, z = 0.0;
};
// A global Cartesian point in the active local system's cylindrical form.
Polar localpolar(double x, double y, double z) {
  globaltolcs(x, y, z);
  Polar p;
  cart2pol(x, y, p.r, p.t);
  p.z = z;
  return p;
}

// The node and a target in local cylindrical form, with the rules of a
// drag: the target's angle within 180 degrees of the node's, both turned
// by 180 degrees with their radii negated for a node stored with a negative
// radius, and, with the angle locked, a target more than 90 degrees round
// folded back through the axis.
void cylpair(const double node[3], const double target[3], bool negative, bool thetalock, Polar& n, Polar& m) {
  n = localpolar(node[0], node[1], node[2]);
  m = localpolar(target[0], target[1], target[2]);
  while (m.t - n.t > 180.0) m.t -= 360.0;
  while (m.t - n.t <= -180.0) m.t += 360.0;
  if (negative) {
    n.t += 180.0;
    m.t += 180.0;
    n.r = -n.r;
    m.r = -m.r;
  }
  if (thetalock) {
    const double dt = m.t - n.t;
    if (dt > 90.0 || dt < -90.0) {
      m.t += dt > 90.0 ? -180.0 : 180.0;
      m.r = -m.r;
    }
  }
}

// A drag's fixed facts: the node stored and in global Cartesian form, the
// locks, the part's kind, and the raster "Front View" slides over (none:
// the node's depth).
struct Dragnode {
  double stored[3] = {0.0, 0.0, 0.0};
  double cart[3] = {0.0, 0.0, 0.0};
  double depth = 0.0, u = 0.0, v = 0.0;
  bool lock[3] = {false, false, false};
  bool constrained = false, cyl = false, negative = false;
  const Depthraster* front = nullptr;
};

// The target under screen point (u, v) at the node's depth, corrected by
// the locks: the model point, projected again.
void locktarget(const Dragnode& d, double& u, double& v) {
  if (!d.constrained) return;
  double m[3];
  screentoworld(u, v, d.depth, m[0], m[1], m[2]);
  if (d.cyl) {
    Polar n, p;
    cylpair(d.cart, m, d.negative, d.lock[1], n, p);
    if (d.lock[0]) p.r = n.r;
    if (d.lock[1]) p.t = n.t;
    if (d.lock[2]) p.z = n.z;
    pol2cart(p.r, p.t, m[0], m[1]);
    m[2] = p.z;
    lcstoglobal(m[0], m[1], m[2]);
  } else {
    for (int c = 0; c < 3; ++c)
      if (d.lock[c]) m[c] = d.cart[c];
  }
  double depth = 0.0;
  hxint clipped = 0;
  worldtoscreen(m[0], m[1], m[2], 0, u, v, depth, clipped);
}

// The node's new stored coordinates for the target (u, v) at depth: a
// locked coordinate, or one that did not change, keeps the stored value.
void moved(const Dragnode& d, double u, double v, double depth, double out[3]) {
  double m[3];
  screentoworld(u, v, depth, m[0], m[1], m[2]);
  double diff[3];
  if (d.cyl) {
    Polar n, p;
    cylpair(d.cart, m, d.negative, d.lock[1], n, p);
    diff[0] = p.r - n.r;
    diff[1] = p.t - n.t;
    diff[2] = p.z - n.z;
  } else {
    for (int c = 0; c < 3; ++c) diff[c] = m[c] - d.stored[c];
  }
  for (int c = 0; c < 3; ++c) out[c] = d.lock[c] || diff[c] == 0.0 ? d.stored[c] : d.stored[c] + diff[c];
}

// The depth "Front View" gives the place at screen point (u, v): the one
// the raster holds there, or the node's own over a cell whose value is no
// depth (a reserved area such as the triad's, above the raster's largest
// value) or outside the raster.
double frontdepth(const Dragnode& d, double u, double v) {
  hxint column = 0, row = 0;
  const Depthraster& r = *d.front;
  if (!rastercell(r.map, u, v, column, row)) return d.depth;
  const auto at = static_cast<std::size_t>(row * r.map.w + column);
  if (at >= r.cells.size() || static_cast<double>(r.cells[at]) > r.map.largest) return d.depth;
  return rasterdepth(u, v, r);
}

// The target of a drag for the pointer at screen pixel (x, y): its screen
// point within the locks at the node's depth, or at the depth the "Front
// View" raster holds under it; the node's own point outside the drawing
// area or back on the node's pixel (nx, ny) of window win, so that a
// release there moves nothing. False when the window's picture is gone.
bool dragtarget(const Dragnode& d, hxint win, hxint nx, hxint ny, hxint x, hxint y, double& u, double& v,
                double& depth) {
  if (!pointerfractions(x, y, u, v)) return false;
  hxint px = x, py = y;
  winlocal(win, px, py);
  if (u < 0.0 || u > 1.0 || v < 0.0 || v > 1.0 || (px == nx && py == ny)) {
    u = d.u;
    v = d.v;
    depth = d.depth;
  } else {
    depth = d.front != nullptr ? frontdepth(d, u, v) : d.depth;
    locktarget(d, u, v);
  }
  return true;
}

// The drag's XOR marks: the small cross at the node, the cross-hair at
// the marker and the rubber line between them (drawing them again erases
// them).
void marks(hxint nx, hxint ny, hxint mx, hxint my) {
  xormode(2);
  xorcolor(1, 4);
  pickcross(nx, ny, 2, 2, 0);
  pickcross(mx, my, 2, 2, 1);
  if (mx != nx || my != ny) xpixelline({{nx, ny}, {mx, my}});
  xormode(0);
}

}  // namespace

std::string pbline(hxint i, hxint j, hxint k, double x, double y, double z) {
  std::string t = "pb";
  // I3 fields; a wider index is written whole, as the squeezed line keeps
  // no columns anyway.
  for (const hxint n : {i, j, k, i, j, k}) t += " " + (n >= -99 && n <= 999 ? fmti(n, 3) : std::to_string(n));
  t += " xyz";
  for (const double c : {x, y, z}) t += " " + fmte(c, 13, 6);
  const hxint n = squeezeblanks(t.data(), static_cast<hxint>(t.size()));
  t.resize(static_cast<std::size_t>(n));
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

void constrainlocks(hxint code, bool lock[3]) {
  lock[0] = code == 2 || code == 3 || code == 5;
  lock[1] = code == 1 || code == 3 || code == 6;
  lock[2] = code == 1 || code == 2 || code == 4;
}

bool edgeatpoint(hxint i, hxint j, hxint k) {
  hxint v = 0;
  const hxint r[3] = {i, j, k};
  for (int d = 0; d < 3; ++d)
    for (const hxint e : {r[d] - 1, r[d]}) {
      hxint s[3] = {i, j, k};
      s[d] = e;
      if (bfgetedge(d + 1, s[0], s[1], s[2], v)) return true;
    }
  return false;
}

bool meshraypick(const double a[3], const double b[3], const Depthraster& raster, hxint& i, hxint& j, hxint& k) {
  double l = 0.0;
  const Ray ray = raythrough(a, b, l);
  const Partgrid g = openpartgrid();
  auto place = [&](hxint ri, hxint rj, hxint rk, double p[3]) {
    const hxint fi = redfull(0, ri), fj = redfull(1, rj), fk = redfull(2, rk);
    hxint v = 0;
    if (fi == 0 || fj == 0 || fk == 0 || fi > g.n1 || fj > g.n2 || fk > g.n3 || !bfgetnode(ri, rj, rk, v))
      return false;
    partnodexyz(g, fi, fj, fk, p[0], p[1], p[2]);
    return true;
  };
  // Not beyond the near end, on a mesh edge, and visible.
  auto keep = [&](hxint ri, hxint rj, hxint rk, const double p[3], double t) {
    return edgeatpoint(ri, rj, rk) && t <= l && rasterseen(p[0], p[1], p[2], 0, raster);
  };
  return raynearestnode(ray, place, keep, i, j, k);
}

hxint pickmeshnear(hxint x, hxint y, hxint& i, hxint& j, hxint& k) {
  const Compsel& s = compsel;
  for (int d = 0; d < 3; ++d)
    for (hxint p = 1; p <= s.n[d] && p <= compselmax; ++p)
      if (s.line[d][p] != 0 || (p < s.n[d] && s.span[d][p] != 0)) return 2;
  double u = 0.0, v = 0.0;
  if (!pointerfractions(x, y, u, v)) return 0;
  double a[3], b[3];
  screentoworld(u, v, -0.5, a[0], a[1], a[2]);
  screentoworld(u, v, 0.5, b[0], b[1], b[2]);
  if (!meshraypick(a, b, pickraster(), i, j, k)) return 0;
  compselline(0, i);
  compselline(1, j);
  compselline(2, k);
  return 1;
}

bool selonepoint(hxint& i, hxint& j, hxint& k) {
  const Compsel& s = compsel;
  hxint r[3] = {0, 0, 0};
  for (int d = 0; d < 3; ++d) {
    if (s.n[d] == 1) {
      r[d] = 1;
      continue;
    }
    hxint marks = 0;
    for (hxint p = 1; p <= s.n[d] && p <= compselmax; ++p) {
      if (p < s.n[d] && s.span[d][p] != 0) return false;
      if (s.line[d][p] != 0) {
        ++marks;
        r[d] = p;
      }
    }
    if (marks != 1) return false;
  }
  i = r[0];
  j = r[1];
  k = r[2];
  return true;
}

void showscales(hxint slot) {
  compwinredraw(2, 0);
  compwindow(-1);
  const hxint w = winsel(slot);
  if (w != 0) winset(w);
}

void boxfromanchor(bool found, hxint i, hxint j, hxint k, hxint slot) {
  hxint ai = 0, aj = 0, ak = 0;
  if (!anchorfetch(ai, aj, ak) || !found) {
    xbell();
    return;
  }
  selindexbox(ai, aj, ak, i, j, k);
  showscales(slot);
  winflush(1);
}

void indexpicked(hxint i, hxint j, hxint k, hxint slot, bool keep) {
  showscales(slot);
  pickinfo(pickfield::region, i, j, k);
  anchorstore(i, j, k);
  double cx = 0.0, cy = 0.0, cz = 0.0;
  if (nodecoords(i, j, k, ptkind::reduced, cx, cy, cz) == 0) {
    (void)pickcoordshow(cx, cy, cz, 0, 0);
    return;
  }
  if (keep) pickcoordkeep(cx, cy, cz, true);
  else (void)pickcoordshow(cx, cy, cz, 1, partcoordkind() == 2 ? 1 : 0);
  if (partcoordkind() == 2) {
    pol2cartip(cx, cy);
    lcstoglobal(cx, cy, cz);
  }
  if (panelopt(39) == 39) {
    hxint mode = 1;
    markpoint(mode, cx, cy, cz);
  } else {
    addpickpoint(cx, cy, cz, 0);
  }
}

std::string mbimoves(const double diff[3], const bool lock[3]) {
  std::string letters, values;
  for (int c = 0; c < 3; ++c) {
    if (lock[c] || diff[c] == 0.0) continue;
    letters += "xyz"[c];
    values += " " + fmte(diff[c], 13, 6);
  }
  if (letters.empty()) return {};
  std::string t = letters + values;
  const hxint n = squeezeblanks(t.data(), static_cast<hxint>(t.size()));
  t.resize(static_cast<std::size_t>(n));
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

std::vector<Idxrange> selranges(int d) {
  const Compsel& s = compsel;
  const std::vector<hxint> list = progencode(s.n[d], s.line[d], s.span[d]);
  std::vector<Idxrange> out;
  bool open = false;
  for (const hxint e : list) {
    if (e == 0) {
      open = false;
      continue;
    }
    const hxint p = e < 0 ? -e : e;
    if (!open) {
      out.push_back({p, p});
      open = true;
    } else {
      out.back().lo = std::min(out.back().lo, p);
      out.back().hi = std::max(out.back().hi, p);
    }
  }
  return out;
}

namespace {

// Every region of the selection: f(lo, hi) with reduced corners.
template <class F>
void forregions(F&& f) {
  const std::vector<Idxrange> r[3] = {selranges(0), selranges(1), selranges(2)};
  for (const Idxrange& a : r[0])
    for (const Idxrange& b : r[1])
      for (const Idxrange& c : r[2]) {
        const hxint lo[3] = {a.lo, b.lo, c.lo}, hi[3] = {a.hi, b.hi, c.hi};
        f(lo, hi);
      }
}

// The stored coordinates of reduced node (i, j, k) of the open part: false
// when it does not exist.
bool storednode(hxint i, hxint j, hxint k, double p[3]) {
  hxint v = 0;
  if (redfull(0, i) == 0 || redfull(1, j) == 0 || redfull(2, k) == 0 || !bfgetnode(i, j, k, v)) return false;
  for (int c = 0; c < 3; ++c) {
    hxint status = 0;
    p[c] = partnodexyz(c + 1, i, j, k, status);
    if (status != 0) return false;
  }
  return true;
}

// A stored point moved by a difference, as a global Cartesian point.
void displaced(const double p[3], const double diff[3], bool cyl, double out[3]) {
  const double q[3] = {p[0] + diff[0], p[1] + diff[1], p[2] + diff[2]};
  storedcart(q, cyl, out);
}

}  // namespace

void storedcart(const double p[3], bool cyl, double out[3]) {
  for (int c = 0; c < 3; ++c) out[c] = p[c];
  if (cyl) {
    pol2cartip(out[0], out[1]);
    lcstoglobal(out[0], out[1], out[2]);
  }
}

void selnodewalk(const std::function<void(const double p[3])>& f) {
  forregions([&](const hxint* a, const hxint* b) {
    for (hxint k = a[2]; k <= b[2]; ++k)
      for (hxint j = a[1]; j <= b[1]; ++j)
        for (hxint i = a[0]; i <= b[0]; ++i) {
          double p[3];
          if (storednode(i, j, k, p)) f(p);
        }
  });
}

void seloutline(const std::function<void(const double p[3], double q[3])>& place) {
  auto pixel = [&](const double p[3], hxint& px, hxint& py) {
    double q[3], sx = 0.0, sy = 0.0, depth = 0.0;
    place(p, q);
    hxint clipped = 0;
    worldtoscreen(q[0], q[1], q[2], 0, sx, sy, depth, clipped);
    fractionpixel(sx, sy, px, py);
    return clipped == 0;
  };
  xormode(2);
  xorcolor(1, 4);
  forregions([&](const hxint* lo, const hxint* hi) {
    double p[3], q[3];
    hxint ax = 0, ay = 0, bx = 0, by = 0, v = 0;
    if (lo[0] == hi[0] && lo[1] == hi[1] && lo[2] == hi[2]) {
      if (storednode(lo[0], lo[1], lo[2], p) && pixel(p, ax, ay)) {
        pickcross(ax, ay, 2, 2, 0);
      }
      return;
    }
    for (int d = 0; d < 3; ++d)
      for (hxint k = lo[2]; k <= hi[2]; ++k)
        for (hxint j = lo[1]; j <= hi[1]; ++j)
          for (hxint i = lo[0]; i <= hi[0]; ++i) {
            hxint e[3] = {i, j, k};
            if (e[d] >= hi[d] || !bfgetedge(d + 1, i, j, k, v)) continue;
            if (!storednode(i, j, k, p)) continue;
            e[d] += 1;
            if (!storednode(e[0], e[1], e[2], q)) continue;
            if (pixel(p, ax, ay) && pixel(q, bx, by)) xpixelline({{ax, ay}, {bx, by}});
          }
  });
  xormode(0);
}

namespace {

// The outline of the selection moved by diff (XOR: drawn again it goes).
void moveoutline(const double diff[3], bool cyl) {
  seloutline([&](const double p[3], double q[3]) { displaced(p, diff, cyl, q); });
}

}  // namespace

bool selcentre(double c[3]) {
  double lo[3] = {raynone, raynone, raynone}, hi[3] = {-raynone, -raynone, -raynone};
  bool any = false;
  selnodewalk([&](const double p[3]) {
    any = true;
    for (int e = 0; e < 3; ++e) {
      lo[e] = std::min(lo[e], p[e]);
      hi[e] = std::max(hi[e], p[e]);
    }
  });
  if (!any) return false;
  for (int e = 0; e < 3; ++e) c[e] = 0.5 * (lo[e] + hi[e]);
  return true;
}

namespace {

// The drag's start on the screen from the model point (x, y, z), as
// worldtoscreen takes it; false, with its message, for a point beyond the
// clipping plane. The locks follow the "Constrain to" choice: "Front View"
// moves over the drag's depth raster, without one in the screen plane.
bool dragstart(Dragnode& d, double& x, double& y, double& z, hxint convert) {
  hxint clipped = 0;
  worldtoscreen(x, y, z, convert, d.u, d.v, d.depth, clipped);
  if (clipped != 0) {
    report(" Error : Point is beyond clipping plane");
    return false;
  }
  hxint code = constrainmode(1);
  if (code != 7) d.front = nullptr;
  if (code == 7) code = 0;
  constrainlocks(code, d.lock);
  d.constrained = code != 0;
  return true;
}

}  // namespace

bool dragpoints(const double c[3]) {
  Dragnode d;
  d.cyl = partcoordkind() == 2;
  for (int e = 0; e < 3; ++e) d.stored[e] = d.cart[e] = c[e];
  d.negative = d.cyl && c[0] < 0.0;
  if (!dragstart(d, d.cart[0], d.cart[1], d.cart[2], 1)) return false;
  hxint nx = 0, ny = 0;
  fractionpixel(d.u, d.v, nx, ny);
  hxint mx = nx, my = ny;
  double tu = d.u, tv = d.v, diff[3] = {0.0, 0.0, 0.0};
  const hxint win = winsel(9);
  winset(win);
  marks(nx, ny, mx, my);
  moveoutline(diff, d.cyl);
  winflush(1);
  const bool ended = dragloop(leftbutton, [&](hxint x, hxint y) {
    double u = 0.0, v = 0.0, depth = 0.0;
    if (!dragtarget(d, win, nx, ny, x, y, u, v, depth) || (u == tu && v == tv)) return;
    if (winsel(9) != win) return;
    winset(win);
    marks(nx, ny, mx, my);
    moveoutline(diff, d.cyl);
    tu = u;
    tv = v;
    double out[3];
    moved(d, tu, tv, depth, out);
    for (int e = 0; e < 3; ++e) diff[e] = out[e] - d.stored[e];
    fractionpixel(tu, tv, mx, my);
    marks(nx, ny, mx, my);
    moveoutline(diff, d.cyl);
  });
  if (!ended || winsel(9) != win) return false;
  winset(win);
  marks(nx, ny, mx, my);
  moveoutline(diff, d.cyl);
  winflush(1);
  if (tu == d.u && tv == d.v) return false;
  // A move whose every difference is locked or zero writes nothing.
  const std::string moves = mbimoves(diff, d.lock);
  if (moves.empty()) return false;
  const std::string region = selregtext(2);
  if (!cmdappend("mbi", true, false, false) || !cmdappend(region, false, false, false) ||
      !cmdappend(" " + moves, false, true, false))
    return false;
  if (grafpar.autodraw != 0) cmdredraw(0, 1);
  return true;
}

bool dragnode(const double stored[3], bool cyl, double out[3], const std::function<void(const double p[3])>& step,
              const Depthraster* front) {
  Dragnode d;
  if (front != nullptr && front->map.valid) d.front = front;
  for (int c = 0; c < 3; ++c) d.stored[c] = stored[c];
  d.cyl = cyl;
  d.negative = d.cyl && d.stored[0] < 0.0;
  if (cyl) {
    storedcart(stored, cyl, d.cart);
  } else {
    for (int c = 0; c < 3; ++c) d.cart[c] = d.stored[c];
  }
  double sx = d.stored[0], sy = d.stored[1], sz = d.stored[2];
  if (!dragstart(d, sx, sy, sz, cyl ? 1 : 0)) return false;
  hxint nx = 0, ny = 0;
  fractionpixel(d.u, d.v, nx, ny);
  hxint mx = nx, my = ny;
  double tu = d.u, tv = d.v, td = d.depth;
  const hxint win = winsel(9);
  winset(win);
  marks(nx, ny, mx, my);
  winflush(1);
  const bool ended = dragloop(leftbutton, [&](hxint x, hxint y) {
    double u = 0.0, v = 0.0, depth = 0.0;
    if (!dragtarget(d, win, nx, ny, x, y, u, v, depth) || (u == tu && v == tv && depth == td)) return;
    tu = u;
    tv = v;
    td = depth;
    double shown[3];
    moved(d, tu, tv, td, shown);
    (void)pickcoordshow(shown[0], shown[1], shown[2], 1, d.cyl ? 1 : 0);
    if (step) step(shown);
    if (winsel(9) != win) return;
    winset(win);
    marks(nx, ny, mx, my);  // the old marks away
    fractionpixel(tu, tv, mx, my);
    marks(nx, ny, mx, my);
  });
  if (!ended || winsel(9) != win) return false;
  winset(win);
  marks(nx, ny, mx, my);
  winflush(1);
  if (tu == d.u && tv == d.v && td == d.depth) return false;
  moved(d, tu, tv, td, out);
  return true;
}

bool dragpoint(hxint i, hxint j, hxint k) {
  static constexpr const char* missing[3] = {" Error : Unitialized x-coordinate", " Error : Unitialized y-coordinate",
                                             " Error : Unitialized z-coordinate"};
  double stored[3];
  for (int c = 0; c < 3; ++c) {
    hxint status = 0;
    stored[c] = partnodexyz(c + 1, i, j, k, status);
    if (status != 0) {
      report(missing[c]);
      return false;
    }
  }
  // "Front View" slides the point over the part's "display" picture, the
  // only picture whose raster it follows.
  const Depthraster raster = pickraster();
  const bool hidden = raster.map.valid && raster.view == nullptr && !raster.merge;
  double out[3];
  if (!dragnode(stored, partcoordkind() == 2, out, nullptr, hidden ? &raster : nullptr)) return false;
  if (!cmdappend(pbline(i, j, k, out[0], out[1], out[2]), true, true, false)) return false;
  hxint mode = 1;
  markpoint(mode, out[0], out[1], out[2]);
  if (grafpar.autodraw != 0) cmdredraw(0, 1);
  return true;
}

namespace {

// The mesh point under screen pixel (x, y): false when none qualifies.
bool meshunder(hxint x, hxint y, hxint& i, hxint& j, hxint& k) {
  double u = 0.0, v = 0.0;
  if (!pointerfractions(x, y, u, v)) return false;
  double a[3], b[3];
  screentoworld(u, v, -0.5, a[0], a[1], a[2]);
  screentoworld(u, v, 0.5, b[0], b[1], b[2]);
  return meshraypick(a, b, pickraster(), i, j, k);
}

}  // namespace

void boxtomeshpt(hxint x, hxint y, hxint slot) {
  const hxint w = winsel(slot);
  if (w == 0) return;
  winset(w);
  hxint i = 0, j = 0, k = 0;
  const bool found = meshunder(x, y, i, j, k);
  boxfromanchor(found, i, j, k, slot);
}

namespace {

// The mesh point under the pointer picked for the scales (pickmeshnear's
// answer): marked, shown in the pick field, made the anchor, its
// coordinates shown (kept for the field's readers with keep) and handed to
// the tools.
hxint meshpick(hxint x, hxint y, hxint slot, bool keep) {
  hxint i = 0, j = 0, k = 0;
  const hxint r = pickmeshnear(x, y, i, j, k);
  double cx = 0.0, cy = 0.0, cz = 0.0;
  if (r == 0) {
    putmsgtext(" Error : No initialized points");
    (void)pickcoordshow(cx, cy, cz, 0, 0);
  }
  if (r == 1) indexpicked(i, j, k, slot, keep);
  return r;
}

// The window of slot ready for a mesh-point pick: false when it is not
// there.
bool meshpickready(hxint slot) {
  showscales(slot);
  return winsel(slot) != 0 && xdisplayopen();
}

}  // namespace

void pickmeshpt(hxint x, hxint y, hxint slot) {
  if (!meshpickready(slot)) return;
  pickcursor(1);
  (void)meshpick(x, y, slot, true);
  if (winsel(slot) != 0) winset(winsel(slot));
  pickcursor(0);
}

void dragmeshbox(hxint x, hxint y, hxint slot) {
  if (!meshpickready(slot)) return;
  const hxint win = winsel(slot);
  pickcursor(1);
  if (meshpick(x, y, slot, false) == 1) {
    if (winsel(slot) == win) {
      winset(win);
      // The box follows the pointer until the release.
      hxint lx = x, ly = y;
      (void)dragloop(leftbutton, [&](hxint px, hxint py) {
        double u = 0.0, v = 0.0;
        if ((px == lx && py == ly) || !pointerfractions(px, py, u, v)) return;
        if (u < 0.0 || u > 1.0 || v < 0.0 || v > 1.0) return;
        lx = px;
        ly = py;
        boxtomeshpt(px, py, slot);
      });
    }
  }
  if (winsel(slot) != 0) winset(winsel(slot));
  pickcursor(0);
}

void planeplace(hxint x, hxint y, hxint slot) {
  if (fastgraphics() != 0) return;
  const hxint win = winsel(slot);
  if (win == 0 || !xdisplayopen()) return;
  winset(win);
  if (constrainmode(1) == 8) {
    regionrotate(x, y, slot);
    return;
  }
  pickcursor(1);
  hxint i = 0, j = 0, k = 0;
  const hxint r = pickmeshnear(x, y, i, j, k);
  if (r == 0) report(" No Point(s) specified and none were found");
  // The scales show the point marked.
  if (r == 1) showscales(slot);
  if (selonepoint(i, j, k)) {
    (void)dragpoint(i, j, k);
    if (r == 1 && winsel(slot) == win) showscales(slot);
  } else if (r != 0) {
    const hxint code = constrainmode(1);
    double c[3];
    if (partcoordkind() == 2 && (code == 0 || code == 7)) {
      putmsgtext(" Error : Screen Plane placement of more than one");
      report("         pt. not allowed for cylindrical parts");
    } else if (selcentre(c)) {
      (void)dragpoints(c);
    } else {
      report(" Error : Uninitialized coordinates in selection");
    }
  }
  if (winsel(slot) != 0) winset(winsel(slot));
  pickcursor(0);
}

}  // namespace hx
