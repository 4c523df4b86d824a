// The DYNA3D options: the hourglass and bulk-viscosity block cmdstate, which
// the DYNA3D deck writer reads. The option words themselves (optdyna3d,
// declared with the other handlers in optcmds.h) store into dynaopt
// (analysis/options/dynaopts.h) and into cmdstate.
#pragma once

#include "core/types.h"

namespace hx {

// Hourglass and bulk viscosity of the DYNA3D deck. q1 is the quadratic and
// q2 the linear coefficient: the reverse of the LS-DYNA bulk-viscosity card.
struct Cmdstate {
  hxint hgflag = 0;  // 1 once one of the five hourglass words stored a value
  hxint ihq = 0;     // hourglass stabilisation method
  double qh = 0.1;   // hourglass coefficient
  hxint ibq = 0;     // bulk viscosity type
  double q1 = 1.5;   // quadratic bulk viscosity coefficient
  double q2 = 0.06;  // linear bulk viscosity coefficient
};

const Cmdstate& cmdstate();
// The block to set (a DYNA3D deck read as a part copies its viscosity
// controls into it).
Cmdstate& cmdstateset();
// The block back to its start values: the settings block of the DYNA3D code
// in the code table, reset with every run.
void cmdstatereset();

// The body loads "grav", "ngrav", "xvel", "yvel" and "zvel" of the DYNA3D
// and NIKE3D families into the shared body-load fields of dynaopt: true
// when the word is one of them. Each reads all its operands and checks its
// load curves before it stores, so an abandoned read or a negative curve
// stores nothing.
bool dynabodyload(const char* word);

}  // namespace hx
