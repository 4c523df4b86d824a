// What the foreign mesh readers register at start-up: see hooks.h.
#include "readers/hooks.h"

#include "core/runreset.h"
#include "readers/dyna3d/d3dread.h"
#include "readers/dynain/dynread.h"
#include "readers/iges/igesfe.h"
#include "readers/frame/readstate.h"
#include "readers/lsdyna/lsdyread.h"
#include "readers/nastran/nasstate.h"
#include "readers/neutral/neutread.h"

namespace hx {

void readershooks() {
  runreset(rdrunstatereset);
  runreset(lsdyreadreset);
  runreset(d3dreadreset);
  runreset(dynreadreset);
  runreset(igesfereset);
  runreset(nasstatereset);
  runreset(neutreadreset);
}

}  // namespace hx
