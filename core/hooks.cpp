// What the core services register at start-up: see hooks.h.
#include "core/hooks.h"

#include "core/codetable.h"
#include "core/endrun.h"
#include "core/gensettings.h"
#include "core/matrec.h"
#include "core/nodescratch.h"
#include "core/runmode.h"
#include "core/runreset.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/unitpool.h"

namespace hx {

void corehooks() {
  // The settings blocks that the layers above attach to the code table.
  runreset(codesettingsreset);
  runreset(endrunreset);
  runreset(gensettingsreset);
  runreset(matrecreset);
  runreset(nodescratchreset);
  runreset(runmodereset);
  runreset(scrreset);
  runreset(parmreset);
  runreset(unitpoolreset);
}

}  // namespace hx
