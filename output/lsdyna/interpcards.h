// The constraint equations of "mpce" in the keyword deck: each as
// *CONSTRAINED_INTERPOLATION, its dependent node and freedom, then the
// independent nodes of its node sets or node lists with their freedoms
// (and weights); an equation naming an empty node set is left out with a
// warning. Written right after the node lines, so the node lines that
// follow them need their keyword again.
#pragma once

namespace hx {

void interpcards();
// The *NODE keyword again when a group since the node lines closed it.
void nodekeyword();

}  // namespace hx
