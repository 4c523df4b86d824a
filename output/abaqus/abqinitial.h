// The initial state of the ABAQUS deck's nodes: their velocities and
// temperatures.
#pragma once

#include "output/abaqus/abqdeck.h"

namespace hx {

// "*INITIAL CONDITIONS,TYPE=VELOCITY" once initial velocities were given:
// each deck node's part velocity at its point (a later part deciding at a
// shared node), replaced by the node's own velocity condition, a fixed
// translation's component 0; a line for each component not 0. A first
// step of CFD, whose velocities go by part, is reported as not built yet.
void abqinitvel(const Abqdeck& d);

// "*INITIAL CONDITIONS,TYPE=TEMPERATURE": with temperatures given to the
// model, each deck node at its part's temperature or at the value of its
// last temperature condition, the nodes at exactly 0 left out; without
// them, only the nodes of temperature conditions (at whatever value).
// Nothing when no node has one.
void abqinittemp(const Abqdeck& d);

}  // namespace hx
