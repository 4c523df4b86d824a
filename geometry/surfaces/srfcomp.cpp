// Grid placement and composite membership: see srfcomp.h.
#include "geometry/surfaces/srfcomp.h"

#include <cmath>

#include "geometry/surfaces/surftable.h"

namespace hx {

// Column stride l may exceed ni, so the grid can sit in a larger array, while the output is
// packed. With order 1 the output must not overlap the input, or points still to be read would be
// overwritten.
void gridxform(const double* x, const double* y, const double* z, hxint l, hxint ni, hxint nj,
               double* xo, double* yo, double* zo, hxint order, const double t[12], double box[6]) {
  if (order != 0 && order != 1) return;
  for (hxint j = 1; j <= nj; ++j)
    for (hxint i = 1; i <= ni; ++i) {
      const std::size_t in = static_cast<std::size_t>((j - 1) * l + i - 1);
      const double a = x[in], b = y[in], c = z[in];
      const double px = t[0] + t[3] * a + t[4] * b + t[5] * c;
      const double py = t[1] + t[6] * a + t[7] * b + t[8] * c;
      const double pz = t[2] + t[9] * a + t[10] * b + t[11] * c;
      // With ni = 2 and nj = 3, point (2, 1) goes to element 1 in order 0 and to element 3 in
      // order 1.
      const std::size_t out = static_cast<std::size_t>(order == 0 ? (j - 1) * ni + i - 1 : (i - 1) * nj + j - 1);
      xo[out] = px, yo[out] = py, zo[out] = pz;
      box[0] = std::fmin(box[0], px), box[1] = std::fmax(box[1], px);
      box[2] = std::fmin(box[2], py), box[3] = std::fmax(box[3], py);
      box[4] = std::fmin(box[4], pz), box[5] = std::fmax(box[5], pz);
    }
}

void srfincomp(hxint n, hxint capacity, std::vector<hxint>& list, hxint& count, hxint& overflow) {
  list.clear();
  count = 0;
  overflow = 0;
  for (hxint s = 1; s <= nsurf; ++s) {
    if (srftype(s) != stype::composite) continue;
    const Srfentry e = srfentryof(s);
    for (hxint m = 1; m <= srfmembercount(e); ++m)
      if (srfmember(e, m) == n) {
        // Counting goes on past capacity, so count stays the full total. The break counts a
        // composite once even if it lists n twice.
        if (++count <= capacity) list.push_back(s);
        break;
      }
  }
  if (count > capacity) overflow = 1;
}

}  // namespace hx
