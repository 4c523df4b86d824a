// Picture parameters that the slicing of the merged mesh reads (first form:
// the graphics subsystem replaces this file and keeps the names). The
// command of every phase that defines the slicing plane stores its four
// coefficients, divided by the length of (Ax, Ay, Az) when that is positive.
#pragma once

#include "core/types.h"

namespace hx {

struct Grafpar {
  double slice[4] = {0.0, 0.0, 0.0, 0.0};  // Ax, Ay, Az, A0 of Ax x + Ay y + Az z + A0 = 0
  hxint sliceon = 0;                       // 1 while the slicing is on
};
namespace graphics {
inline Grafpar grafpar;  // the mutable instance: graphics/ only
}
inline const Grafpar& grafpar = graphics::grafpar;
// The per-run reset (registered at start-up by graphics/hooks).
inline void grafparreset() { graphics::grafpar = Grafpar{}; }

}  // namespace hx
