// The whole-model loads and the initial conditions of points, elements and
// boundary faces in the keyword deck: the base accelerations and angular
// velocities (*LOAD_BODY_X ... _RZ), the detonation points
// (*INITIAL_DETONATION), the tracer particles (*DATABASE_TRACER), the momentum deposited in solids
// (*INITIAL_MOMENTUM) and the non-reflecting boundaries (a segment set and
// *BOUNDARY_NON_REFLECTING).
#pragma once

#include "core/types.h"

namespace hx {

// flags: the directions X, Y, Z, RX, RY, RZ that are active.
void bodyloadcards(const hxint flags[6]);
void momentumcards();
void detonationcards();
void tracercards();
void nonreflcards();

}  // namespace hx
