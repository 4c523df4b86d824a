// The one body of the first group's face transitions over a window (3 by
// 3, 3 by 2, 2 by 3, 2 by 2) and what the variants differ in: the ratio
// check, the extents of the blend sets, the units of the window along each
// direction, the template bricks of a unit with the set bases they are
// placed from, and the blend.
#pragma once

#include <array>
#include <span>

#include "core/types.h"
#include "transition/facegen/trblend.h"
#include "transition/facegen/trfg1.h"
#include "transition/facegen/trfgtables.h"
#include "transition/facegen/trfgwindow.h"

namespace hx {

struct Trfg1variant {
  Trstatus (*ratio)(hxint, hxint, hxint, hxint, hxint);
  hxint a1, a2, b1, b2;      // the extents of A and B
  hxint lo1, hi1, lo2, hi2;  // the blend's bounds of the window (odd along a direction of ratio 2)
  hxint j1, j2, u1, u2;      // the units along direction 1 (j1 .. j2 - 1) and 2 (u1 .. u2 - 1)
  int step1, step2;          // the fine steps of a unit along each direction
  std::span<const Trtemplate> bricks;
  std::array<hxint, 2> (*base)(Trset, hxint, hxint);
  bool (*blend)(const Trgrid&, const Trgrid&, const Trgrid&, const Trgrid&, hxint, hxint, hxint, hxint, double,
                double);
};

// The window a, with the services svc, on the sets s as the variant v
// makes of them.
[[nodiscard]] Trstatus trfg1run(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc, const Trfg1variant& v);

}  // namespace hx
