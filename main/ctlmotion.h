// Control-phase initial velocities and merge tolerances: "velo"/"velocity",
// "ptol", "bpto"/"bptol", "bnstol", "ztol", "rota"/"rotation". The commands
// only record values: the part-type dispatcher copies the velocity into every
// part made afterwards, the merge phase reads the tolerances, the writers
// the zero tolerance. The tolerance lists and their shared sequence counter
// are those of the part options (input/partopts.h).
#pragma once

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

struct Partvel {
  hxint flag = 0;          // 1 once "velo" or "rota" has completed
  double value[9] = {};    // velocity; point on the axis; rotation vector
};
inline Partvel partvel;

// Rows 6 to 11 of the control-phase interpreter: true when the word was one
// of their commands (also when the command then failed).
bool ctlmotion(Wordview word);

// The per-run reset of the state of this file (registered at start-up by
// main/hooks).
void ctlmotionreset();

}  // namespace hx
