// The joint nodes of the merge phase ("jt"): one local node slot (1 to 16)
// of a joint (1 to 300) takes an existing node of the merged mesh, by its
// merged number, or a new node at a point given in Cartesian, cylindrical
// or spherical coordinates (with an offset) and with its own constraint
// flags, which the caller adds to the mesh.
#pragma once

#include "core/types.h"

namespace hx {

// A new node for the caller to add: its point and its constraint code (dx
// + 8 dy + ... + 32768 rz).
struct Jointnode {
  bool made = false;
  double x = 0.0, y = 0.0, z = 0.0;
  hxint code = 0;
  hxint joint = 0, slot = 0;  // the slot it fills once it has its row
};

// Reads the command up to ";"; an existing node is put into its slot at
// once, a new node is returned (made) for the caller.
Jointnode jointnodecmd();

}  // namespace hx
