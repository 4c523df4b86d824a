// Mesh quality and mass properties, first form of what the commands of
// every phase ask: the element ranges of the parts and the frame of the
// quality histogram. No quality measure is built yet.
#pragma once

#include "core/types.h"

namespace hx {

// "pinf": the ranges of the element numbers of each part.
void pinfocmd(hxint nparts);
// The title and axis labels of the quality histogram of the last measure
// (none yet: nothing is drawn).
void histlabels();

}  // namespace hx
