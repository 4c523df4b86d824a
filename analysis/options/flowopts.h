// The option handlers of the flow codes (optflow, optfluent, opttascint,
// declared with the other handlers in optcmds.h) and the TASCflow
// interface switch that "tascint" sets and the TASCflow grid writer reads.
#pragma once

#include "core/types.h"

namespace hx {

// The TASCflow interface flag: 0 (the start) writes an interface for each
// matched pair of block faces; 1 writes each matched pair as two regions
// whose names end in "A" and "B", after the interface-topology step.
// Returns the flag and, unless v is -1 (the query), stores v as the new one.
hxint tasintgen(hxint v);
// The flag back to 0: the settings of the TASCflow code in the code table,
// reset with every run.
void tascintreset();

}  // namespace hx
