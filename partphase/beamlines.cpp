// The beam lines and their nodes: see beamlines.h.
#include "partphase/beamlines.h"

#include <algorithm>
#include <cmath>

#include "meshgen/nodegrid.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/buildstate.h"
#include "partphase/numbering.h"

namespace hx {

// Steps are at least one index wide because the gaps are capped at high - low, so asking for more
// lines than there are positions gives each index once and no duplicates. A high below low gives
// none.
std::vector<hxint> beamlinepos(hxint low, hxint high, hxint w) {
  const hxint e = high - low;
  const hxint n = std::min(w - 1, e);
  std::vector<hxint> out;
  if (n < 0) return out;
  if (n == 0) {
    out.push_back(low + e / 2);
    return out;
  }
  // For 1..8 and four lines the step is 7/3 and the positions are 1, 3, 5 and 8. The 0.001 keeps a
  // product that rounding left just under a whole number from truncating to the index below.
  const double step = static_cast<double>(e) / static_cast<double>(n);
  for (hxint l = 0; l <= n; ++l)
    out.push_back(low + static_cast<hxint>(std::trunc(static_cast<double>(l) * step + 0.001)));
  return out;
}

void beamlinenodes() {
  if (!precany(Plist::beams)) return;
  const Nodegrid g = partgrid(genstate.ni, genstate.nj, genstate.nk);
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::beams)) {
    if (pb(Beamw::mat) == 0 || !curregfull()) continue;
    hxint r[6];
    pbregion(r);
    hxint lo[3], hi[3];
    for (int d = 0; d < 3; ++d) {
      lo[d] = std::min(r[d], r[d + 3]);
      hi[d] = std::max(r[d], r[d + 3]);
    }
    // The sign of the direction word is dropped and values past 3 count as 3; a zero gives d = -1
    // and the record is skipped.
    const int d = static_cast<int>(std::min<hxint>(std::abs(pb(Beamw::dir)), 3)) - 1;
    if (d < 0 || hi[d] - lo[d] < 1) continue;
    // The first and second cross directions: j and k for i-beams, i and k
    // for j-beams, i and j for k-beams.
    const int c1 = d == 0 ? 1 : 0, c2 = d == 2 ? 1 : 2;
    const std::vector<hxint> l1 = beamlinepos(lo[c1], hi[c1], pb(Beamw::nbeams));
    const std::vector<hxint> l2 = beamlinepos(lo[c2], hi[c2], pb(Beamw::nbeams + 1));
    for (hxint t = lo[d]; t <= hi[d]; ++t)
      for (const hxint b : l2)
        for (const hxint a : l1) {
          hxint p[3];
          p[d] = t;
          p[c1] = a;
          p[c2] = b;
          const hxint at = g.at(p[0], p[1], p[2]);
          const hxint w = g.code(at);
          // Lines of different records may cross, so the code is tested at each position and a
          // node already numbered keeps its number.
          if (w >= -99 && w <= -1) numbernode(g, at);
        }
  }
}

}  // namespace hx
