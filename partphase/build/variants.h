// Part variants: the lattice part's build at "endpart", which stores the
// lattice of the last domegen (latgen.h) as the part's nodes, two-node
// beams and four-node shells.
#pragma once

#include "core/types.h"

namespace hx {

// What latstore made.
struct Latstored {
  hxint nodes = 0, beams = 0, shells = 0;
  hxint waiting = 0;  // faces left for the quad mesher
};

// The points of the lattice as the part's nodes, every edge as a chain of
// beams of material mat, and every face of three or four corners, when the
// edges have no intermediate points, as one shell (a triangle repeats its
// third corner). The other faces wait for the quad mesher, said once.
Latstored latstore(hxint mat);

}  // namespace hx
