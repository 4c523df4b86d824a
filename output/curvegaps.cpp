// The warnings of the load-curve numbers without points: see curvegaps.h.
#include "output/curvegaps.h"

#include "input/message.h"
#include "output/warnlimit.h"

namespace hx {

void curvegaps(const Mergedcurves& lc, const Curvegaptexts& texts) {
  Warnlimit said;
  for (hxint n = 1; n <= lc.count; ++n) {
    if (lc.defined(n)) continue;
    const hxint first = n;
    while (n < lc.count && !lc.defined(n + 1)) ++n;
    if (said.take()) putmsgtext(first == n ? texts.one(n) : texts.run(first, n));
  }
  if (said.over()) putmsgtext(texts.total(said.count()));
}

}  // namespace hx
