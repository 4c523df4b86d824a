// The end-of-part follow-up step: see endsteps.h.
#include "partphase/endsteps/endsteps.h"

namespace hx {

void epfollow2() {}

}  // namespace hx
