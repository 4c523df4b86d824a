// The particles and constraint equations of the shaded pictures: see
// vwparticles.h.
#include "graphics/shaded/vwparticles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/scratchrec.h"
#include "graphics/devices/picout.h"
#include "graphics/shaded/vwfacesets.h"
#include "graphics/shaded/vwlabels.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/viewutil.h"
#include "graphics/wireframe/pointitems.h"
#include "graphics/devices/winsvc.h"

namespace hx {

namespace {

// A model point in raster units.
void rasterpoint(const Vwitemctx& x, const double m[3], double& i, double& j, double& z) {
  // The first projected coordinate goes to j and the second to i, since columns run across the
  // picture and rows along its other direction.
  projpoint(j, i, z, m[0], m[1], m[2], viewstate.angle, viewstate.zoom);
  picnormpts(&i, &j, &z, x.t.x0, x.t.y0, x.t.z0, x.t.sx, x.t.sy, x.t.sz, 1);
}

// A point's pixel, its truncated depth (-1 beyond the depth limit), and
// whether the pixel lies in the raster.
struct Pixel {
  // The depth starts at -1, the same value pixelof gives a point beyond the depth limit, so a
  // stored depth of zero or more hides such a point.
  hxint row = 0, col = 0, depth = -1;
  bool inside = false;
};
Pixel pixelof(const Vwraster& r, double i, double j, double z) {
  Pixel p;
  // Adding 1 before truncating and taking it off afterwards rounds down just below zero: -0.5
  // gives 0 - 1 = -1, outside the raster, where plain truncation would give pixel 0.
  p.row = vwtrunc(i + 1.0) - 1, p.col = vwtrunc(j + 1.0) - 1;
  const hxint d = vwtrunc(z);
  p.depth = d > r.izlim ? -1 : d;
  p.inside = p.row >= 0 && p.row < r.nrow && p.col >= 0 && p.col < r.ncol;
  return p;
}

}  // namespace

void vwparticles(const Vwitemctx& x) {
  const bool sph = sphshown(), dem = demshown();
  if ((!sph && !dem) || x.r == nullptr || x.c == nullptr) return;
  Vwraster& r = *x.r;
  vwlineindex(r, 47);
  vwredfill(r);
  auto cross = [&](const hxint* rec, hxint kind) {
    const hxint g = rec[Ncw::node];
    const double m[3] = {x.c->mx(g), x.c->my(g), x.c->mz(g)};
    double i = 0.0, j = 0.0, z = 0.0;
    rasterpoint(x, m, i, j, z);
    const Pixel p = pixelof(r, i, j, z);
    // Larger depths are nearer. An equal stored depth still lets the cross through; the whole
    // cross depends on this one centre test, then each arm is depth-tested on its own.
    if (!p.inside || r.depth[r.at(p.row, p.col)] > p.depth) return;
    const double s = particlearm(rec, kind, x.tokenscale);
    for (int a = 0; a < 3; ++a)
      for (const double sign : {1.0, -1.0}) {
        double e[3] = {m[0], m[1], m[2]};
        // Both ends of each arm are offset in model space and projected separately, so the arms
        // turn and foreshorten with the view.
        e[a] += sign * s;
        double ei = 0.0, ej = 0.0, ez = 0.0;
        rasterpoint(x, e, ei, ej, ez);
        vwpassseg(r, i, j, z, ei, ej, ez);
      }
    // Written after the arms, so a later particle behind this one on the same pixel fails the
    // centre test and loses its whole cross.
    r.depth[r.at(p.row, p.col)] = static_cast<std::int16_t>(p.depth);
  };
  if (sph) forparticles(*x.c, 70, [&](const hxint* rec, hxint) { cross(rec, 70); });
  if (dem) forparticles(*x.c, 72, [&](const hxint* rec, hxint) { cross(rec, 72); });
}

void vwparticlelabels(const Vwitemctx& x, hxint kind) {
  const bool sph = kind == 94;
  // Any kind other than 94 and 98 draws nothing, as does a kind whose particles are switched off.
  if ((sph ? !sphshown() : kind != 98 || !demshown()) || x.r == nullptr || x.c == nullptr || x.pts == nullptr) return;
  Vwraster& r = *x.r;
  forparticles(*x.c, sph ? 70 : 72, [&](const hxint* rec, hxint count) {
    double i = 0.0, j = 0.0, z = 0.0;
    hxint q = 0;
    // The position comes from the table of projected points, not from a projection of the model
    // point as in vwparticles; a node without a usable entry gets no label.
    if (!x.pts->at(rec[Ncw::node], i, j, z, q)) return;
    const Pixel p = pixelof(r, i, j, z);
    if (!p.inside || r.depth[r.at(p.row, p.col)] > p.depth) return;
    // The scaling is undone before labelling because vwnumlabel is given unscaled coordinates, row
    // first, along with the transformation.
    double u = j, v = i, d = z;
    unscalept3(u, v, d, x.t.x0, x.t.y0, x.t.z0, x.t.sx, x.t.sy, x.t.sz);
    (void)vwnumlabel(r, count, v, u, d, x.labels, x.cw, x.ch, x.t, depthset.cut, picknodelabel);
  });
}

void vwmpce(const Vwitemctx& x) {
  if (x.r == nullptr || x.c == nullptr || x.pts == nullptr) return;
  Vwraster& r = *x.r;
  vwlineindex(r, penimg(itemcolor(3)));
  // Collects the distinct first ends of the pairs that pass the tests, so that their diamonds are
  // drawn after all the segments and once per node.
  std::vector<hxint> marked;
  forspecpairs([&](hxint a, hxint b) {
    const std::int64_t rows[2] = {x.c->rowof(a), x.c->rowof(b)};
    double i[2], j[2], z[2];
    hxint q[2];
    if (!x.pts->at(rows, 2, i, j, z, q)) return;
    // Plain truncation, unlike pixelof: a coordinate between -1 and 0 counts as pixel 0 here.
    const hxint ia = vwtrunc(i[0]), ja = vwtrunc(j[0]), ib = vwtrunc(i[1]), jb = vwtrunc(j[1]);
    if (std::max(ia, ib) < 0 || std::min(ia, ib) >= r.nrow || std::max(ja, jb) < 0 || std::min(ja, jb) >= r.ncol)
      return;
    const hxint da = vwtrunc(z[0]), db = vwtrunc(z[1]);
    if (da > r.izlim && db > r.izlim) return;
    // The first end's depth test where the raster has it; an end outside
    // the raster counts as seen.
    if (ia >= 0 && ia < r.nrow && ja >= 0 && ja < r.ncol && r.depth[r.at(ia, ja)] > da + 1) return;
    const double di = i[0] - i[1], dj = j[0] - j[1], len = std::hypot(di, dj);
    // Scales the perpendicular (dj, -di) to half a pixel. For ends (10, 10) and (10, 20), dj is
    // -10 and e is 0.05, giving lines at rows 9.5 and 10.5. Coincident ends have a zero offset,
    // and the fallback only avoids dividing by zero.
    const double e = len > 0.0 ? 0.5 / len : 0.5;
    for (const double side : {1.0, -1.0})
      vwpassseg(r, i[0] + side * e * dj, j[0] - side * e * di, z[0], i[1] + side * e * dj, j[1] - side * e * di, z[1]);
    // Once 5000 nodes are held, further pairs still get their segments but new first ends get no
    // diamond.
    if (marked.size() < 5000 && std::find(marked.begin(), marked.end(), rows[0]) == marked.end())
      marked.push_back(rows[0]);
  });
  const double front = static_cast<double>(r.izlim - 1);
  for (const hxint node : marked) {
    double i = 0.0, j = 0.0, z = 0.0;
    hxint q = 0;
    if (!x.pts->at(node, i, j, z, q)) continue;
    for (int k = 0; k < 3; ++k) {
      vwlineindex(r, k == 1 ? 60 : 64);
      const double d = (3 + k) * x.tokenscale;
      // Five offsets for four sides: the last repeats the first to close the diamond. With a token
      // scale of 1 the first one runs through (3, 0), (0, 3), (-3, 0), (0, -3) and back.
      const double di[5] = {d, 0.0, -d, 0.0, d}, dj[5] = {0.0, d, 0.0, -d, 0.0};
      for (int s = 0; s < 4; ++s) vwpassseg(r, i + di[s], j + dj[s], front, i + di[s + 1], j + dj[s + 1], front);
    }
  }
}

}  // namespace hx
