// End-of-part steps, first form: see endsteps.h.
#include "partphase/endsteps.h"

#include "input/message.h"

namespace hx {

void srftopolys(hxint, const double*, const hxint*, hxint, hxint& status) {
  putmsgtext(" error - surface regions cannot be turned into polygons yet");
  status = 1;
}
void epfollow2() {}

}  // namespace hx
