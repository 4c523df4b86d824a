// The constraint directions of the symmetry planes completed before a
// deck writes its symmetry node sets: every oblique direction that a plane
// combination met by the nodes, or a general symmetry plane holding nodes
// of its own, needs a local system for.
#pragma once

namespace hx {

// Adds to the direction table of the symmetry planes, after the entries of
// the set-up pass: the direction of each plane combination whose planes
// combine into a general plane through the origin or a line of general
// direction, then the normal of each "symm" plane of general normal (or
// given as a vector) with nodes lying on it alone; a direction parallel
// to one in the table is not added again, and a full table takes no more.
void symmnodes();

}  // namespace hx
