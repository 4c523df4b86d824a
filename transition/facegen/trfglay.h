// The AUTODYN output of one window of a linear face transition, either
// group: its four node layers, the comment line of their index ranges and
// the border chains.
#pragma once

#include "core/types.h"
#include "transition/facegen/trfg1.h"
#include "transition/layers/trlayers.h"

namespace hx {

// A group's second and third node layers.
using Trlay2 = bool (*)(const Trlaybox& b, Trptset& A, const Trptset& B, const Trptset& K, const hxint code[27]);
using Trlay3 = bool (*)(const Trlaybox& b, Trptset& B, const Trptset& K, const hxint code[27]);

// The four node layers of the window of a over the blend range of b (its
// region set here from a's), fine to coarse when the coarse face lies on
// the side of the fine face's normal (times the orientation sign), else
// coarse to fine; then the comment line ten blanks and 1, R, 1, Q, 1, 4 in
// 10 columns each (the block's index ranges: R by Q fine positions, four
// layers, as the block decks read them back) under the run's grid line
// number, or under the next one when a window of the run took that number
// already (each window a block of its own), and the border chains added
// to setting 33. False, with a warning, when the order is undefined or a
// layer is refused.
[[nodiscard]] bool trfglaywindow(Trlaybox b, Trfgsets& s, const Trfg1args& a, const Trfgservices& svc, Trlay2 lay2,
                                 Trlay3 lay3);

}  // namespace hx
