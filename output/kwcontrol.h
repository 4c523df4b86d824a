// The control and database cards of the LS-DYNA keyword deck: the
// "*CONTROL_" cards and the "*DATABASE_" cards, each written only when an
// option word switched it on, from the LS-DYNA settings blocks
// (merge/dynaopts.h). The implicit, CFD and thermal control cards and the
// damping cards have no option words yet, so their switches stay off.
#pragma once

namespace hx {

void kwcontrol();
void kwdatabase();

}  // namespace hx
