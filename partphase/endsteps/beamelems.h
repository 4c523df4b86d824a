// The beam elements of the beam commands ("ibm", "jbm", "kbm" and their "i"
// forms: part list 17), command by command in the order they were given:
// 2-node beams along the beam lines of a part of node step 1, 3-node beams
// (with the mid-side node) of node step 2, each element with its
// orientation (a node beside it, a point along a vector, or a point off a
// surface's normal), its thicknesses along the line, its end releases and
// offsets at the line's own ends, and, for a command that names a sliding
// interface, nodes of its own tied to the part's nodes.
#pragma once

#include "core/types.h"

namespace hx {

// The beam records of the part's beam commands (the beam files, the mesh
// counts, the element sets of the part's "eset" commands); a warning of a
// command whose beams find no orientation, once per command.
void beamelems();

}  // namespace hx
