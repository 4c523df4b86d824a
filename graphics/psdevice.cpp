// Graphics core and devices, first form: see psdevice.h.
#include "graphics/psdevice.h"

namespace hx {

void setepsf(hxint v) { psdevice.epsf = v; }

void setitemcolor(hxint cls, hxint colour) {
  if (cls >= 1 && cls <= 6) psdevice.itemcolor[cls - 1] = colour;
}

}  // namespace hx
