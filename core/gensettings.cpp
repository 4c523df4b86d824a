// The generation and output settings: see gensettings.h.
#include "core/gensettings.h"

namespace hx {

namespace {
Gensettings state;

}  // namespace

const Gensettings& gensettings() { return state; }
void setgensettings(const Gensettings& g) { state = g; }

void gensettingsreset() {
  state = Gensettings{};
}

}  // namespace hx
