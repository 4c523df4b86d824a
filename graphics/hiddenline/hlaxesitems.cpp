// The element local axes of the "display" picture: see hlaxesitems.h.
#include "graphics/hiddenline/hlaxesitems.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/scratchrec.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/labelgrid.h"
#include "graphics/view/projscene.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/mrgitems.h"
#include "part/meshcounts.h"

namespace hx::hl {

namespace {

// Brick faces by local node: axis r joins faces 1 and 2, s faces 3 and 4,
// t faces 5 and 6.
constexpr int brickface[6][4] = {{2, 3, 7, 6}, {4, 1, 5, 8}, {3, 4, 8, 7}, {1, 2, 6, 5}, {5, 6, 7, 8}, {4, 3, 2, 1}};

// The corner test: false (drop the element) beyond the depth limit; hit
// when the cell is in the raster and the raster there is not nearer.
bool corner(const Itemctx& x, const Nodeat& p, int& hits) {
  // A depth in front of the mapped range counts as 0; one exactly at the limit still passes.
  const double d = std::max(0.0, p.d);
  if (d > x.r->limit) return false;
  // Equal depths count as visible, so a face is not hidden by its own cells: depth 120.7 truncates
  // to 120, which hits against a raster value of 120 but not 119. A corner outside the raster
  // scores nothing, yet does not drop the element.
  if (p.inside && p.value <= static_cast<hxint>(std::trunc(d))) ++hits;
  return true;
}
// The centre test of four corners: the face's middle cell not covered.
bool centrehit(const Itemctx& x, const Nodeat* q[4]) {
  const Visraster& r = *x.r;
  const double W = static_cast<double>(r.w), H = static_cast<double>(r.h);
  double X[4], Y[4], Z[4];
  // Window y runs up while raster rows run down, hence 1 - y.
  for (int k = 0; k < 4; ++k) X[k] = q[k]->x * W, Y[k] = (1.0 - q[k]->y) * H, Z[k] = q[k]->d;
  hxint flag = 0;
  const Midcell m = facemidcell(flag, X, Y, Z, r.ilimit);
  // The bounds come first because they guard the raster read.
  return m.col >= 0 && m.col < r.w && m.row >= 0 && m.row < r.h && r.at(r.cell(m.col, m.row)) <= m.depth;
}

void axispen(int a) { pencolor(itemcolor(4 + a)); }

}  // namespace

void dspelemaxes(const Itemctx& x, hxint which, const Polylists& p, Hlsink& out) {
  bool on[3] = {false, false, false};
  if (!localaxes(axisword(which), on[0], on[1], on[2]) || x.c == nullptr || x.r == nullptr) return;
  const Mrgctx& c = *x.c;
  if (x.title) {
    const Itemframe f(x);
    f.heading("Hexmaker display element local     axis");
    for (int a = 0; a < 3; ++a) {
      if (!on[a]) continue;
      axispen(a);
      // Blank but for one letter, at index 31, 32 or 33, inside the heading's gap (30 to 34), so
      // the requested letters share a line, each in its axis's colour.
      std::string t(39, ' ');
      t[static_cast<std::size_t>(31 + a)] = "rst"[a];
      picdrawtext(0.01, 1.0 - 2.0 * f.ch, t, 0);
    }
  }
  const double dash = 0.006 * x.tokenscale;
  if (mesh.nbrick8 > 0)
    forpartbricks(c, [&](const hxint* rec, hxint part) {
      // Bit j of the low six marks face brickface[j] as outer; a brick with none is skipped.
      const hxint outer = rec[Br8w::flags] & 63;
      if (matflag(rec[Br8w::mat]) <= 0 || partflag(part) == 0 || outer == 0) return;
      Nodeat q[8];
      for (int k = 0; k < 8; ++k) {
        if (!c.has(rec[k])) return;
        q[k] = nodeat(x, rec[k]);
      }
      double centre[6][3] = {};
      bool seen = false;
      for (int j = 0; j < 6; ++j) {
        const Nodeat* f[4];
        for (int k = 0; k < 4; ++k) {
          f[k] = &q[brickface[j][k] - 1];
          // Centres are needed for inner faces too, since an axis may end on one.
          centre[j][0] += 0.25 * f[k]->x, centre[j][1] += 0.25 * f[k]->y, centre[j][2] += 0.25 * f[k]->z;
        }
        const bool bit = ((outer >> j) & 1) != 0;
        int hits = 0;
        // One corner of an outer face beyond the limit drops the whole brick, not just that face.
        if (bit)
          for (const Nodeat* n : f)
            if (!corner(x, *n, hits)) return;
        if (centrehit(x, f)) ++hits;
        // Four of five tests suffice: three corners and the centre show the face, two corners and
        // the centre do not. The loop goes on after a success, as later centres are still needed.
        seen = seen || (bit && hits >= 4);
      }
      if (!seen) return;
      for (int a = 0; a < 3; ++a) {
        if (!on[a]) continue;
        // Axis a joins faces 2a and 2a + 1 counted from 0: s (a = 1) takes entries 2 and 3.
        double p1[3] = {centre[2 * a][0], centre[2 * a][1], centre[2 * a][2]};
        double p2[3] = {centre[2 * a + 1][0], centre[2 * a + 1][1], centre[2 * a + 1][2]};
        hxint cut = 0;
        clipseg3(p1[0], p1[1], p1[2], p2[0], p2[1], p2[2], 0.0005, 0.9995, 0.0005, 0.9995, cut);
        if (cut != 0) continue;
        axispen(a);
        // The raster is not passed here, so the visibility test above alone decides whether the
        // axis appears.
        drawdashed(p1[0], p1[1], p1[2], p2[0], p2[1], p2[2], dash, out);
      }
    });
  if (p.rec6 != nullptr && drawset.classes[1] != 0)
    for (hxint k = std::max<hxint>(p.e1, 0); k < p.e2; ++k) {
      const std::int64_t* e = p.rec6 + 6 * k;
      if (matflag(rec6mat(e[4])) == 0 || partflag(rec6part(e[4])) == 0) continue;
      Nodeat q[4];
      const Nodeat* f[4];
      int hits = 0;
      bool dropped = false;
      for (int j = 0; j < 4 && !dropped; ++j) {
        q[j] = nodeat(x, e[j]);
        f[j] = &q[j];
        dropped = !c.has(e[j]) || !corner(x, q[j], hits);
      }
      // Must precede the centre test: a dropped shell leaves f partly unset, and fewer than three
      // hits cannot reach four.
      if (dropped || hits < 3) continue;
      if (centrehit(x, f)) ++hits;
      if (hits < 4) continue;
      auto mid = [&](int a, int b, double m[3]) {
        m[0] = 0.5 * (q[a].x + q[b].x), m[1] = 0.5 * (q[a].y + q[b].y), m[2] = 0.5 * (q[a].z + q[b].z);
      };
      double m1[3], m2[3];
      // Shells have only r and s; a request for t alone draws nothing on them.
      if (on[0]) {
        mid(0, 3, m1), mid(1, 2, m2);
        axispen(0);
        drawdashed(m1[0], m1[1], m1[2], m2[0], m2[1], m2[2], dash, out);
      }
      if (on[1]) {
        mid(0, 1, m1), mid(2, 3, m2);
        axispen(1);
        drawdashed(m1[0], m1[1], m1[2], m2[0], m2[1], m2[2], dash, out);
      }
    }
  if (mesh.nbeam2 > 0 && drawset.classes[0] != 0) {
    const Visraster& r = *x.r;
    const double W = static_cast<double>(r.w), H = static_cast<double>(r.h), zoom = viewstate.zoom;
    forpartbeams(c, [&](const hxint* rec, hxint part) {
      if (partflag(part) == 0 || matflag(rec[Bm2w::mat]) == 0) return;
      double e1[3], e2[3], u[3], v[3], w[3];
      if (!c.has(rec[0]) || !c.has(rec[1])) return;
      // Negated so that a NaN depth also drops the beam; unlike in corner(), a depth equal to the
      // limit is dropped.
      if (!((c.depth(rec[0]) - x.zoff) * x.zscale < r.limit) || !((c.depth(rec[1]) - x.zoff) * x.zscale < r.limit)) return;
      if (!beamaxes(c, rec, e1, e2, u, v, w)) return;
      // The midpoint at its own depth; the ticks' depths back from the zoom.
      const double mx = 0.5 * (e1[0] + e2[0]), my = 0.5 * (e1[1] + e2[1]), mz = 0.5 * (e1[2] + e2[2]) / zoom;
      const double t = 0.03 * x.tokenscale;
      // Starts at 1 because r has no tick on beams: s follows v and t follows w.
      for (int a = 1; a <= 2; ++a) {
        if (!on[a]) continue;
        const double* d = a == 1 ? v : w;
        const double ex = mx + t * d[0], ey = my + t * d[1], ez = mz + t * d[2] / zoom;
        Hlend p1{mx * W, (1.0 - my) * H, (mz - x.zoff) * x.zscale, mx, my};
        // The offset can carry the tip out of the depth range, so its depth is clamped.
        Hlend p2{ex * W, (1.0 - ey) * H, std::clamp((ez - x.zoff) * x.zscale, 0.0, static_cast<double>(depthtop)), ex, ey};
        axispen(a);
        hlseg(r, p1, p2, out);
      }
    });
  }
}

}  // namespace hx::hl
