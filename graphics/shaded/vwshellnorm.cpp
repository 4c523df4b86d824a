// The shell normal marks: see vwshellnorm.h.
#include "graphics/shaded/vwshellnorm.h"

#include <cmath>

#include "core/elemgeom.h"
#include "graphics/shaded/vwmarks.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/view/projscene.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/viewutil.h"

namespace hx {

// The result borrows p's arrays and copies just their counts, so p's storage has to outlive it.
Vwlists vwfacelist(const Polylists& p) {
  Vwlists l;
  l.extpoly = p.rec6;
  l.nbrick = p.e1, l.nface = p.e2, l.ntotal = p.e3;
  l.specpoly = p.facelists;
  l.cnt4 = p.c1, l.cnt8 = p.c2, l.cnt9 = p.c3;
  return l;
}

double vwconecos(double angle) { return angle > 0.0 ? std::cos(angle) : 10.0; }

namespace {

// A raster point back in view coordinates (vertical, horizontal, depth).
Vwvpoint viewpoint(const Vwxform& t, double row, double col, double depth) {
  double u = col, v = row, z = depth;
  unscalept3(u, v, z, t.x0, t.y0, t.z0, t.sx, t.sy, t.sz);
  Vwvpoint p;
  unproject(u, v, z, p.u, p.v, p.d);
  return p;
}

}  // namespace

void vwnormals(const Vwitemctx& x, const Vwlists& f, double coneangle) {
  if (x.r == nullptr || x.c == nullptr || x.pts == nullptr || f.extpoly == nullptr) return;
  Vwraster& r = *x.r;
  const Mrgctx& c = *x.c;
  vwlineindex(r, 49);
  const double cone = vwconecos(coneangle);
  // Depths are not scaled with the zoom as the window's units are.
  const double kz = viewstate.zoom;
  // The counts are running ones, so the shells lie between the solid faces and the beams: with
  // nbrick 100 and nface 130, records 100 to 129 are walked, six words apiece.
  for (hxint k = std::max<hxint>(f.nbrick, 0); k < f.nface; ++k) {
    const std::int64_t* e = f.extpoly + 6 * k;
    if (!matshown(rec6mat(e[4])) || !partshown(rec6part(e[4]))) continue;
    hxint m[4];
    for (int q = 0; q < 4; ++q) m[q] = c.merged(e[q]);
    int distinct = 4;
    // Takes one off for each pair of equal neighbours round the ring: merged corners 5, 6, 7, 7
    // leave 3 and the face is kept as a triangle, while 5, 5, 7, 7 leave 2 and it is skipped.
    for (int q = 0; q < 4; ++q) distinct -= m[q] == m[(q + 1) % 4] ? 1 : 0;
    if (distinct < 3) continue;
    double i[4], j[4], d[4];
    hxint pt[4];
    if (!x.pts->at(e, 4, i, j, d, pt)) continue;
    bool seen = true;
    for (int q = 0; q < 4 && seen; ++q) {
      const hxint ri = vwtrunc(i[q]), cj = vwtrunc(j[q]);
      // The range tests come before the depth lookup, which would otherwise index outside the
      // raster. A larger stored depth is nearer: a corner at 40 passes against a stored 41 and is
      // hidden by 42.
      seen = d[q] < r.zlim && ri >= 0 && ri < r.nrow && cj >= 0 && cj < r.ncol &&
             r.depth[r.at(ri, cj)] <= vwtrunc(d[q]) + 1;
    }
    if (!seen) continue;
    // Back in view coordinates before the label point reorders corners.
    double V[4], U[4], Z[4];
    for (int q = 0; q < 4; ++q) {
      const Vwvpoint p = viewpoint(x.t, i[q], j[q], d[q]);
      V[q] = p.v, U[q] = p.u, Z[q] = p.d * kz;
    }
    hxint tri = 0;
    if (distinct == 3) tri = vwquadnorm(m, i, j, d) != 0 ? 1 : 0;
    const Vwquadpt qp = vwquadpoint(tri, i, j, d, r.izlim);
    if (qp.idepth == -1) continue;
    const Vwvpoint mp = viewpoint(x.t, qp.row, qp.col, qp.depth);
    // Given vertical before horizontal, the normal comes out negated.
    double n[3];
    quadnormal(V, U, Z, n[0], n[1], n[2]);
    const double w = n[2];
    if (w > cone) vwoctmark(r, x.t, mp, 0, x.tokenscale);
    else if (-w > cone) vwoctmark(r, x.t, mp, 1, x.tokenscale);
    else {
      const double L = 0.02 * x.tokenscale;
      // Z was multiplied by the zoom for the normal, so the depth part is divided by it to return
      // to view depth.
      const Vwvpoint o{L * n[0], L * n[1], L * n[2] / kz};
      // Both calls give their points in the order of n, and the end away from the label point is
      // the one with the larger depth.
      if (w > 0.0) vwmark2(r, x.t, mp, {mp.v + o.v, mp.u + o.u, mp.d + o.d}, x.tokenscale);
      else vwmark2(r, x.t, {mp.v - o.v, mp.u - o.u, mp.d - o.d}, mp, x.tokenscale);
    }
  }
}

}  // namespace hx
