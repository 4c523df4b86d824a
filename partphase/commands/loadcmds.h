// The load and source commands of the part phase: "ll" records a load along
// an edge with a load curve and two multipliers (list 6), "ndl" and "ndli"
// nodal distributed loads on faces (list 31), "mdep" momentum deposited in
// a volume (list 13), "esmp" a source interpolated along an edge (list 50).
#pragma once

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pcload(Pcall& c);  // "ll"
void pcndl(Pcall& c);   // "ndl" (form 0), "ndli" (form 1)
void pcmdep(Pcall& c);  // "mdep"
void pcesmp(Pcall& c);  // "esmp"

}  // namespace hx
