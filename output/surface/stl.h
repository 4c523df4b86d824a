// The STL file (output codes 61 to 64, "stl" and its mode): the outer
// surface of the merged mesh as the merge phase's pictures show it, the
// outer faces of the solids and the shells cut into triangles with their
// unit normals, in ASCII or binary, with the mesh's coordinates or shifted
// so that the least x, y and z are 0 ("3D Print").
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

// The writer of the four codes: the mode is the output code less 60.
void wrtstl(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
