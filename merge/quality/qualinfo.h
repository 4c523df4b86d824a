// What the commands of every phase ask of the model's parts: the node and
// element ranges of each part ("pinfo"), and the picture of the quality
// histogram.
#pragma once

#include "core/types.h"

namespace hx {

// "pinfo", "pinf": for each part its nodes and each non-empty element range
// with its count; the linear shells numbered on from the earlier parts'.
void pinfocmd(hxint nparts);
// The histogram of the latest measure kind (graphics/display/qualstate.h)
// into the open picture of the graph window: the graph window set to the
// kind's stored value and count ranges, the frame with the kind's title and
// axis labels, the curve through the counts at the left edges of the 300
// bins and of bin 301 (always 0); then the picture ended. Nothing is drawn,
// nor the picture ended, before any measure or for a kind without labels.
void histlabels();

}  // namespace hx
