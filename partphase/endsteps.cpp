// End-of-part steps, first form: see endsteps.h.
#include "partphase/endsteps.h"

namespace hx {

void epfollow2() {}

}  // namespace hx
