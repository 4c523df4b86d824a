// Edge drag: see edgewalk.h.
#include "meshgen/interp/edgewalk.h"

#include <cmath>

#include "part/partidx.h"

namespace hx {

void edgewalk(const Nodegrid& g, double* t, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2,
              hxint k2, double dx, double dy, double dz) {
  const hxint h = idxtab.nodestep;
  auto sgn = [](hxint v) -> hxint { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
  const hxint si = h * sgn(i2 - i1), sj = h * sgn(j2 - j1), sk = h * sgn(k2 - k1);
  // With one index running, the sum is the span of the line. From index 1 to 7 with node step 2 it
  // gives (6 - 1) / 2 = 2 interior nodes, 3 and 5; adjacent or equal ends give none.
  const hxint m = (std::abs(i2 - i1) + std::abs(j2 - j1) + std::abs(k2 - k1) - 1) / h;
  if (m <= 0) return;
  auto pos = [&](hxint d) { return g.at(i1 + d * si, j1 + d * sj, k1 + d * sk); };
  t[0] = 0.0;
  for (hxint d = 1; d <= m + 1; ++d) {
    const hxint a = pos(d - 1), b = pos(d);
    double s = 0.0;
    for (int c = 0; c < 3; ++c) {
      const double e = g.get(c, b) - g.get(c, a);
      s += e * e;
    }
    t[d] = t[d - 1] + std::sqrt(s);
  }
  // A line of zero total length cannot be divided by it. The other branch gives, for m = 2,
  // fractions 2/4, 3/4 and 1, hence weights 0.5 and 0.25.
  if (t[m + 1] > 0.0) {
    const double total = t[m + 1];
    for (hxint d = 1; d <= m + 1; ++d) t[d] /= total;
  } else {
    // Every node in one place: fractions that still fall towards the end.
    for (hxint d = 1; d <= m + 1; ++d) t[d] = static_cast<double>(d + 1) / static_cast<double>(m + 2);
  }
  const double move[3] = {dx, dy, dz};
  // A held node (-5) is never moved.
  auto shift = [&](hxint p, double w) {
    if (g.code(p) == -5) return;
    for (int c = 0; c < 3; ++c) g.set(c, p, g.get(c, p) + w * move[c]);
  };
  for (hxint d = 1; d <= m; ++d) shift(pos(d), 1.0 - t[d]);
  // There is one mid-side node more than there are interior nodes, hence the bound m + 1. With t =
  // 0, 0.5, 1 the two of them take 0.75 and 0.25 of the move.
  if (h == 2)
    for (hxint d = 1; d <= m + 1; ++d)
      shift(g.at(i1 + (d - 1) * si + si / 2, j1 + (d - 1) * sj + sj / 2, k1 + (d - 1) * sk + sk / 2),
            1.0 - (t[d - 1] + t[d]) / 2.0);
}

}  // namespace hx
