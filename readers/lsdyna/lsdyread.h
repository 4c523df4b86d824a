// The LS-DYNA keyword deck reader of "readmesh" "lsdyna": the nodes
// ("*NODE"), the solids, thick shells, shells and beams ("*ELEMENT_SOLID",
// "*ELEMENT_TSHELL", "*ELEMENT_SHELL", "*ELEMENT_BEAM" with the options
// that add cards) of a deck as one part, one material for each part id and
// element kind, kept for the whole run (readstate.h), and the deck's node,
// element and segment sets as named sets. Its entry points are
// rdlsdynaopen, rdlsdyna and rdlsdynaend (readers/frame/meshreaders.h).
#pragma once

#include "core/types.h"

namespace hx {

// The material of an LS-DYNA part id and element kind: the one the run
// gave it, or the next after base + added (added counts up) for a pair not
// met before. 0 when the next material lies beyond the most a command may
// name.
hxint lsdymatof(hxint pid, hxint kind, hxint base, hxint& added);

// The per-run reset of the reader's open file (registered at start-up by
// readers/hooks).
void lsdyreadreset();

}  // namespace hx
