// The vector conditions of the "display" picture: see hlarrows.h.
#include "graphics/hiddenline/hlarrows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "core/textfmt.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hlnodecond.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/facecond.h"
#include "graphics/wireframe/nodecond.h"

namespace hx::hl {

namespace {

double real(hxint w) { return std::bit_cast<double>(w); }

// The model length of an arrow per unit of the ratio to the largest.
double armlength(const Itemctx& x) {
  const Viewstate& v = viewstate;
  const double norm = v.scale * v.zoom;
  return norm != 0.0 ? 0.02 * x.tokenscale / norm : 0.0;
}

}  // namespace

void dsploadarrows(const Itemctx& x, hxint s, hxint k, Hlsink& out) {
  const Mrgctx& c = *x.c;
  if (s < 0) {
    itemwarning(" warning - load surface " + fmti(s, 8) + " does not exist");
    return;
  }
  auto taken = [&](const hxint* rec) { return rec[6] == 25 && rec[1] == s; };
  auto vec = [](const hxint* rec) { return std::sqrt(real(rec[2]) * real(rec[2]) + real(rec[3]) * real(rec[3]) + real(rec[4]) * real(rec[4])); };
  double lo = 3.16e18, hi = -3.16e18;
  hxint found = 0;
  noderecords([&](const hxint* rec) {
    if (!taken(rec)) return;
    const double m = vec(rec) * real(rec[5]);
    lo = std::min(lo, m), hi = std::max(hi, m);
    ++found;
  });
  if (found == 0) {
    itemwarning(" warning - load curve " + fmti(s, 8) + " not used");
    return;
  }
  const double M = std::max(std::fabs(lo), std::fabs(hi));
  if (M <= 3.16e-18) {
    itemwarning(" warning - load surface " + fmti(s, 8) + " amplitude zero");
    return;
  }
  if (k < 1 || k > 3) return;
  Itemframe(x).heading(std::string("Hexmaker display ") + "xyz"[k - 1] + "-moments " + fmti(s, 8) + " at " +
                       fmtpe(M, 10, 3));
  pencolor(itemcolor(3));
  const double L = armlength(x);
  noderecords([&](const hxint* rec) {
    if (!taken(rec)) return;
    const hxint node = rec[0];
    if (!c.has(node) || !groupactive(c, node)) return;
    double v[3] = {0.0, 0.0, 0.0};
    v[k - 1] = real(rec[1 + k]);
    if (v[k - 1] == 0.0) return;
    const Nodeat np = nodeat(x, node);
    if (!np.inside || std::abs(np.value - np.code) > 1) return;
    const double f = real(rec[5]);
    // The ends take the factor's size only, so that P+ lies along +v; the
    // sign of r turns the arrow.
    const double r = f * std::fabs(v[k - 1]) / M, g = std::fabs(f) / M * L;
    bool minus = false;
    const Armend far = nodearmend(x, node, v, g, true, minus);
    // P+ side: into the node from P+ for r > 0; P- side: out of the node to
    // P- for r > 0.
    const bool headnode = minus ? !(r > 0.0) : r > 0.0;
    if (headnode) viewarrow(x, np, far.p, std::fabs(r), out);
    else viewarrow(x, far.p, np, std::fabs(r), out);
  });
}

void dspbndvel(const Itemctx& x, Hlsink& out) {
  const Mrgctx& c = *x.c;
  const Visraster& r = *x.r;
  const double D = r.limit;
  Degencount dc;
  velocityfield(
      " warning - no boundary velocities found", x.tokenscale, [&](auto&& f) { bvelrecords(f); },
      [&](double M) { Itemframe(x).heading("Hexmaker display boundary velocities at " + fmtpe(M, 10, 3)); },
      [&](const double v[3], const hxint* rec, double g) {
        dc.face(c, rec);
        double m[3] = {0.0, 0.0, 0.0};
        for (int k = 0; k < 4; ++k) {
          if (!c.has(rec[k])) return;
          const Nodeat p = nodeat(x, rec[k]);
          if (!(p.d < D) || !p.inside || std::abs(static_cast<hxint>(std::trunc(p.d)) - p.value) > 1) return;
          m[0] += 0.25 * c.mx(rec[k]), m[1] += 0.25 * c.my(rec[k]), m[2] += 0.25 * c.mz(rec[k]);
        }
        // g is the model length per unit of velocity: the ratio to the
        // largest is the head's spread.
        const double spread = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]) * g / (armlength(x) != 0.0 ? armlength(x) : 1.0);
        const double pp[3] = {m[0] + v[0] * g, m[1] + v[1] * g, m[2] + v[2] * g};
        const double pm[3] = {m[0] - v[0] * g, m[1] - v[1] * g, m[2] - v[2] * g};
        const Viewstate& vs = viewstate;
        double wx = 0.0, wy = 0.0, wz = 0.0;
        projpoint(wx, wy, wz, m[0], m[1], m[2], vs.angle, vs.zoom);
        const Nodeat mid = pointat(x, wx, wy, wz);
        // An end in front: its cell in the raster, its depth (at most the
        // limit less 1) not below the raster's.
        auto front = [&](const double q[3], Nodeat& e) {
          projpoint(wx, wy, wz, q[0], q[1], q[2], vs.angle, vs.zoom);
          e = pointat(x, wx, wy, wz);
          const double W = static_cast<double>(r.w), H = static_cast<double>(r.h);
          const double X = wx * W, Y = (1.0 - wy) * H;
          if (!(X >= 0.0 && X < W && Y >= 0.0 && Y < H)) return false;
          const hxint value = r.at(r.cell(static_cast<hxint>(X), static_cast<hxint>(Y)));
          return std::trunc(std::min(e.d, D - 1.0)) >= static_cast<double>(value);
        };
        Nodeat e;
        if (front(pp, e)) viewarrow(x, e, mid, spread, out);
        else if (front(pm, e)) viewarrow(x, mid, e, spread, out);
      });
  dc.warn(" degenerate shell elements in boundary velocities");
}

}  // namespace hx::hl
