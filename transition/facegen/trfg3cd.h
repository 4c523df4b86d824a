// The quadratic face transitions of the third pattern group whose fine
// face has twice the coarse face's elements along face direction 1: 2 by 3
// (trfg3c: three times along direction 2, 20 bricks to each cell of a pair
// of coarse elements along direction 1 by one along direction 2) and 2 by 2
// (trfg3d: twice along both, 28 bricks to each cell of a pair by a pair),
// in 20-node bricks (27 in the triquadratic element mode). The face is made
// of whole cells. The body is the quadratic transitions' (trquadcore), whose
// sets the fourth group's transitions of the same ratios share; between the
// faces the point blends of trblend3 place the first and second stages and
// the mid-edge points.
#pragma once

#include "core/types.h"
#include "transition/facegen/trquadcore.h"

namespace hx {

// Their kinds, for trquadsize and trquadrun. The sources by code: 1 the
// fine face, 2 the coarse face, 3 the second stage, 4 the first stage, 5
// the mid-edge points under the fine face, 6 those over the coarse face, 7
// those under the second stage.
extern const Trquadkind trfg3ckind, trfg3dkind;

// The region's transition, as trquadrun.
[[nodiscard]] Trstatus trfg3c(Trquadsets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n);
[[nodiscard]] Trstatus trfg3d(Trquadsets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n);

}  // namespace hx
