// The quadratic face transitions of the third pattern group over a region
// of a transitional face: 3 by 3 (trfg3a: the fine face has three times the
// coarse face's elements along both face directions, 13 bricks to each
// coarse element) and 3 by 2 (trfg3b: three times along direction 1, twice
// along direction 2, 18 bricks to each coarse element by a pair; a face may
// end in half a pair), 2 by 3 (trfg3c: twice along direction 1, three
// times along direction 2, 20 bricks to each cell of a pair of coarse
// elements by one) and 2 by 2 (trfg3d: twice along both, 28 bricks to each
// cell of a pair by a pair; 2 by 3 and 2 by 2 faces are made of whole
// cells), in 20-node bricks (27 in the triquadratic element mode). Between
// the faces they place the first and second stages and the mid-edge points
// by the point blends of trblend3. The body is the quadratic transitions'
// (trquadcore), whose sets the fourth group's transitions of the same
// ratios share.
#pragma once

#include "core/types.h"
#include "transition/facegen/trquadcore.h"

namespace hx {

// The sources of the third group's transitions, by code: 1 the fine face,
// 2 the coarse face, 3 the second stage, 4 the first stage, 5 the mid-edge
// points under the fine face, 6 those over the coarse face, 7 those under
// the second stage.
using Trfg3sets = Trquadsets;

// Their kinds, for trquadsize and trquadrun.
extern const Trquadkind trfg3akind, trfg3bkind, trfg3ckind, trfg3dkind;

// The region's transition, as trquadrun; the ratio check also refuses an
// even coarse count along either direction (half a quadratic element).
[[nodiscard]] Trstatus trfg3a(Trfg3sets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n);
[[nodiscard]] Trstatus trfg3b(Trfg3sets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n);
[[nodiscard]] Trstatus trfg3c(Trfg3sets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n);
[[nodiscard]] Trstatus trfg3d(Trfg3sets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n);

}  // namespace hx
