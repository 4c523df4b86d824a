// What the label passes of the display-list items share: see vwlabelpass.h.
#include "graphics/shaded/vwlabelpass.h"

#include <cmath>

#include "graphics/devices/winsvc.h"
#include "graphics/hiddenline/labelgrid.h"
#include "graphics/shaded/vwlabels.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/view/viewutil.h"
#include "graphics/wireframe/labelmap.h"

namespace hx {

// Places points against the raster and its depth buffer, and puts labels and crosses there. Node
// points and window points are first scaled to raster units and then both go through vwat, which
// leaves the visibility decision to the caller.
Vwat vwat(const Vwraster& r, double i, double j, double d) {
  Vwat p;
  p.i = i, p.j = j, p.d = d;
  p.row = vwtrunc(i), p.col = vwtrunc(j);
  const hxint t = vwtrunc(d);
  p.depth = t > r.izlim ? -1 : t;
  p.inside = p.row >= 0 && p.row < r.nrow && p.col >= 0 && p.col < r.ncol;
  // The buffer is read only for a pixel inside, as the index would otherwise fall outside it.
  if (p.inside) p.stored = r.depth[r.at(p.row, p.col)];
  return p;
}

bool vwnodepoint(const Vwitemctx& x, hxint g, Vwat& p) {
  const Mrgctx& c = *x.c;
  const Vwpoints& s = *x.pts;
  if (!c.has(g) || c.merged(g) == 0) return false;
  const hxint q = c.lead(g);
  // Rows count from 1, and the lead may name a row beyond the projected points.
  if (q < 1 || q > s.npts) return false;
  double i = s.wy(q), j = s.wx(q), d = s.wd(q);
  picnormpts(&i, &j, &d, s.colorig, s.roworig, s.zorig, s.colscale, s.rowscale, s.zscale, 1);
  p = vwat(*x.r, i, j, d);
  return true;
}

Vwat vwwindowpt(const Vwitemctx& x, double u, double v, double z) {
  double i = v, j = u, d = z;
  picnormpts(&i, &j, &d, x.t.x0, x.t.y0, x.t.z0, x.t.sx, x.t.sy, x.t.sz, 1);
  return vwat(*x.r, i, j, d);
}

void vwcross(const Vwitemctx& x, double u, double v, double z, double a) {
  const double ends[2][4] = {{u - a, v, u + a, v}, {u, v - a, u, v + a}};
  for (const auto& e : ends) {
    const Vwat p = vwwindowpt(x, e[0], e[1], z), q = vwwindowpt(x, e[2], e[3], z);
    const Vwedge s = vwedgesetup(p.i, p.j, q.i, q.j);
    vwsegnodepth(*x.r, p.i, p.j, q.i, q.j, s.kind, s.p, s.c, s.q);
  }
}

bool vwroom(const Vwitemctx& x, double u, double v, hxint n) {
  // Label rows run downward while v runs upward: (0.5, 0.25) gives column 255 and row 383.
  return vwroomat(x, vwtrunc(u * 511.0), vwtrunc((1.0 - v) * 511.0), n);
}

bool vwroomat(const Vwitemctx& x, hxint col, hxint row, hxint n) {
  // Without a label map no label gets room.
  if (x.labels == nullptr) return false;
  const Vwraster& r = *x.r;
  // The raster pixel under the middle of label cell (k, j), rows of the
  // label map counted from the top of the window.
  auto under = [&](hxint k, hxint j) {
    // The half cell aims at the cell's middle: column 0 is read at 0.5 / 512 of the window width.
    const double cu = (static_cast<double>(k) + 0.5) / 512.0, cv = 1.0 - (static_cast<double>(j) + 0.5) / 512.0;
    const hxint i = vwtrunc((cv - x.t.y0) * x.t.sy), c = vwtrunc((cu - x.t.x0) * x.t.sx);
    // A cell off the raster reports depth 0, the same value vwat stores for a point outside.
    return i >= 0 && i < r.nrow && c >= 0 && c < r.ncol ? static_cast<hxint>(r.depth[r.at(i, c)]) : hxint{0};
  };
  return labelfreez(col, row, x.labels, x.cw, x.ch, n, r.izlim, under) == 0;
}

bool vwregister(double u, double v, std::string_view text, hxint offset, hxint kind) {
  return piclabeladd(u, v, text, offset, kind) == 0;
}

void vwtextin(const Vwitemctx& x, std::string_view text, hxint c, double row, double col) {
  // vwtext ends with line colour 1 when it writes anything, so strokes that follow must set their
  // own colour.
  vwlineindex(*x.r, c);
  vwtext(*x.r, row, col, text, x.t.rowstep());
}

}  // namespace hx
