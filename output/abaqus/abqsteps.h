// The history part of the ABAQUS deck: one block per defined step, its step
// line, restart line and procedure card, the loads and boundary conditions
// of its load cases, its output requests and "*END STEP".
#pragma once

#include "output/abaqus/abqdeck.h"

namespace hx {

void abqsteps(const Abqdeck& d);

}  // namespace hx
