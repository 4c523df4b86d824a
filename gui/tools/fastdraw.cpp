// The fast sketch of a picture window: see fastdraw.h.
#include "gui/tools/fastdraw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/realarr.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/srfdata.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/display/grafpar.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/projscene.h"
#include "graphics/view/projpart.h"
#include "graphics/view/scenebox.h"
#include "graphics/view/viewstate.h"
#include "gui/pictures/compwin.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picmode.h"
#include "gui/pictures/picwins.h"
#include "gui/tools/clipbuf.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/hilite.h"
#include "gui/listtools/ptlist.h"
#include "gui/listtools/srfmarks.h"
#include "gui/tools/picking.h"
#include "gui/tools/setlasso.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwins.h"
#include "gui/tools/transforms.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "part/bbstore.h"
#include "part/delflags.h"

namespace hx {

namespace {

// A model point through the live physical view (pan included); false when
// it lies behind the eye.
bool modelfraction(double x, double y, double z, double& u, double& v) {
  double d = 0.0;
  hxint clipped = 0;
  worldtoscreen(x, y, z, 0, u, v, d, clipped);
  return clipped == 0;
}

// The reduced counts of the open part (the third 1 for a plate).
void redcounts(hxint n[3]) {
  for (int d = 0; d < 3; ++d) n[d] = idxtab.nred[d];
  // Without this a plate's k loop in foredges would not run and none of its edges would be drawn.
  if (n[2] < 1) n[2] = 1;
}

// f(d, r) for every present reduced edge along direction d from reduced
// point r, directions k, j, i in turn.
template <class F>
void foredges(F&& f) {
  hxint n[3];
  redcounts(n);
  hxint v = 0;
  for (int d = 2; d >= 0; --d) {
    hxint r[3];
    // Along its own direction a line of n points has n - 1 edges, so only that limit is lowered.
    // Counts 3, 2, 1 give no k edges, 3 candidates along j and 4 along i. The callback gets the
    // loop counters themselves and must not change them.
    for (r[2] = 1; r[2] <= n[2] - (d == 2 ? 1 : 0); ++r[2])
      for (r[1] = 1; r[1] <= n[1] - (d == 1 ? 1 : 0); ++r[1])
        for (r[0] = 1; r[0] <= n[0] - (d == 0 ? 1 : 0); ++r[0])
          if (bfgetedge(d + 1, r[0], r[1], r[2], v)) f(d, r);
  }
}

}  // namespace

// Fractions become window units, then pixels: x0 = 10, w = 200, fx = 2 and u = 0.5 give (10 + 100)
// / 2 = 55.
void areaadd(const Fastarea& a, double u, double v) { clipadd((a.x0 + u * a.w) / a.fx, (a.y0 + v * a.h) / a.fy); }

void areaclip(const Fastarea& a) { cliprect(a.x0 / a.fx, a.y0 / a.fy, (a.x0 + a.w) / a.fx, (a.y0 + a.h) / a.fy); }

// The clipping buffer holds one polyline at a time, so two Arealines must not be alive together:
// each is closed by its scope before the next starts. The area is kept by reference and must
// outlive the line.
Arealine::Arealine(const Fastarea& a) : a_(a) { clipstart(); }

Arealine::~Arealine() { clipflush(); }

void Arealine::add(double x, double y, double z) {
  double u = 0.0, v = 0.0;
  if (!modelfraction(x, y, z, u, v)) {
    // What was collected so far is drawn and an empty polyline begun; the hidden point is lost and
    // the next visible one starts a new piece.
    clipflush();
    clipstart();
    return;
  }
  areaadd(a_, u, v);
}

// A false return can leave a partly filled, so its members are to be used only after true.
bool fastarea(hxint t, Fastarea& a) {
  if (t == pictarget::phys) {
    if (winsel(9) == 0) return false;
    picviewport(a.x0, a.y0, a.w, a.h);
    const Physgeom& g = physgeomnow();
    a.fx = g.rx;
    a.fy = g.ry;
  } else if (t == pictarget::comp) {
    if (winsel(compwinslot) == 0) return false;
    const Compgeom& g = compwingeom();
    a.x0 = g.left;
    a.y0 = g.bottom;
    a.w = g.right - g.left;
    a.h = g.top - g.bottom;
    // Set explicitly, as the caller's a may still hold the physical window's scales.
    a.fx = 1.0;
    a.fy = 1.0;
  } else {
    return false;
  }
  // The scales are divisors in areaadd and areaclip, so zero is refused here.
  return a.w > 0.0 && a.h > 0.0 && a.fx > 0.0 && a.fy > 0.0;
}

// Rows 1 and 2 of the view matrix give the screen position, row 3 the depth. Zoom scales the
// screen position only, and 0.5 moves the centre to the middle of the area.
void compproject(double& x, double& y, double i, double j, double k, double angle, double zoom) {
  const Compview& c = compview;
  const double p[3] = {i, j, k};
  const double X = (c.m[0] * p[0] + c.m[1] * p[1] + c.m[2] * p[2] - c.tx) * zoom;
  const double Y = (c.m[3] * p[0] + c.m[4] * p[1] + c.m[5] * p[2] - c.ty) * zoom;
  if (angle <= 0.001) {
    x = X + 0.5;
    y = Y + 0.5;
    return;
  }
  // The angle is in radians, and f is the distance at which a half height of 0.5 fills half of it.
  // For a right angle f = 0.5: at depth 0.51 the factor is 1 and X = 0.2 lands at 0.7; at depth 0
  // it is 0.5 / 1.01 and X lands near 0.6.
  const double f = 0.5 / std::tan(angle / 2.0);
  const double den = f + 0.51 - (c.m[6] * p[0] + c.m[7] * p[1] + c.m[8] * p[2] - c.td);
  // A point in the eye's plane goes to the centre of the area instead of dividing by zero.
  const double e = den != 0.0 ? f / den : 0.0;
  x = X * e + 0.5;
  y = Y * e + 0.5;
}

void fastpartlines(const Fastarea& a) {
  const Partgrid g = openpartgrid();
  if (!g.open) return;
  // A step of 0 would keep the node loop below from ever reaching k2.
  const hxint step = g.step < 1 ? 1 : g.step;
  areaclip(a);
  foredges([&](int d, const hxint* r) {
    hxint f[3];
    for (int e = 0; e < 3; ++e) f[e] = redfull(e, r[e]);
    hxint s[3] = {r[0], r[1], r[2]};
    // The edge runs from reduced point r to its neighbour one further along d; k2 is that
    // neighbour's full index.
    s[d] += 1;
    const hxint k2 = redfull(d, s[d]);
    if (f[0] == 0 || f[1] == 0 || f[2] == 0 || k2 == 0) return;
    const hxint n[3] = {g.n1, g.n2, g.n3};
    if (f[0] > n[0] || f[1] > n[1] || f[2] > n[2] || k2 > n[d]) return;
    // The edge's nodes from its first full index to its last by the node
    // step.
    Arealine line(a);
    // The last step is cut to k2, so the end node is reached whatever the step: from 1 to 8 by 3
    // the nodes are 1, 4, 7, 8.
    for (hxint q = f[d];; q = std::min(q + step, k2)) {
      f[d] = q;
      double x = 0.0, y = 0.0, z = 0.0;
      partnodexyz(g, f[0], f[1], f[2], x, y, z);
      line.add(x, y, z);
      if (q >= k2) break;
    }
  });
}

void fastcompgrid(const Fastarea& a) {
  const Compview& c = compview;
  areaclip(a);
  foredges([&](int d, const hxint* r) {
    double p[3] = {static_cast<double>(r[0]), static_cast<double>(r[1]), static_cast<double>(r[2])};
    double u = 0.0, v = 0.0;
    // The buffer is driven directly because Arealine would project through the physical view, not
    // the computational one.
    clipstart();
    compproject(u, v, p[0], p[1], p[2], c.angle, c.zoom);
    areaadd(a, u, v);
    p[d] += 1.0;
    compproject(u, v, p[0], p[1], p[2], c.angle, c.zoom);
    areaadd(a, u, v);
    clipflush();
  });
}

void fastmesh(hxint t, const Fastarea& a) {
  const hxint phase = guiphasecode();
  if (phase == 3 || phase == 5) {
    if (t == pictarget::comp) {
      fastcompgrid(a);
    } else if (fastgraphics() == 0) {
      fastpartlines(a);
      drawoutlines(a.x0, a.y0, a.w, a.h);
      xcolour(1);
      fastfaces(a, false);
    }
  } else if (phase == 4 && t == pictarget::phys) {
    drawoutlines(a.x0, a.y0, a.w, a.h);
    xcolour(1);
    fastfaces(a, true);
  }
}

void drawgridborder(const Fastarea& a, hxint nu, hxint nv, const double* x, const double* y, const double* z) {
  if (nu < 1 || nv < 1) return;
  // The first index is fastest: with nu = 4, point (2, 3) is at 1 + 4 * 2 = 9.
  auto at = [nu](hxint i, hxint j) { return static_cast<std::size_t>((i - 1) + nu * (j - 1)); };
  auto row = [&](hxint j) {
    Arealine l(a);
    for (hxint i = 1; i <= nu; ++i) l.add(x[at(i, j)], y[at(i, j)], z[at(i, j)]);
  };
  auto column = [&](hxint i) {
    Arealine l(a);
    for (hxint j = 1; j <= nv; ++j) l.add(x[at(i, j)], y[at(i, j)], z[at(i, j)]);
  };
  // A 5 x 1 grid draws row 1 alone, a 1 x 5 grid column 1 alone, and a single point nothing.
  if (nu > 1) {
    row(1);
    if (nv > 1) row(nv);
  }
  if (nv > 1) {
    column(1);
    if (nu > 1) column(nu);
  }
}

void drawgridedge(const Fastarea& a, hxint nu, hxint nv, const double* x, const double* y, const double* z) {
  drawgridborder(a, nu, nv, x, y, z);
}

namespace {

// The coordinate planes of n points of array 46 from word at + 1.
struct Planes {
  std::vector<double> x, y, z;
  // The planes lie one after another: with at = 100 and n = 4, x is in words 101 to 104, y in 105
  // to 108 and z in 109 to 112.
  Planes(hxint at, hxint n) {
    for (hxint k = 1; k <= n; ++k) {
      x.push_back(wareal(wa::surfaces, at + k));
      y.push_back(wareal(wa::surfaces, at + n + k));
      z.push_back(wareal(wa::surfaces, at + 2 * n + k));
    }
  }
};

}  // namespace

void fastsurfoutline(const Fastarea& a, hxint s) {
  if (s < 1 || s > nsurf || srftype(s) < 1 || srfentryword(s, srfword::offset) < 0) return;
  const Srfdata d = srfdataof(s);
  if (!d.hasdata) return;
  if (d.kind == Srfkind::grid) {
    const Planes p(d.xbase, d.npts);
    drawgridedge(a, d.nu, d.nv, p.x.data(), p.y.data(), p.z.data());
    return;
  }
  std::vector<hxint> pts;
  // The loop ends at the first list srfboundary refuses. Each list has its own Arealine, so
  // separate boundaries are not joined.
  for (hxint e = 1; srfboundary(d, e, pts); ++e) {
    Arealine l(a);
    for (const hxint q : pts) {
      const Vec3 v = d.point(q);
      l.add(v.x, v.y, v.z);
    }
  }
}

void fastsurfaces(const Fastarea& a) {
  // Set once for the whole loop, as fastsurfoutline leaves the rectangle to its caller.
  areaclip(a);
  for (hxint s = 1; s <= nsurf; ++s)
    if (srfentryword(s, srfword::display) == 1) fastsurfoutline(a, s);
}

void fastcurves(const Fastarea& a) {
  if (fastgraphics() != 0) return;
  areaclip(a);
  for (hxint c = 1; c <= crv3dtab.crv3dcount; ++c) {
    if (crv3dnpts(c) < 1 || crv3dgetword(c, crv3dword::display) != 1) continue;
    const std::vector<double> p = crv3dpoints(c);
    Arealine l(a);
    for (std::size_t k = 0; k + 2 < p.size(); k += 3) l.add(p[k], p[k + 1], p[k + 2]);
  }
}

void fastbbs(const Fastarea& a) {
  // This rectangle also serves fastbbregion, which sets none itself.
  areaclip(a);
  for (hxint v = 1; v <= bbstorage.highest; ++v) {
    // The length test must precede the record reads, and a failing record is skipped without
    // ending the loop.
    if (bbrec::words * v > walen(wa::bbifint) || bbrecword(v, bbrec::kind) != 1 ||
        bbrecword(v, bbrec::form) % 10 != 1)
      continue;
    const hxint nu = bbrecword(v, bbrec::m), nv = bbrecword(v, bbrec::n), o = bbrecword(v, bbrec::offset);
    // The three planes together must fit in the array: a 10 x 5 grid needs 150 words after its
    // offset.
    if (nu < 1 || nv < 1 || o < 0 || o + 3 * nu * nv > walen(wa::surfaces)) continue;
    const Planes p(o, nu * nv);
    drawgridborder(a, nu, nv, p.x.data(), p.y.data(), p.z.data());
  }
  forpartbbregions([&](hxint, const Partgrid& g, const Bbxform& f, const hxint* reg) {
    fastbbregion(a, g, f, reg);
    return false;
  });
}

void fastbbregion(const Fastarea& a, const Partgrid& g, const Bbxform& f, const hxint reg[6]) {
  const auto segment = [&a](const Regionpt& p, const Regionpt& q) {
    Arealine l(a);
    l.add(p.model[0], p.model[1], p.model[2]);
    l.add(q.model[0], q.model[1], q.model[2]);
  };
  switch (bbregiondim(reg)) {
    case 0: {
      Regionpt q;
      double u = 0.0, v = 0.0;
      // The cross is built around the projected node, so a node behind the eye leaves nothing to
      // draw.
      if (!regionnode(g, f, reg, q) || !modelfraction(q.model[0], q.model[1], q.model[2], u, v)) return;
      // Five window units to each side of the node, across and up.
      const double x = a.x0 + u * a.w, y = a.y0 + v * a.h;
      // The arms are measured in window units and divided afterwards: with fx = 2 the 10 units
      // across are 5 pixels.
      clipstart();
      clipadd((x - 5.0) / a.fx, y / a.fy);
      clipadd((x + 5.0) / a.fx, y / a.fy);
      clipflush();
      clipstart();
      clipadd(x / a.fx, (y - 5.0) / a.fy);
      clipadd(x / a.fx, (y + 5.0) / a.fy);
      clipflush();
      return;
    }
    case 1: forregionsegs(g, f, reg, segment); return;
    case 2:
      forregioncells(g, f, reg, [&](const Regionpt q[4], const bool border[4]) {
        // Flag c belongs to the side from corner c to the next, corner 3 wrapping to 0. Sides not
        // flagged are skipped, so inner cell lines do not appear.
        for (int c = 0; c < 4; ++c)
          if (border[c]) segment(q[c], q[(c + 1) % 4]);
      });
      return;
    default: return;
  }
}

void axistriad(hxint t, const Fastarea& a) {
  const bool comp = t == pictarget::comp;
  const double* r = comp ? compview.rot : viewstate.rot;
  // Model axis k in screen x and y: row k of the orientation's first two
  // window columns.
  double tip[3][2];
  const double o[2] = {0.9, 0.1};
  for (int k = 0; k < 3; ++k) {
    tip[k][0] = o[0] + 0.08 * r[k];
    tip[k][1] = o[1] + 0.08 * r[3 + k];
  }
  // wincharsize takes no window, so the slot's text metrics are set up first.
  wintextmetrics(comp ? 8 : 9);
  double cw = 0.0, ch = 0.0;
  wincharsize(cw, ch);
  const double fw = a.w > 0.0 ? cw / a.w : 0.0, fh = a.h > 0.0 ? ch / a.h : 0.0;
  // Starting from the origin keeps it within the bounds when the axes point left or up.
  double right = o[0], low = o[1];
  for (const auto& p : tip) {
    right = std::max(right, p[0]);
    low = std::min(low, p[1]);
  }
  // The shift puts the rightmost point one character width short of 0.998 and the lowest one
  // character height above 0.002, leaving room for the labels. With right = 0.98 and fw = 0.02, sx
  // is -0.002 and the tip ends at 0.978. Origin and tips move together, so directions are kept.
  const double sx = 0.998 - fw - right, sy = 0.002 + fh - low;
  const double ox = o[0] + sx, oy = o[1] + sy;
  auto px = [&](double u) { return (a.x0 + u * a.w) / a.fx; };
  auto py = [&](double v) { return (a.y0 + v * a.h) / a.fy; };
  static constexpr const char* labels[2][3] = {{"X", "Y", "Z"}, {"I", "J", "K"}};
  static constexpr hxint roles[3] = {1, 2, 3};
  for (int k = 2; k >= 0; --k) {
    xcolour(roles[k]);
    xtextpos(px(tip[k][0] + sx), py(tip[k][1] + sy));
    xstring(labels[comp ? 1 : 0][k]);
  }
  // The lines follow all the labels, and the Y or J axis comes last, over the others where they
  // cross.
  for (const int k : {0, 2, 1}) {
    xcolour(roles[k]);
    xlinestart();
    xlinepoint(px(ox), py(oy));
    xlinepoint(px(tip[k][0] + sx), py(tip[k][1] + sy));
    xlinedraw();
  }
}

void fastfaces(const Fastarea& a, bool merged) {
  const Polylists p = polylists();
  if (p.facelists == nullptr || p.c1 + p.c2 + p.c3 == 0) return;
  std::function<bool(hxint, Vec3&)> at;
  const Partgrid g = openpartgrid();
  const hxint rows = parmget(parm::nodesize);
  if (!merged) {
    if (!g.open) return;
    at = [&](hxint n, Vec3& v) {
      // A node number of the part: i fastest, then j, then k.
      if (n < 1 || g.n1 < 1 || g.n2 < 1 || n > g.n1 * g.n2 * std::max<hxint>(g.n3, 1)) return false;
      // The number is split from zero: with n1 = 4 and n2 = 3, node 18 gives q = 17, hence i = 2,
      // j = 2, k = 2.
      const hxint q = n - 1;
      partnodexyz(g, q % g.n1 + 1, q / g.n1 % g.n2 + 1, q / (g.n1 * g.n2) + 1, v.x, v.y, v.z);
      return true;
    };
  } else {
    // The whole table must fit in the work array before any column is addressed.
    if (rows < 1 || walen(wa::work7) < nodecols * rows) return;
    const std::int64_t* t = wordptr(wabase(wa::work7));
    const auto col = [&](Nodecol c) { return Realarr(t + nodecolpos(rows, c, 1) - 1); };
    // The columns are captured by value because this function object is used after the block ends.
    at = [x = col(Nodecol::x), y = col(Nodecol::y), z = col(Nodecol::z), rows](hxint n, Vec3& v) {
      if (n < 1 || n > rows) return false;
      v.x = x(n);
      v.y = y(n);
      v.z = z(n);
      return true;
    };
  }
  areaclip(a);
  // A polyline through nodes e[k] for k in order; nothing when a node is
  // not one of the mesh's.
  const auto poly = [&](const std::int64_t* e, std::initializer_list<int> ks) {
    // The points are gathered before the line is begun, so a bad node cannot leave half a polyline
    // drawn.
    std::vector<Vec3> pts;
    for (const int k : ks) {
      Vec3 v;
      if (!at(e[k], v)) return;
      pts.push_back(v);
    }
    Arealine l(a);
    for (const Vec3& v : pts) l.add(v.x, v.y, v.z);
  };
  const std::int64_t* f = p.facelists;
  // One pointer runs through all three groups, so their order and record lengths of 4, 8 and 12
  // words must stay. With c1 = 10 and c2 = 2 the 9-node faces start at word 40 + 16 = 56.
  for (hxint q = 0; q < p.c1; ++q, f += 4) poly(f, {0, 1, 2, 3, 0});
  for (hxint q = 0; q < p.c2; ++q, f += 8) poly(f, {0, 1, 2, 3, 4, 5, 6, 7, 0});
  for (hxint q = 0; q < p.c3; ++q, f += 12) {
    poly(f, {0, 1, 2, 3, 4, 5, 6, 7, 0});
    // Entry 8 is the ninth node; it joins entries 1 and 5 here, and 3 and 7 below.
    poly(f, {1, 8, 5});
    poly(f, {3, 8, 7});
  }
}

void fastlinelist(const Fastarea& a) {
  const Polylists p = polylists();
  const hxint rows = parmget(parm::nodesize);
  if (p.rec6 == nullptr || p.e3 <= p.e2 || rows < 1 || walen(wa::work7) < nodecols * rows) return;
  const std::int64_t* t = wordptr(wabase(wa::work7));
  const auto col = [&](Nodecol c) { return Realarr(t + nodecolpos(rows, c, 1) - 1); };
  const Realarr x = col(Nodecol::x), y = col(Nodecol::y), z = col(Nodecol::z);
  areaclip(a);
  // The rows from e2 up to, but without, e3 hold the segments, six words each: row 5 starts at
  // word 30.
  for (hxint r = p.e2; r < p.e3; ++r) {
    const std::int64_t* w = p.rec6 + 6 * r;
    // Word 4 packs both material and part, and either one being hidden drops the segment.
    if (!matshown(rec6mat(w[4])) || !partshown(rec6part(w[4]))) continue;
    // The node numbers index the columns directly, so both are checked before any coordinate is
    // read.
    if (w[0] < 1 || w[0] > rows || w[1] < 1 || w[1] > rows) continue;
    Arealine l(a);
    l.add(x(w[0]), y(w[0]), z(w[0]));
    l.add(x(w[1]), y(w[1]), z(w[1]));
  }
}

void fasttools() {
  // The order of the tests is the priority: the empty edge branch is there to keep the surface
  // highlights from being drawn while that list is open.
  if (listtoolwin(listtool::points) != 0) {
    ptlistshow(0);
  } else if (listtoolwin(listtool::edges) != 0) {
    // the edge list draws no overlay of its own
  } else if (listtoolwin(listtool::spotwelds) == 0 && listtoolwin(listtool::surfaces) != 0) {
    srflistdraw(1);
  }
  seteditshow();
}

void fastredraw(hxint t, const Fastarea& a) {
  // Leaving before the busy cursor is set keeps it paired with the normal cursor at the end.
  if (!xdisplayopen()) return;
  xbusycursor();
  rolecolor(4, 0);
  fillwindow();
  // The passes mostly draw in the current colour, so each colour is set just before its pass.
  xcolour(2);
  fastmesh(t, a);
  if (t == pictarget::phys) {
    xcolour(3);
    // fastlinelist does not test the phase itself, so the test stands here.
    if (guiphasecode() == 4) fastlinelist(a);
    xcolour(1);
    fastsurfaces(a);
    xcolour(5);
    fastbbs(a);
    xcolour(6);
    fastcurves(a);
    // fastcurves checks fast graphics on its own; fasttools does not, so its call is guarded.
    if (fastgraphics() == 0) {
      xcolour(7);
      fasttools();
    }
  }
  // Drawn last, over the sketch, in colours it sets itself.
  if (grafpar.triad != 0) axistriad(t, a);
  xflush();
  xnormcursor();
}

}  // namespace hx
