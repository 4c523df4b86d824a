// The generation and output settings: see gensettings.h.
#include "core/gensettings.h"
#include "core/runreset.h"

namespace hx {

namespace {
Gensettings state;

const bool reset = runreset([] { state = Gensettings{}; });

}  // namespace

const Gensettings& gensettings() { return state; }
void setgensettings(const Gensettings& g) { state = g; }

}  // namespace hx
