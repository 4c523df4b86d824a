// Part build driver, first form: the element counters of the part being
// built, as the built-in words of the command language read them. Written by
// the end-of-part driver.
#pragma once

#include "core/runreset.h"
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
namespace partphase {
inline Elemcounts elemcounts;  // the mutable instance: partphase/ only
}
inline const Elemcounts& elemcounts = partphase::elemcounts;
inline const bool elemcountsreset = runreset([] { partphase::elemcounts = Elemcounts{}; });

}  // namespace hx
