// Named sets, first form: see namedsets.h.
#include "merge/namedsets.h"

namespace hx {

void setsprep() {}
void fsettmpclr() {}
void esettmpclr() {}
void nsettmpclr() {}

}  // namespace hx
