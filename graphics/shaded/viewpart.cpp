// The part phase's "view" picture: see viewpart.h.
#include "graphics/shaded/viewpart.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/display/redraw.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/viewmerge.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/shaded/vwfaces.h"
#include "graphics/shaded/vwgridbox.h"
#include "graphics/shaded/vwmodellabels.h"
#include "graphics/shaded/vwlines.h"
#include "graphics/shaded/vwnodemarks.h"
#include "graphics/shaded/vwpartpass.h"
#include "graphics/shaded/vwshellnorm.h"
#include "graphics/shaded/vwfit.h"
#include "graphics/shaded/vwsurf.h"
#include "graphics/shaded/vwtriad.h"
#include "graphics/view/partdepth.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/scenebox.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/zrange.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/wireframe/mrgctx.h"
#include "graphics/wireframe/partwire.h"
#include "input/picstate.h"
#include "part/bitfield.h"
#include "part/meshcounts.h"
#include "part/partidx.h"

namespace hx {

namespace {

// The special polygons of the element selection, over the part's full
// nodes.
Vwlists partspecials() {
  Vwlists l;
  const hxint* fl = redrawstate.facelists;
  const hxint need = 4 * fl[0] + 8 * fl[1] + 12 * fl[2];
  if (need <= 0 || fl[0] < 0 || fl[1] < 0 || fl[2] < 0 || walen(wa::specpoly) < need) return l;
  l.specpoly = wordptr(wabase(wa::specpoly));
  l.cnt4 = fl[0], l.cnt8 = fl[1], l.cnt9 = fl[2];
  return l;
}

// The merged model of the parts built before, projected with the current
// view as the part's own nodes are (the merge phase's projection is as old
// as its last picture) into proj: window x, then y, then depth, a row each.
Mrgctx builtmodel(std::vector<std::int64_t>& proj) {
  Mrgctx c = mrgctx();
  // Every row of the table, whatever the merge phase left projected.
  c.nproj = std::min<hxint>(mesh.nnode, c.n);
  const hxint n = c.nproj;
  proj.assign(static_cast<std::size_t>(3 * n), 0);
  const Viewstate& v = viewstate;
  auto col = [&](Nodecol k) { return Realarr(c.table + nodecolpos(c.n, k, 1) - 1); };
  if (n > 0)
    projarrays(n, Realout(proj.data() + n), Realout(proj.data()), Realout(proj.data() + 2 * n), col(Nodecol::x),
               col(Nodecol::y), col(Nodecol::z), v.axscale, v.zoom, v.angle);
  c.proj = n > 0 ? proj.data() : nullptr;
  c.projwork8 = false;
  return c;
}

// The polygon lists of the merged model: the special polygons of the part
// picture name the open part's nodes, and the part's own pass draws them.
Polylists builtpolys() {
  Polylists p = polylists();
  p.facelists = nullptr;
  p.c1 = p.c2 = p.c3 = 0;
  return p;
}

// The kinds the part picture draws over the merged model of the parts
// built before, as the merge picture's passes draw them (57, the part
// numbers, has its own walk here); every other kind, the flow-code
// regions, shell thickness, particles and constraint equations among them,
// consumes its words only.
bool partpicturekind(hxint kind) {
  switch (kind) {
    case 1: case 12: case 23: case 24: case 25: case 26: case 33: case 39: case 41: case 43: case 45: case 52:
    case 47: case 48: case 49: case 51: case 53: case 54: case 61: case 64: case 66: case 73: case 74: case 77:
    case 88: return true;
    default: return false;
  }
}

}  // namespace

void viewpart() {
  Viewpic& vp = graphics::viewpic;
  if (!viewbegin(vp)) return;
  const Drawset& d = drawset;
  const bool grid = lighting.gridlines == 1;
  // The merged model of the parts built before.
  std::vector<std::int64_t> proj;
  const Mrgctx c = builtmodel(proj);
  const Polylists p = builtpolys();
  const Elemshow e = elemshow();
  const Vwmerged m(c, p, e);
  // The depth range of the part's present faces, then of the merged
  // model's polygons.
  Zrange zr;
  Partwire pw;
  const Redrawstate& rs = redrawstate;
  if (rs.plate != 1 && partwiregather(pw, false)) zrpartfaces(openpartgrid(), pw.wx, pw.wy, pw.depth, Scrwin{}, zr);
  m.range(zr);
  vwoutlinerange(zr);
  vwsurfrange(zr, true);
  zrpted(zr);
  vwcurverange(zr);
  const Viewstate& v = viewstate;
  if (grafpar.grid > 0) zrvalues(v.axis.z + 1, 8 + 16 * std::clamp<hxint>(v.axis.total, 0, axisticksmax), zr);
  viewdepth(vp, zr.lo, zr.hi);
  const bool withtitles = (rs.titleflag & 1) != 0;
  const std::string user = withtitles && titles.piclen > 0 ? std::string(trimmed(titles.picture, 80)) : "";
  hxint width = 0;
  const std::string title = viewtitle(d.kinds, d.words, grid, width, true);
  viewreserve(vp, withtitles, static_cast<hxint>(user.size()), width, grafpar.grid > 0, grafpar.triad == 1);
  const bool mesh = rs.meshflag == 1 && rs.plate != 1 && pw.facemaps != nullptr;
  vwpartmesh(vp, pw, idxtab.nodestep, grid ? 1 : 0, mesh, partspecials(), vwpartform());
  // The merged model, never exploded and without slice polygons; the part's
  // pass drew the special polygons.
  const Vwpoints pts = m.points(vp);
  const Vwlists faces = vwfacelist(p);
  m.draw(vp.r, pts, faces, vwmeshswitches(vp, e), grid, 1);
  // The parts built before, as the outlines of the shown ones.
  vwoutlines(vp);
  vwsurfaces(vp, true);
  shadefitsurf(vp);
  if (const Partgrid g = openpartgrid(); g.open) vwpartbbregions(vp, g);
  vwcurves(vp);
  if (grafpar.triad == 1) vwtriad(vp, viewstate.rot, vp.cw, vp.ch);
  if (grafpar.grid > 0) (void)vwgridboxpic(vp, v.axis);
  viewlabelgrid(vp);
  // The display-list items over the filled scene, but for an exploded
  // list (the part picture is never exploded): the merged model's items
  // with its points and faces. A -2 entry sets the cone angle for the
  // entries after it, and it stays; the -1 entries leave the token scale
  // as it is, unlike the merge picture's.
  if (grid && (d.kinds.empty() || d.kinds.front() != displistexplode)) {
    Vwitemctx x = vwitemframe(vp);
    x.c = &c, x.pts = &pts, x.faces = &faces;
    forentries(d, [&x](hxint kind, const std::int64_t* w, hxint n) {
      if (n >= 1 && kind == -2) setconeangle(std::bit_cast<double>(w[0]));
      else if (kind == 57)
        // The numbers of the parts built before, over their model points.
        withbuiltnodes([&x](Realarr mx, Realarr my, Realarr mz, hxint rows) { vwpartlabelsp(x, mx, my, mz, rows); });
      else if (partpicturekind(kind)) (void)vwitempass(x, kind, w, n);
    });
  }
  viewshow(vp);
  if (withtitles) viewtitles(vp, user, title);
  if (grafpar.triad == 1) vwtriadlabels();
  if (grafpar.grid > 0) vwgridlabels(vp, v.axis, v.scenemin, v.scenemax);
  viewlabelgrid(vp);
  viewend(vp, false);
}

}  // namespace hx
