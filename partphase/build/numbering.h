// Node numbering of a part build and the node page: a node gets the next
// number of the run (mesh.nnode) the moment it is stored. The usual order is
// index block by index block (blocknumber); the "nerl" rules number the
// whole part in one sweep and make its solids in the same order
// (globalnumber).
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// Appends one node to the node page: the part's coordinates (converted to
// global Cartesian ones for cylinder and spherical parts, and from the
// active local system) in the columns of settings 4, 5 and 6, the
// constraint word in column 4; a full page is written at once. Returns the
// node's number.
hxint pagenode(double x, double y, double z, hxint cons);
// Numbers position p of the grid: its node word becomes the new number.
hxint numbernode(const Nodegrid& g, hxint p);
// The per-block order over a block's full region: i slowest, k fastest; a
// position is numbered when its word is 0 or below and not the unset word;
// with node step 2 the face and body centres are left out unless the part
// uses 27-node elements.
void blocknumber(const Nodegrid& g, const hxint box[6]);
// The numbering rule r (-3 to 3, nothing for 0) over the whole part, then
// its element loop over the cells in the rule's order.
void globalnumber(const Nodegrid& g, hxint rule);
// Every position still to be numbered (node word 0 or below) holds finite
// coordinates, also once the part's transformations have placed it, so that
// a build stores no other. False, after the error naming part partno and
// the first position that does not and the input-error report, otherwise;
// the caller then stores nothing of the part.
[[nodiscard]] bool gridfinite(const Nodegrid& g, hxint partno);
// Every node word of the box that holds the unset word becomes -4.
void unsetclear(const Nodegrid& g, const hxint box[6]);
// True when the part's quadratic cells use all 27 positions.
bool uses27nodes();

}  // namespace hx
