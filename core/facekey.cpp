// The canonical keys of faces: see facekey.h.
#include "core/facekey.h"

#include <algorithm>

namespace hx {

// Each function reads its arguments before overwriting them with the key: three numbers go by
// value, four keep their cyclic neighbours.
void facekey3(hxint& a, hxint& b, hxint& c) {
  const hxint lo = std::min({a, b, c}), hi = std::max({a, b, c});
  hxint mid = 0;
  if (lo < a && a < hi) mid = a;
  else if ((lo < b && b < hi) || c == lo) mid = b;
  else if (c < hi) mid = c;
  a = lo;
  b = mid;
  c = hi;
}

void facekey4(hxint& a, hxint& b, hxint& c, hxint& d) {
  const hxint v[4] = {a, b, c, d};
  int k = 0;
  for (int q = 1; q < 4; ++q)
    if (v[q] < v[k]) k = q;
  // (7, 3, 9, 5) has k = 1, neighbours 7 and 9, and becomes (3, 7, 5, 9).
  const hxint before = v[(k + 3) % 4], after = v[(k + 1) % 4];
  a = v[k];
  b = std::min(before, after);
  c = v[(k + 2) % 4];
  d = std::max(before, after);
}

}  // namespace hx
