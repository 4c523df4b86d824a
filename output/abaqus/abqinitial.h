// The initial state of the ABAQUS deck: the velocities of its nodes (or of
// its parts' elements in a CFD step) and the temperatures of its nodes.
#pragma once

#include "output/abaqus/abqdeck.h"

namespace hx {

// "*INITIAL CONDITIONS,TYPE=VELOCITY" once initial velocities were given:
// each deck node's part velocity at its point (a later part deciding at a
// shared node), replaced by the node's own velocity condition, a fixed
// translation's component 0; a line for each component not 0. When the
// deck's first step is a CFD step the velocities go by part instead: for
// each part with elements and a translational velocity (its own, else the
// one in force at the merge), "*ELSET,ELSET=VEL" and the part number with
// ",GENERATE" over its element ranges (8-node and 20-node bricks, 4-node
// and 8-node shells, 2-node and 3-node beams), the node set of the same
// name of its deck nodes (a node shared with a later such part left to
// that part), which the velocity's lines name, then
// "*INITIALCONDITIONS,TYPE=VELOCITY" (its blanks dropped, as every card of
// that form) with a line for each component not 0; an excluded part writes
// none.
void abqinitvel(const Abqdeck& d);

// "*INITIAL CONDITIONS,TYPE=TEMPERATURE": with temperatures given to the
// model, each deck node at its part's temperature or at the value of its
// last temperature condition, the nodes at exactly 0 left out; without
// them, only the nodes of temperature conditions (at whatever value).
// When no node has one and a stress step writes temperatures, every node
// at 0 (a set of them all, TEMP0); else nothing.
// field: the deck writes a temperature field ("te", "tepro") in a stress
// step, which needs the initial temperatures as a step's loads do.
void abqinittemp(const Abqdeck& d, bool field);

}  // namespace hx
