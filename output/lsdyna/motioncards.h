// The prescribed motions of the keyword deck: the displacements, velocities
// and accelerations prescribed on nodes (*BOUNDARY_PRESCRIBED_MOTION_NODE,
// grouped by load curve, with a *DEFINE_VECTOR for a motion along or about
// a general direction), each held against the motions already written for
// its node on the same curve (repeats dropped, over-constrained nodes
// reported), and the motions of rigid materials
// (*BOUNDARY_PRESCRIBED_MOTION_RIGID).
#pragma once

namespace hx {

void motioncards();

}  // namespace hx
