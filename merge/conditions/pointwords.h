// The point masses of the merge phase: "npm" puts a numbered point mass on
// a new free node of the merged mesh (the node is numbered by the
// renumbering that follows), "pm" one on an existing merged node. Their
// records (work arrays ptmass117 by number and ptmass116 in order of
// definition, 8 words each: the node's row, the mass, the three moments of
// inertia, the proportional and the critical damping, the packed flags).
#pragma once

#include "core/textfmt.h"
#include "core/types.h"
#include "partphase/endsteps/pointmasses.h"

namespace hx {

// "npm", "pm", "pminfo".
void pointword(Wordview word);

// A free node made at the prompt ("npm", "jt", "mpce"): added to the node
// file and the last part, then to the merged node table as its last row
// (returned); the caller numbers it with the renumbering step.
hxint freenodeadd(double x, double y, double z, hxint code);

}  // namespace hx
