// Mesh quality and mass properties, first form of what the commands of
// every phase ask: the element ranges of the parts (not built yet) and the
// picture of the quality histogram.
#pragma once

#include "core/types.h"

namespace hx {

// "pinf": the ranges of the element numbers of each part.
void pinfocmd(hxint nparts);
// The histogram of the latest measure kind (graphics/display/qualstate.h)
// into the open picture of the graph window: the graph window set to the
// kind's stored value and count ranges, the frame with the kind's title and
// axis labels, the curve through the counts at the left edges of the 300
// bins and of bin 301 (always 0); then the picture ended. Nothing is drawn,
// nor the picture ended, before any measure or for a kind without labels.
void histlabels();

}  // namespace hx
