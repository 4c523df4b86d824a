// The merged-mesh picture's set-up run again: the merged nodes and the axis
// box projected anew in the view that is current now (after a deck is
// written, or when another picture window with its own saved view becomes
// current), so that the next redraw of the merge picture draws what the
// current view shows. The merge phase's own view commands project before
// they draw (merge/mesh/gather's mrgproject).
#pragma once

namespace hx {

// When the merge picture is a wire-frame or hidden-line one (picture states
// 1, 4 and 5), pictures are drawn and a merged mesh is held: projects it again.
void mrgpicsetup();
// The same, only while the interface is in the merge phase.
void mrgpicredo();

}  // namespace hx
