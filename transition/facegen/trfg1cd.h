// The face transitions of the first group with a ratio of 2 along
// direction 1 over one window: 2 by 3 (20 template bricks to each unit of a
// pair of coarse cells by one) and 2 by 2 (28 to each unit of a pair by a
// pair), on the body of the 3 by 3 and 3 by 2 ones (trfg1run.h): the
// checks at entry, the blend sets, the bricks whose index centroid lies in
// the window box with their boundary faces, and the node numbers kept for
// the transition's other windows.
#pragma once

#include <array>
#include <span>

#include "core/types.h"
#include "transition/facegen/trfg1.h"
#include "transition/facegen/trfgtables.h"
#include "transition/facegen/trfgwindow.h"

namespace hx {

// The template bricks of a unit in build order, 20 of a 2 by 3 unit and 28
// of a 2 by 2 one, and the element of set s at the base of unit (J, I):
// 2 by 3: F (4J-3, 3I-2), K (2J-1, I), A (3J-2, 3I-2), B (2J-1, 2I-1);
// 2 by 2: F (4J-3, 4I-3), K (2J-1, 2I-1), A (3J-2, 4I-3), B (2J-1, 3I-2).
std::span<const Trtemplate> trtemplates1c();
std::span<const Trtemplate> trtemplates1d();
std::array<hxint, 2> trcellbase1c(Trset s, hxint J, hxint I);
std::array<hxint, 2> trcellbase1d(Trset s, hxint J, hxint I);

// The window of a 2 by 3 face (A 3 (nk1 - 1) / 2 by nf2, B nk1 by
// 2 (nk2 - 1); the ratio along direction 2 judged first) and of a 2 by 2
// face (A 3 (nk1 - 1) / 2 by nf2, B nk1 by 3 (nk2 - 1) / 2; direction 1
// judged first). Refused as trfg1a and trfg1b are.
[[nodiscard]] Trstatus trfg1c(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc);
[[nodiscard]] Trstatus trfg1d(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc);

}  // namespace hx
