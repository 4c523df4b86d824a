// 2D curves, first form: see curves2d.h.
#include "geometry/curves2d.h"

namespace hx {

void crv2dcmd(hxint& found) { found = 0; }

}  // namespace hx
