// The quality words of the block part loop: "measure", "mea" and "meai"
// (the quality display of a measure kind, or the check of the recorded
// commands), "elm" and "elmoff" (the selection of the elements within a
// measure range) and "info" (the model's and the present part's counts).
#pragma once

#include "core/types.h"

namespace hx {

// Reads the region (form 0) or progression (form 1) and the kind of the
// measure; the kind "commands" is answered at once. The kind to display,
// 0 when there is none.
hxint loopmeasure(hxint form);
// The display of kind (the part's node arrays up to date): its results in
// settings 50 to 53. resets: the element selection dropped first. False,
// after the error, when the graph window cannot be opened: the kind stays
// pending.
bool loopshowmeasure(hxint kind, bool resets);
// "elm": the two bounds, then the selection.
void loopelm();
// "info".
void loopinfo();

}  // namespace hx
