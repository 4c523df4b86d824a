// The face-region dispatcher: a transitional side whose node counts differ
// from its master's in both running directions goes to the face transition
// of its constant direction. Built so far: a face of constant k of a linear
// block, refined 3 by 3, 3 by 2 or 2 by 3 with the same side finer both
// ways, goes whole to the 3 by 3 or 3 by 2 generator; the block's range on
// it is the generator's window, so that the blocks of a part that share the
// face share its transition's nodes. Every other face says that its kind
// is not built yet and is left to the block.
#pragma once

#include "core/types.h"
#include "transition/driver/trdriver.h"

namespace hx {

// True, with the face's flag set to 1, when the face transition of the
// driver's current record was made on the block box (full indices); false
// when it was not (said), every node word given back.
bool trfacedisp(const Trcontext& ctx, const hxint box[6], hxint flags[6]);

}  // namespace hx
