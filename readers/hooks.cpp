// What the foreign mesh readers register at start-up: see hooks.h.
#include "readers/hooks.h"

#include "core/runreset.h"
#include "readers/frame/readstate.h"
#include "readers/lsdyna/lsdyread.h"

namespace hx {

void readershooks() {
  runreset(rdrunstatereset);
  runreset(lsdyreadreset);
}

}  // namespace hx
