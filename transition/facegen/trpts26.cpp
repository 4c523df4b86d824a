// The centre point of a triquadratic transition cell: see trpts26.h.
#include "transition/facegen/trpts26.h"

#include <cassert>

namespace hx {

double trctrblend(const double v[26]) {
  double faces = 0.0, corners = 0.0;
  for (int k = 20; k < 26; ++k) faces += v[k];
  for (int k = 0; k < 8; ++k) corners += v[k];
  // The weights add up to one (6/4 - 8/16), so a constant field of 5 gives 7.5 - 2.5 = 5.
  return faces / 4.0 - corners / 16.0;
}

double trpts26(const Trsources& src, Trval c, const Trpatrec& rec) {
  assert(trrecinside(src, rec, 1, 26));
  double v[26] = {};
  for (int k = 0; k < 26; ++k) {
    const hxint code = rec.code[k];
    // Codes count from 1, the array from 0. A point skipped here or below keeps the value 0 in the
    // blend.
    if (code < 1 || code > 7) continue;
    const Trsource& s = src.s[code - 1];
    if (!s.holds(rec.i[k], rec.j[k])) continue;
    v[k] = s.val[static_cast<int>(c)][s.at(rec.i[k], rec.j[k])];
  }
  return trctrblend(v);
}

}  // namespace hx
