// The history part of the ABAQUS deck: one block per defined step, its step
// line, restart line and procedure card, the loads and boundary conditions
// of its load cases, its output requests and "*END STEP".
#pragma once

#include "output/abaqus/abqdeck.h"

namespace hx {

void abqsteps(const Abqdeck& d);

// Whether a step of a stress analysis lists a load case of nodal
// temperatures that the model holds: its "*TEMPERATURE" cards then need
// the model's initial temperatures (those of "*INITIAL CONDITIONS").
bool abqstresstemps(const Abqdeck& d);

}  // namespace hx
