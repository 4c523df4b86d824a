// The structured layout of a linear volume transition for the AUTODYN
// output: the transition block becomes a sub-block of its own, three layers
// deep, every position of every layer given a new node (a void node where
// the coarse row has no point), its dimension line in the comment store and
// its outline in the wire frame of the parts.
#pragma once

#include "core/types.h"
#include "transition/driver/trdriver.h"
#include "transition/volume/trvola.h"

namespace hx {

// The point and the node stored at position m (from the face's first
// position) of the coarse and the middle row of a sub-block of ratio 2 or 3:
// coarse 0 is a void node; a middle copy of a coarse point (mid 0) has
// copy its coarse position. keepfirst: the coarse number is stored only
// where the entry has none yet.
struct Trstructpos {
  hxint coarse = 0;
  bool keepfirst = false;
  hxint mid = 0;
  hxint copy = 0;
};
Trstructpos trstructpos(hxint ratio, hxint m);

// The passes of the sub-block after the middle layer of a is computed: the
// node numbers left in the three layers for the cells, the comment line
// under (1, the grid comment count), the outline appended and its word
// count in the setting the task blocks read.
void trstructured(const Trcontext& ctx, Trvolargs& a, hxint ratio);

}  // namespace hx
