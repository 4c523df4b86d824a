// The interfaces of TASCLIB: TWINT1 records one face of a subgrid that
// meets a face of another (or the same) subgrid node for node: the corners
// that belong together found by the nodes' coordinates, a warning where
// the faces do not meet within a relative tolerance, and the node pairs,
// face pairs and block-off pointers appended to the interface arrays that
// TWINTF (tastopo) writes.
#pragma once

#include <array>
#include <string>

#include "core/types.h"
#include "output/tasclib/tasdb.h"

namespace hx {

// The index ranges (first and last i, j, k in either order) of side 1 on
// subgrid n1 and side 2 on subgrid n2.
[[nodiscard]] hxint TWINT1(Tasdb& db, const std::array<hxint, 6>& side1, hxint n1, const std::array<hxint, 6>& side2,
                           hxint n2);
// A real as short text for the messages: fixed notation for 0 and
// 1 <= |x| < 2e9, else a mantissa and "E" and the exponent.
std::string tasftoa(double x);

}  // namespace hx
