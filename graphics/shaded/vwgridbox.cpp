// The reference grid box: see vwgridbox.h.
#include "graphics/shaded/vwgridbox.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hlaxes.h"
#include "graphics/hiddenline/labelgrid.h"
#include "graphics/shaded/vwpass.h"

namespace hx {

namespace {

// Draws the reference box and its ticks into the raster, then writes their values as text.
// vwgridboxpic maps the axis points and passes them to vwgridbox for stroking, both loops bounded
// by the clamped step count. vwgridlabels reads the depth buffer the scene left, so it belongs
// after the drawing.
hxint steps(const Axisgeom& a) { return std::clamp<hxint>(a.total, 0, axisticksmax); }

}  // namespace

int vwgridbox(Vwraster& r, const double* row, const double* col, const double* z, hxint nsteps) {
  vwlineindex(r, imagemode() != 0 ? 1 : 63);
  auto stroke = [&](hxint a, hxint b) {
    const Vwedge e = vwedgesetup(row[a], col[a], row[b], col[b]);
    vwline(r, row[a], col[a], z[a], row[b], col[b], z[b], e.kind, e.p, e.c, e.q);
  };
  int near = 1;
  for (const auto& e : hl::axisboxedges) {
    // Testing only the first end is enough, since each of the eight corners starts one of the
    // edges.
    if (z[e[0]] > z[near]) near = e[0];
    stroke(e[0], e[1]);
  }
  // One step gives the eight strokes (9, 10) to (23, 24); with no steps the loop does not run.
  for (hxint p = 9; p + 1 <= 8 + 16 * nsteps; p += 2) stroke(p, p + 1);
  return near;
}

int vwgridboxpic(Viewpic& vp, const Axisgeom& a) {
  const hxint n = 8 + 16 * steps(a);
  double i[axispoints], j[axispoints], z[axispoints];
  for (hxint p = 1; p <= n; ++p) viewmap(vp, a.x[p], a.y[p], a.z[p], j[p], i[p], z[p]);
  return vwgridbox(vp.r, i, j, z, steps(a));
}

void vwgridlabels(const Viewpic& vp, const Axisgeom& a, const double lo[3], const double hi[3]) {
  const Vwraster& r = vp.r;
  // Window units throughout; the strokes' lengths compared in raster units.
  const hl::Axislabels l = hl::axislabels(a, 1.0, std::fabs(vp.colscale), std::fabs(vp.rowscale));
  pencolor(1);
  const double cw = vp.cw, ch = vp.ch;
  for (int ax = 0; ax < 3; ++ax) {
    if (l.edge[ax] == 0) continue;
    for (hxint t = 0; t < l.count[ax]; ++t) {
      const hxint p = l.point(ax, t);
      double j = 0.0, i = 0.0, d = 0.0;
      viewmap(vp, a.x[p], a.y[p], a.z[p], j, i, d);
      const hxint ri = vwtrunc(i), cj = vwtrunc(j);
      if (!(d <= r.zlim) || ri < 0 || ri >= r.nrow || cj < 0 || cj >= r.ncol) continue;
      // Greater depths are nearer. An equal depth passes, so a tick's own stroke does not hide its
      // value: a tick at 120.7 shows over a stored 120 but not over 121.
      if (r.depth[r.at(ri, cj)] > vwtrunc(d)) continue;
      const hxint v = a.ticks.ticks[ax][t];
      const double n = static_cast<double>(intwidth(v));
      double tx = 0.0, ty = 0.0;
      if (hl::tickplace(a.x[p], a.y[p], a.x[p + 1] - a.x[p], a.y[p + 1] - a.y[p], n, cw, ch, tx, ty))
        picdrawtext(tx, ty, std::to_string(v), 0);
    }
  }
  hl::axislegend(ch, lo, hi, a.ticks.exponent);
}

}  // namespace hx
