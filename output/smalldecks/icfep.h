// The ICFEP input deck of output code 54: a title line, the dimension, the
// node and element counts, the node coordinates and one comma-separated line
// per element. The deck is two-dimensional when every written node lies in
// the plane z = 0 (within the zero tolerance): the 8-node faces as plane
// solids and the 3-node beams as line elements; else three-dimensional: the
// 20-node bricks and the 8-node faces as shells. Each element's type is its
// material's ICFEP element type ("icfepmat").
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "output/centrenodes.h"

namespace hx {

void icfepwrite(const Mergedmesh& mesh, Deck& deck);
// The elements the deck has no element for (attachleftrule): a 20-node
// brick collapsed to a wedge, a pyramid or a tetrahedron (one of no shape
// is refused, an error), an 8-node shell of fewer than four distinct
// corners (refused, an error), the 2-node beams, and the 3-node ones of a
// three-dimensional deck.
bool icfepshapeleft(const Leftelem& e);

}  // namespace hx
