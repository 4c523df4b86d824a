// Control-phase initial velocities and merge tolerances: "velo"/"velocity",
// "ptol", "bpto"/"bptol", "bnstol", "ztol", "rota"/"rotation". The commands
// only record values: the velocity into the initial-velocity state of the
// part options (part/partopts.h), which the part-type dispatcher copies into
// every part made afterwards; the merge phase reads the tolerances, the
// writers the zero tolerance. The tolerance lists and their shared sequence
// counter are those of the part options too.
#pragma once

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// Rows 6 to 11 of the control-phase interpreter: true when the word was one
// of their commands (also when the command then failed).
bool ctlmotion(Wordview word);

}  // namespace hx
