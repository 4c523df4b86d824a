// The hidden-line and shaded pictures: see hiddenline.h.
#include "graphics/hiddenline/hiddenline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/display/grafpar.h"
#include "graphics/display/redraw.h"
#include "graphics/hiddenline/mrgelems.h"
#include "graphics/view/projscene.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/zrange.h"
#include "graphics/hiddenline/hlaxes.h"
#include "graphics/hiddenline/hlgrids.h"
#include "graphics/hiddenline/partdisp.h"
#include "graphics/view/partdepth.h"
#include "part/partidx.h"
#include "graphics/wireframe/srfproj.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/wireframe/mrgctx.h"
#include "input/message.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bbstore.h"

namespace hx {

void hlphysmesh(hxint, bool& overflow) { overflow = false; }
void hlphyslines(hxint, bool& overflow) { overflow = false; }
void hlcompedges(hxint, bool& overflow) { overflow = false; }
void hlcomplines(hxint, bool& overflow) { overflow = false; }
void hlcompfill() {}
bool hlpiecesof(bool, Hlpieces&) { return false; }
void rasterclear() {}
void dsptriad() {}

void drawoctmark(double x, double y, double scale) {
  const double r = 0.006 * scale;
  for (int k = 0; k < 8; ++k) {
    const double a = k * std::numbers::pi / 4.0, b = (k + 1) * std::numbers::pi / 4.0;
    drawseg(x + r * std::cos(a), y + r * std::sin(a), x + r * std::cos(b), y + r * std::sin(b));
  }
}

hxint edgesame(hxint a, hxint c, hxint b, hxint d) {
  return a == b || c == d || (a == c && b == d) || (a == d && b == c) ? 1 : 0;
}

void setdispres(hxint res) { graphics::hldisp.res = std::max<hxint>(res, 10); }
void hldispreset() { graphics::hldisp = Hldisp{}; }

namespace {

bool shownelem(hxint mat, hxint part) { return matshown(mat) && partshown(part); }

// The display-list kinds of the index-line display ("ijk1", "ijk2", "ijk4").
bool idxdisplay(hxint kind) { return kind == 28 || kind == 29 || kind == 31; }
// The kinds the picture draws: the index-line display and the faces
// painted by material or part.
bool drawnkind(hxint kind) { return idxdisplay(kind) || kind == 34 || kind == 35; }

// A shown surface that the plain grid passes draw: a type without passes
// of its own (facets 24, 61; masked patches 15, 27, 28, 62; the index
// windows of 60; composites have no grid).
// The part picture takes the plain grid passes for type 60 as well.
bool gridsurface(hxint n, bool part = false) {
  const hxint t = srftype(n);
  if (t < 1 || srfentryword(n, srfword::display) != 1 || srfentryword(n, srfword::offset) < 0) return false;
  return t != 24 && t != 61 && t != 15 && t != 27 && t != 28 && t != 62 && (part || t != 60) && t != stype::composite;
}
bool facetsurface(hxint n) {
  const hxint t = srftype(n);
  return (t == 24 || t == 61) && srfentryword(n, srfword::display) == 1 && srfentryword(n, srfword::offset) >= 0;
}
bool shownsurface(hxint n) {
  return srftype(n) >= 1 && srfentryword(n, srfword::display) == 1 && srfentryword(n, srfword::offset) >= 0;
}
// The display grid of surface n: its point counts, or false without one.
bool gridsize(hxint n, hxint& m, hxint& k) {
  const Srfdata d = srfdata(n);
  if (d.p < 0) return false;
  m = d.i(1), k = d.i(2);
  return m >= 1 && k >= 1 && d.has(40 + 3 * m * k);
}
// f(projected points, m, k) with the display grid of surface n projected.
template <class F>
void withgrid(hxint n, F&& f) {
  hxint m = 0, k = 0;
  if (!gridsize(n, m, k)) return;
  Srfscratch sc(m * k);
  if (srfproject(sc, srfdata(n).p + 41, m * k)) f(sc, m, k);
}

// The projection scratch of the surfaces sized once for the largest grid,
// so that no later projection moves the work space under the views the
// picture holds.
void surfaceroom(bool part) {
  hxint most = 0;
  for (hxint n = 1; n <= nsurf; ++n) {
    hxint m = 0, k = 0;
    if (gridsurface(n, part) && gridsize(n, m, k)) most = std::max(most, m * k);
    Srfdata sd;
    hxint nq = 0, np = 0, xb = 0;
    if (facetsurface(n) && srffacets(n, sd, nq, np, xb)) most = std::max(most, np);
  }
  if (most > 0) const Srfscratch room(most);
}

// The start of a "display" picture: the pick labels started, the surfaces'
// scratch sized, the raster of the resolution cleared.
hl::Visraster& dispstart(bool part) {
  picklabelstart();
  surfaceroom(part);
  Hldisp& hd = graphics::hldisp;
  hl::Visraster& r = hd.raster;
  if (r.w != hd.res || r.h != hd.res) r.resize(hd.res, hd.res);
  else hl::rasterclear(r);
  return r;
}

// The fill and the draw sweeps of the shown grid and facet surfaces (the
// draw in the surface pen, the interiors off by the display list's switch).
void fillsurfaces(hl::Visraster& r, double zoff, double zscale, bool part) {
  for (hxint n = 1; n <= nsurf; ++n)
    if (gridsurface(n, part))
      withgrid(n, [&](const Srfscratch& g, hxint m, hxint k) { hl::rasterfillgrid(r, g.points(), m, k, zoff, zscale); });
    else if (facetsurface(n))
      forsrffacets(n, [&](const Srfscratch& g, const std::int64_t* f, hxint nf) {
        hl::hlfillfacets(r, g.points(), f, nf, zoff, zscale);
      });
}
void drawsurfaces(const hl::Visraster& r, double zoff, double zscale, bool part, hl::Hlsink& out) {
  pencolor(itemcolor(3));
  const bool nointerior = (drawset.sdintoff & 1) != 0;
  for (hxint n = 1; n <= nsurf; ++n)
    if (gridsurface(n, part))
      withgrid(n, [&](const Srfscratch& g, hxint m, hxint k) {
        hl::rasterdrawgrid(r, g.points(), m, k, zoff, zscale, nointerior, out);
      });
    else if (facetsurface(n))
      forsrffacets(n, [&](const Srfscratch& g, const std::int64_t* f, hxint nf) {
        hl::hldrawfacets(r, g.points(), f, nf, zoff, zscale, out);
      });
}

// What the merge picture does not draw yet, named once a picture.
void leftout(const Drawset& d, bool exploded) {
  std::string what;
  auto add = [&what](const char* t) { what.append(what.empty() ? "" : ", ").append(t); };
  hxint entries = 0;
  for (std::size_t k = exploded ? 1 : 0; k < d.kinds.size(); ++k) entries += drawnkind(d.kinds[k]) ? 0 : 1;
  if (entries > 0) add("display list entries");
  hxint surfaces = 0;
  for (hxint n = 1; n <= nsurf; ++n) surfaces += shownsurface(n) && !gridsurface(n) && !facetsurface(n) ? 1 : 0;
  if (surfaces > 0) add("masked patch and type-60 surfaces");
  if (crv3dtab.crv3dcount > 0) add("3D curves");
  if (bbstorage.highest > 0) add("block boundaries");
  if (!what.empty()) putmsgtext(" warning - the display picture's " + what + " are not built yet: left out");
}

// What the part picture does not draw yet, named once a picture.
void partleftout(bool plate) {
  std::string what;
  auto add = [&what](const char* t) { what.append(what.empty() ? "" : ", ").append(t); };
  if (plate) add("plate and disk meshes");
  hxint surfaces = 0;
  for (hxint n = 1; n <= nsurf; ++n) surfaces += shownsurface(n) && !gridsurface(n, true) && !facetsurface(n) ? 1 : 0;
  if (surfaces > 0) add("masked patch surfaces");
  if (crv3dtab.crv3dcount > 0) add("3D curves");
  if (bbstorage.highest > 0) add("block boundaries");
  if (!what.empty()) putmsgtext(" warning - the display picture's " + what + " are not built yet: left out");
}

}  // namespace

void dispmerge() {
  if (vpselect(1) == 0) {
    putmsgtext(" error - cannot open physical window for graphics");
    return;
  }
  hl::Visraster& r = dispstart(false);
  Hldisp& hd = graphics::hldisp;
  const Mrgctx c = mrgctx();
  const Polylists p = polylists();
  const Elemshow e = elemshow();
  const Drawset& d = drawset;
  const bool exploded = !d.kinds.empty() && d.kinds.front() == displistexplode;
  // Record node -> the projected row of its merged group, found for the
  // nodes of the records and special polygons only (-1 not looked up yet).
  std::vector<std::int64_t>& rows = hd.rows;
  rows.assign(static_cast<std::size_t>(std::max<hxint>(c.n, 0)), -1);
  auto look = [&](const std::int64_t* nodes, hxint count) {
    for (hxint k = 0; k < count; ++k) {
      const hxint node = nodes[k];
      if (node < 1 || node > c.n || rows[static_cast<std::size_t>(node - 1)] >= 0) continue;
      const hxint lead = c.lead(node);
      rows[static_cast<std::size_t>(node - 1)] = lead >= 1 && lead <= c.nproj ? lead : 0;
    }
  };
  if (p.rec6 != nullptr)
    for (hxint k = 0; k < p.e3; ++k) look(p.rec6 + 6 * k, 4);
  if (p.rec11 != nullptr)
    for (hxint k = 0; k < p.f3; ++k) look(p.rec11 + 11 * k, 9);
  if (p.facelists != nullptr) look(p.facelists, 4 * p.c1 + 8 * p.c2 + 12 * p.c3);
  Projpts pp{Realarr(c.proj), Realarr(c.proj + c.nproj), Realarr(c.proj + 2 * c.nproj), rows.data(), c.n};
  Shownnodes sn;
  const bool cls[6] = {e.l3, e.l2, e.l1, e.q3, e.q2, e.q1};
  std::copy(cls, cls + 6, sn.classes);
  sn.rec6 = p.rec6;
  sn.end3 = p.e1, sn.end2 = p.e2, sn.end1 = p.e3;
  sn.rec11 = p.rec11;
  sn.qend3 = p.f1, sn.qend2 = p.f2, sn.qend1 = p.f3;
  const Viewstate& v = viewstate;
  const std::int64_t* table = c.table;
  auto col = [&](Nodecol k) { return Realarr(table + nodecolpos(c.n, k, 1) - 1); };
  Zrange zr;
  if (c.nproj > 0 && exploded) {
    zrxplelems1(sn, col(Nodecol::x), col(Nodecol::y), col(Nodecol::z), d.explode, v.angle, v.zoom, Scrwin{}, zr);
    zrxplelems2(sn, col(Nodecol::x), col(Nodecol::y), col(Nodecol::z), d.explode, v.angle, v.zoom, Scrwin{}, zr);
  } else if (c.nproj > 0) {
    zrelems1(sn, pp, Scrwin{}, zr);
    zrelems2(sn, pp, Scrwin{}, zr);
    if (p.facelists != nullptr)
      zrfacelists(p.facelists, p.c1, p.c2, p.c3, col(Nodecol::x), col(Nodecol::y), col(Nodecol::z), v.angle, v.zoom,
                  Scrwin{}, zr);
  }
  for (hxint n = 1; n <= nsurf; ++n)
    if (gridsurface(n))
      withgrid(n, [&zr](const Srfscratch& g, hxint m, hxint k) { zrgrid(m, k, g.wx, g.wy, g.depth, 0, Scrwin{}, zr); });
    else if (facetsurface(n))
      forsrffacets(n, [&zr](const Srfscratch& g, const std::int64_t* f, hxint nf) {
        zrfacets(f, nf, g.n, g.wx, g.wy, g.depth, Scrwin{}, zr);
      });
  hl::Elemscene s;
  s.rec6 = p.rec6;
  s.F = p.e1, s.S = p.e2, s.B = p.e3;
  s.l3 = e.l3, s.l2 = e.l2, s.l1 = e.l1;
  s.rec11 = p.rec11;
  s.Q = p.f1, s.R = p.f2, s.T = p.f3;
  s.q3 = e.q3, s.q2 = e.q2, s.q1 = e.q1;
  s.shown = shownelem;
  s.cut = depthset.cut;
  if (zr.empty()) zr.lo = zr.hi = 0.0;
  hl::depthscale(zr.lo, zr.hi, s.zoff, s.zscale);
  r.setlimit((depthset.cut - s.zoff) * s.zscale);
  s.backplane = grafpar.backplane;
  s.linewidth = picout.linethick;
  hl::Xplview xpl;
  xpl.model = [&c](hxint node, double& x, double& y, double& z) {
    x = c.rowcoord(node, 0), y = c.rowcoord(node, 1), z = c.rowcoord(node, 2);
  };
  xpl.project = [&](double x, double y, double z, hxint mat, hxint part, double& wx, double& wy, double& wd) {
    double o[3];
    explodeoffset(mat, part, o);
    projpoint(wx, wy, wd, x + d.explode * o[0], y + d.explode * o[1], z + d.explode * o[2], v.angle, v.zoom);
  };
  // The index-line display draws the first-order elements by itself, once
  // for each of its entries, in place of the element passes.
  hxint idx = 0;
  if (!exploded)
    for (const hxint k : d.kinds) idx += idxdisplay(k) ? 1 : 0;
  // The fill sweep, then the triad's corner, then the draw sweep: first
  // order, then second order.
  const bool second = p.f3 > 0;
  if (c.nproj > 0 && idx == 0) {
    if (exploded) {
      hl::hlfillxpl1(r, s, xpl);
      if (second) hl::hlfillxpl2(r, s, xpl);
    } else {
      hl::hlfillelems1(r, s, pp);
      if (second) hl::hlfillelems2(r, s, pp);
    }
  }
  fillsurfaces(r, s.zoff, s.zscale, false);
  picopen();
  if (grafpar.triad == 1) hl::dsptriad(r, "X", "Y", "Z");
  hl::Drawsink out;
  if (idx > 0) {
    hl::Idxnodes nodes;
    if (walen(wa::redidxnodes) >= 1) {
      nodes.count = std::clamp<hxint>(waint(wa::redidxnodes, 1), 0, (walen(wa::redidxnodes) - 1) / 5);
      nodes.ijk = wordptr(wabase(wa::redidxnodes)) + 1;
    }
    nodes.partshown = partshown;
    for (hxint k = 0; k < idx && c.nproj > 0; ++k) {
      pencolor(itemcolor(1));
      hl::hlelemsfd(r, s, pp, d.tokenscale, d.idxlabels[2] == 1, d.idxlabels[0] == 1, nodes, hd.labels, out);
    }
  } else if (c.nproj > 0) {
    pencolor(itemcolor(1));
    if (exploded) hl::hldrawxpl1(r, s, xpl, out);
    else hl::hldrawelems1(r, s, pp, p.facelists, p.c1, out);
    if (second) {
      pencolor(itemcolor(1));
      if (exploded) hl::hldrawxpl2(r, s, xpl, out);
      else hl::hldrawelems2(r, s, pp, p.facelists == nullptr ? nullptr : p.facelists + 4 * p.c1, p.c2, p.c3, out);
    }
  }
  drawsurfaces(r, s.zoff, s.zscale, false, out);
  // The faces painted by material (kind 34) or by part (kind 35).
  for (const hxint k : d.kinds)
    if ((k == 34 || k == 35) && c.nproj > 0) hl::hlpaintelems(r, s, pp, k - 33, (redrawstate.titleflag & 1) != 0, out);
  if (grafpar.grid > 0) {
    pencolor(itemcolor(2));
    hl::dspaxisticks(r, v.axis, s.zoff, s.zscale, 1.0, v.scenemin, v.scenemax, out);
  }
  picclose();
  leftout(d, exploded);
}
void disppart() {
  // The callers have made the window ready and said so when they could not.
  if (vpselect(1) == 0) return;
  hl::Visraster& r = dispstart(true);
  // The depth scale over everything the part picture shows.
  partdepthrange();
  hl::Partscene s;
  s.zoff = partraster.depthbase, s.zscale = partraster.depthscale;
  r.setlimit((depthset.cut - s.zoff) * s.zscale);
  s.step = idxtab.nodestep;
  s.centre = elemorder.kind == 3;
  s.linewidth = picout.linethick;
  const Redrawstate& rs = redrawstate;
  // A plate or disk part has no depths: its mesh is left to the wire frame.
  const bool mesh = rs.meshflag == 1 && rs.plate != 1 && partwiregather(s.p, false);
  if (mesh) hl::hlfillpart(r, s);
  fillsurfaces(r, s.zoff, s.zscale, true);
  picopen();
  if (grafpar.triad == 1) hl::dsptriad(r, "X", "Y", "Z");
  hl::Drawsink out;
  pencolor(itemcolor(1));
  if (mesh) {
    hl::hldrawpart(r, s, out);
    const hxint* f = rs.facelists;
    const hxint need = 4 * f[0] + 8 * f[1] + 12 * f[2];
    if (f[0] >= 0 && f[1] >= 0 && f[2] >= 0 && need >= 1 && walen(wa::specpoly) >= need)
      hl::hldashfaces(r, s, wordptr(wabase(wa::specpoly)), f[0], f[1], f[2], out);
  }
  drawsurfaces(r, s.zoff, s.zscale, true, out);
  const Viewstate& v = viewstate;
  hxint items = 0;
  withoutlines([&](const std::int64_t* list, Realarr x, Realarr y, Realarr z, hxint rows) {
    hl::hloutlines(r, list, x, y, z, rows, s, v.angle, v.zoom, items, out);
  });
  if (grafpar.grid > 0) {
    pencolor(itemcolor(2));
    hl::dspaxisticks(r, v.axis, s.zoff, s.zscale, 1.0, v.scenemin, v.scenemax, out);
  }
  picclose();
  partleftout(rs.meshflag == 1 && rs.plate == 1);
}
void viewmerge(hxint) {}
void viewpart() {}

}  // namespace hx
