// Grid line insertion in place: see gridexpand.h.
#include "geometry/projection/gridexpand.h"

namespace hx {

void expandcols(const double* src, hxint a, double* dst, hxint b, hxint n, const hxint* mask) {
  // From the last row and column down: every word is read before the
  // wider rows reach it.
  for (hxint r = n - 1; r >= 0; --r) {
    hxint k = a - 1;
    for (hxint c = b - 1; c >= 0; --c) dst[r * b + c] = mask[c] != 0 ? src[r * a + k--] : 0.0;
  }
}

void expandrows(const double* src, hxint na, double* dst, hxint nb, hxint width, const hxint* mask) {
  hxint k = na - 1;
  for (hxint r = nb - 1; r >= 0; --r) {
    if (mask[r] != 0) {
      for (hxint c = width - 1; c >= 0; --c) dst[r * width + c] = src[k * width + c];
      --k;
    } else {
      for (hxint c = 0; c < width; ++c) dst[r * width + c] = 0.0;
    }
  }
}

}  // namespace hx
