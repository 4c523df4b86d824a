// IGES geometry and polygon surfaces, first form: see igesfirst.h.
#include "geometry/iges/igesfirst.h"

#include "geometry/iges/igestables.h"
#include "input/message.h"

namespace hx {

hxint igesbver() { return igescache.version; }

void rdviewpoint(const char*, const char*, hxint& status) {
  putmsgtext(" error - the ViewPoint mesh reader is not built yet");
  status = 1;
}

}  // namespace hx
