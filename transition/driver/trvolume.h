// The volume transition of an accepted side: the transition block packed
// with its index coordinates and the node words it replaces marked
// (trprepare), placed on the master side and handed to the volume generator
// of the part's element order and transition direction. The placing and the
// generators are not built yet: the step gives the marked words back, says
// so once a build and reports failure, so that the driver hands the face
// back to the block.
#pragma once

#include "core/types.h"
#include "transition/driver/trdriver.h"

namespace hx {

// True when the transition elements of the driver's current record on the
// block box were made.
bool trvolume(const Trcontext& ctx, const hxint box[6], hxint flags[6]);

}  // namespace hx
