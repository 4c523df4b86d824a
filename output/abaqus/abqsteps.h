// The history part of the ABAQUS deck: one block per defined step, its step
// line, restart line and procedure card, the loads and boundary conditions
// of its load cases, its output requests and "*END STEP".
#pragma once

#include "output/abaqus/abqdeck.h"

namespace hx {

void abqsteps(const Abqdeck& d);

// Whether a step lists a load case of nodal temperatures that the model
// holds: its cards (a stress step's "*TEMPERATURE", a heat step's
// prescribed temperatures) then need the model's initial temperatures
// (those of "*INITIAL CONDITIONS"), without which CalculiX refuses the
// heat step.
bool abqsteptemps(const Abqdeck& d);

}  // namespace hx
