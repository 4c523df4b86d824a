// IGES geometry, first form: see igesfirst.h.
#include "geometry/iges/igesfirst.h"

#include "geometry/iges/igestables.h"

namespace hx {

hxint igesbver() { return igescache.version; }

}  // namespace hx
