// Merging of points: see mergeoct.h.
#include "geometry/facets/mergeoct.h"

#include <algorithm>

namespace hx {

hxint octmax6(hxint a, hxint b) {
  hxint c = 0;
  // Digits are compared separately, so the result may equal neither input: octal 17 and 21 give
  // 27.
  for (int d = 0; d < 6; ++d) c |= std::max((a >> (3 * d)) & 7, (b >> (3 * d)) & 7) << (3 * d);
  return c;
}

void mergeoctmax(const hxint* newnum, const hxint* codes, hxint n, hxint* merged, hxint m) {
  hxint seen = 0;
  for (hxint j = 1; j <= n; ++j) {
    const hxint t = newnum[j - 1];
    if (t <= 0 || t > m) continue;
    // A first point is known by t > seen, so newnum must introduce merged numbers as 1, 2, 3
    // without gaps.
    if (t > seen) {
      merged[t - 1] = codes[j - 1];
      ++seen;
    } else {
      merged[t - 1] = octmax6(merged[t - 1], codes[j - 1]);
    }
  }
}

}  // namespace hx
