// Part build driver, first form: the node step and the element counters of
// the part being built, as the command reader and the expression evaluators
// read them. Written by the end-of-part driver.
#pragma once

#include "core/types.h"

namespace hx {

// 1 for parts of linear elements, 2 for quadratic ones (every second index a
// mid-side node).
inline hxint nodestep = 1;

// Elements created so far.
struct Elemcounts {
  hxint linbricks = 0;
  hxint linshells = 0;
  hxint linbeams = 0;
  hxint quadbricks = 0;
  hxint quadshells = 0;
  hxint quadbeams = 0;
};
inline Elemcounts elemcounts;

}  // namespace hx
