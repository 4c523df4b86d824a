// Box selection in the physical window: see boxsel.h.
#include "gui/tools/boxsel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/srfdata.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/devices/winsvc.h"
#include "gui/pictures/physwin.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/envselect.h"
#include "gui/tools/hilite.h"
#include "gui/tools/picking.h"
#include "gui/tools/toolwins.h"
#include "gui/tools/transforms.h"
#include "gui/windows/dragloop.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "part/bbstore.h"

namespace hx {

namespace {

constexpr double flat = 1e-6;

bool in(double v, double lo, double hi) { return v >= lo && v <= hi; }
bool inbox(double x, double y, const Selbox& b) { return in(x, b.xmin, b.xmax) && in(y, b.ymin, b.ymax); }

bool bboxapart(const double* x, const double* y, hxint n, const Selbox& b) {
  const double x0 = *std::min_element(x, x + n), x1 = *std::max_element(x, x + n);
  const double y0 = *std::min_element(y, y + n), y1 = *std::max_element(y, y + n);
  return x1 < b.xmin || x0 > b.xmax || y1 < b.ymin || y0 > b.ymax;
}

// Edge a -> b crosses a side of the box.
bool edgecrosses(double xa, double ya, double xb, double yb, const Selbox& b) {
  const double dx = xb - xa, dy = yb - ya;
  if (std::abs(dx) > flat)
    for (const double side : {b.xmin, b.xmax}) {
      const double t = (side - xa) / dx;
      if (in(t, 0.0, 1.0) && in(ya + t * dy, b.ymin, b.ymax)) return true;
    }
  if (std::abs(dy) > flat)
    for (const double side : {b.ymin, b.ymax}) {
      const double t = (side - ya) / dy;
      if (in(t, 0.0, 1.0) && in(xa + t * dx, b.xmin, b.xmax)) return true;
    }
  return false;
}

// A model point in window fractions with the live view (pan included);
// false behind the eye.
bool project(const Vec3& p, double& u, double& v) {
  double x = p.x, y = p.y, z = p.z, d = 0.0;
  hxint clipped = 0;
  worldtoscreen(x, y, z, 0, u, v, d, clipped);
  return clipped == 0;
}

// The projected points of a list; ok[k] false for a point behind the eye.
struct Projected {
  std::vector<double> u, v;
  std::vector<char> ok;
  void add(const Vec3& p) {
    double a = 0.0, b = 0.0;
    ok.push_back(project(p, a, b) ? 1 : 0);
    u.push_back(a);
    v.push_back(b);
  }
  // Points i, j (and k) as a segment or triangle touching the box (0-based).
  bool touches(const Selbox& box, hxint i, hxint j, hxint k = -1) const {
    const hxint n = k < 0 ? 2 : 3;
    const hxint idx[3] = {i, j, k};
    double x[3], y[3];
    for (hxint a = 0; a < n; ++a) {
      const hxint q = idx[a];
      if (q < 0 || q >= static_cast<hxint>(ok.size()) || ok[static_cast<std::size_t>(q)] == 0) return false;
      x[a] = u[static_cast<std::size_t>(q)];
      y[a] = v[static_cast<std::size_t>(q)];
    }
    return boxtouch(x, y, n, box);
  }
};

// The polyline through the projected points touches the box at one of its
// segments: a 3D curve, a surface edge, a grid of one row or column.
bool boxline(const Projected& p, const Selbox& b) {
  for (hxint k = 0; k + 1 < static_cast<hxint>(p.ok.size()); ++k)
    if (p.touches(b, k, k + 1)) return true;
  return false;
}

// A grid of nu x nv projected points (first index fastest): a cell as two
// triangles, a grid of one row or column as its polyline.
bool gridtouches(const Projected& p, hxint nu, hxint nv, const Selbox& b) {
  auto at = [nu](hxint i, hxint j) { return (i - 1) + nu * (j - 1); };
  if (nu == 1 || nv == 1) return boxline(p, b);
  for (hxint j = 1; j < nv; ++j)
    for (hxint i = 1; i < nu; ++i) {
      const hxint a = at(i, j), c = at(i + 1, j), d = at(i + 1, j + 1), e = at(i, j + 1);
      if (p.touches(b, a, c, d) || p.touches(b, d, e, a)) return true;
    }
  return false;
}

// Word k of array 46, 0 outside it.
hxint word46(hxint k) { return k >= 1 && k <= walen(wa::surfaces) ? waint(wa::surfaces, k) : 0; }

bool surftouches(hxint s, const Selbox& b) {
  const Srfdata d = srfdataof(s);
  if (!d.hasdata) return false;
  Projected p;
  for (hxint k = 1; k <= d.npts; ++k) p.add(d.point(k));
  switch (d.kind) {
    case Srfkind::grid: return gridtouches(p, d.nu, d.nv, b);
    case Srfkind::facet:
      for (hxint f = 1; f <= d.nfacets; ++f) {
        const hxint n[4] = {d.facetnode(f, 1) - 1, d.facetnode(f, 2) - 1, d.facetnode(f, 3) - 1,
                            d.facetnode(f, 4) - 1};
        if (p.touches(b, n[0], n[1], n[2])) return true;
        if (n[3] != n[2] && p.touches(b, n[2], n[3], n[0])) return true;
      }
      return false;
    case Srfkind::masked: {
      // The cell map after the coordinate planes (one bit a cell, the part
      // bit fields' order), then the extra triangles of 9 words.
      const hxint nu = d.nu, nv = d.nv, grid = nu * nv;
      const hxint map = d.xbase + 3 * d.npts;
      for (hxint j = 1; j < nv; ++j)
        for (hxint i = 1; i < nu; ++i) {
          const hxint bit = (i - 1) * (nv - 1) + (j - 1);
          const hxint w = word46(map + bit / 64 + 1);
          if (((static_cast<std::uint64_t>(w) >> (63 - bit % 64)) & 1U) == 0) continue;
          const hxint a = (i - 1) + nu * (j - 1), c = a + 1, e = a + nu, f = e + 1;
          if (p.touches(b, a, c, f) || p.touches(b, f, e, a)) return true;
        }
      const hxint tw = d.xbase - 40 + 22;  // block word 22: the triangle count (a real)
      const hxint tris = tw >= 1 && tw <= walen(wa::surfaces) ? srfint(wareal(wa::surfaces, tw)) : 0;
      const hxint first = map + (grid - 1) / 64 + 1;
      for (hxint r = 1; r <= tris; ++r) {
        const hxint at = first + 9 * (r - 1);
        if (p.touches(b, grid + word46(at + 1) - 1, grid + word46(at + 2) - 1, grid + word46(at + 3) - 1))
          return true;
      }
      return false;
    }
    default: return false;
  }
}

// Set item k of the bitmap and count it.
void take(Selbitmap& s, hxint k, hxint& n) {
  if (!selget(s, k) && selput(s, k, 1)) ++n;
}

// The rubber band from p0 to p1 in pixels, drawn or erased in XOR.
void band(hxint x0, hxint y0, hxint x1, hxint y1, hxint kind) {
  xormode(2);
  xorcolor(kind, 4);
  xpixelline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
  xormode(0);
}

}  // namespace

bool boxtouch(const double* x, const double* y, hxint n, const Selbox& b) {
  if (n != 2 && n != 3) return false;
  if (bboxapart(x, y, n, b)) return false;
  for (hxint k = 0; k < n; ++k)
    if (inbox(x[k], y[k], b)) return true;
  if (n == 2) {
    const double dx = x[1] - x[0], dy = y[1] - y[0];
    if (std::abs(dx) <= flat) return true;
    for (const double side : {b.xmin, b.xmax})
      if (in(y[0] + (side - x[0]) * dy / dx, b.ymin, b.ymax)) return true;
    if (std::abs(dy) <= flat) return true;
    if (in(x[0] + (b.ymin - y[0]) * dx / dy, b.xmin, b.xmax)) return true;
    return in(x[0] + (b.ymax - y[0]) * dx / dy, b.xmin, b.xmax);
  }
  // A box corner strictly inside the triangle: its three edge functions
  // non-zero and of one sign.
  const double cx[4] = {b.xmin, b.xmax, b.xmax, b.xmin}, cy[4] = {b.ymin, b.ymin, b.ymax, b.ymax};
  for (int c = 0; c < 4; ++c) {
    double e[3];
    for (int k = 0; k < 3; ++k) {
      const int m = (k + 1) % 3;
      e[k] = (cx[c] - x[k]) * (y[m] - y[k]) - (cy[c] - y[k]) * (x[m] - x[k]);
    }
    if ((e[0] > 0.0 && e[1] > 0.0 && e[2] > 0.0) || (e[0] < 0.0 && e[1] < 0.0 && e[2] < 0.0)) return true;
  }
  // A box that crosses the triangle without holding a vertex or a corner
  // crosses two of its edges: the first two decide.
  return edgecrosses(x[0], y[0], x[1], y[1], b) || edgecrosses(x[1], y[1], x[2], y[2], b);
}

hxint boxselcurves(const Selbox& b, Selbitmap& s) {
  selwipe(s);
  hxint n = 0;
  for (hxint c = 1; c <= crv3dtab.crv3dcount && c < selitems; ++c) {
    if (crv3dnpts(c) < 1 || crv3dgetword(c, crv3dword::display) != 1) continue;
    const std::vector<double> pts = crv3dpoints(c);
    Projected p;
    for (std::size_t k = 0; k + 2 < pts.size(); k += 3) p.add({pts[k], pts[k + 1], pts[k + 2]});
    if (boxline(p, b)) take(s, c, n);
  }
  return n;
}

hxint boxselsurfs(const Selbox& b, Selbitmap& s) {
  selwipe(s);
  hxint n = 0;
  for (hxint k = 1; k <= nsurf && k < selitems; ++k) {
    const hxint t = srftype(k);
    if (t < 1 || t == stype::composite || srfentryword(k, srfword::display) != 1) continue;
    if (srfentryword(k, srfword::offset) < 0) continue;
    if (surftouches(k, b)) take(s, k, n);
  }
  return n;
}

hxint boxseledges(const Selbox& b, Selbitmap& s) {
  selwipe(s);
  hxint n = 0, srf = 0, q = 0;
  // The global numbers in order, each to its surface and edge there: a
  // grid's four sides, a masked or facet surface's boundary polylines (a
  // composite's numbers have no points and are passed over).
  srfpatchnext(0, srf, q);
  std::vector<Vec3> pts;
  for (hxint g = 1; g < selitems; ++g) {
    srfpatchnext(g, srf, q);
    if (srf == 0) break;
    if (!srfedgepoints(srf, q, pts)) continue;
    Projected p;
    for (const Vec3& v : pts) p.add(v);
    if (boxline(p, b)) take(s, g, n);
  }
  return n;
}

hxint boxselparts(const Selbox&, Selbitmap& s) {
  selwipe(s);
  return 0;
}

hxint boxselbb(const Selbox& b, Selbitmap& s) {
  selwipe(s);
  hxint n = 0;
  for (hxint v = 1; v <= bbstorage.highest && v < selitems; ++v) {
    if (bbrec::words * v > walen(wa::bbifint) || bbrecword(v, bbrec::kind) != 1) continue;
    const hxint nu = bbrecword(v, bbrec::m), nv = bbrecword(v, bbrec::n), o = bbrecword(v, bbrec::offset);
    if (nu < 1 || nv < 1 || o < 0 || o + 3 * nu * nv > walen(wa::surfaces)) continue;
    const hxint np = nu * nv;
    Projected p;
    for (hxint k = 1; k <= np; ++k)
      p.add({wareal(wa::surfaces, o + k), wareal(wa::surfaces, o + np + k), wareal(wa::surfaces, o + 2 * np + k)});
    if (gridtouches(p, nu, nv, b)) take(s, v, n);
  }
  // The part phase: the interfaces the open part's regions name.
  forpartbbregions([&](hxint v, const Partgrid& g, const Bbxform& f, const hxint* reg) {
    if (v >= 1 && v < selitems && !selget(s, v) && boxbbregion(g, f, reg, b)) take(s, v, n);
    return false;
  });
  return n;
}

bool boxbbregion(const Partgrid& g, const Bbxform& f, const hxint reg[6], const Selbox& b) {
  bool hit = false;
  const hxint dim = bbregiondim(reg);
  if (dim == 2) {
    // Each cell as the triangles (1, 2, 3) and (3, 4, 1).
    forregioncells(g, f, reg, [&](const Regionpt q[4], const bool*) {
      const int tri[2][3] = {{0, 1, 2}, {2, 3, 0}};
      for (const auto& t : tri) {
        const double x[3] = {q[t[0]].x, q[t[1]].x, q[t[2]].x}, y[3] = {q[t[0]].y, q[t[1]].y, q[t[2]].y};
        hit = hit || boxtouch(x, y, 3, b);
      }
    });
  } else if (dim == 1) {
    forregionsegs(g, f, reg, [&](const Regionpt& p, const Regionpt& q) {
      const double x[2] = {p.x, q.x}, y[2] = {p.y, q.y};
      hit = hit || boxtouch(x, y, 2, b);
    });
  }
  return hit;
}

hxint boxselect(hxint button, hxint x, hxint y, hxint endcode, hxint kind) {
  if (button != 1) return -1;
  const hxint win = winsel(-9);
  if (win == 0) return -1;
  const Physgeom& g = physgeomnow();
  const Picarea& a = winareas.phys;
  const double w = a.right - a.left, h = a.top - a.bottom;
  if (!(w > 0.0) || !(h > 0.0)) return -1;
  // Pointer pixels in picture units.
  auto units = [&](hxint px, hxint py, double& ux, double& uy) {
    winlocal(win, px, py);
    ux = static_cast<double>(px) * g.rx;
    uy = static_cast<double>(py) * g.ry;
    return ux >= a.left && ux <= a.right && uy >= a.bottom && uy <= a.top;
  };
  double p0x = 0.0, p0y = 0.0;
  if (!units(x, y, p0x, p0y)) return -1;
  hxint x0 = x, y0 = y;
  winlocal(win, x0, y0);
  hxint x1 = x0, y1 = y0;
  double p1x = p0x, p1y = p0y;
  bool cancelled = false;
  pickcursor(1);
  xlinewidth(1);
  band(x0, y0, x1, y1, 1);
  const bool open = dragloop([endcode](hxint c) { return c == endcode; }, [&](hxint px, hxint py) {
    double ux = 0.0, uy = 0.0;
    hxint lx = px, ly = py;
    winlocal(win, lx, ly);
    if (!units(px, py, ux, uy)) {
      ux = p0x;
      uy = p0y;
      lx = x0;
      ly = y0;
      cancelled = true;
    } else {
      cancelled = false;
    }
    if (lx == x1 && ly == y1) return;
    band(x0, y0, x1, y1, -1);
    x1 = lx;
    y1 = ly;
    p1x = ux;
    p1y = uy;
    band(x0, y0, x1, y1, 1);
  });
  if (open) band(x0, y0, x1, y1, -1);
  pickcursor(0);
  if (!open || cancelled) return -1;
  Selbox b{std::min(p0x, p1x), std::max(p0x, p1x), std::min(p0y, p1y), std::max(p0y, p1y)};
  if (b.xmin == b.xmax) {
    b.xmin -= 0.5;
    b.xmax += 0.5;
  }
  if (b.ymin == b.ymax) {
    b.ymin -= 0.5;
    b.ymax += 0.5;
  }
  // In fractions of the drawing area, as the projection gives them.
  const Selbox f{(b.xmin - a.left) / w, (b.xmax - a.left) / w, (b.ymin - a.bottom) / h, (b.ymax - a.bottom) / h};
  Selbitmap found;
  hxint n = 0;
  switch (kind) {
    case selobj::curve: n = boxselcurves(f, found); break;
    case selobj::surface: n = boxselsurfs(f, found); break;
    case selobj::edge: n = boxseledges(f, found); break;
    case selobj::part: n = boxselparts(f, found); break;
    case selobj::bb: n = boxselbb(f, found); break;
    default: return -1;
  }
  selclear();
  selsetkind(kind);
  if (n > 0) (void)selput(found, 0, 1);
  for (hxint k = selnext(found, 0); k != 0 && n > 0; k = selnext(found, 1)) (void)seladd(k);
  return n;
}

}  // namespace hx
