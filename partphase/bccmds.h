// The boundary-condition commands of the part phase: `seqfl` reads the
// conditions on faces, edges and nodes of a region (pressures, sliding
// interfaces, fluxes, convection and radiation, bulk fluids, radiation
// enclosures, electric flux, non-reflecting and symmetry boundaries,
// interface save segments, boundary velocities, "ol" and "il", and the
// FLUENT, STAR-CD and KIVA boundary conditions), one 22-word record of list
// 16 per region with the condition's kind code; `pckiva3bc` reads the
// KIVA-3 conditions ("kiva3bc": list 16, 9 or 7 by its option).
#pragma once

#include "core/types.h"
#include "partphase/parseframe.h"

namespace hx {

void seqfl(Pcall& c);      // the conditions; form 1 their "i" words
void pckiva3bc(Pcall& c);  // "kiva3bc" (form 0), "kiva3bci" (form 1)

}  // namespace hx
