// The generation stages of a part build: the fixed sequence of numbered
// stages 0 to 31 that places every node of a block, cylinder or blude part
// from its recorded commands (edges, linear interpolation, block spacing,
// transfinite regions and relaxation of faces and volumes, mid-side nodes,
// final projections), with the block-boundary enforcement after most
// stages, the interface iterations and the second pass for interfaces with
// an offset. The stage running is genstate.stage.
#pragma once

#include "core/types.h"

namespace hx {

void partgenerate();

// The expression records of list 18 ("x=", "y=", "z=", "t1=", "t2=", "t3=",
// "pramp") over their regions; t1 to t3 (the three scratch stretches) and,
// with setting 29, the pressure amplitude are cleared first.
void xyzedit();

}  // namespace hx
