// What the part phase registers at start-up: see hooks.h.
#include "partphase/hooks.h"

#include "input/builtins.h"
#include "partphase/buildstate.h"
#include "partphase/parsestate.h"

namespace hx {

void partphasehooks() {
  builtinint("nextbb", [] { return partphase::nbbid + 1; });
  builtinint("nextlbrick", [] { return partphase::elemcounts.linbricks + 1; });
  builtinint("nextlshell", [] { return partphase::elemcounts.linshells + 1; });
  builtinint("nextqbrick", [] { return partphase::elemcounts.quadbricks + 1; });
  builtinint("nextqshell", [] { return partphase::elemcounts.quadshells + 1; });
  builtinint("nextlbeam", [] { return partphase::elemcounts.linbeams + 1; });
  builtinint("nextqbeam", [] { return partphase::elemcounts.quadbeams + 1; });
}

}  // namespace hx
