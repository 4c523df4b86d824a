// IGES geometry and polygon surfaces, first form: see igesfirst.h.
#include "geometry/igesfirst.h"

#include "input/message.h"

namespace hx {

void igesreset() {}

void rdviewpoint(const char*, const char*, hxint& status) {
  putmsgtext(" error - the ViewPoint mesh reader is not built yet");
  status = 1;
}

}  // namespace hx
