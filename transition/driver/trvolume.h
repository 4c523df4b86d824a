// The volume transition of an accepted side: the transition block packed
// with its index coordinates, placed on the master side and handed to the
// volume generator of the part's element order and transition direction.
// Not built yet: the step says so once a build and reports failure before it
// touches a node, so that the driver hands the face back to the block.
#pragma once

#include "core/types.h"
#include "transition/driver/trdriver.h"

namespace hx {

// True when the transition elements of the driver's current record were made.
bool trvolume(const Trcontext& ctx, hxint flags[6]);

}  // namespace hx
