// Analysis features, first form: the number of load curves defined, as the
// command language reads it, and whether a load curve is defined. Work
// array lcptr holds 16 words a curve; its first word, the point count, is
// positive for a defined curve.
#pragma once

#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"

namespace hx {

namespace analysis {
inline hxint nlcrv = 0;  // the mutable instance: analysis/ only
}
inline const hxint& nlcrv = analysis::nlcrv;
// The per-run reset (registered at start-up by analysis/hooks).
inline void nlcrvreset() { analysis::nlcrv = 0; }

// True when load curve n (1..nlcrv) has points.
inline bool lcdefined(hxint n) {
  if (n < 1 || n > nlcrv || 16 * n > walen(wa::lcptr)) return false;
  return waint(wa::lcptr, 16 * (n - 1) + 1) > 0;
}

}  // namespace hx
