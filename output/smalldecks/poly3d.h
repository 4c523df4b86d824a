// The POLY3D polygon file of output code 23: the title, then every exterior
// polygon of the merged mesh with its vertex count, part and material and
// one line per vertex: a quadrilateral as one polygon where it is planar,
// else as two triangles, and the beam segments as polygons of two vertices.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void poly3dwrite(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
