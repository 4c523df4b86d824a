// The quadratic 2 by 2 face transition of a region of a transitional face:
// the fine face has twice the coarse face's elements along both face
// directions. Every cell of the region (2 by 2 coarse element faces against
// 4 by 4 fine ones) takes the same 28 bricks of 20 nodes (27 in the
// triquadratic element mode); a face may end in half a cell along either
// direction. The body is the quadratic transitions' (trquadcore).
#pragma once

#include "core/types.h"
#include "transition/facegen/trquadcore.h"

namespace hx {

// The sources of the 2 by 2 transition, by code: 1 the fine face, 2 the
// coarse face, 3 sheetj, 4 sheeti, 5 midf, 6 midi, 7 midj.
using Trfg4dsets = Trquadsets;
using Trfg4dargs = Trquadargs;
using Trfg4dcounts = Trquadcounts;

// Its kind, for trquadsize and trquadrun.
extern const Trquadkind trfg4dkind;

// The cells of a face of nf fine points along a direction (the last one
// may be a half cell).
hxint trfg4dcells(hxint nf);
// The sources sized for a face of nf1 by nf2 fine points: whole cells, every
// word 0. The caller fills the fine and coarse faces within their counts.
void trfg4dsize(Trfg4dsets& s, hxint nf1, hxint nf2);

// The region's transition, as trquadrun.
[[nodiscard]] Trstatus trfg4d(Trfg4dsets& s, const Trfg4dargs& a, const Trfgservices& svc, Trfg4dcounts& n);

}  // namespace hx
