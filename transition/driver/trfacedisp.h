// The face-region dispatcher: a transitional side whose node counts differ
// from its master's in both running directions goes to the face transition
// of its constant direction, a face of constant i to trfacei and one of
// constant j to trfacej. A face of constant k says that its kind is not
// built yet and is left to the block, but for a linear block refined 3 by
// 3 or 3 by 2 (either way round) with the same side finer both ways, which
// runs the face engine with the direction of ratio 3 first and the first
// group's pattern.
#pragma once

#include "core/types.h"
#include "transition/driver/trdriver.h"

namespace hx {

// True, with the face's flag set to 1, when the face transition of the
// driver's current record was made on the block box (full indices); false
// when it was not (said), every node word given back.
bool trfacedisp(const Trcontext& ctx, const hxint box[6], hxint flags[6]);

}  // namespace hx
