// Output support, first form: see symplanes.h.
#include "output/symplanes.h"

namespace hx {

void symtabreset() {}

void symtest(hxint, double, double, double, hxint*) {}

}  // namespace hx
