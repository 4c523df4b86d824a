// The symmetry-plane directions completed for the symmetry node sets: see
// symmnodes.h.
#include "output/symmnodes.h"

#include <algorithm>

#include "analysis/features/planes.h"
#include "core/textfmt.h"
#include "output/symmtab.h"

namespace hx {

void symmnodes() {
  // Constraint kinds that need a direction of their own here: a general
  // plane through the origin and a line of general direction.
  constexpr hxint generalplane = 3, generalline = 6;
  const Symmtables& t = symmtables;
  for (hxint e = 1; e <= symmnodecount(); ++e) {
    const hxint n = std::min<hxint>(t.combn[e], symmlistmax);
    if (n <= 0) continue;
    // Each entry combined from its own list (symmcombine may reorder it).
    hxint list[symmlistmax], flags[6] = {};
    std::copy(t.pool + t.comboff[e], t.pool + t.comboff[e] + n, list);
    symmcombine(0.0, 0.0, 0.0, list, n, flags);
    if ((t.curkind == generalplane || t.curkind == generalline) &&
        symmdirfind(t.curdir[0], t.curdir[1], t.curdir[2]) == 0)
      symmdiradd(0.0, 0.0, 0.0);
  }
  for (hxint p = 1; p <= planetable.count; ++p) {
    const Planerec& r = planetable.plane[p];
    if (!wordis(r.type, "symm") || (r.orient != 0 && r.orient != 4) || r.nodecount <= 0) continue;
    const double* normal = r.v + 3;
    if (symmdirfind(normal[0], normal[1], normal[2]) != 0) continue;
    hxint axis = 0;
    output::symmtables.curkind = symmplanekind(p, axis);
    std::copy(normal, normal + 3, output::symmtables.curdir);
    symmdiradd(0.0, 0.0, 0.0);
  }
}

}  // namespace hx
