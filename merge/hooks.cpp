// What the merge phase registers at start-up: see hooks.h.
#include "merge/hooks.h"

#include "core/elemgeom.h"
#include "merge/quality.h"

namespace hx {

void mergehooks() { sethexmeasures({.hex8 = hexgauss, .hex20 = hex20gauss}); }

}  // namespace hx
