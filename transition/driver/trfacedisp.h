// The face-region dispatcher: a transitional side whose node counts differ
// from its master's in both running directions goes to the face transition
// of its constant direction: a region whose i bounds are equal to trfacei,
// else one whose j bounds are equal to trfacej, else to trfacek.
#pragma once

#include "core/types.h"
#include "transition/driver/trdriver.h"

namespace hx {

// True, with the face's flag set to 1, when the face transition of the
// driver's current record was made on the block box (full indices); false
// when it was not, every node word given back: the driver reports it.
bool trfacedisp(const Trcontext& ctx, const hxint box[6], hxint flags[6]);

// Whether the face transition of the driver's current record has a case for
// its ratios and calls that reach the whole of the block box: false when
// the dispatcher would refuse it before anything of the part changes.
bool trfaceready(const Trcontext& ctx, const hxint box[6]);

}  // namespace hx
