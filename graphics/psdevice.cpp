// Graphics core and devices, first form: see psdevice.h.
#include "core/runreset.h"
#include "graphics/psdevice.h"

namespace hx {

namespace {

const bool reset = runreset([] { graphics::psdevice = Psdevice{}; });

}  // namespace

void setepsf(hxint v) { graphics::psdevice.epsf = v; }

void setitemcolor(hxint cls, hxint colour) {
  if (cls >= 1 && cls <= 6) graphics::psdevice.itemcolor[cls - 1] = colour;
}

}  // namespace hx
