// Part variants: the lattice part's build at "endpart", which stores the
// lattice of the last domegen (latgen.h) as the part's nodes, two-node
// beams and four-node shells, the faces of a lattice with intermediate
// points filled by the quad mesher.
#pragma once

#include "core/types.h"

namespace hx {

// What latstore made.
struct Latstored {
  hxint nodes = 0, beams = 0, shells = 0;
  hxint filled = 0;  // faces filled along their edges' points
  hxint failed = 0;  // faces that could not be, left without shells
  bool refused = false;  // its shells fold: nothing stored
};

// The points of the lattice as the part's nodes and every edge as a chain
// of beams of material mat. When the edges have intermediate points, every
// inner face is filled by the quad mesher along its edges' points, its new
// nodes following the lattice's; a face the mesher cannot fill, or whose
// points repeat (a loop round a slit), is left without shells. A boundary
// face whose edges have points is filled along them too, and along new
// points of the side the boundary closes it by; where the mesher gives it
// up, its points are cut into triangles. Every other face becomes shells
// of its corners: one for three corners (the third repeated) or four, two
// for five (the first four corners, then the first, fourth and fifth).
// Shells that fold over one another, or an edge held by three, are said
// and nothing is stored (refused).
Latstored latstore(hxint mat);

}  // namespace hx
