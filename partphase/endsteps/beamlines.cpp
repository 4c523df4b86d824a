// The beam lines and their nodes: see beamlines.h.
#include "partphase/endsteps/beamlines.h"

#include <algorithm>
#include <cmath>

#include "meshgen/interp/nodegrid.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/numbering.h"

namespace hx {

// Turns each beam record into index positions on the part grid and gives nodes to those still
// without one. The node pass walks the beam records and has the region in the buffer resolved into
// bounds, a beam direction and two sets of cross positions. The spacing rule then runs once per
// cross direction. Each step works on the record currently in the buffer, so the calls depend on
// the walk's order.
std::vector<hxint> beamlinepos(hxint low, hxint high, hxint w) {
  const hxint e = high - low;
  const hxint n = std::min(w - 1, e);
  std::vector<hxint> out;
  if (n < 0) return out;
  if (n == 0) {
    out.push_back(low + e / 2);
    return out;
  }
  // For 1..8 and four lines the step is 7/3, giving 1, 3, 5 and 8; the 0.001 keeps a product just
  // under a whole number from truncating one index low.
  const double step = static_cast<double>(e) / static_cast<double>(n);
  for (hxint l = 0; l <= n; ++l)
    out.push_back(low + static_cast<hxint>(std::trunc(static_cast<double>(l) * step + 0.001)));
  return out;
}

std::vector<hxint> beamlinepos(hxint low, hxint high, hxint w, hxint s, bool& moved) {
  std::vector<hxint> v = beamlinepos(low, high, w);
  if (s != 2) return v;
  std::vector<hxint> out;
  for (hxint x : v) {
    if ((x - 1) % 2 != 0) {
      --x;
      moved = true;
    }
    // Positions come in ascending order, so comparing with the last one kept finds every
    // duplicate.
    if (out.empty() || out.back() != x) out.push_back(x);
  }
  return out;
}

Beamlines beamlinesof(hxint s) {
  Beamlines b;
  hxint r[6];
  pbregion(r);
  for (int d = 0; d < 3; ++d) {
    b.lo[d] = std::min(r[d], r[d + 3]);
    b.hi[d] = std::max(r[d], r[d + 3]);
  }
  if (pb(Beamw::dir) == 0) return b;
  // The sign of the direction word is ignored and sizes above 3 count as 3.
  b.d = static_cast<int>(std::min<hxint>(std::abs(pb(Beamw::dir)), 3)) - 1;
  if (b.hi[b.d] - b.lo[b.d] < 1) return b;
  b.c1 = b.d == 0 ? 1 : 0;
  b.c2 = b.d == 2 ? 1 : 2;
  b.l1 = beamlinepos(b.lo[b.c1], b.hi[b.c1], pb(Beamw::nbeams), s, b.moved);
  b.l2 = beamlinepos(b.lo[b.c2], b.hi[b.c2], pb(Beamw::nbeams + 1), s, b.moved);
  return b;
}

void beamlinenodes() {
  if (!precany(Plist::beams)) return;
  const Nodegrid g = partgrid(genstate.ni, genstate.nj, genstate.nk);
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::beams)) {
    // The region must be resolved here first, since beamlinesof reads it back from the buffer.
    if (pb(Beamw::mat) == 0 || !curregfull()) continue;
    const Beamlines b = beamlinesof(idxtab.nodestep);
    if (b.empty()) continue;
    for (hxint t = b.lo[b.d]; t <= b.hi[b.d]; ++t)
      for (const hxint y : b.l2)
        for (const hxint x : b.l1) {
          hxint p[3];
          p[b.d] = t;
          p[b.c1] = x;
          p[b.c2] = y;
          const hxint at = g.at(p[0], p[1], p[2]);
          const hxint w = g.code(at);
          if (w >= -99 && w <= -1) numbernode(g, at);
        }
  }
}

}  // namespace hx
