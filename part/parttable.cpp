// The part table: see parttable.h.
#include "part/parttable.h"

#include <algorithm>
#include <cstdint>

namespace hx {

namespace {

// Saturates at INT64_MAX on overflow; n = 3 with 44 words gives 132.
hxint words(hxint n, hxint per) {
  hxint w = 0;
  return __builtin_mul_overflow(n, per, &w) ? INT64_MAX : w;
}

}  // namespace

void partroom(hxint n) {
  const hxint a = words(n, partintwords);
  const hxint b = words(n, partrealwords);
  if (walen(wa::parttab44) >= a && walen(wa::parttab25) >= b) return;
  // One array may already be long enough, so the larger length is kept and neither is shortened.
  wasetlen(wa::parttab44, std::max(walen(wa::parttab44), a));
  wasetlen(wa::parttab25, std::max(walen(wa::parttab25), b));
  wacommit();
}

}  // namespace hx
