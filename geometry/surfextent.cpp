// The extent of the shown surfaces: see surfextent.h.
#include "geometry/surfextent.h"

#include <algorithm>

#include "geometry/surftable.h"

namespace hx {

void surfextent(double lo[3], double hi[3]) {
  for (hxint n = 1; n <= nsurf; ++n) {
    // Hidden surfaces and those still waiting to be placed (word 2) do not widen the box.
    if (srfentryword(n, srfword::display) != 1) continue;
    double a[3], b[3];
    // A surface without a stored box is passed over, leaving lo and hi as they were.
    if (!srfstoredbox(n, a, b)) continue;
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], a[k]);
      hi[k] = std::max(hi[k], b[k]);
    }
  }
}

void surfextentshown() {
  for (hxint n = 1; n <= nsurf; ++n)
    if (srftype(n) >= 1 && srfentryword(n, srfword::display) == 2) srfsetword(n, srfword::display, 1);
}

}  // namespace hx
