// The tick values of the coordinate axes of a picture: one common power of
// ten for all axes and, per axis, a simple step (1, 2, 5, 10, 20 or 30 of
// that power) and the ticks strictly inside the axis range (a range that
// holds 0 has its ticks on multiples of the step from 0).
#pragma once

#include "core/types.h"

namespace hx {

inline constexpr int ticksmax = 11;  // ticks of one axis at most

struct Axisticks {
  double exponent = 0.0;            // ticks are whole multiples of 10^exponent
  hxint ticks[3][ticksmax] = {};    // tick values in units of 10^exponent
  hxint count[3] = {};
};

// The ticks of a spatial box and of a flat one (axes x and y); a box whose
// extents are all zero has none.
Axisticks tickvalues3(const double lo[3], const double hi[3]);
Axisticks tickvalues2(const double lo[2], const double hi[2]);

}  // namespace hx
