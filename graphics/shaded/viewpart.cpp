// The part phase's "view" picture: see viewpart.h.
#include "graphics/shaded/viewpart.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "core/settings.h"
#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/display/redraw.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/viewmerge.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/shaded/vwfaces.h"
#include "graphics/shaded/vwgridbox.h"
#include "graphics/shaded/vwnodemarks.h"
#include "graphics/shaded/vwsurf.h"
#include "graphics/shaded/vwtriad.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/scenebox.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/zrange.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/partwire.h"
#include "input/message.h"
#include "input/picstate.h"
#include "part/bitfield.h"
#include "part/partidx.h"

namespace hx {

namespace {

// The window point of full node q in raster units.
void rasterpt(const Viewpic& vp, const Partwire& p, hxint q, double& i, double& j, double& z) {
  viewmap(vp, p.wx(q), p.wy(q), p.depth(q), j, i, z);
}

}  // namespace

void vwpartmesh(Viewpic& vp, const Partwire& p, hxint step, bool grid) {
  Vwraster& r = vp.r;
  std::uint32_t masks[4];
  for (int k = 0; k < 4; ++k) masks[k] = r.fieldmask[k];
  std::uint32_t out[4];
  (void)rastercolour(15, masks, out);
  for (int k = 0; k < 4; ++k) r.linepix[k] = out[k];
  // The part under construction in the colour of its identity.
  idcolor(r, parmget(parm::nparts) + 1, r.fillpix);
  const hxint s = step == 1 ? 1 : 2;
  // The faces of either turning sense lit as seen.
  twosided(-1);
  presentcells(s, [&](int d, const hxint* red, int a, int b, hxint u, hxint v, hxint plane) {
    if (p.facemaps != nullptr && bfget1(p.facemaps + d * p.wf, facebit(d, red[0], red[1], red[2])) != 0) return;
    hxint at[3];
    at[d] = plane;
    double i[9], j[9], z[9];
    auto node = [&](int k, hxint du, hxint dv) {
      at[a] = u + du;
      at[b] = v + dv;
      rasterpt(vp, p, p.at(at[0], at[1], at[2]), i[k], j[k], z[k]);
    };
    // A linear cell; a quadratic face as four cells round its centre.
    static constexpr int lin[1][4] = {{0, 1, 2, 3}};
    static constexpr int quad[4][4] = {{0, 1, 8, 7}, {1, 2, 3, 8}, {8, 3, 4, 5}, {7, 8, 5, 6}};
    static constexpr int ring[9][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {1, 1}};
    int cells = 1;
    const int(*order)[4] = lin;
    if (s == 1) {
      const hxint du[4] = {0, 1, 1, 0}, dv[4] = {0, 0, 1, 1};
      for (int k = 0; k < 4; ++k) node(k, du[k], dv[k]);
    } else {
      for (int k = 0; k < 9; ++k) node(k, ring[k][0], ring[k][1]);
      cells = 4;
      order = quad;
    }
    for (int c = 0; c < cells; ++c) {
      double ci[4], cj[4], cz[4];
      for (int k = 0; k < 4; ++k) ci[k] = i[order[c][k]], cj[k] = j[order[c][k]], cz[k] = z[order[c][k]];
      vwpartquad(r, ci, cj, cz, grid);
    }
  });
  twosided(0);
}

void viewpart() {
  Viewpic& vp = graphics::viewpic;
  if (!viewbegin(vp)) return;
  const Drawset& d = drawset;
  const bool grid = lighting.gridlines == 1;
  // The depth range of the part's present faces.
  Zrange zr;
  Partwire pw;
  const Redrawstate& rs = redrawstate;
  if (rs.plate != 1 && partwiregather(pw, false)) zrpartfaces(openpartgrid(), pw.wx, pw.wy, pw.depth, Scrwin{}, zr);
  vwsurfrange(zr, true);
  const Viewstate& v = viewstate;
  if (grafpar.grid > 0) zrvalues(v.axis.z + 1, 8 + 16 * std::clamp<hxint>(v.axis.total, 0, axisticksmax), zr);
  viewdepth(vp, zr.lo, zr.hi);
  const bool withtitles = (rs.titleflag & 1) != 0;
  const std::string user = withtitles && titles.piclen > 0 ? std::string(trimmed(titles.picture, 80)) : "";
  hxint width = 0;
  const std::string title = viewtitle(d.kinds, d.words, grid, width, true);
  viewreserve(vp, withtitles, static_cast<hxint>(user.size()), width, grafpar.grid > 0, grafpar.triad == 1);
  const bool mesh = rs.meshflag == 1 && rs.plate != 1 && pw.facemaps != nullptr;
  if (mesh) vwpartmesh(vp, pw, idxtab.nodestep, grid);
  vwsurfaces(vp, true);
  if (grafpar.triad == 1) vwtriad(vp, viewstate.rot, vp.cw, vp.ch);
  if (grafpar.grid > 0) (void)vwgridboxpic(vp, v.axis);
  viewlabelgrid(vp);
  // The display-list items that have a pass here, over the filled scene,
  // each with the token scale of the -1 entries before it.
  bool itemsleft = false;
  if (grid) {
    Vwitemctx x = vwitemframe(vp);
    forentries(d, [&](hxint kind, const std::int64_t* w, hxint n) {
      if (n >= 1 && kind == -1) x.tokenscale = std::bit_cast<double>(w[0]);
      else if (vwpartitembuilt(kind)) (void)vwitempass(x, kind, w, n);
      else if (kind != -2 && !viewpartskips(kind)) itemsleft = true;
    });
  }
  viewshow(vp);
  if (withtitles) viewtitles(vp, user, title);
  if (grafpar.triad == 1) vwtriadlabels();
  if (grafpar.grid > 0) vwgridlabels(vp, v.axis, v.scenemin, v.scenemax);
  viewlabelgrid(vp);
  viewend(vp, false);
  putmsgtext(std::string(" warning - the view picture's ") + (mesh ? "" : "part mesh, ") +
             "merged mesh, special polygons, block boundaries, curves" +
             (itemsleft ? " and display list entries" : "") + " are not built yet: left out");
}

}  // namespace hx
