// Same-part interface pairs, first form: see bbpairs.h.
#include "partphase/bbpairs.h"

#include "partphase/blockelems.h"

namespace hx {

void bbpairsync(const Nodegrid&, hxint, hxint) {
  stepnotbuilt(Plist::bbpairs, "same-part interfaces");
}
void bboffsetfaces(const Nodegrid&) {}
hxint bbspace() { return 0; }

}  // namespace hx
