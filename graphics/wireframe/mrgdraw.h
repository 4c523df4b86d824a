// The wire-frame "draw" picture of the merge phase in its fixed order: the
// caption and title, the merged mesh (normal or exploded), the fitted
// surface, the defined surfaces, the 3D curves, the block boundaries, the
// triad, the particles, the axes, then every entry of the display list
// (conditions, constraints, sets, located items, number labels), each by
// its drawer. The index into the list's parameter words moves by the fixed
// table of words by kind, never by what a drawer read.
#pragma once

#include "core/types.h"

namespace hx {

// backplane 0 leaves out the faces that turn their back to the viewer.
void drawmerge(hxint backplane);
// The "labels" kinds: passed over while texts are suppressed.
bool labelkind(hxint kind);

}  // namespace hx
