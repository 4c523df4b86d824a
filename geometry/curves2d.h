// 2D curves, first form: the curve count and the result of the last 2D
// curve intersection, as the command language reads them.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"

namespace hx {

inline hxint ncrv2d = 0;

// Per intersection: x, y and two further values set by the intersection
// command.
struct Int2drec {
  std::vector<std::array<double, 4>> points;
};
inline Int2drec int2drec;

}  // namespace hx
