// End-of-part steps, first form: see endsteps.h.
#include "partphase/endsteps/endsteps.h"

namespace hx {

void epfollow2() {}

}  // namespace hx
