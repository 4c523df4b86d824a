// What the geometry registers at start-up: see hooks.h.
#include "geometry/hooks.h"

#include "geometry/surfnames.h"
#include "input/lists.h"

namespace hx {

void geometryhooks() { setsurfacereader(readsurface); }

}  // namespace hx
