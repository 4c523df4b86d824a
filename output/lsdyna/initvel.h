// The initial nodal velocities of the keyword deck: one
// *INITIAL_VELOCITY_NODE group, each merged node with the velocity given to
// the node itself or else that of its part (translation and rotation about
// the part's centre), the components of its fixed translations zero; the
// duplicates of the failure nodes with their parents' velocities.
#pragma once

namespace hx {

void initvelcards();

}  // namespace hx
