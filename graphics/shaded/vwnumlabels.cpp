// The node and element number labels of the shaded "view" picture: see
// vwnumlabels.h.
#include "graphics/shaded/vwnumlabels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "graphics/devices/winsvc.h"
#include "graphics/hiddenline/labelgrid.h"
#include "graphics/shaded/vwlabelpass.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/viewutil.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/wireframe/mrgitems.h"

namespace hx {

namespace {

// |dz| per pixel along the segment from corner a to corner b, truncated
// (its whole |dz| when it spans at most one pixel); short: that span.
hxint diagtol(const double* rows, const double* cols, const double* depths, int a, int b, bool& isshort) {
  const double dr = rows[b] - rows[a], dc = cols[b] - cols[a], dz = std::fabs(depths[b] - depths[a]);
  const double sq = dr * dr + dc * dc;
  isshort = sq <= 1.0;
  return vwtrunc(isshort ? dz : dz / std::sqrt(sq));
}

// The element label at raster point (row, col, depth): centred, placed in
// the label map, registered, drawn in colour 63.
void elemlabel(const Vwitemctx& x, double row, double col, double depth, hxint number) {
  double u = col, v = row, z = depth;
  unscalept3(u, v, z, x.t.x0, x.t.y0, x.t.z0, x.t.sx, x.t.sy, x.t.sz);
  const std::string text = vwnumtext(number);
  const auto n = static_cast<hxint>(text.size());
  const double u1 = u - static_cast<double>(n) * x.wcw / 2.0, v1 = v - x.wch / 2.0;
  if (labelfree(vwtrunc(u1 * 511.0), vwtrunc(v1 * 511.0), x.labels, x.cw, x.ch, n) != 0) return;
  if (!vwregister(u1, v1, text, 0, pickelemlabel)) return;
  const Vwat p = vwwindowpt(x, u1, v1, z);
  vwtextin(x, text, 63, p.i, p.j);
}

// A solid or shell face: its label point when the face is the surface the
// depth buffer holds there.
bool faceseen(const Vwitemctx& x, const std::int64_t* w, double& row, double& col, double& depth) {
  const Mrgctx& c = *x.c;
  const Vwraster& r = *x.r;
  hxint q[4];
  double i[4], j[4], d[4];
  for (int k = 0; k < 4; ++k) {
    Vwat p;
    if (!vwnodepoint(x, w[k], p)) return false;
    q[k] = c.lead(w[k]);
    i[k] = p.i, j[k] = p.j, d[k] = p.d;
  }
  const hxint distinct = 4 - (q[0] == q[1]) - (q[1] == q[2]) - (q[2] == q[3]) - (q[3] == q[0]);
  if (distinct <= 2) return false;
  hxint t = vwfacetol(i, j, d);
  hxint seen = 0;
  for (int k = 0; k < 4; ++k) {
    const Vwat p = vwat(r, i[k], j[k], d[k]);
    if (vwtrunc(d[k]) > r.izlim) return false;
    if (p.inside && std::abs(p.stored - p.depth) <= t) ++seen;
  }
  if (seen < distinct - 1) return false;
  hxint tri = distinct == 3 ? 1 : 0;
  const Vwquadpt m = vwquadpoint(tri, i, j, d, r.izlim);
  if (m.idepth < 0 || m.irow < 0 || m.irow >= r.nrow || m.icol < 0 || m.icol >= r.ncol) return false;
  if ((tri & 1) != 0) {
    // The triangle's slope from the corners as the point search left them.
    const double a1 = i[1] - i[0], b1 = j[1] - j[0], c1 = d[1] - d[0];
    const double a2 = i[2] - i[0], b2 = j[2] - j[0], c2 = d[2] - d[0];
    const double a = b1 * c2 - c1 * b2, b = c1 * a2 - a1 * c2, cz = a1 * b2 - b1 * a2;
    t = vwtrunc((std::fabs(a) + std::fabs(b)) / std::max(cz, 1.0));
  }
  if (std::abs(r.depth[r.at(m.irow, m.icol)] - m.idepth) > t) return false;
  row = m.row, col = m.col, depth = m.depth;
  return true;
}

// A beam: the middle of its ends when both are the surface there or in
// front of it, within the depth change along it.
bool beamseen(const Vwitemctx& x, const std::int64_t* w, double& row, double& col, double& depth) {
  const Vwraster& r = *x.r;
  Vwat a, b;
  if (!vwnodepoint(x, w[0], a) || !vwnodepoint(x, w[1], b)) return false;
  const double dr = b.i - a.i, dc = b.j - a.j, sq = dr * dr + dc * dc;
  const double len = sq > 1.0 ? std::sqrt(sq) : 1.0;
  const hxint t = std::max<hxint>(vwtrunc(std::fabs(b.d - a.d) / len), 5) + 1;
  for (const Vwat* p : {&a, &b})
    if (!p->inside || vwtrunc(p->d) > r.izlim || std::abs(p->stored - p->depth) > t) return false;
  row = 0.5 * (a.i + b.i), col = 0.5 * (a.j + b.j), depth = 0.5 * (a.d + b.d);
  return true;
}

}  // namespace

hxint vwfacetol(const double rows[4], const double cols[4], const double depths[4]) {
  bool short1 = false, short2 = false;
  const hxint t1 = diagtol(rows, cols, depths, 0, 2, short1);
  const hxint t2 = diagtol(rows, cols, depths, 1, 3, short2);
  if (short2) return std::max<hxint>({t1, 5, vwtrunc(std::fabs(depths[3] - depths[1]))}) + 1;
  return std::max(t1, t2) + 1;
}

void vwnodelabels(const Vwitemctx& x) {
  if (x.r == nullptr || x.c == nullptr || x.pts == nullptr || x.labels == nullptr) return;
  Vwraster& r = *x.r;
  const Mrgctx& c = *x.c;
  const double a = 0.005 * x.tokenscale;
  fornodenums(c, [&](hxint g, Nodenum why) {
    Vwat p;
    if (!vwnodepoint(x, g, p) || !p.inside) return;
    // The faces' nodes where the buffer holds their own depth; the others
    // where nothing nearer covers them.
    const bool face = why == Nodenum::face;
    if (face ? p.stored != p.depth : p.stored > p.depth) return;
    double u = p.j, v = p.i, z = p.d;
    unscalept3(u, v, z, x.t.x0, x.t.y0, x.t.z0, x.t.sx, x.t.sy, x.t.sz);
    if (why == Nodenum::masscross) {
      vwlineindex(r, penimg(1));
      vwcross(x, u, v, z, a);
    }
    (void)vwnumlabel(r, c.merged(g), v, u, z, x.labels, x.cw, x.ch, x.t, depthset.cut, picknodelabel);
  });
}

void vwelemlabels(const Vwitemctx& x, hxint mode) {
  if (x.r == nullptr || x.c == nullptr || x.pts == nullptr || x.labels == nullptr || x.faces == nullptr || mode < 1 ||
      mode > 3)
    return;
  std::fill(x.labels, x.labels + labelmapwords, std::int64_t{0});
  // The driver's face list walked as the element pictures walk theirs.
  Polylists l;
  l.rec6 = x.faces->extpoly;
  l.e1 = x.faces->nbrick, l.e2 = x.faces->nface, l.e3 = x.faces->ntotal;
  forclassrecs(l, elemshow(), false, mode, [&](const std::int64_t* w) {
    double row = 0.0, col = 0.0, depth = 0.0;
    if (mode == 3 ? beamseen(x, w, row, col, depth) : faceseen(x, w, row, col, depth))
      elemlabel(x, row, col, depth, w[5]);
  });
}

}  // namespace hx
