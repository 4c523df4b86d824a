// The control and database cards of the LS-DYNA keyword deck: the
// "*CONTROL_" cards and the "*DATABASE_" cards, each written only when an
// option word switched it on, from the LS-DYNA settings blocks
// (analysis/options/dynaopts.h). The implicit, CFD and thermal control cards and the
// damping cards have no option words yet: their switches and flags stay
// off until those words come.
#pragma once

#include "analysis/options/dynaopts.h"

namespace hx {

// The LS-DYNA settings of the view of the deck being written (their start
// values outside a deck).
const Dynactl& kwctl();

void kwcontrol();
void kwdatabase();
// The damping cards, after the control cards: each written when its flag
// is on.
void kwdamping();

}  // namespace hx
