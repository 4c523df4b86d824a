// The graph commands of every phase: "ndd" and "dist" define the nodal
// distribution functions and the distribution definitions; "lcv" draws a
// load curve, "lv", "lvs" and "lvi" 2D curves ("ckl" checks their corners
// first), "dndd" a nodal distribution function with its nodes, each in the
// graph viewport while pictures are on. The last graph asked for is drawn
// again by graphredraw.
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable graphtable();

// The last graph again (the quality histogram's frame when no graph command
// was given), while pictures are on and the graph viewport can be drawn in.
void graphredraw();

}  // namespace hx
