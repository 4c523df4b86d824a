// What the part phase registers at start-up: see hooks.h.
#include "partphase/hooks.h"

#include "input/builtins.h"
#include "partphase/buildstate.h"
#include "partphase/parsestate.h"

namespace hx {

void partphasehooks() {
  builtinint("nextbb", [] { return nbbid + 1; });
  builtinint("nextlbrick", [] { return elemcounts.linbricks + 1; });
  builtinint("nextlshell", [] { return elemcounts.linshells + 1; });
  builtinint("nextqbrick", [] { return elemcounts.quadbricks + 1; });
  builtinint("nextqshell", [] { return elemcounts.quadshells + 1; });
  builtinint("nextlbeam", [] { return elemcounts.linbeams + 1; });
  builtinint("nextqbeam", [] { return elemcounts.quadbeams + 1; });
}

}  // namespace hx
