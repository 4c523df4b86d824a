// The face transitions of a face of constant j: its frame (i as the
// generators' direction 1, k as direction 2) and its eight cases, the
// part's side or the master's finer by 3 or 2 along each of i and k: those
// of a face of constant i, their last strip cells reached alike at either
// end of the block.
#pragma once

#include <span>

#include "core/types.h"
#include "transition/driver/trdriver.h"
#include "transition/faces/trfacecase.h"

namespace hx {

// The cases of a face of constant j, in the order they are tried.
std::span<const Trcase> trfacejcases();
// The frame of a face of constant j.
inline constexpr Trframe trfacejframe{1, 0, 2};

// The face transition of the driver's current record, a face of constant
// j, on the block box with the record's pattern options: true, with the
// face's flag set to 1, when it was made; false when it was refused (a
// pair of ratios that no case takes among the refusals), the part left as
// it was.
bool trfacej(const Trcontext& ctx, const hxint box[6], hxint flags[6]);

}  // namespace hx
