// The picture windows, first form: see picwin.h.
#include "graphics/picwin.h"


namespace hx {

namespace {

Picwins state;

}  // namespace

const Picwins& picwins() { return state; }

hxint curpicwin() { return state.current; }

void setcurpicwin(hxint i) {
  if (i >= 0 && i <= picwinmax) state.current = i;
}

void picwinsreset() { state = Picwins{}; }

void picwinreset() {
  state = Picwins{};
}

}  // namespace hx
