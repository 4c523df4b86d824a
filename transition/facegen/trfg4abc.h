// The quadratic face transitions of the fourth pattern group whose fine
// face has three times the coarse face's elements along a face direction:
// 3 by 3 (trfg4a: 13 bricks to each coarse element face), 3 by 2 (trfg4b:
// 20 bricks to each cell of one coarse element along direction 1 by a pair
// along direction 2) and 2 by 3 (trfg4c: 18 bricks to each cell of a pair
// along direction 1 by one coarse element along direction 2), in 20-node
// bricks (27 in the triquadratic element mode). The face is made of whole
// cells. The body is the quadratic transitions' (trquadcore): a caller
// sizes the sources with trquadsize for the generator's kind, fills the
// fine and coarse faces, and runs the generator over a region of the face.
#pragma once

#include "core/types.h"
#include "transition/facegen/trquadcore.h"

namespace hx {

// The kinds of the three transitions, for trquadsize and trquadrun.
extern const Trquadkind trfg4akind, trfg4bkind, trfg4ckind;

// The region's transition, as trquadrun.
[[nodiscard]] Trstatus trfg4a(Trquadsets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n);
[[nodiscard]] Trstatus trfg4b(Trquadsets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n);
[[nodiscard]] Trstatus trfg4c(Trquadsets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n);

}  // namespace hx
