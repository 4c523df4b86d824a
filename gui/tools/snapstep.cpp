// The point-set editor's coordinate snap: see snapstep.h.
#include "gui/tools/snapstep.h"

#include <cmath>

namespace hx {

namespace {
double step = 0.0;
}

double snapcoord(double x) {
  if (!(step > 0.0)) return x;
  const double q = std::round(x / step);  // halves away from zero
  return std::isfinite(q) ? q * step : x;
}

void setsnapstep(double tol) { step = 0.2 * tol; }
double snapstep() { return step; }
void snapstepreset() { step = 0.0; }

}  // namespace hx
