// The initial state of the ABAQUS deck's nodes: their temperatures.
#pragma once

#include "output/abaqus/abqdeck.h"

namespace hx {

// "*INITIAL CONDITIONS,TYPE=TEMPERATURE": with temperatures given to the
// model, each deck node at its part's temperature or at the value of its
// last temperature condition, the nodes at exactly 0 left out; without
// them, only the nodes of temperature conditions (at whatever value).
// Nothing when no node has one.
void abqinittemp(const Abqdeck& d);

}  // namespace hx
