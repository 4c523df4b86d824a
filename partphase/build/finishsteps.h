// Block faces and finishing steps of a part build: after the elements of
// every index block exist, the face loop attaches the recorded face
// conditions to the faces of the solid blocks (a face between two present
// blocks once, as the high face of the lower one), and the finishing steps
// turn the remaining kinds of recorded commands into nodal-condition, face
// and element records, named sets and beams, in their fixed order.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

void faceloop(const Nodegrid& g);
void finishsteps(const Nodegrid& g);

// Step 3: the part's temperature into the first N words of work array 71.
void temparray();

}  // namespace hx
