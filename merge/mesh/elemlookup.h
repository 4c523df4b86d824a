// The element lookups of the label options over the element record files:
// the node coordinates of the n-th 20-node brick written to the file
// "shape.coor" (the n-th beam and the other kinds: part/elemfind.h).
// Elements are numbered per kind in the order of their record files.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// The nodes of a 20-node brick record that "shape.coor" lists: a brick
// whose corners coincide as its true shape's nodes in that shape's order
// (a 13-node pyramid: the base corners, the apex, the base mid-side nodes,
// the slanted ones; likewise 15-node wedges and 10-node tetrahedra); a
// brick of 27-node parts (a pyramid too) its 20 nodes and the 7 centre
// nodes; any other brick its 20 record nodes.
std::vector<hxint> shapecoornodes(const hxint rec[29]);

// The node coordinates of the n-th 20-node brick (records of a material
// above 0), one node a line, written under a temporary name in the working
// directory and renamed to "shape.coor" (a link of that name is replaced,
// never written through). 0 written; 1 no such brick; 3 the file could not
// be made; 2 it could not be written or put in place.
hxint writeshapecoor(hxint n);

}  // namespace hx
