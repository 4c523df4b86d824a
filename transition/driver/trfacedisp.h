// The face-region dispatcher: a transitional side whose node counts differ
// from its master's in both running directions goes to the face transition
// of its constant direction. The face transitions are not built yet: the
// dispatcher says so once a build and reports failure, the face flags left as
// they are, so that the block builds its own element layer there.
#pragma once

#include "core/types.h"
#include "transition/driver/trdriver.h"

namespace hx {

// True when the face transition of the driver's current record was made.
bool trfacedisp(const Trcontext& ctx, hxint flags[6]);

}  // namespace hx
