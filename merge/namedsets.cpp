// Named sets, first form: see namedsets.h.
#include "core/runreset.h"
#include "merge/namedsets.h"

namespace hx {

namespace {

const bool reset = runreset([] { merge::setcounts = Setcounts{}; });

}  // namespace

void setnfsets(hxint n) { merge::setcounts.nfsets = n; }
void setnesets(hxint n) { merge::setcounts.nesets = n; }

void setsprep() {}
void fsettmpclr() {}
void esettmpclr() {}
void nsettmpclr() {}

}  // namespace hx
