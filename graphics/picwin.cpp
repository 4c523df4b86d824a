// The picture windows, first form: see picwin.h.
#include "graphics/picwin.h"

#include "core/runreset.h"

namespace hx {

namespace {

Picwins state;
const bool reset = runreset([] { state = Picwins{}; });

}  // namespace

const Picwins& picwins() { return state; }

hxint curpicwin() { return state.current; }

void picwinsreset() { state = Picwins{}; }

}  // namespace hx
