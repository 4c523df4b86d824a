// The "Attach" and "Project" actions of the control panel's "Mesh:" row:
// the region selected on the computational window's scales attached to
// the target the pick names (a picked point, a node label, a surface, a 3D
// curve, a surface edge, a block boundary) or projected onto a surface,
// by one part-phase command written into the command text. In the merge
// phase "Attach" moves the F5 node to the picked point.
#pragma once

#include "core/types.h"

namespace hx {

// "Project": the selection projected onto the picked surface ("sfi").
void projselsrf();
// "Attach": the selection attached to the pick's target.
void attachsel();
// The merge phase's "Attach": the F5 node moved to the point of the
// current pick (a picked point or the coordinate field's point, or a node
// label's node), by a "pn" command.
void pnfromlabel();

}  // namespace hx
