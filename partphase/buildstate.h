// Part build driver, first form: the element counters of the part being
// built, as the built-in words of the command language read them. Written by
// the end-of-part driver.
#pragma once

#include "core/types.h"

namespace hx {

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
